/*
 * Builds the seven piece-dropping scenes from a lesson and registers them by name. A builder adds
 * the rules object first, then makes targets and pieces and puts them in its lists; onStart reads
 * those lists, so it has to run after the builder is done. enlist ties a piece's drop to
 * ChamaTestaAcerto, and the names given here carry the digits by which the rules match piece,
 * target and sound. The tidy room is the exception: it compares the objects themselves and tells
 * its game of right drops alone.
 */
#include "activities/numbered/rombel/piece_drops.h"
#include "content/giveaways.h"

// Keys: `say` is optional, with a line for each word. Besides:
//   Game1Cha   sets: a sentence for each two words, in place of `say`
//   Game2Cha   finale
//   Game4Cha   places: where each word belongs; hung: the one of them that is on the wall; finale
//   Game5Cha   takers: two words; `say` is a frame that the taker's name follows
//   Game6Cha   bag

namespace moxa {
namespace {

constexpr float kFaint = 0.3f;
constexpr float kShownScale = 1.22f;

Ref<Object> makeTarget(const Ref<Object>& target) {
  target->setTag("Colisor");
  addTrigger(target);
  return target;
}

Ref<DragAndDrop2> makeDraggable(const Ref<Object>& piece) {
  if (!piece->get<Collider>()) addTrigger(piece, {8, 8});
  Ref<DragAndDrop2> drag = piece->add<DragAndDrop2>();
  drag->SegueCursor = true;
  return drag;
}

// `pecas` is both the list that gets shuffled and the number of pieces to be placed, so each piece
// must pass through here exactly once.
void enlist(const Ref<PieceDropGame>& game, const Ref<Object>& piece) {
  makeDraggable(piece)->EventoSoltar += [game, piece] { game->ChamaTestaAcerto(piece); };
  game->pecas.push_back(piece);
}

/// A card for each word, named "peca1" and on.
void addCards(const LessonScene& frame, const Ref<PieceDropGame>& game, const List<Word>& words,
              const List<Vec2>& places, float side) {
  // Names count from 1 because asked() does, and the rules read one digit, so nine cards are the
  // limit.
  for (const int i : numbers(words.count())) {
    enlist(game, addPiece(frame.playArea(), fmt::format("peca{}", i + 1), words[i].picture(), places[i], Vec2{side}));
  }
}

void buildSets(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(8);
  const auto game = addNumberedGame<Game1Cha>(frame, lesson, words.count());
  const auto spots = gridPlaces(4, 4, {300, 0}, {0, 80});
  const auto sentences = lesson.entry["sets"].texts();
  for (const int set : numbers(spots.count())) {
    const Ref<Object> board =
        addBox(frame.playArea(), fmt::format("conjunto{}", set + 1), look::panel, spots[set], {286, 200});
    for (const int side : {0, 1}) {
      // Words go in pairs: set 2, the third board, holds words 4 and 5 as "col5" and "col6", for
      // "peca5" and "peca6". The board's name ends in 3, from which Game1Cha gets back to index 2.
      const int i = 2 * set + side;
      const Picture shadow = words[i].picture().cut("shadow");
      makeTarget(addImage(board, fmt::format("col{}", i + 1), shadow, {side * 132 - 66, 0}, {118, 170}))->opacity =
          kFaint;
    }
    game->imagensCol.push_back(board);
    game->audios.push_back(speech(sentences[set]));
    refuseGivenAway(lesson.entry["sets"].items()[set], sentences[set], {words[2 * set], words[2 * set + 1]}, words);
  }
  addCards(frame, game, words, gridPlaces(8, 8, {146, 0}, {0, -200}), 130);
  // All cards share the controller's voice, so a touch replaces the line of the touch before.
  for (const int i : numbers(words.count())) speakWhenTouched(game->pecas[i], words[i].clip(), frame.controller());
  speakWhenShown(frame.playArea(), speech("Put each picture on its shadow."));
  addFirstHint(frame, {-70, -200}, Vec2{-90, 80});
}

void buildMountain(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(4);
  const auto game = addNumberedGame<Game2Cha>(frame, lesson, words.count());
  game->audios = linesOf(lesson);
  game->somMontanha = speech(lesson.entry["finale"].text());
  game->montanha = addImage(frame.playArea(), "montanha", picture("props/mountain"), {-170, -60}, {880, 580});
  const List<Vec2> ledges{{0, 150}, {-130, -20}, {130, -40}, {0, -190}};
  for (const int i : numbers(words.count())) {
    // Outline and target are children of the mountain, so its final turn and slide take them
    // along.
    addImage(game->montanha, "Outline", words[i].picture().cut("outline"), ledges[i], {160, 160});
    const Ref<Object> target =
        addImage(game->montanha, fmt::format("col{}", i + 1), words[i].picture(), ledges[i], {160, 160});
    // Faint until the drop, when Game2Cha sets it to 1 and hides the piece: the target then stands
    // in for it.
    makeTarget(target)->get<Image>()->color.a = 0.2f;
  }
  game->FundoBranco = addBox(frame.playArea(), "FundoBranco", look::slot, {440, -50}, {360, 380});
  addCards(frame, game, words, gridPlaces(4, 2, {170, 180}, {440, -50}), 156);
  speakWhenShown(frame.playArea(), speech("Put each picture on the mountain."));
  // {-40, -100} is the third ledge: {130, -40} from the mountain's centre at {-170, -60}.
  addFirstHint(frame, {355, 40}, Vec2{-40, -100});
}

void buildWheel(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(9);
  const List<Word> takers = needWords(lesson.entry["takers"], 2);
  const auto game = addNumberedGame<Game5Cha>(frame, lesson, words.count());
  for (const int i : numbers(words.count())) {
    // The sentence must name the taker that Game5Cha::fits accepts. Word 0 is "peca1", an odd
    // number, so it goes with takers[1], who sits on "col2"; word 1 is "peca2" and goes with
    // takers[0] on "col1".
    game->audios.push_back(speech(words[i].in(lesson.entry["say"].text()) + takers[(i + 1) % 2].in(" {the}.")));
  }
  const Ref<Object> wheel =
      addBox(frame.playArea(), "Wheel", look::button(Color::hex(0xd9a066)), {-320, -60}, {520, 520});
  game->content = wheel->addChild("content");
  for (const int side : {0, 1}) {
    const Vec2 seat{side == 0 ? -135 : 135, 0};
    addIcon(game->content, "star", {0, seat.x * 1.4f}, 64, look::gold);
    const Ref<Object> rider =
        addCard(game->content, fmt::format("col{}", side + 1), takers[side].picture(), seat, {190, 190});
    // Turned back by as much as the wheel has turned, so the rider stays upright: content at 30
    // gives -30.
    makeTarget(rider)->add<Script>()->everyFrame += [rider] { rider->rotation = -rider->parent()->rotation; };
    (side == 0 ? game->evenMarker : game->oddMarker) = addRing(rider, "macaco", look::green, rider->size);
  }
  addCards(frame, game, words, gridPlaces(9, 3, {160, 160}, {230, -40}), 144);
  frame.addListenButton([game] { game->Repetir(); });
  addFirstHint(frame, {70, -40}, Vec2{-320, -60});
}

void buildPacking(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(4);
  const auto game = addNumberedGame<Game6Cha>(frame, lesson, words.count());
  game->audios = linesOf(lesson);
  const Ref<Object> mat = addBox(frame.playArea(), "col1", look::slot, {250, -50}, {400, 420});
  addImage(makeTarget(mat), "Picture", course().wordOf(lesson.entry["bag"]).picture(), {}, {330, 330});
  addCards(frame, game, words, gridPlaces(4, 2, {216, 216}, {-250, -50}), 196);
  frame.addListenButton([game] { game->Repetir(); });
  addFirstHint(frame, {-140, 50}, Vec2{250, -50});
}

void buildHalves(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kHalf{100, 200};
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(4);
  // Two steps to a word, as each placed half counts.
  const auto game = addNumberedGame<Game7Cha>(frame, lesson, 2 * words.count());
  game->audios = linesOf(lesson);
  game->pairCompleted = clip("Efeitos/sparkle");
  addBox(frame.playArea(), "Tray", look::panel, {0, -228}, {1180, 230});
  const auto spots = gridPlaces(4, 4, {280, 0}, {0, 100});
  const auto starts = gridPlaces(8, 8, {140, 0}, {0, -228});
  // A hollow for each half, so that the tray reads as eight pieces and not as four animals cut in two.
  for (const Vec2 at : starts) addBox(frame.playArea(), "Hollow", look::slot, at, {126, 210});
  for (const int p : numbers(words.count())) {
    const Ref<Object> place = addBox(frame.playArea(), "imagemCol", look::card, spots[p], {250, 240});
    onClick(addSoundButton(place, fmt::format("som{}", p), {0, -156}, 88), [game, p] { game->ChamaTocaSom(p); });
    game->imagensCol.push_back(place);
    // The ring is not a child of the place, so it does not follow when the places are shuffled;
    // Game7Cha::onStart lines it up afterwards.
    game->imagensCompletas.push_back(addRing(frame.playArea(), "imagemCompleta", look::green, place->size));
    // Runs when Game7Cha::placed shows the ring of a finished pair; the word's line follows a
    // second later.
    game->imagensCompletas[p]->add<Script>()->enabled +=
        [game, p] { game->after(1, [game, p] { game->play(game->audios[p]); }); };
  }
  for (const int i : numbers(starts.count())) {
    const Picture half = words[i / 2].picture().cut(fmt::format("part-2-1-{}", i % 2));
    // Half 3 is "col1_4": picture 3 / 2 = 1, counted from 0 as an index, then the number that
    // "peca4" must share.
    const std::string name = fmt::format("col{}_{}", i / 2, i + 1);
    // The halves are 100 wide and sit at -50 and 50, so they meet in the middle.
    makeTarget(addImage(game->imagensCol[i / 2], name, half.cut("shadow"), {i % 2 * 100 - 50, 0}, kHalf))->opacity =
        kFaint;
    enlist(game, addImage(frame.playArea(), fmt::format("peca{}", i + 1), half, starts[i], kHalf));
  }
  speakWhenShown(frame.playArea(), speech("Put the two halves together."));
  addFirstHint(frame, starts[3], spots[1]);
}

void buildPuzzles(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kPiece{210, 210};
  constexpr Vec2 kBoard{-280, -55};
  const LessonScene frame{scene, lesson};
  const List<Word>& words = lesson.needWords(Game10Cha::kPuzzles);
  const auto game = addNumberedGame<Game10Cha>(frame, lesson, words.count());
  game->roundCompleted = clip("Efeitos/sparkle");
  const List<Clip> lines = linesOf(lesson);
  for (const int k : numbers(words.count())) {
    // The reference is used within this pass only, since the next emplace_back may move the
    // elements of the list.
    auto& puzzle = game->rodada.emplace_back(Game10Cha::QuebraCabeca{{}, words[k].picture().cut("size-480"), lines[k]});
    for (const int i : numbers(4)) puzzle.imgs.push_back(puzzle.imgCompleta.cut(fmt::format("part-2-2-{}", i)));
  }
  addBox(frame.playArea(), "Mat", look::panel, kPlayCenter, {1100, 540});
  game->guide = addImage(frame.playArea(), "Guide", {}, kBoard, 2.f * kPiece)->get<Image>();
  game->guide->color.a = kFaint;
  const auto spots = gridPlaces(4, 2, kPiece, kBoard);
  const auto starts = gridPlaces(4, 2, kPiece + 30.f, {260, -55});
  for (const int i : numbers(4)) {
    game->col.push_back(
        makeTarget(addBox(frame.playArea(), fmt::format("col{}", i), {kClear, 0, 2, look::sand}, spots[i], kPiece)));
  }
  for (const int i : numbers(4))
    enlist(game, addImage(frame.playArea(), fmt::format("peca{}", i), {}, starts[i], kPiece));
  const Ref<Object> whole = addImage(frame.playArea(), "imagemCompleta", {}, kBoard, 2.f * kPiece);
  game->imagemCompleta = whole->get<Image>();
  whole->hide();
  // The finished picture comes to the middle of the mat and grows, and the laid pieces give way to it, so that the
  // empty half of the mat does not wait beside it.
  whole->add<Script>()->enabled += [whole, kBoard] {
    // Starts afresh each time, because the last showing left it at the centre and 1.22 times as
    // large: 420 becomes about 512, within the mat's 540.
    whole->position = kBoard;
    whole->scale = Vec2{1};
    moveTo(whole, kPlayCenter, 0.6f);
    scaleTo(whole, kShownScale, 0.6f).ease(Ease::backOut);
  };
  // A copy of the list, so adding the slots and the guide does not raise the number of pieces to
  // be placed.
  List<Ref<Object>> laid = game->pecas;
  for (const Ref<Object>& slot : game->col) laid.push_back(slot);
  laid.push_back(game->guide->object());
  // Follows the state of the finished picture every frame, so the pieces come back by themselves
  // when Game10Cha hides it for the next puzzle.
  frame.playArea()->add<Script>()->everyFrame += [whole, laid] {
    for (const Ref<Object>& under : laid) under->opacity = whole->isActive() ? 0 : 1;
  };
  speakWhenShown(frame.playArea(), speech("Make the picture."));
  addFirstHint(frame, starts[0], kBoard);
}

void buildTidyRoom(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const List<Word>& things = lesson.needWords(Game4Cha::kChores);
  const List<Word> furniture = needWords(lesson.entry["places"], things.count());
  const List<Clip> lines = linesOf(lesson);
  const auto game = addNumberedGame<Game4Cha>(frame, lesson, things.count());
  auto spots = gridPlaces(4, 4, {290, 0}, {0, -20});
  // The word under `hung` must be among `places`; its spot goes up from -20 to 90.
  if (lesson.entry.has("hung")) spots[furniture.indexOf(course().wordOf(lesson.entry["hung"]))].y += 110;
  auto mess = gridPlaces(4, 4, {230, 0}, {0, -265});
  // Shuffled before the things are made, so mess[0] is still where thing 0 lies when the hint uses
  // it.
  rng().shuffle(mess);
  List<Ref<Object>> places;
  for (const int i : numbers(things.count())) {
    places.push_back(makeTarget(
        addImage(frame.playArea(), fmt::format("col{}", i + 1), furniture[i].picture(), spots[i], {270, 270})));
  }
  for (const int i : numbers(things.count())) {
    const Ref<Object> thing =
        addImage(frame.playArea(), fmt::format("peca{}", i + 1), things[i].picture(), mess[i], {124, 124});
    thing->rotation = i % 2 == 0 ? 24 : -32;
    speakWhenTouched(thing, lines[i], frame.controller());
    const Ref<DragAndDrop2> drag = makeDraggable(thing);
    drag->EventoSoltar += [game, thing, drag, place = places[i]] {
      // Compares the objects, not digits in their names; a wrong drop leaves the count as it was.
      if (drag->colisor != place) {
        showWrong(thing);
        game->play(game->acErro);
        return;
      }
      drag->setEnabled(false);
      thing->get<TapEvents>()->setEnabled(false);
      thing->position = place->position - Vec2{0, 10};
      thing->rotation = 0;
      // Shows the verdict without a sound; Game4Cha::praise plays the clip a second later.
      showRight(place);
      game->testaAcerto();
    };
  }
  game->quartoArrumado =
      addImage(frame.windows(), "quartoArrumado", picture("walkers/explorer/cheer"), {0, -220}, {192, 256});
  // Hidden until praise() shows it after the fourth thing, which also sets off the finale line.
  game->quartoArrumado->hide();
  bob(game->quartoArrumado, 30, 0.35f);
  speakWhenShown(game->quartoArrumado, speech(lesson.entry["finale"].text()));
  speakWhenShown(frame.playArea(), speech("What a mess! Tidy up the room."));
  addFirstHint(frame, mess[0], spots[0]);
}

}  // namespace

void addPieceDrops(Games& games) {
  games["Game1Cha"] = buildSets;
  games["Game2Cha"] = buildMountain;
  games["Game4Cha"] = buildTidyRoom;
  games["Game5Cha"] = buildWheel;
  games["Game6Cha"] = buildPacking;
  games["Game7Cha"] = buildHalves;
  games["Game10Cha"] = buildPuzzles;
}

}  // namespace moxa
