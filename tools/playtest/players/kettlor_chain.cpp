/*
 * Plays a chain of small exercises by finding out which kind of part is live and giving one answer
 * to it per turn. playChain starts the chain and calls playChainPart until the score panel shows.
 * That function makes a new Turn for each answer, and take picks the method by the rules component
 * on the part's object. Mistakes come in through the isWrong callback, so the caller decides how
 * many a part may have.
 */
#include "playtest/kettlor_chain.h"

#include "activities/kettlor/cards.h"
#include "activities/kettlor/listening.h"
#include "activities/kettlor/painting.h"
#include "activities/kettlor/sound_pairs.h"
#include "activities/kettlor/word_drags.h"

namespace moxa {
namespace {

using Objects = List<Ref<Object>>;

std::string labelOf(const Ref<Object>& object) { return object->firstInside<Text>()->text; }

template <class Test>
Ref<Object> firstThat(const Objects& objects, Test test, const std::string& what) {
  // Tests run in list order and stop at the first fit, so a test may act on the game, as
  // placeBalloon's does.
  const auto found = std::ranges::find_if(objects, test);
  if (found == objects.end()) throw Failure{"nothing fits " + what};
  return *found;
}

Ref<Object> labelled(const Objects& objects, const std::string& text) {
  return firstThat(
      objects, [&](const auto& object) { return toLower(labelOf(object)) == toLower(text); }, text);
}

template <class Rules>
Objects objectsWith() {
  Objects objects;
  for (const auto& rules : findAll<Rules>()) objects.push_back(rules->object());
  return objects;
}

/// One answer in each kind of part.
struct Turn {
  Child& child;
  Session& app;
  Ref<ChainPart> part;
  const std::function<bool()>& isWrong;

  /// Counted from the end, since an earlier part may have destroyed itself.
  Entry entry() const {
    const List<Entry> entries = child.lesson().entry["parts"].items();
    const Objects parts = part->object()->parent()->children();
    // With five entries and four children left, the child at index 0 gets entry 5 - 4 + 0 = 1.
    return entries[entries.count() - parts.count() + parts.indexOf(part->object())];
  }

  /// The right one, or now and then another, if there is one.
  Ref<Object> choose(const Ref<Object>& right, const Objects& choices) const {
    // The count is tested first, so that no mistake is used up where there is nothing else to
    // choose.
    return choices.count() > 1 && isWrong() ? Child::otherThan(right, choices) : right;
  }

  /// Taps a speaker, hears it out, and taps the card named `cards`... whose picture or writing it named.
  void listenAndTap(const Ref<Object>& speaker, const std::string& cards) const {
    app.tap(speaker);
    child.awaitTurn([&] { return Child::reachable(cards); });
    const Objects choices = Child::reachable(cards);
    const auto isSaid = [&](const auto& card) {
      // Spaces around the sentence, and a space or end mark demanded after the label, make only
      // whole words fit: "cat" is found in "a cat." but not in "cats".
      const std::string said = " " + toLower(child.heard()) + " ";
      return std::ranges::any_of(" .?!", [&](char end) { return contains(said, " " + labelOf(card) + end); });
    };
    // The first card decides for all: cards that stand for a word are chosen by ear, others by
    // their writing.
    app.tap(
        choose(Child::wordOn(choices[0]) ? child.byEar(choices) : firstThat(choices, isSaid, child.heard()), choices));
  }

  void pair() const {
    // The start button takes up this whole turn; the listening begins with the next.
    if (find("btStart")) return app.tap("btStart");
    listenAndTap(Child::reachable("som")[0], "img");
  }

  void typeNumber() const {
    app.tap("OuvirSom");
    child.awaitTurn([] { return Child::reachable("Tecla"); });
    const List<std::string> tens{"thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    int number = 0;
    for (const std::string& word : split(child.heard(), '-')) {
      // "forty-two" gives 30 + 10 * 1 = 40, then adds the course's value for "two". Words outside
      // the list, "twenty" among them, rely on the course for their value.
      number += tens.contains(word) ? 30 + 10 * tens.indexOf(word) : course().word(word).value;
    }
    // A mistake changes only the last digit: 42 is typed as 4 and 3, and 49 as 4 and 0. A number
    // below ten gets a leading 0.
    for (const int digit : {number / 10, (number + isWrong()) % 10}) app.tap(fmt::format("Tecla{}", digit));
    app.wait(1.1f);
  }

  void paint() const {
    // The count of right answers so far is the index of the next can, so a mistake leaves the same
    // can in use.
    app.tap(Child::reachable("lata")[part->rightAnswers()]);
    // A mistake aims at an area from the entry's "others", so it needs one of those to be within
    // reach.
    const List<Word> wanted = course().wordsOf(entry()[isWrong() ? "others" : "words"]);
    const auto isWanted = [&](const auto& area) { return wanted.contains(*Child::wordOn(area)); };
    app.tap(firstThat(Child::reachable("area"), isWanted, "the paint"));
  }

  void uncover() const {
    for (const char* tile : {"2", "8", "9", "15"}) app.tap(tile);
    const Objects answers = Child::reachable("resposta");
    app.tap(choose(labelled(answers, Child::wordOn(find("Board"))->text), answers));
  }

  /// Drops a card on the first empty place; `wanted` reads from the place's picture what belongs there.
  void placeCard(const std::function<std::string(const Ref<Object>& cell)>& wanted) const {
    const Ref<Object> place = findTagged(kCardPlaceTag)[0];
    Objects cards = objectsWith<CardDrag>();
    const Ref<Object> right = labelled(cards, wanted(place->parent()));
    // Drops the twins of the right card. With two "e" cards, taking the other one as a mistake
    // would in fact be right.
    std::erase_if(cards, [&](const auto& card) { return card != right && labelOf(card) == labelOf(right); });
    app.drag(choose(right, cards), place);
  }

  void spell() const {
    // The first letter's cell is at sibling index 1, so index 3 in "frog" asks for position 2, the
    // "o".
    placeCard([](const auto& cell) { return Child::wordOn(cell->parent())->text.substr(cell->siblingIndex() - 1, 1); });
  }

  void answer() const {
    placeCard([&](const auto& cell) { return Child::wordOn(cell->parent())->in(entry()["answer"].text()); });
  }

  void swapGroups() const {
    app.tap("BTRepetir");
    child.awaitTurn();
    // The tagged groups come in no promised order, so they are sorted by x to be read from left to
    // right.
    Objects standing = findTagged(kGroupTag);
    std::ranges::sort(standing, {}, [](const auto& group) { return group->worldPosition().x; });
    // The closing space lets the last group fit like the others, and keeps "cat" from fitting the
    // start of "cats".
    std::string rest = child.heard() + " ";
    for (const auto& group : standing) {
      const auto comesNext = [&](const auto& other) { return rest.starts_with(labelOf(other) + " "); };
      // One swap per turn. If "the cat sleeps" stands as "the", "sleeps", "cat", the first group
      // fits and is cut off; the second does not, so "cat" is dragged onto it. This kind of part
      // gets no mistakes on purpose.
      if (!comesNext(group)) return app.drag(firstThat(standing, comesNext, rest), group);
      rest.erase(0, labelOf(group).size() + 1);
    }
    throw Failure{"the sentence is in order, and the part goes on"};
  }

  void loadTruck() const {
    const Objects trucks = part->object()->get<ValidaJogo5>()->Caminhoes;
    const Objects loads = objectsWith<DragBaloes5>();
    const auto truckOf = [&](const auto& load) { return labelled(trucks, Child::wordOn(load)->text); };
    // A truck can take a load only while its x lies between 160 and 960. A load counts as in sight
    // when its truck is, wherever the load itself stands.
    const auto isInSight = [&](const auto& load) { return std::abs(truckOf(load)->worldPosition().x - 560) < 400; };
    app.waitUntil("a truck", [&] { return std::ranges::any_of(loads, isInSight); });
    const Ref<Object> load = firstThat(loads, isInSight, "a truck");
    // A mistake brings the wrong load to the truck in view, not the right load to another truck.
    app.drag(choose(load, loads), truckOf(load));
  }

  void drawLine() const {
    const Objects handles = Child::reachable("Botao");
    const Ref<ValidaJogo6> rules = part->object()->get<ValidaJogo6>();
    // The two lists run side by side: the handle's parent has the same index in the one as its
    // question has in the other. The question's text must be in capitals, since the picture's word
    // is raised to match it.
    const std::string word = labelOf(rules->FundoPerguntas[rules->PontosPergunta.indexOf(handles[0]->parent())]);
    const auto showsIt = [&](const auto& dot) { return toUpper(Child::wordOn(dot->parent())->text) == word; };
    const Objects dots = findTagged("Resposta");
    app.drag(handles[0], choose(firstThat(dots, showsIt, word), dots));
  }

  void placeBalloon() const {
    const Ref<Object> balloon = objectsWith<SpeechBalloon>()[0];
    const Objects speakers = part->object()->get<BalloonTalk>()->speakers;
    // Each test taps a speaker and hears it out, so the search takes game time and ends at the
    // first voice that says exactly what the balloon shows.
    const auto saysIt = [&](const auto& speaker) {
      app.tap(speaker->child("Ouvir"));
      child.awaitTurn();
      return child.heard() == labelOf(balloon);
    };
    app.drag(balloon, choose(firstThat(speakers, saysIt, labelOf(balloon)), speakers)->child("Slot"));
  }

  void take() const {
    const Ref<Object> object = part->object();
    if (object->get<QuestionsInOrder>()) return listenAndTap(find("BtnSom"), "imgResp");
    if (object->get<CHA_3_3_2>()) return listenAndTap(Child::reachable("btSom")[0], "img");
    if (object->get<SoundPairs>()) return pair();
    if (object->get<ValidaJogo4>()) return typeNumber();
    if (object->get<Game5_part7>()) return paint();
    if (object->get<Game6_pt7>()) return uncover();
    if (object->get<Game6_pt9>()) return spell();
    if (object->get<Game6_pt10>()) return answer();
    if (object->get<Game6_pt11>()) return swapGroups();
    if (object->get<ValidaJogo5>()) return loadTruck();
    if (object->get<ValidaJogo6>()) return drawLine();
    // Whatever has none of the components above is taken for a balloon part, so a new kind needs
    // its own line before this one.
    placeBalloon();
  }
};

void playChain(Child& child) {
  child.tapWhenReady("btStart");
  while (!find("painelScore")) {
    int misses = 0;
    // Counts the misses of this part and stops one short of losing. The limit is tested first, so
    // makesMistake is not asked once it is reached, and ++misses is never 0, so it also serves as
    // the yes.
    playChainPart(child, [&] { return misses < kMissesThatLose - 1 && child.makesMistake() && ++misses; });
  }
  child.tapWhenReady("BtnFecharScore");
}

const Player kChain{{"chain"}, playChain};

}  // namespace

void playChainPart(Child& child, const std::function<bool()>& isWrong) {
  constexpr int kMostTurns = 40;
  const Ref<ChainPart> part = findFirst<ChainPart>();
  // The part may be destroyed, switched off or overtaken by the score panel; each of these ends
  // the call. If no part was found to begin with, this holds at once and the caller looks again.
  const auto isOver = [&] { return !part || !part->isLive() || find("painelScore"); };
  for (int turn = 0; turn < kMostTurns; ++turn) {
    if (part && part->hasEnded()) return child.app.waitUntil("the next part", isOver);
    child.awaitTurn();
    // The part can end during the wait, so this must be asked again before the turn touches it.
    if (isOver()) return;
    child.checkTargets();
    Turn{child, child.app, part, isWrong}.take();
  }
  throw Failure{"a part of the chain never ends"};
}

}  // namespace moxa
