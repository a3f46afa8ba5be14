/*
 * Builds the scenes of ten dictation games and registers them by name. A builder creates the rules
 * object, asks the lesson for as many words as the rules' goal, and makes a prompt and tappable
 * pictures from them. Taps and the listen button call back into the rules, which hold the state of
 * play. The number given to a picture is what ties it to its prompt, its panel and its mark, so
 * places are shuffled on the screen while the lists stay in word order.
 */
#include "activities/numbered/pellow/dictations.h"
#include "activities/numbered/pellow/pellow_scene.h"
#include "core/shuffle.h"

// The lessons' own keys:
//   ask      optional: the prompt, a sentence frame ("Tap {the}.")
//   holder   what each picture sits on, from content/pictures/pellow/holders; not for Game1DIC
//   things   Game6DIC: what is counted for each number

namespace moxa {
namespace {

// The lesson's "ask" frame is filled in with the word; without one the frame is "Tap {the}.".
Clip promptFor(const Word& word, const Lesson& lesson) {
  return speech(word.in(lesson.entry.textOr("ask", "Tap {the}.")));
}

// The name "pc" and the id is how PellowPanels::chosenPicture() finds the picture again, so the id
// must be the one handed to setaIdImg().
Ref<Object> addChoice(const Ref<Object>& parent, int id, const Word& word, const Lesson& lesson, Vec2 at, float size) {
  return addHeld(parent, fmt::format("pc{}", id), word, lesson.entry["holder"].text(), at, size);
}

// The ring is 16 larger than what it surrounds. It pops in whenever it is enabled, so a ring that
// is hidden at first is animated when the game shows it.
Ref<Object> addCircle(const Ref<Object>& parent, Vec2 at, Vec2 size) {
  Ref<Object> ring = addBox(parent, "Circulo", {kClear, look::kRound, 11, look::green}, at, size + 16.f);
  ring->add<Script>()->enabled += [ring] { popIn(ring); };
  return ring;
}

// The overloads are chosen by the static type of the rules. Game4Dic_Principal and
// Game10Dic_Principal have none of their own and land here, on their base class, without marks.
void addMarks(const PellowScene& /*frame*/, PellowListenAndTap& /*game*/) {}

// Check follows the order of bts, because markRight() shows the tick at the tapped id.
void addMarks(const PellowScene& /*frame*/, Game7Dic_Principal& game) {
  for (const auto& button : game.bts) {
    game.Check.push_back(addRightMark(button));
    game.Check.back()->position -= 18.f;
    game.Check.back()->hide();
  }
}

void addMarks(const PellowScene& /*frame*/, Game5Dic_Principal& game) {
  for (const auto& button : game.bts) game.Circulos.emplace_back(addCircle(button, {}, button->size))->hide();
}

// Nothing is drawn yet: the game calls makeCircle after a right answer. The ring sits at minus
// kCircleOffset inside its holder, and markRight() puts the holder at the button plus
// kCircleOffset, so the two cancel out and the ring lands on the button. The size is taken from
// the first button, so bts must already be filled.
void addMarks(const PellowScene& frame, Game9Dic_Principal& game) {
  game.makeCircle = [area = frame.playArea(), size = game.bts[0]->size] {
    Ref<Object> circle = area->addChild("circulo");
    addCircle(circle, -Game9Dic_Principal::kCircleOffset, size);
    return circle;
  };
}

template <class Rules>
void buildListenAndTap(Scene& scene, const Lesson& lesson) {
  // Game4Dic_Principal counts its ids from 1, since it looks up bts[id - 1] and compares the id
  // with the last character of the clip's path. Nine words give the ids 1 to 9, which still fit in
  // that one digit.
  constexpr int kFirstId = std::is_same_v<Rules, Game4Dic_Principal> ? 1 : 0;
  const PellowScene frame{scene, lesson};
  const Ref<Rules> game = frame.addGame<Rules>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  // Two rows, the first taking the odd one: 5 words give 3 in a row, 8 give 4 and 9 give 5.
  const int perRow = (words.count() + 1) / 2;
  // Whole-number division, capped at 290. For 3, 4 and 5 in a row the step is 290, 245 and 212,
  // and the size below becomes 250, 231 and 198.
  const float step = std::min(290, 1060 / perRow - (perRow == 4 ? 20 : 0));
  const float size = std::min(250.f, step - 14);
  auto places = gridPlaces(words.count(), perRow, {step, size + 26}, {0, -55});
  rng().shuffle(places);
  for (const int i : numbers(words.count())) {
    // The path must end in the id, as Game4Dic_Principal reads the right answer from it.
    game->sons.push_back(promptFor(words[i], lesson).as(fmt::format("Sons/{}_{}", lesson.scene, i + kFirstId)));
    game->bts.push_back(addChoice(frame.playArea(), i, words[i], lesson, places[i], size));
    popIn(game->bts[i], 0.06f * i);
    bob(game->bts[i]->child("Picture"), 5, 1 + 0.2f * (i % 3));
    onClick(game->bts[i], [game, i] { game->testaAcerto(i + kFirstId); });
  }
  // Has to follow the loop, because the marks are made from the finished bts.
  addMarks(frame, *game);
  game->BtnRepete = frame.addListenButton([game] { game->chamaRodada(); }, "BtnRepete");
}

void buildHoneycomb(Scene& scene, const Lesson& lesson) {
  constexpr float kCell = 168;
  constexpr Vec2 kComb{290, -20};
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game1DIC_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  const auto places = gridPlaces(words.count(), 3, Vec2{kCell + 10}, {-300, -55});
  for (const int i : numbers(words.count())) {
    // The first place is the middle of the comb and the other six lie round it, 60 degrees apart
    // at a distance of 168 * 0.84, about 141. For i = 1 that is roughly {71, 122}.
    const Vec2 around = Vec2{std::cos(i * kPi / 3), std::sin(i * kPi / 3)} * kCell * 0.84f;
    game->ColmeiaVazia.push_back(addImage(frame.playArea(), "ColmeiaVazia", picture("pellow/holders/empty-cell"),
                                          i == 0 ? kComb : kComb + around, Vec2{kCell}));
    game->Colmeia1.push_back(addHeld(frame.playArea(), fmt::format("pc{}", i), words[i], "cell", places[i], kCell));
    onClick(game->Colmeia1[i], [game, i] { game->CliqueBtn(i); });
    // A round holds its own clip, cell, place and button number, so they stay together when the
    // game shuffles the rounds.
    game->PreencheLista.push_back({promptFor(words[i], lesson), game->Colmeia1[i], game->ColmeiaVazia[i], i});
  }
  game->BtnRepete = frame.addListenButton([game] { game->RepeteSom(); }, "BtnRepete");
}

void buildCounting(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game6DIC_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  const List<Word> things = course().wordsOf(lesson.entry["things"]);
  const auto places = gridPlaces(words.count(), words.count(), Vec2{250}, {0, -225});
  for (const int round : numbers(words.count())) {
    const int count = words[round].value;
    // Filled in two steps: the thing's word replaces {plural} first, then the number's word
    // replaces {word} in the joined text. Things and numbers are paired by index, so "things"
    // needs an entry for each number.
    const std::string prompt = words[round].in(things[round].in("Count the {plural}. ") + "Tap number {word}.");
    GameInfo6Dic info{frame.playArea()->addChild("Exercicio"), {}, speech(prompt)};
    info.Exercicio->hide();
    const Ref<Object> tray = addBox(info.Exercicio, "Tray", look::panel, {0, 62}, {800, 290});
    // Up to five things stand in one row, where 5 * 160 just fills the tray's 800. More go in two
    // rows of smaller pictures: 7 gives 4 in a row, with a step of 125.
    const float size = count <= 5 ? 150 : 115;
    for (const Vec2 at : gridPlaces(count, count <= 5 ? count : (count + 1) / 2, Vec2{size + 10})) {
      addImage(tray, "Thing", things[round].picture(), at, Vec2{size});
    }
    for (const int i : numbers(words.count())) {
      const Ref<Object> answer = addChoice(info.Exercicio, i, words[i], lesson, places[i], 220);
      // Whether the answer is right is fixed here for this button, so openRound() can move the
      // answers about freely.
      onClick(answer, [game, answer, right = i == round] { game->clicouBT(right, answer); });
      info.Respostas.push_back(answer);
    }
    game->PreencheLista.push_back(info);
  }
  game->BtnRepete = frame.addListenButton([game] { game->RepeteSom(); }, "BtnRepete");
}

// openPanel() reads the panel's id from the child named "rodadaID", so that name must stay. The
// panel starts hidden and pops in whenever it is shown.
Ref<Object> addPanel(const Ref<Object>& parent, int id) {
  Ref<Object> panel = parent->addChild(fmt::format("exercicio{}", id));
  panel->addChild("rodadaID")->add<Game2DIC_SetaID>()->idDaRodada = id;
  panel->add<Script>()->enabled += [panel] { popIn(panel); };
  panel->hide();
  return panel;
}

void bindChoice(const Ref<Object>& choice, int id, const Ref<PellowPanels>& game) {
  onClick(choice, [game, id] {
    // The choice must be stored first, because testarAcerto() takes no id and compares the stored
    // one.
    game->setaIdImg(id);
    game->testarAcerto();
  });
}

/// These games ask nothing by themselves, so a hand points at the button with every new panel.
void addQuestionButton(const PellowScene& frame, const Ref<PellowPanels>& game) {
  const Ref<Object> hand = addPointingHand(frame.windows(), look::kBottomRight + Vec2{-10, 10}, {}, 80);
  game->BtnRepete = frame.addListenButton([game] { game->tocarPergunta(); }, "repeteAudio");
  game->BtnRepete->clicked += [hand] { hand->hide(); };
  // The event comes when the blocker lifts, two seconds after the panel appears, so the hand does
  // not point at a button that is still blocked.
  game->panelOpened += [hand] { hand->show(); };
  frame.addInstruction("Tap the blue button, and listen.");
}

void buildWhoIsHiding(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game2DIC_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  auto places = gridPlaces(words.count(), 3, Vec2{184}, {190, -62});
  rng().shuffle(places);
  const Ref<Object> curtain =
      addImage(frame.playArea(), "Curtain", picture("pellow/holders/window"), {-340, -50}, Vec2{400});
  for (const int id : numbers(words.count())) {
    // Prompt, panel and picture share the id. The game may shuffle its panels, but acPerg must
    // keep this order because the question is looked up by the panel's id.
    game->acPerg.push_back(promptFor(words[id], lesson));
    game->exercicios.push_back(addPanel(curtain, id));
    addImage(game->exercicios[id], "Shadow", words[id].picture().cut("shadow"), {}, Vec2{210});
    bindChoice(addChoice(frame.playArea(), id, words[id], lesson, places[id], 176), id, game);
  }
  addQuestionButton(frame, game);
}

void buildTwoSets(Scene& scene, const Lesson& lesson) {
  constexpr int kChoices = 3;
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game3DIC_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  game->rod1 = frame.playArea()->addChild("rod1");
  game->rod2 = frame.playArea()->addChild("rod2");
  for (const int id : numbers(words.count())) {
    game->acPerg.push_back(promptFor(words[id], lesson));
    const bool inFirstSet = id < Game3DIC_Principal::kPerSet;
    const Ref<Object> panel = addPanel(inFirstSet ? game->rod1 : game->rod2, id);
    // Reordering a set of two always swaps them, so they are listed backwards to meet their questions.
    auto& set = inFirstSet ? game->exercicios1 : game->exercicios2;
    // For ids 0 to 3 the sets become {1, 0} and {3, 2}. Swapped they are {0, 1} and {2, 3}, which
    // is the order of acPerg.
    set.insert(set.begin(), panel);
    auto places = gridPlaces(kChoices, kChoices, Vec2{330}, {0, -20});
    rng().shuffle(places);
    for (const int i : numbers(kChoices)) {
      // Starts with the right word and wraps round: panel 3 of 4 offers 3, 0 and 1. No word comes
      // twice as long as there are at least kChoices words. The shuffled places hide that the
      // right one is made first.
      const int choice = (id + i) % words.count();
      bindChoice(addChoice(panel, choice, words[choice], lesson, places[i], 310), choice, game);
    }
  }
  addQuestionButton(frame, game);
}

}  // namespace

void addPellowDictations(Games& games) {
  games["Game1DIC_Principal"] = buildHoneycomb;
  games["Game2DIC_Principal"] = buildWhoIsHiding;
  games["Game3DIC_Principal"] = buildTwoSets;
  games["Game4Dic_Principal"] = buildListenAndTap<Game4Dic_Principal>;
  games["Game5Dic_Principal"] = buildListenAndTap<Game5Dic_Principal>;
  games["Game6DIC_Principal"] = buildCounting;
  games["Game7Dic_Principal"] = buildListenAndTap<Game7Dic_Principal>;
  // Game8Dic_Principal is an alias of Game7Dic_Principal, so both names get the same builder and
  // rules.
  games["Game8Dic_Principal"] = buildListenAndTap<Game8Dic_Principal>;
  games["Game9Dic_Principal"] = buildListenAndTap<Game9Dic_Principal>;
  games["Game10Dic_Principal"] = buildListenAndTap<Game10Dic_Principal>;
}

}  // namespace moxa
