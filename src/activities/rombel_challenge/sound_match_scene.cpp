/*
 * Builds the scenes of five sound games and registers each builder under its game's key. A builder
 * adds the rules object, provides the clips under the paths that the rules will ask for, then lays
 * out cards, buttons and drag companions. The rules find things by number, so a piece's name, its
 * place in the game's lists and its clip number all have to agree. Random layouts therefore
 * shuffle positions, not ids.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/sound_match.h"

// Keys: `say` for every game. Besides:
//   ScriptPrincipal_cha_48_Game2   answer: what a match earns
//   cha10                          takers: who gets each word
//   cha12                          places; rounds: [{say, foods, place}]; ending

namespace moxa {
namespace {

constexpr Vec2 kPictureSize{150, 150};
constexpr float kButtonSize = 100;

// The columns are half the count, rounded up, which makes two rows: 10 pictures stand 5 and 5, and
// 9 would stand 5 and 4.
List<Vec2> picturePlaces(int count) { return gridPlaces(count, (count + 1) / 2, {180, 172}, {0, 40}); }
List<Vec2> buttonPlaces(int count) { return gridPlaces(count, count, {118, 0}, {0, -255}); }

std::string pictureName(int id) { return SoundMatch::kPicture + std::to_string(id); }
std::string buttonName(int id) { return SoundMatch::kButton + std::to_string(id); }

// The prefixes have to match pictureName() and buttonName(), because what follows them is the
// number that onDrop() parses. They swap when the buttons are what is dragged.
void makeDraggable(const Ref<Object>& piece, const Ref<SoundMatch>& game, bool isButton = false) {
  const Ref<SoundMatchDrag> drag = piece->add<SoundMatchDrag>();
  drag->scriptPrincipal = game;
  drag->piecePrefix = isButton ? SoundMatch::kButton : SoundMatch::kPicture;
  drag->targetPrefix = isButton ? SoundMatch::kPicture : SoundMatch::kButton;
}

/// A shelf under the row of sound buttons, so that it reads as one row, apart from the pictures.
void addRack(const LessonScene& frame, const List<Vec2>& buttons, float buttonSize) {
  constexpr float kMargin = 26;
  // From the first center to the last, plus half a button and a margin at each end. Ten buttons
  // 118 apart give 1062 + 100 + 52 = 1214. The list must not be empty.
  const float width = buttons.back().x - buttons.front().x + buttonSize + 2 * kMargin;
  addBox(frame.playArea(), "Rack", look::pill, {0, buttons.front().y}, {width, buttonSize + kMargin});
}

void addHelp(const LessonScene& frame, const Ref<SoundMatch>& game, Vec2 from, Vec2 to) {
  game->imagemAjuda = addFirstHint(frame, from, to);
  onClick(addRoundButton(frame.playArea(), "btAjuda", "help", look::purple, look::kTopLeft - Vec2{0, 120}, 90),
          [game] { game->ajuda(); });
}

template <class Rules>
void buildPairs(Scene& scene, const Lesson& lesson) {
  // One builder serves both directions: here the buttons travel to the pictures, and in cha8 the
  // pictures travel to the buttons. The flag picks the instruction, the triggers, the prefixes and
  // the hint's direction.
  constexpr bool kDragsButtons = std::is_same_v<Rules, ScriptPrincipal_cha_48_Game2>;
  const LessonScene frame{scene, lesson};
  const Ref<SoundMatch> game =
      addChallenge<Rules>(frame, kDragsButtons ? "Tap a blue button. Then drag it to its picture."
                                               : "Tap a blue button. Then drag its picture to it.");
  const List<Word>& words = lesson.needWords(game->goal());
  provideAll(scene, game->stem(), 0, linesOf(lesson));
  // These are the sentences that right() plays after a match. The extra "a" keeps them apart from
  // the words: word 3 ends in "_3", its sentence in "_a3".
  if (kDragsButtons) provideAll(scene, game->stem() + "a", 0, linesFor(words, lesson.entry["answer"]));

  const auto pictures = picturePlaces(words.count());
  const auto buttons = buttonPlaces(words.count());
  addRack(frame, buttons, kButtonSize);
  for (const int id : numbers(words.count())) {
    const Ref<Object> card =
        addCard(frame.playArea(), pictureName(id), words[id].picture(), pictures[id], kPictureSize);
    const Ref<Object> button = addSoundButton(frame.playArea(), buttonName(id), buttons[id], kButtonSize);
    onClick(button, [game, id] { game->ckickBt(id); });
    addTrigger(kDragsButtons ? card : button);
    addTrigger(kDragsButtons ? button : card, {8, 8});
    makeDraggable(kDragsButtons ? button : card, game, kDragsButtons);
    // Both lists are filled in id order, since right() uses the id as an index into them.
    game->imgsResposta.push_back(card);
    game->btsSom.push_back(button);
  }
  // The hint uses entries 4 and 7, so at least eight words are needed; both games have a goal of
  // ten.
  addHelp(frame, game, kDragsButtons ? buttons[4] : pictures[7], kDragsButtons ? pictures[7] : buttons[4]);
  addHeading(frame, lesson, game->goal(), [game] { return game->matches(); });
}

void buildFeeding(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<cha10> game = addChallenge<cha10>(frame, "Listen, and feed the animals.");
  const List<Word>& foods = lesson.needWords(game->goal());
  const List<Word> takers = needWords(lesson.entry["takers"], game->goal());
  provideAll(scene, game->stem(), 0, linesOf(lesson));

  auto stalls = gridPlaces(game->goal(), game->goal(), {226, 0}, {0, 80});
  auto plates = gridPlaces(game->goal(), game->goal(), {180, 0}, {0, -200});
  // Only the places are mixed. Food n still belongs to taker n and to prompt n, which
  // cha10::isRight() relies on.
  rng().shuffle(stalls);
  rng().shuffle(plates);
  for (const int id : numbers(game->goal())) {
    // The takers carry button names although they are pictures, because makeDraggable() looks for
    // targets under that prefix.
    const Ref<Object> taker = addCard(frame.playArea(), buttonName(id), takers[id].picture(), stalls[id], {206, 240});
    addTrigger(taker);
    game->btsSom.push_back(taker);
    // The meal and its mark are children of the taker and start hidden; cha10::right() shows them
    // when the loose food disappears.
    const Ref<Object> meal = addImage(taker, "Meal", foods[id].picture(), {50, -75}, {110, 110});
    addRightMark(meal, 44);
    meal->hide();
    game->imgsCompletas.push_back(meal);
    game->imgsResposta.push_back(
        addPiece(frame.playArea(), pictureName(id), foods[id].picture(), plates[id], kPictureSize));
    makeDraggable(game->imgsResposta.back(), game);
  }
  addHelp(frame, game, {0, -200}, {0, 60});
  frame.addListenButton([game] { game->tocarAudio(); });
  addHeading(frame, lesson, game->goal(), [game] { return game->matches(); });
}

void buildKitchen(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<cha12> game = addChallenge<cha12>(frame, "Listen, and put the food away.");
  const List<Word>& foods = lesson.needWords(game->goal(), 14);
  const List<Word> places = course().wordsOf(lesson.entry["places"]);
  const auto spots = gridPlaces(places.count(), places.count(), {300, 0}, {0, -205});
  for (const int id : numbers(places.count())) {
    const Ref<Object> place = addBox(frame.playArea(), buttonName(id), look::cardIn(look::gold), spots[id], {270, 250});
    addImage(place, "Picture", places[id].picture(), {}, {200, 200});
    // The place's index serves as its layer. Foods get the same number from their round below, and
    // cha12::isRight() compares the two.
    place->layer = id;
    addTrigger(place);
  }
  auto shelves = gridPlaces(foods.count(), 7, {138, 134}, {30, 90});
  rng().shuffle(shelves);
  for (const int id : numbers(foods.count())) {
    game->imgsResposta.push_back(
        addPiece(frame.playArea(), pictureName(id), foods[id].picture(), shelves[id], {122, 122}));
    makeDraggable(game->imgsResposta.back(), game);
  }

  List<Clip> prompts;
  for (const Entry& round : lesson.entry["rounds"].items()) {
    const List<Word> named = course().wordsOf(round["foods"]);
    for (const Word& food : named) {
      const Ref<Object> piece = game->imgsResposta[foods.indexOf(food)];
      // prompts has not grown yet, so its count is this round's index: foods of the first round
      // get "tag0". A food can serve one round only, as a later round would replace its tag and
      // layer.
      piece->setTag(fmt::format("tag{}", prompts.count()));
      piece->layer = places.indexOf(course().wordOf(round["place"]));
    }
    // Pushed once per round, in step with prompts, so that cha12::right() can look up how many
    // foods the current round takes.
    game->quantAlimentRodada.push_back(named.count());
    prompts.push_back(speech(round["say"].text()));
  }
  // Checked before the ending is added, while the count is still that of the rounds alone.
  if (prompts.count() != game->goal()) lesson.entry["rounds"].fail("nine rounds are needed");
  // The ending becomes clip 9. After the ninth match the round number is 9 too, so cha12::right()
  // plays it as if it were one more prompt.
  prompts.push_back(speech(lesson.entry["ending"].text()));
  provideAll(scene, game->stem(), 0, prompts);
  addHelp(frame, game, {30, 20}, {0, -205});
  frame.addListenButton([game] { game->tocarAudio(); });
  addHeading(frame, lesson, game->goal(), [game] { return game->matches(); });
}

void buildAskFirst(Scene& scene, const Lesson& lesson) {
  using Rules = qz2_cha_ScriptPrincipal_g5;
  // The buttons carry this tag and the drags look for it, so the two settings must stay equal.
  const std::string kTarget = "encaixeG5_qz2_cha";
  const LessonScene frame{scene, lesson};
  const Ref<Rules> game = addChallenge<Rules>(frame, "Tap a blue button. Then drag its picture to it.");
  const List<Word>& words = lesson.needWords(Rules::kGoal);
  game->audios = linesOf(lesson);

  const auto pictures = picturePlaces(words.count());
  const auto buttons = gridPlaces(words.count(), words.count(), {140, 0}, {0, -250});
  addRack(frame, buttons, 120);
  for (const int id : numbers(words.count())) {
    const Ref<Object> button = addSoundButton(frame.playArea(), buttonName(id), buttons[id], 120);
    button->setTag(kTarget);
    addTrigger(button);
    const Ref<Button> tap = onClick(button, [game, id] { game->tocaSom(id); });
    // The button that was asked last stands out, and one that is done keeps its picture.
    const Ref<Object> kept = addImage(button, "Kept", words[id].picture(), {}, {88, 88});
    // The look is worked out anew each frame from the question and the button's state, so the
    // rules never have to update it. Between questions the number is kNoQuestion, and no button is
    // purple.
    button->add<Script>()->everyFrame += [=] {
      const Color color = game->question() == id ? look::purple : look::blue;
      button->get<Box>()->style = look::button(tap->interactable ? color : look::cream);
      button->child("Icon")->setShown(tap->interactable);
      kept->setShown(!tap->interactable);
    };
    // testaAcerto() takes the button's index in this list as its id and compares it with itemID,
    // so the order must follow the ids.
    game->botoesAudio.push_back(button);

    const auto drag = addPiece(frame.playArea(), pictureName(id), words[id].picture(), pictures[id], kPictureSize)
                          ->add<qz2_cha_ScriptDragDrop_g5>();
    drag->itemID = id;
    drag->podeArrastar = true;
    drag->targetTag = kTarget;
    drag->dropped += [game](auto piece, auto target) { game->testaAcerto(piece, target); };
  }
  addFirstHint(frame, buttons[3]);
  addHeading(frame, lesson, Rules::kGoal, [game] { return game->matches(); });
}

}  // namespace

void addSoundMatches(Games& games) {
  games["cha8"] = buildPairs<cha8>;
  games["ScriptPrincipal_cha_48_Game2"] = buildPairs<ScriptPrincipal_cha_48_Game2>;
  games["cha10"] = buildFeeding;
  games["cha12"] = buildKitchen;
  games["qz2_cha_ScriptPrincipal_g5"] = buildAskFirst;
}

}  // namespace moxa
