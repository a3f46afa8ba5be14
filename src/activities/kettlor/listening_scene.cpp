/*
 * Builds the screens of the listening parts and wires their taps to the rules. Each builder
 * creates the rules object first, then fills its parallel lists in one order, so that index n
 * means the same question in all of them. Clicks pass that index on, and handlers on the judged
 * event move the figures, the cover and the stars after each answer. What a lesson supplies is
 * checked while the screen is built, before the child can play.
 */
#include "activities/kettlor/listening.h"
#include "activities/kettlor/part_scene.h"

namespace moxa {
namespace {

/// `ask`: the question, a sentence frame. The cards come in the order of their questions.
template <class Rules>
Ref<Rules> addQuestions(PartScene& part, const std::string& name, const List<Vec2>& places, Vec2 cardSize) {
  Ref<Rules> game = part.addRules<Rules>(name, "Listen, and tap the answer.");
  // The full path replaces the short one before any clip is provided. ask() later joins the same
  // path and number, so the two must be put together alike.
  game->questionPath = part.clipPath(game->questionPath);
  const Ref<Object> cards = part.root->addChild("Cards");
  const List<Word> words = part.words(Rules::kQuestions);
  for (const int id : numbers(words.count())) {
    part.scene.provide(game->questionPath + std::to_string(id), speech(words[id].in(part.entry["ask"].text())));
    game->imgResp.push_back(part.addWordCard(cards, fmt::format("imgResp{}", id), words[id], places[id], cardSize));
    onClick(game->imgResp[id], [game, id] { game->TestaAcerto(id); });
  }
  part.addListenButton([game] { game->ClickAudio(); }, "BtnSom");
  game->blockTela = part.addGate(cards, look::kPlayArea, look::kBottomRight);
  return game;
}

/// A figure in the corner that darts to the goal of each right answer and back.
template <class Anim>
void addHelper(const Ref<ChainPart>& game, void (Anim::*comeHome)() const, const std::string& figure,
               const List<Ref<Object>>& goals) {
  constexpr Vec2 kHome{-555, -255};
  const Ref<Anim> anim = game->object()->add<Anim>();
  anim->original = addImage(game->object(), "Original", picture(figure), kHome, {150, 150});
  anim->falso = addImage(game->object(), "Falso", picture(figure), kHome, {150, 150});
  anim->falso->hide();
  // Relies on rightAnswers() already counting this answer: the first right one gives index 0.
  // Questions are answered in order, so that is also the goal of the question just answered.
  game->judged += [=](bool right) {
    if (!right) return;
    anim->comecoAnim();
    // The way out takes 0.9, as long as kSuspense, so the hero reaches the jet when it explodes.
    // The double and the figure at rest share one picture and one home, so the swap does not show.
    moveToWorld(anim->falso, goals[game->rightAnswers() - 1]->worldPosition(), 0.9f)
        .ease(Ease::sineInOut)
        .yoyo(2)
        .then([=] { (*anim.*comeHome)(); });
  };
}

/// For 10 to 99.
std::string inWords(int number) {
  // The result of the search is used unchecked, so the course must hold a word for each value
  // asked for: 10 to 19, and the units 1 to 9.
  const auto word = [](int value) { return std::ranges::find(course().words(), value, &Word::value)->text; };
  const List<std::string> tens{"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
  if (number < 20) return word(number);
  // 42 takes tens[2], "forty", and adds "-" and the word for 2. 40 ends after "forty".
  return tens[number / 10 - 2] + (number % 10 == 0 ? "" : "-" + word(number % 10));
}

}  // namespace

void buildJets(PartScene& part) {
  // Questions come in the order of their ids, so the places are shuffled to keep the answers from
  // following the layout.
  const auto places = shuffledPlaces(Game5_CHA_P1::kQuestions, 3, {315, 250}, {75, -50});
  const auto game = addQuestions<Game5_CHA_P1>(part, "Game5_part1", places, {180, 190});
  for (const Vec2 place : places) {
    // The jet stands 158 left of its card. Its rope runs from 28 to 68 there, and the card, 180
    // wide, begins at 158 - 90 = 68, so the two just touch.
    const Ref<Object> jet = part.root->addChild("Jato", place - Vec2{158, 0});
    addBox(jet, "Rope", {look::ink}, {48, 0}, {40, 4});
    bob(addImage(jet, "Plane", picture("noto/small-airplane"), {0, -4}, {112, 112}), 8, 0.9f);
    game->jatos.push_back(jet);
  }
  game->explosao = addImage(part.root, "explosao", picture("noto/collision"), {}, {200, 200});
  game->explosao->hide();
  game->explosao->add<Script>()->enabled += [burst = game->explosao] { popIn(burst); };
  addHelper(game, &CHA_5_1_Anim::alternaHerois, "noto/man-superhero", game->jatos);
}

void buildCheeses(PartScene& part) {
  const auto places = shuffledPlaces(Game6_pt1::kQuestions, 4, {230, 262}, {20, -50});
  const auto game = addQuestions<Game6_pt1>(part, "Game6_part1", places, {200, 200});
  for (const Vec2 place : places) {
    // The cheese sits on the upper left corner of a card of 200 by 200. The crumbs lie hidden in
    // the same spot until it is eaten.
    const Vec2 corner = place + Vec2{-80, 92};
    game->queijo.push_back(addImage(part.root, "queijo", picture("noto/cheese-wedge"), corner, {76, 76}));
    game->queijoComido.push_back(addImage(part.root, "queijoComido", picture("kettlor/crumbs"), corner, {76, 76}));
    game->queijoComido.back()->hide();
  }
  addHelper(game, &Game6_pt1_Anim::alternaRatos, "noto/mouse", game->queijo);
}

void buildMagnifier(PartScene& part) {
  const auto game = part.addRules<CHA_3_3_2>("CHA_3_3_2", "Tap a speaker, and find the picture.");
  const List<Word> words = part.words(CHA_3_3_2::kWords);
  // The speakers stand in one line above the pictures, which are shuffled into rows of four.
  const auto buttonPlaces = gridPlaces(words.count(), words.count(), {120, 0}, {0, 160});
  const auto places = shuffledPlaces(words.count(), 4, {230, 205}, {0, -115});
  const Ref<Object> cards = part.root->addChild("Cards");
  List<Ref<Object>> rings;
  for (const int id : numbers(words.count())) {
    const Picture shown = words[id].picture();
    const Ref<Object> card = addCard(cards, fmt::format("img{}", id), shown, places[id], {180, 180});
    // Made smaller so that the crack, 166 wide, reaches well beyond the picture.
    card->child("Picture")->size = {104, 104};
    game->imgs.push_back(card);
    game->imgsQuebrada.push_back(addImage(card, "Quebrada", picture("kettlor/crack"), {}, {166, 166}));
    game->imgsAmpliadas.push_back(addCard(card, "Ampliada", shown, {}, {220, 220}));
    game->imgsQuebrada[id]->hide();
    game->imgsAmpliadas[id]->hide();
    onClick(card, [game, id] { game->testaAcerto(id); });

    game->acExercicio.push_back(words[id].clip());
    game->btsSom.push_back(addWordSpeaker(part.root, fmt::format("btSomCG2{}", id), buttonPlaces[id]));
    rings.push_back(addRingAround(game->btsSom[id], "Chosen", look::gold, look::kRound));
  }
  // A second loop, because each handler copies the list of rings. In the loop above it would copy
  // only the rings made so far, and later ones would never be switched off.
  for (const int id : numbers(words.count())) {
    onClick(game->btsSom[id], [=] {
      for (const auto& ring : rings) ring->setShown(ring == rings[id]);
      game->setaIdSom(id);
    });
  }
  game->lupa = addImage(part.root, "lupa", picture("kettlor/magnifier"), {-555, -200}, {240, 240});
  game->lupa->pivot = {0.35f, 0.65f};  // The middle of the lens.
  // Up again after each find, or the same picture could be found eight times.
  game->clickIni = part.addGate(cards, {look::kPlayArea.min, {490, 90}}, {0, 130});
  // After a wrong tap the cover stays down, so the child can try another picture for the same
  // word.
  game->judged += [game](bool right) { game->clickIni->setShown(right && !game->hasEnded()); };
  part.addListenButton([game, instruction = speech(part.instruction)] {
    // While the cover is up no word is chosen, so the button repeats the instruction instead of a
    // question.
    game->clickIni->isShown() ? void(game->play(instruction)) : game->tocaPergunta();
  });
}

/// `numbers`, optional: nine from 10 to 99.
void buildKeypad(PartScene& part) {
  const auto game = part.addRules<ValidaJogo4>("Jogo 4", "Listen, and type the number.");
  // Without this key the numbers 11 to 19 from the class remain.
  if (part.entry.has("numbers")) game->Numeros = part.entry["numbers"].texts();
  if (game->Numeros.count() != ValidaJogo4::kNumbers) part.entry.fail("this part needs nine numbers");
  for (const std::string& number : game->Numeros) {
    // "07" has two characters but is refused as below 10. Text that gives no number is refused
    // too, since an empty optional compares less than any value; that is what makes the
    // dereference below valid.
    if (number.size() != 2 || parseInt(number) < 10) part.entry.fail("a number needs two digits");
    // Clips are added in the order of Numeros, because one index picks both the spoken number and
    // the expected digits.
    game->Sons.push_back(speech(inWords(*parseInt(number))));
  }

  const Ref<Object> phone = addBox(part.root, "Phone", look::button(look::purple, 48), {0, -55}, {760, 530});
  const Ref<Object> display = addBox(phone, "Display", look::field, {0, 135}, {330, 130});
  game->FundoDisplayVerde = addBox(display, "Verde", {look::green.towards(kWhite, 0.4f), 20}, {}, display->size);
  game->FundoDisplayVermelho = addBox(display, "Vermelho", {look::red.towards(kWhite, 0.5f), 20}, {}, display->size);
  game->FundoDisplayVerde->hide();
  game->FundoDisplayVermelho->hide();
  game->TextNumbers = addText(display, "TextNumbers", "", {}, {280, 124}, 96);
  addImage(phone, "Robot", picture("noto/robot"), {-268, 135}, {140, 140});
  for (const int i : numbers(ValidaJogo4::kNumbers)) {
    // Nine stars 44 apart, centred on the fifth: they run from -176 to 176.
    const Ref<Object> star = addIcon(phone, "star", {(i - 4) * 44, 230}, 38, look::purple.darker());
    // Each star compares its own index with the total, so after three right answers stars 0 to 2
    // are gold, and a wrong answer changes none.
    game->judged +=
        [=](bool) { star->get<Image>()->color = i < game->rightAnswers() ? look::gold : look::purple.darker(); };
  }

  const Ref<Object> keypad = phone->addChild("Keys");
  const auto places = gridPlaces(10, 5, {136, 140}, {0, -100});
  for (const int key : numbers(places.count())) {
    // Two rows of five in the order 1 to 9 and then 0: key 0 gives digit 1, and key 9 gives 10 %
    // 10 = 0.
    const int digit = (key + 1) % 10;
    onClick(addTextCard(keypad, fmt::format("Tecla{}", digit), std::to_string(digit), places[key], {120, 120}),
            [game, digit] { game->PegaClique(digit); });
  }
  // Clears the whole entry, not just the last digit. Its code is -1, which no digit key can send.
  onClick(addRoundButton(keypad, "Apaga", "backspace", look::orange, {268, 135}),
          [game] { game->PegaClique(ValidaJogo4::kClearKey); });
  game->OuvirSom = part.addListenButton([game] { game->ChamaTocaSons(); }, "OuvirSom");
  // Laid over the keys and the clear button alike. It goes down once a number has been heard and
  // comes up again after a right answer.
  game->Telabranca = part.addGate(keypad, look::kPlayArea, look::kBottomRight);
}

}  // namespace moxa
