#include "activities/games.h"
#include "activities/kettlor/part_scene.h"
#include "activities/kettlor/word_drags.h"
#include "content/giveaways.h"
#include "maps/kettlor/stage.h"

// A challenge's own key is `parts`, a list. Each names its class as `part` and takes the lesson's words in turn,
// unless it has `words` of its own. Its other keys are listed above its builder.

namespace moxa {
namespace {

struct PartKind {
  enum Role { middle, first, last };  ///< A first part zeroes the counters, a last one scores.

  std::function<void(PartScene&)> build;
  Role role = middle;
  int counts = 1;  ///< What it adds to the counters.
};

template <class Balloon>
void buildTalk(PartScene& part) {
  buildBalloons(part, [](Object& balloon) { return balloon.add<Balloon>(); });
}

PartKind kindOf(const Entry& name) {
  using enum PartKind::Role;
  const std::map<std::string, PartKind> kinds{
      {"Game5_CHA_P1", {buildJets, first}},
      {"Game6_pt1", {buildCheeses, first}},
      {"ValidaJogo6", {buildLines, first}},
      {"DragBaloes", {buildTalk<DragBaloes>, first, 2}},
      {"DragBaloes2", {buildTalk<DragBaloes2>, middle, 2}},
      {"DragBaloes3", {buildTalk<DragBaloes3>, middle, 2}},
      {"CHA_3_3_2", {buildMagnifier, middle, 0}},
      {"ValidaJogo4", {buildKeypad}},
      {"ValidaJogo5", {buildTrucks}},
      {"Game5_part7", {buildPainting}},
      {"Cha5_part9", {buildThreePairs}},
      {"Game6_pt7", {buildHiddenPicture}},
      {"Game6_pt9", {buildSpelling}},
      {"Game6_pt11", {buildSentenceOrder}},
      {"Game5_part10", {buildSixPairs, last}},
      {"Game6_pt10", {buildAnswerCards, last}},
  };
  if (!kinds.contains(name.text())) name.fail("there is no such part");
  return kinds.at(name.text());
}

Sequence announce(Ref<ChainPart> rules, Ref<Object> startWindow, List<Clip> lines) {
  constexpr float kLastPartsFeedback = 0.7f;
  rules->blocker->show();
  co_await until([&] { return !startWindow->isShown(); });
  co_await seconds(kLastPartsFeedback);
  for (const Clip& line : lines) co_await seconds(line ? rules->play(line) + 0.2f : 0);
  rules->blocker->hide();
}

void buildChallenge(Scene& scene, const Lesson& lesson) {
  // Its parts show the words written on their cards, and some have the child spell them.
  refuseTitleGivingAway(lesson);
  const LessonScene frame{scene, lesson};
  const Ref<Text> title = frame.addTitle(lesson.title);
  const auto start = frame.addStartWindow("Win the games to open the gate!");
  onClick(start.button, [window = start.window] { window->hide(); });
  if (isStaff()) frame.controller()->add<pf77>();

  const List<Entry> entries = lesson.entry["parts"].items();
  Ref<ChainPart> previous;
  int dealt = 0;
  int stars = 0;
  for (const int i : numbers(entries.count())) {
    const PartKind kind = kindOf(entries[i]["part"]);
    if ((kind.role == PartKind::first) != (i == 0) || (kind.role == PartKind::last) != (i == entries.count() - 1)) {
      entries[i].fail("a chain begins with its one part that zeroes the counters, and ends with its one that scores");
    }
    PartScene part{scene, lesson, frame, entries[i], dealt};
    kind.build(part);
    stars += kind.counts;

    const Ref<ChainPart> rules = part.root->get<ChainPart>();
    part.root->add<Script>()->started +=
        [=, window = start.window, text = part.instruction, lines = List<Clip>{speech(part.instruction), part.prompt}] {
          title->text = text;
          rules->object()->opacity = 0;
          fadeTo(rules->object(), 1, 0.4f);
          rules->run(announce(rules, window, lines));
        };
    if (previous) {
      previous->proximoGame = part.root;
      part.root->hide();
    }
    previous = rules;
  }
  previous->score = addScorePanel(frame);
  frame.addProgress(stars, [] { return keys::acertosCalc.get(); });
}

}  // namespace

void addKettlorChallenges(Games& games) { games["chain"] = buildChallenge; }

}  // namespace moxa
