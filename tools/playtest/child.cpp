/*
 * Plays lessons through a session and throws a Failure as soon as something does not work. The
 * solve loop takes the top scene, runs the function registered for its game or scene name, and
 * waits until that scene is gone, over and over until the map is back. The helpers for those
 * functions wait for the child's turn, match the last spoken words to the pictures on show, and
 * pick a wrong choice while mistakes are left.
 */
#include "playtest/child.h"

#include "core/results.h"
#include "maps/kettlor/progress.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

constexpr float kSmallestTarget = 88;
constexpr int kMostScenesInALesson = 8;

// The map sits inside a function so that it exists when the first Player object at namespace scope
// registers itself, whatever order the files are initialised in.
std::map<std::string, std::function<void(Child&)>>& players() {
  static std::map<std::string, std::function<void(Child&)>> known;
  return known;
}

/// Lower case, with a space around every word.
std::string spaced(const std::string& sentence) {
  // The added spaces make a search match whole words: " cat " is not in " a caterpillar ".
  std::string plain = toLower(sentence);
  std::ranges::replace_if(
      plain, [](unsigned char c) { return !std::isalnum(c); }, ' ');
  return " " + plain + " ";
}

/// How much of the sentence the word accounts for.
size_t fit(const Word& word, const std::string& sentence) {
  // The length of the text counts whichever form was said, so the longer name wins: in a sentence
  // with "polar bear", that word scores 10 and "bear" only 4.
  const auto isSaid = [&](const std::string& form) { return contains(spaced(sentence), spaced(form)); };
  return isSaid(word.text) || isSaid(word.plural) || isSaid(word.base) ? word.text.size() : 0;
}

}  // namespace

Player::Player(const List<std::string>& gamesOrScenes, const std::function<void(Child&)>& play) {
  for (const std::string& name : gamesOrScenes) players()[name] = play;
}

void Child::solve() {
  // The pass that finds the map counts too, so the lesson has to be back there after at most seven
  // scenes.
  for (int played = 0; played < kMostScenesInALesson; ++played) {
    app.waitUntil("the next scene", [] { return !scenes().isChanging(); });
    if (isOnMap()) return app.failOnErrors();
    lookAtTopScene();

    const std::string name = course().lesson(scene_) ? lesson().game : scene_;
    if (!players().contains(name)) throw Failure{"the bot cannot play " + name};
    players().at(name)(*this);
    awaitEnd();
  }
  throw Failure{"the lesson never leads back to the map"};
}

// Has to run before the waits for a turn or an end, which take an unset root for a scene that has
// gone. It also puts the limits back, so what was relaxed for one scene does not carry over to the
// next.
void Child::lookAtTopScene() {
  scene_ = scenes().stack().back()->name();
  root_ = scenes().stack().back()->root();
  inspected_ = false;
  smallestTarget = kSmallestTarget;
  targetsMayOverlap = false;
}

const Lesson& Child::lesson() const {
  if (!course().lesson(scene_)) throw Failure{scene_ + " is no lesson"};
  return *course().lesson(scene_);
}

void Child::tapWhenReady(const std::string& name) {
  app.waitUntil(name, [&] { return Session::isReachable(find(name)); });
  app.tap(name);
}

bool Child::awaitTurn() {
  return awaitTurn([] {
    auto targets = Session::targets();
    std::erase(targets, find("BT_Voltar"));
    return targets;
  });
}

bool Child::awaitTurn(const std::function<List<Ref<Object>>()>& choices) {
  // A child takes a moment, in which cards finish popping in; and looking at every frame would slow the bot down.
  constexpr int kFramesPerLook = 10;
  constexpr int kCalmLooks = 2;
  int frames = 0;
  int calm = 0;
  app.waitUntil("the child's turn", [&] {
    if (!isPlaying()) return true;
    if (frames++ % kFramesPerLook != 0) return false;
    // Looks fall on passes 0, 10, 20 and so on. Speech or a lack of choices at one of them starts
    // the count again, so a single quiet look between two sentences does not end the wait.
    calm = !mixer().isSpeaking() && std::ranges::any_of(choices(), Session::isReachable) ? calm + 1 : 0;
    return calm >= kCalmLooks;
  });
  // The exchange comes last, so the one inspection is not used up when the scene has gone or is no
  // lesson.
  if (isPlaying() && course().lesson(scene_) && !std::exchange(inspected_, true)) inspectScreen();
  return isPlaying();
}

void Child::inspectScreen() {
  app.wait(0.5f);
  if (!shots_.empty()) app.shot(shots_ / (scene_ + ".png"));
  checkTargets();
}

void Child::checkTargets() const {
  const auto targets = Session::targets();
  if (!targets.contains(find("BT_Voltar"))) throw Failure{"the back button cannot be tapped"};
  for (const auto& target : targets) {
    const Rect area = tapArea(*target);
    if (std::min(area.size().x, area.size().y) < smallestTarget - 0.5f) throw Failure{target->name() + " is too small"};
    if (!kScreenRect.grown(0.5f).contains(area)) throw Failure{target->name() + " is not wholly on the screen"};
    for (const auto& other : targets) {
      if (targetsMayOverlap || target->isWithin(other) || other->isWithin(target)) continue;
      if (area.grown(-0.5f).overlaps(tapArea(*other))) throw Failure{target->name() + " overlaps " + other->name()};
    }
  }
}

void Child::awaitQuiet() {
  // Right after an answer the list of voices may still be empty, which would end the wait below at
  // once.
  app.wait(0.3f);
  app.waitUntil("quiet", [this] { return !isPlaying() || mixer().voices().empty(); });
  app.wait(0.2f);
}

Ref<Object> Child::choose(const Ref<Object>& right, const List<Ref<Object>>& choices) {
  // The count is asked first, so a question with a single choice does not use up a mistake.
  return choices.count() > 1 && makesMistake() ? otherThan(right, choices) : right;
}

void Child::awaitEnd() {
  app.waitUntil("the end of " + scene_, [this] { return !isPlaying(); });
}

bool Child::makesMistake() {
  if (mistakesLeft_ == 0) return false;
  --mistakesLeft_;
  return true;
}

std::string Child::heard() const {
  const auto last =
      std::find_if(app.heard.rbegin(), app.heard.rend(), [](const Clip& clip) { return !clip.words.empty(); });
  if (last == app.heard.rend()) throw Failure{"nothing has been said"};
  return last->words;
}

const Word* Child::wordOn(const Ref<Object>& object) {
  for (const auto& image : object->allInside<Image>()) {
    if (const Word* word = course().wordShownBy(image->picture); word && image->isLive()) return word;
  }
  return nullptr;
}

bool Child::mentions(const std::string& sentence, const Ref<Object>& object) {
  return wordOn(object) && fit(*wordOn(object), sentence) > 0;
}

Ref<Object> Child::named(const std::string& sentence, const List<Ref<Object>>& choices) {
  Ref<Object> best;
  size_t bestFit = 0;
  bool isTied = false;
  for (const auto& choice : choices) {
    const Word* word = wordOn(choice);
    const size_t fits = word ? fit(*word, sentence) : 0;
    // Two pictures of the same word are no tie, and the first is taken. A later, longer match
    // clears an earlier tie: scores of 4, 4 and 10 give the third choice.
    if (fits > 0 && fits == bestFit && word != wordOn(best)) isTied = true;
    if (fits <= bestFit) continue;
    best = choice;
    bestFit = fits;
    isTied = false;
  }
  if (!best || isTied)
    throw Failure{fmt::format("{} fits \"{}\"", best ? "more than one picture" : "no picture", sentence)};
  return best;
}

Ref<Object> Child::otherThan(const Ref<Object>& right, const List<Ref<Object>>& choices) {
  const auto other = std::ranges::find_if(choices, [&](const auto& choice) { return choice != right; });
  return other == choices.end() ? right : *other;
}

List<Ref<Object>> Child::reachable(const std::string& prefix) {
  auto targets = Session::targets();
  std::erase_if(targets, [&](const auto& target) { return !target->name().starts_with(prefix); });
  return targets;
}

void playLesson(Session& session, const std::string& scene, int mistakes, const std::filesystem::path& shots) {
  const Lesson* lesson = course().lesson(scene);
  if (!lesson) throw Failure{"there is no such lesson"};
  openScene(session, scene);
  Child{session, mistakes, shots}.solve();
  if (!isLessonDone(lesson->kind, lesson->number)) throw Failure{"the lesson does not count as done"};
  if (lesson->book.series == Series::kettlor && !StageLesson{lesson->kind, lesson->number}.isDone()) {
    throw Failure{"the stage does not show the lesson as done"};
  }
  // The whole queue of this kind has to empty, so records left from earlier lessons must go up as
  // well.
  session.waitUntil("the upload", [&] { return ResultQueue{lesson->kind}.records().empty(); });
  session.wait(1);
  session.failOnErrors();
}

}  // namespace moxa
