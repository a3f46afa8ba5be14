#include "activities/kettlor/cards.h"
#include "activities/kettlor/part_scene.h"
#include "content/giveaways.h"

namespace moxa {
namespace {

/// A card's trigger is a point in its middle, so that it never lies on two places.
template <class Drag>
void makeDraggable(const Ref<Object>& card, const Ref<CardsToPlaces>& game) {
  addTrigger(card, {4, 4});
  const Ref<Drag> drag = card->add<Drag>();
  drag->part = game;
  drag->placed += [](const Ref<Object>& place) { place->parent()->child("Answer")->show(); };
  game->cards.push_back(card);
}

/// An empty slot named like its card, and the answer that shows once the card is there.
Ref<Object> addPlace(const Ref<Object>& parent, const std::string& text, Vec2 at, Vec2 size, float fontSize) {
  const Ref<Object> cell = parent->addChild("Cell", at);
  const Ref<Object> answer = addBox(cell, "Answer", look::cardIn(look::green), {}, size);
  addText(answer, "Text", text, {}, size - Vec2{22, 12}, fontSize);
  answer->hide();
  Ref<Object> slot = addBox(cell, text, {look::sand, 24, 4, look::slate}, {}, size);
  slot->setTag(kCardPlaceTag);
  return slot;
}

Ref<Object> addWritingCard(const Ref<Object>& parent, const std::string& text, Vec2 at, Vec2 size, float fontSize) {
  Ref<Object> card = addBox(parent, text, look::cardIn(look::gold), at, size);
  addText(card, "Label", text, {}, size - Vec2{22, 12}, fontSize);
  return card;
}

}  // namespace

/// `words`: three of at most nine letters, and at least fourteen in all. Fourteen of the letters are missing.
void buildSpelling(PartScene& part) {
  constexpr int kLongestWord = 9;
  constexpr float kStep = 96;
  constexpr Vec2 kLetter{88, 88};
  constexpr float kFont = 54;
  const auto game = part.addRules<Game6_pt9>("Game6_part8", "Drag the letters to spell the words.");
  part.scene.provide(game->applausePath, clip("Efeitos/applause"));
  const List<Word> words = part.words(3);
  part.prompt = speech(fmt::format("{}, {}, {}.", capitalized(words[0].text), words[1].text, words[2].text));

  List<int> isMissing(Game6_pt9::kCards, 1);
  int letters = 0;
  for (const Word& word : words) {
    if (word.text.size() > kLongestWord || contains(word.text, " ")) part.entry.fail(word.text + " does not fit a row");
    letters += static_cast<int>(word.text.size());
  }
  if (letters < Game6_pt9::kCards) part.entry.fail("the words have too few letters");
  isMissing.resize(letters, 0);
  rng().shuffle(isMissing);

  const Ref<Object> rows = part.root->addChild("Rows");
  const auto cardPlaces = gridPlaces(Game6_pt9::kCards, 7, {104, 98}, {0, -240});
  for (int row = 0, letter = 0; row < words.count(); ++row) {
    const List<std::string> spelling = characters(words[row].text);
    const auto places = gridPlaces(spelling.count() + 1, kLongestWord + 1, {kStep, 0});
    const Vec2 size{places.count() * kStep + 24, 106};
    const Ref<Object> strip = addBox(rows, "Row", {look::cream, 28}, {0, 168 - row * 114}, size);
    addImage(strip, "Picture", words[row].picture(), places[0], {92, 92});
    for (const int i : numbers(spelling.count())) {
      if (!isMissing[letter++]) {
        addText(strip, "Given", spelling[i], places[i + 1], kLetter, kFont);
        continue;
      }
      addTrigger(addPlace(strip, spelling[i], places[i + 1], kLetter, kFont));
      const Vec2 at = cardPlaces[game->cards.count()];
      makeDraggable<Drag_Game6_pt9>(addWritingCard(part.root, spelling[i], at, kLetter, kFont), game);
    }
  }
  part.addRepeatButton();
  part.addHint(cardPlaces[3], Vec2{0, -110});
}

/// `ask`: the question. `answer`: what each card says, a sentence frame.
void buildAnswerCards(PartScene& part) {
  // Narrow enough for the last answer to keep clear of the listen button.
  constexpr Vec2 kCard{216, 124};
  constexpr float kStep = 236;
  constexpr float kFont = 30;
  const auto game = part.addRules<Game6_pt10>("Game6_part9", "Drag each answer to its picture.");
  game->questionPath = part.clipPath(game->questionPath);
  part.prompt = speech(part.entry["ask"].text());
  part.scene.provide(game->questionPath, part.prompt);

  const List<Word> words = part.words(Game6_pt10::kCards);
  const Ref<Object> pictures = part.root->addChild("Pictures");
  const auto places = gridPlaces(words.count(), words.count(), {kStep, 0});
  for (const int i : numbers(words.count())) {
    const std::string answer = words[i].in(part.entry["answer"].text());
    refuseGivenAway(part.entry["answer"], answer, {words[i]}, words);
    const Ref<Object> card =
        addCard(pictures, "Question", words[i].picture(), places[i] + Vec2{0, 110}, {kCard.x, 210});
    // The picture belongs to the place, for a child who drops the answer on that.
    addTrigger(addPlace(card, answer, {0, -176}, kCard, kFont), {kCard.x, 345})->offset.y = 110;
    makeDraggable<Drag_game6_pt10>(addWritingCard(part.root, answer, places[i] - Vec2{0, 255}, kCard, kFont), game);
  }
  game->btnAudio = part.addListenButton([game] { game->ClickAudio(); }, "btnAudio");
  part.addHint({0, -270}, Vec2{0, -90});
}

/// `sentence`: its four groups of words. `words`: the one that it is about.
void buildSentenceOrder(PartScene& part) {
  constexpr Vec2 kGroup{228, 120};
  constexpr float kStep = 248;
  const auto game = part.addRules<Game6_pt11>("Game6_part10", "Put the words in order.");
  const List<std::string> texts = part.entry["sentence"].texts();
  if (texts.count() != Game6_pt11::kGroups) part.entry.fail("the sentence needs four groups");
  part.prompt = speech(join(texts, " "));
  addCard(part.root, "Subject", part.words(1)[0].picture(), {0, 75}, {270, 270});
  part.addRepeatButton();

  // Each group's parent is twice the size of the one before, so each order of the groups has a sum of its own, and
  // all of it is exact. Shifting the first parent makes the sum of this order the right one.
  const auto places = gridPlaces(texts.count(), texts.count(), {kStep, 0}, {0, -150});
  float sum = 0;
  for (const int i : numbers(texts.count())) {
    const Ref<Object> parent = part.root->addChild("Grupo");
    parent->scale = Vec2{std::exp2(static_cast<float>(i))};
    const Ref<Object> group = addWritingCard(parent, texts[i], places[i] / parent->scale, kGroup, 40);
    group->scale = 1.f / parent->scale;
    group->setTag(kGroupTag);
    addTrigger(group, {kStep / 2 - 4, kGroup.y});
    group->add<Drag_game6_pt11>(game);
    game->grupos.push_back(group);
    sum += group->position.x;
  }
  const float shift = sum - Game6_pt11::kRightSums[0];
  game->grupos[0]->parent()->position.x += shift;
  game->grupos[0]->position.x -= shift;

  game->judged += [game, sentence = part.prompt](bool) {
    for (const auto& group : game->grupos) {
      group->get<Box>()->style = look::cardIn(look::green);
      group->get<Drag_game6_pt11>()->setEnabled(false);
    }
    game->after(0.5f, [=] { game->play(sentence); });
  };
  part.addHint(places[1] - Vec2{0, 36}, places[2] - Vec2{0, 36});
}

}  // namespace moxa
