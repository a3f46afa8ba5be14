/*
 * Builds the scenes of the tapping games from lesson data and registers a builder under the name
 * of each. A builder creates the rules object, fills its public lists and connects clicks to its
 * judging method. The rules find things by index, so lists that belong together must be filled in
 * the same order, and the id captured by a click must be the position in them. The two games that
 * compare a pair of pictures share readPairs and addTwoCards.
 */
#include "activities/numbered/rombel/tap_dictations.h"

// Keys: `say` is optional. Game5Dic and Game9Dic have one of `others` for each word.
// Game1Dic has no words, but `colors` for the numbers 0 to 3, the rocket's `parts` with a `number` each, and `finale`.

namespace moxa {
namespace {

void buildRocket(Scene& scene, const Lesson& lesson) {
  constexpr Color kGlass = Color::hex(0xcfeaff);
  const LessonScene frame{scene, lesson};
  const Ref<Game1Dic> game = addNumberedGame<Game1Dic>(frame, lesson, 12);
  game->audios = {speech("Zero"), speech("One"), speech("Two"), speech("Three")};
  game->somFoguete = speech(lesson.entry["finale"].text());
  game->foguete = frame.playArea()->addChild("Launchpad", kPlayCenter)->addChild("foguete");
  const List<Word> colors = needWords(lesson.entry["colors"], game->audios.count());
  List<int> offered;
  for (const Entry& entry : lesson.entry["parts"].items()) {
    const int id = offered.count();
    // The id was taken before this append, so it is the part's index in bts and cores as well.
    const int number = offered.emplace_back(entry["number"].number());
    // cliqueParte reads the number back from the end of this name, so it has to stay last. The
    // part is a child of the rocket and flies off with it.
    const Ref<Object> part = addRegion(game->foguete, fmt::format("parte{}_{}", id, number), entry);
    // A round window is glass until it is painted, so that its number is not read with the body's under it.
    if (entry.has("radius")) part->get<Graphic>()->color = kGlass;
    addText(part, "Number", std::to_string(number), entry.has("label") ? entry["label"].point() : Vec2{}, {60, 60}, 52);
    onClick(part, [game, id] { game->cliqueParte(id); });
    game->bts.push_back(part);
    game->cores.push_back(colors[number].color.towards(kWhite, 0.2f));
  }
  // Each round uses up one part. If the numbers did not match sorteiaRodada, some round would ask
  // for a number that has no unpainted part left.
  if (!std::ranges::is_permutation(offered, game->sorteiaRodada))
    lesson.entry["parts"].fail("five 0, two 1, three 2 and two 3 are needed");
  game->won += [game] { game->play(clip("Efeitos/whoosh")); };
  frame.addListenButton([game] { game->Repetir(); });
  addFirstHint(frame, kPlayCenter + Vec2{40, -70});
}

void buildPanels(Scene& scene, const Lesson& lesson) {
  constexpr int kChoices = 3;
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(5);
  const Ref<Game2Dic> game = addNumberedGame<Game2Dic>(frame, lesson, words.count());
  const List<Clip> lines = linesOf(lesson);
  const auto places = gridPlaces(kChoices, kChoices, {300, 0});
  for (const int i : numbers(words.count())) {
    const Ref<Object> panel = addBox(frame.playArea(), fmt::format("exercicio{}", i), look::slot, {0, -20}, {950, 350});
    // Panels start hidden, and showPanel brings up the one whose turn it is. The question is tied
    // to the panel being shown, so the rules play no clip for it.
    panel->hide();
    speakWhenShown(panel, lines[i]);
    const List<Word> choices = withOthers(words[i], words, kChoices);
    for (const int k : numbers(kChoices)) {
      const Ref<Object> card =
          addCard(panel, fmt::format("resposta{}", k), choices[k].picture(), places[k], {270, 280});
      // showPanel shuffles whatever carries this tag. Without it the right card, which is choice
      // 0, would stay in the first place.
      card->setTag("randomizar");
      onClick(card, [game, card, k] { game->testaAcerto(k == 0 ? "acerto" : "erro", card); });
    }
    game->exercicios.push_back(panel);
  }
  addRepeatForPanels(frame, game->exercicios);
}

void buildBubbles(Scene& scene, const Lesson& lesson) {
  constexpr BoxStyle kBubble{kWhite.withAlpha(0.88f), look::kRound, 5, look::blue.towards(kWhite, 0.45f)};
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(Game4Dic::kWords);
  const Ref<Game4Dic> game = addNumberedGame<Game4Dic>(frame, lesson, 2 * words.count());
  const List<Clip> lines = linesOf(lesson);
  // Floor and bubbles share this parent, so the height to which Game4Anima sends a bubble back is
  // measured from the same origin as the floor.
  const Ref<Object> sky = frame.playArea()->addChild("Sky", {-66, -140});
  addTrigger(sky->addChild("Floor", {0, -280}, {kScreen.x, 100}));
  for (const int id : numbers(2 * words.count())) {
    // Neighbours fall half a screen apart, so the bubbles can be wider than their lanes.
    const Vec2 at{(id - 4.5f) * 106, 280 - id % 2 * 235 - id * 37 % 60};
    // Lanes are 106 apart and centered, from -477 for id 0 to 477 for id 9. Odd ids start 235
    // lower, and the last term staggers them further: id 0 starts at height 280, id 1 at 8 and id
    // 2 at 266.
    const Ref<Object> bubble = addBox(sky, fmt::format("resposta{}", id), kBubble, at, {180, 180});
    // The ten bubbles go through the five words twice, so bubble 7 shows word 2. The clips below
    // follow the same rule, and so does the test in Game4Dic::judge.
    addImage(bubble, "Picture", words[id % words.count()].picture(), {}, {128, 128});
    bubble->add<CircleCollider>(50);
    bubble->add<RigidBody>()->drag = 2;
    bubble->add<Game4Anima>();
    // At t = 1 the bubble is squeezed by 1.5 and fully transparent.
    const auto burst = [bubble](float t) {
      bubble->squeeze = 1 + t / 2;
      bubble->opacity = 1 - t;
    };
    const Ref<Animator> animator = bubble->add<Animator>();
    animator->addState("burst", {0.4f, false, burst});
    // The animator stays off until judge enables it for a right tap; otherwise the bubble would
    // burst at the start.
    animator->setEnabled(false);
    onClick(bubble, [game, id] { game->testaAcerto(id); });
    game->exercicios.push_back(bubble);
    game->acExercicios.push_back(lines[id % words.count()]);
  }
  frame.addListenButton([game] { game->chamaRodada(); });
}

List<TwoPictures> readPairs(const Lesson& lesson) {
  const List<Word>& words = lesson.needWords(5);
  const List<Word> others = needWords(lesson.entry["others"], words.count());
  const List<Clip> lines = linesOf(lesson);
  List<TwoPictures> pairs;
  for (const int i : numbers(words.count())) {
    // The player has only the sound to go by, so a pair that sounds alike could not be told apart.
    // Entry i of `others` is always paired with word i.
    if (course().soundAlike(words[i], others[i]))
      lesson.entry["others"].fail("\"" + others[i].id + "\" sounds too alike");
    pairs.push_back({words[i].picture(), others[i].picture(), lines[i]});
  }
  return pairs;
}

// Card 0 is the right answer in both games that use this, and their rules test for that id. The
// cards have no picture yet, because each round sets its own.
List<Ref<Object>> addTwoCards(const LessonScene& frame, const std::function<void(int)>& tapped) {
  List<Ref<Object>> cards;
  for (const int id : {0, 1}) {
    // The centers are at -220 and 220, which leaves a gap of 60 between cards 380 wide.
    cards.push_back(addCard(frame.playArea(), fmt::format("resposta{}", id), {}, {id * 440 - 220, -40}, {380, 380}));
    // The callback is copied into each click handler, since the reference parameter may not
    // outlive this call.
    onClick(cards[id], [tapped, id] { tapped(id); });
  }
  return cards;
}

void buildSides(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Game5Dic> game = addNumberedGame<Game5Dic>(frame, lesson, lesson.words.count());
  game->apoio = readPairs(lesson);
  const auto cards = addTwoCards(frame, [game](int id) { game->checa(id); });
  frame.blocker()->add<Box>(BoxStyle{Color{0, 0, 0, 0.1f}});
  // The order matters: checa takes id 0 as right, and A is the card that gets the right picture.
  game->A = cards[0];
  game->B = cards[1];
  frame.addListenButton([game] { game->ChamaTocaSom(); });
  addFirstHint(frame, {0, -200});
}

void buildSurprises(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Game9Dic> game = addNumberedGame<Game9Dic>(frame, lesson, lesson.words.count());
  game->questoes = readPairs(lesson);
  game->limpa = picture("noto/red-question-mark");
  game->imgs = addTwoCards(frame, [game](int id) { game->TestaAcerto(id); });
  for (const auto& card : game->imgs) {
    card->get<Box>()->style = look::button(look::cream);
    card->child("Picture")->size *= 0.85f;
    // The cards start at zero size because the first round, like the later ones, makes them grow
    // to full size.
    card->scale = {};
  }
  frame.addListenButton([game] { game->Repetir(); });
}

void buildHalves(Scene& scene, const Lesson& lesson) {
  constexpr int kHalf = 4;
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(2 * kHalf);
  const Ref<Game8Dic> game = addNumberedGame<Game8Dic>(frame, lesson, words.count());
  game->audiosJogo = linesOf(lesson);
  game->ex1 = frame.playArea()->addChild("ex1");
  game->segundaPt = frame.playArea()->addChild("segundaPt");
  game->segundaPt->hide();
  // Both halves use the same four places, so cards 1 and 5 lie on the same spot. Only one group is
  // shown at a time: judge swaps them once the first four are done.
  const auto places = gridPlaces(kHalf, 2, {340, 268}, kPlayCenter);
  for (const int id : numbers(words.count())) {
    const Ref<Object> group = id < kHalf ? game->ex1 : game->segundaPt;
    const Ref<Object> card =
        addCard(group, fmt::format("resposta{}", id), words[id].picture(), places[id % kHalf], {310, 240});
    // The id is also the round in which this card is right, so the order of the lesson's words is
    // the order of the questions.
    onClick(card, [game, card, id] { game->testaAcerto(id, card); });
    (id < kHalf ? game->Parte1 : game->Parte2).push_back(card);
  }
  frame.addListenButton([game] { game->tocaPergunta(); });
}

}  // namespace

void addTapDictations(Games& games) {
  games["Game1Dic"] = buildRocket;
  games["Game2Dic"] = buildPanels;
  games["Game4Dic"] = buildBubbles;
  games["Game5Dic"] = buildSides;
  games["Game8Dic"] = buildHalves;
  games["Game9Dic"] = buildSurprises;
}

}  // namespace moxa
