/*
 * Builds the scene of a challenge in two stages: a jigsaw to put together, then pictures to tap
 * when a word is said. addJigsaw lays a board on the left of a mat and loose pieces on the right,
 * and hooks each piece to the game's terminaQuebraCabeca. The figures are built hidden, and their
 * clicks go to testaAcerto with a number counted from 1. Both registered lessons share one
 * template and differ through the game's `kind`.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/jigsaw_piece.h"
#include "activities/rombel_challenge/jigsaw_words.h"

// Keys: `jigsaw`, a picture of 3 by 2; `say`. For scriptPrincipalLesson3 also `name` and two `siblings`.

namespace moxa {
namespace {

constexpr int kRows = 3;
constexpr Vec2 kBoard{540, 360};
constexpr Vec2 kBoardCenter{-330, -58};
// A cut picture is drawn at one and a half times its cell, so that knobs reaching over the edge
// have room: a cell of 180 by 120 gets a picture of 270 by 180.
constexpr float kKnobRoom = 1.5f;
constexpr Vec2 kMatCenter{0, -58};
// With its frame the picture is 564 by 384, so it grows to about 801 by 545 and still fits the mat
// of 1264 by 570.
constexpr float kShownScale = 1.42f;

void addJigsaw(const LessonScene& frame, const Lesson& lesson, const Ref<JigsawAndWords>& game) {
  const Picture whole = picture(lesson.entry["jigsaw"].text());
  // The number of pieces must be a multiple of kRows. Nine give 3 columns and cells of 180 by 120.
  const int columns = game->kind.pieces / kRows;
  const Vec2 cell = kBoard / Vec2{columns, kRows};
  const Ref<Object> table = game->canvasQuebraCabeca = frame.playArea()->addChild("canvasQuebraCabeca");
  addBox(table, "Mat", look::panel, kMatCenter, {1264, 570});
  addImage(addBox(table, "Board", look::field, kBoardCenter, kBoard + 16.f), "Guide", whole, {}, kBoard)->opacity =
      0.3f;

  const auto places = gridPlaces(game->kind.pieces, columns, cell, kBoardCenter);
  auto tray = gridPlaces(game->kind.pieces, columns, {630.f / columns, 178}, {288, -58});
  // Only the tray is shuffled. Piece and place keep a common id, so peca4 belongs on col4 wherever
  // in the tray it starts.
  rng().shuffle(tray);
  for (const int id : numbers(places.count())) addTrigger(table->addChild(fmt::format("col{}", id), places[id], cell));
  List<Ref<Object>> laid{table->child("Board")};
  for (const int id : numbers(places.count())) {
    const Ref<Object> piece = laid.emplace_back(table->addChild(fmt::format("peca{}", id), tray[id], cell));
    const Picture cut = whole.cut(fmt::format("piece-{}-{}-{}", columns, kRows, id));
    addImage(piece, "Picture", cut, {}, cell * kKnobRoom);
    addTrigger(piece, {20, 20});
    piece->add<JigsawPiece>()->placed += [game, piece] {
      game->play(clip("Efeitos/snap"));
      burstStars(piece->parent(), piece->position, 110);
      game->terminaQuebraCabeca();
    };
  }
  // The finished picture leaves the board for the middle of the mat and grows, framed, so that the empty tray does
  // not take half of the screen while the child admires it.
  game->imgCompleta = addBox(table, "imgCompleta", look::card, kBoardCenter, kBoard + 24.f);
  addImage(game->imgCompleta, "Picture", whole, {}, kBoard);
  game->imgCompleta->hide();
  // Runs when the game shows imgCompleta. `laid` is copied here, so the hook has to come after the
  // loop that fills it with the pieces.
  game->imgCompleta->add<Script>()->enabled += [laid, whole = game->imgCompleta] {
    for (const Ref<Object>& under : laid) under->hide();
    whole->bringToFront();
    moveTo(whole, kMatCenter, 0.6f);
    scaleTo(whole, kShownScale, 0.6f).ease(Ease::backOut);
    showRight(whole);
  };
  addFirstHint(frame, tray[0], places[0]);
}

/// They stand in the lesson's backdrop, numbered from 1.
Ref<Object> addFigures(const LessonScene& frame, const std::string& name, const List<Word>& words,
                       const Ref<JigsawAndWords>& game) {
  Ref<Object> group = frame.playArea()->addChild(name);
  group->hide();
  const float side = words.count() > 2 ? 230 : 380;
  const auto places = gridPlaces(words.count(), 3, {side + 60, side + 24}, kPlayCenter);
  for (const int i : numbers(words.count())) {
    const Ref<Object> figure =
        addCard(group, fmt::format("figura{}", i + 1), words[i].picture(), places[i], Vec2{side});
    onClick(figure, [game, figure, i] { game->testaAcerto(i + 1, figure); });
  }
  return group;
}

template <class Rules>
void build(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<JigsawAndWords> game = addChallenge<Rules>(frame, "Make the puzzle. Then listen and tap.");
  addJigsaw(frame, lesson, game);
  game->imgFamilia = addFigures(frame, "imgFamilia", lesson.needWords(JigsawAndWords::kWords), game);
  provideAll(scene, game->kind.stem, 1, linesOf(lesson));
  if (game->kind.hasSiblings) {
    const List<Word> siblings = needWords(lesson.entry["siblings"], JigsawAndWords::kSiblings);
    game->imgIrmaos = addFigures(frame, "imgIrmaos", siblings, game);
    game->somPalavra = speech(lesson.entry["name"].text());
    // The extra 0 keeps the siblings' clips apart from those of the lesson's words: the first ones
    // end in 01 and in 1.
    provideAll(scene, game->kind.stem + "0", 1, linesFor(siblings, lesson.entry["say"]));
  }
  game->btSom = frame.addListenButton([game] { game->novaRodada(); }, "btSom");
  addHeading(frame, lesson, game->wordCount(), [game] { return game->wordsFound(); });
}

}  // namespace

void addJigsaws(Games& games) {
  games["scriptPrincipalLesson3"] = build<scriptPrincipalLesson3>;
  games["scriptPrincipalLesson11"] = build<scriptPrincipalLesson11>;
}

}  // namespace moxa
