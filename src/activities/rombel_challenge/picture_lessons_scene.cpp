/*
 * Builds the scenes of the four picture lessons from a lesson's entry. Each builder creates the
 * game, fills its public lists and references, and connects taps, drops, the listen button and the
 * progress heading to the game's methods. Words, pictures, clips and places are matched by list
 * position, so their orders must agree. addPictureLessons files each builder under its game's
 * name.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/picture_lessons.h"

// Keys: `say` is optional. qz1_l12 has an `answer`, and for each word one of `others` to stand beside it.

namespace moxa {
namespace {

// Just the chest is returned, since the toy's flight and the stars aim at its position; the
// owner's picture is decoration.
Ref<Object> addChest(const Ref<Object>& parent, const std::string& name, const std::string& owner, float x) {
  addImage(parent, "Owner", course().word(owner).picture(), {x, 40}, {170, 170});
  return addImage(parent, name, picture("props/chest-open"), {x, -110}, {220, 220});
}

void buildToyChests(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Licao5> game = addChallenge<Licao5>(frame, "Listen, and tap the toy.");
  // Licao5::judge fetches this component by type when it sends a toy to its chest.
  frame.controller()->add<IZNQTween>();
  const List<Word>& words = lesson.needWords(Licao5::kToys);
  const List<Clip> lines = linesOf(lesson);
  game->BauMenino = addChest(frame.playArea(), "BauMenino", "boy", -505);
  game->BauMenina = addChest(frame.playArea(), "BauMenina", "girl", 505);
  const auto places = gridPlaces(Licao5::kToys, 4, {182, 174}, kPlayCenter);
  for (const int i : numbers(Licao5::kToys)) {
    // The position of a word decides its chest: words 0, 2, 4, 6 and 8 go to the boy and 1, 3, 5,
    // 7 and 9 to the girl. Reordering the lesson's words changes the owners.
    game->objetos.push_back({words[i].picture(), lines[i], i % 2 == 1});
    // The cards are made without a picture, because Licao5::onStart deals the toys. The index
    // given to ConfirmaResposta is therefore the button's, not the toy's.
    game->botoes.push_back(addCard(frame.playArea(), fmt::format("btn-objeto{}", i), {}, places[i], {162, 156}));
    onClick(game->botoes[i], [game, i] { game->ConfirmaResposta(i); });
  }
  game->btnAudio = frame.addListenButton([game] { game->EventoBtnAudio(); });
  addHeading(frame, lesson, Licao5::kToys, [game] { return game->toysFound(); });
}

void buildThisOrThat(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kCard{380, 380};
  const LessonScene frame{scene, lesson};
  const Ref<qz1_l12> game = addChallenge<qz1_l12>(frame, "Listen, and tap the picture.");
  const List<Word>& words = lesson.needWords(3, 12);
  // As many as there are words, because the two lists are paired by index below.
  const List<Word> others = needWords(lesson.entry["others"], words.count());
  const List<Clip> questions = linesOf(lesson);
  const List<Clip> answers = linesFor(words, lesson.entry["answer"]);
  for (const int i : numbers(words.count())) {
    // Filled by position, in the order of Turno's fields: right picture, wrong picture, question,
    // then the line heard after a right answer.
    game->Turnos.push_back({words[i].picture(), others[i].picture(), questions[i], answers[i]});
  }
  game->objPerg1 = addCard(frame.playArea(), "resposta1", {}, kPlayCenter - Vec2{220, 0}, kCard);
  game->objPerg2 = addCard(frame.playArea(), "resposta2", {}, kPlayCenter + Vec2{220, 0}, kCard);
  for (const auto& card : {game->objPerg1, game->objPerg2}) onClick(card, [game, card] { game->CliqueBtn(card); });
  game->marcaAcerto = addRing(frame.playArea(), "Acerto", look::green, kCard);
  game->marcaErro = addRing(frame.playArea(), "Erro", look::orange, kCard);
  frame.addListenButton([game] { game->BtnTocarSom(); });
  addHeading(frame, lesson, words.count(), [game] { return game->turnsDone(); });
}

void makePlace(const Ref<Object>& place) {
  // Both steps are needed: the trigger produces the exit when a picture jumps home, and
  // PictureDrag ignores an exit from anything without this tag.
  place->setTag("colisor");
  addTrigger(place);
}

/// Added after the places, since a picture does not come to the front when it is dragged.
template <class Rules>
Ref<Object> addPictureToPlace(const LessonScene& frame, const Ref<Rules>& game, int number, Vec2 at, float side) {
  Ref<Object> piece = addPiece(frame.playArea(), fmt::format("figura{}", number), {}, at, Vec2{side});
  const Ref<PictureDrag> drag = piece->add<PictureDrag>();
  drag->posicaoCerta = number;
  // The event carries just the place, so the piece is captured here. Rules needs a ConfereAcerto
  // that takes the picture first and the place second.
  drag->droppedOn += [game, piece](auto place) { game->ConfereAcerto(piece, place); };
  return piece;
}

void buildNumberedFrames(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<qz1_l2_2> game = addChallenge<qz1_l2_2>(frame, "Listen. Drag each picture to its number.");
  const List<Word>& words = lesson.needWords(qz1_l2_2::kPictures);
  // One numeral for each of the kPictures frames; raising that constant needs more entries here.
  const List<std::string> numerals{"one", "two", "three"};
  const auto frames = gridPlaces(words.count(), words.count(), {290, 0}, {0, 70});
  auto starts = gridPlaces(words.count(), words.count(), {290, 0}, {0, -215});
  // Only the starting places are mixed. The frames stay in number order, and picture i keeps
  // number i + 1 wherever it lies.
  rng().shuffle(starts);

  List<std::string> instruction;
  for (const int i : numbers(words.count())) {
    const Word& numeral = course().word(numerals[i]);
    const Ref<Object> place =
        addBox(frame.playArea(), fmt::format("BtnImg{}", i + 1), look::slot, frames[i], {250, 250});
    addImage(place, "Picture", numeral.picture(), {}, {170, 170});
    makePlace(place);
    // With "cat" as the first word this adds "Number one, cat." The parts become one clip, so the
    // listen button repeats the whole instruction.
    instruction.push_back(numeral.in("Number {word}, ") + words[i].in("{word}."));
  }
  for (const int i : numbers(words.count())) {
    const Ref<Object> piece = addPictureToPlace(frame, game, i + 1, starts[i], 210);
    // Set here because qz1_l2_2 deals no pictures when it starts, unlike qz1_l6.
    pictureOn(piece)->picture = words[i].picture();
    piece->get<PictureDrag>()->notesCalledScene = true;
  }
  game->audioSom = speech(join(instruction, " "));
  // Taken after the shuffle, so both ends of the hint belong to picture 1.
  addFirstHint(frame, starts[0], frames[0]);
  frame.addListenButton([game] { game->BtnSom(); });
  addHeading(frame, lesson, words.count(), [game] { return game->picturesPlaced(); });
}

void buildTalkingBoxes(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<qz1_l6> game = addChallenge<qz1_l6>(frame, "Tap a box and listen. Drag its picture into the box.");
  const List<Word>& words = lesson.needWords(3, 6);
  // Clips, pictures, contents and box numbers all follow the word's index. The game shuffles just
  // which figure shows which picture.
  game->Audios = linesOf(lesson);
  game->listaImgs = picturesOf(words);
  const auto boxes = gridPlaces(words.count(), words.count(), {198, 0}, {0, -200});
  const auto starts = gridPlaces(words.count(), words.count(), {184, 0}, {0, 100});

  List<Ref<Object>> contents;
  for (const int i : numbers(words.count())) {
    // Added before its box, so that the box covers its lower part. It reaches from 30 to 160 above
    // the box's middle and the box's top is at 92, which leaves 68 in view.
    contents.push_back(addImage(frame.playArea(), "Inside", words[i].picture(), boxes[i] + Vec2{0, 95}, {130, 130}));
    contents[i]->hide();
    const Ref<Object> box =
        addImage(frame.playArea(), fmt::format("caixa{}", i + 1), picture("noto/package"), boxes[i], {184, 184});
    addIcon(addBox(box, "Badge", look::button(look::blue), {0, -20}, {80, 80}), "speaker", {}, 50);
    makePlace(box);
    onClick(box, [game, i] { game->BtnSom(game->Audios[i]); });
  }
  for (const int i : numbers(words.count()))
    game->Figuras.push_back(addPictureToPlace(frame, game, i + 1, starts[i], 164));
  // contents is captured by value, since the local list ends with this builder. The index counts
  // from 0 and the names from 1, so index 2 shows contents[2] and clears the badge of "caixa3",
  // whose button the game has switched off.
  game->boxFilled += [contents](int index) {
    contents[index]->show();
    popIn(contents[index]);
    find(fmt::format("caixa{}", index + 1))->child("Badge")->hide();
  };
  // Points at a box alone, because the first step is to tap one and listen.
  addFirstHint(frame, boxes[0]);
  addHeading(frame, lesson, words.count(), [game] { return game->picturesPlaced(); });
}

}  // namespace

void addPictureLessons(Games& games) {
  games["Licao5"] = buildToyChests;
  games["qz1_l12"] = buildThisOrThat;
  games["qz1_l2_2"] = buildNumberedFrames;
  games["qz1_l6"] = buildTalkingBoxes;
}

}  // namespace moxa
