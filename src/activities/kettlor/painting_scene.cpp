/*
 * Builds the objects of two picture parts and wires their taps to the rules. In the painting part,
 * a can sets the paint and opens the areas, and an area then reports to the rules itself. In the
 * hidden picture, tile and piece share an index, so a tile's number finds the piece to show. Both
 * builders call addRules first, because later steps fill the lists of the rules object and hand it
 * to handlers.
 */
#include "activities/kettlor/painting.h"
#include "activities/kettlor/part_scene.h"

namespace moxa {
namespace {

constexpr std::array kPaints{Color::hex(0xff8c86), Color::hex(0xffd95e), Color::hex(0x86dd96), Color::hex(0x84c3ff),
                             Color::hex(0xc9a6ff)};

}  // namespace

/// `ask`: the instruction. `words`: the four to paint. `others`: four to leave alone.
void buildPainting(PartScene& part) {
  constexpr int kAreas = 2 * Game5_part7::kRightAreas;
  const auto game = part.addRules<Game5_part7>("Game5_part7", part.entry["ask"].text());
  List<Word> words = part.words(Game5_part7::kRightAreas);
  // The right words must come first: the loop below marks indexes 0 to 3 as right and 4 to 7 as
  // wrong. Only the places are shuffled, so the order on screen gives nothing away.
  for (const Word& other : course().wordsOf(part.entry["others"])) words.push_back(other);
  if (words.count() != kAreas) part.entry.fail("this part needs four others");

  const Ref<Object> areas = part.root->addChild("Areas");
  const auto places = shuffledPlaces(kAreas, 4, {236, 212}, {0, 10});
  for (const int i : numbers(kAreas)) {
    const Ref<Object> area =
        addImage(areas, fmt::format("area{}", i), picture("kettlor/splash"), places[i], {228, 206});
    addImage(area, "Picture", words[i].picture(), {0, 22}, {104, 104});
    addText(area, "Label", words[i].text, {0, -52}, {156, 40}, 28)->style.wraps = false;
    const Ref<pintarCha> paintable = area->add<pintarCha>();
    paintable->script = game;
    paintable->id = i;
    paintable->isRight = i < Game5_part7::kRightAreas;
  }

  game->coresTinta.assign(kPaints.begin(), kPaints.end());
  const auto canPlaces = gridPlaces(kPaints.size(), kPaints.size(), {130, 0}, {0, -275});
  const Ref<Object> brush = addImage(part.root, "Brush", picture("noto/paintbrush"), {}, {84, 84});
  brush->hide();
  for (const int id : numbers(canPlaces.count())) {
    const Ref<Object> can =
        addImage(part.root, fmt::format("lata{}", id), picture("kettlor/can"), canPlaces[id], {112, 112});
    can->get<Image>()->color = kPaints[id];
    onClick(can, [=] {
      game->setaCor(id);
      brush->position = can->position + Vec2{30, 60};
      brush->show();
    });
  }
  // The cans were added after the brush, so it is raised to be drawn over them.
  brush->bringToFront();
  game->bloqueiaClick = part.addGate(areas, {{-490, -205}, {490, 225}}, canPlaces[2]);
  part.addRepeatButton();
}

/// `words`: four answers, of which the first is in the picture.
void buildHiddenPicture(PartScene& part) {
  constexpr int kAnswers = 4;
  constexpr Vec2 kTile{88, 150};
  constexpr Vec2 kAnswer{360, 100};
  const auto game = part.addRules<Game6_pt7>("Game6_part7", "Tap the colors. What can you see?");
  const List<Word> words = part.words(kAnswers);

  const Ref<Object> board = addBox(part.root, "Board", look::panel, {-220, -30}, {572, 494});
  const auto places = gridPlaces(Game6_pt7::kPieces, 6, kTile);
  for (const int k : numbers(places.count())) {
    // Five paints serve 18 tiles in turn, so tile 7 takes paint 2. The name is what ApareceCor
    // parses back to an index.
    const Ref<Object> tile = addBox(board, std::to_string(k), {kPaints[k % kPaints.size()], 10, 2}, places[k], kTile);
    addIcon(tile, "star", {}, 40);
    onClick(tile, [game, tile] { game->ApareceCor(tile); });
    const Ref<Object> piece = addBox(board, "Piece", {look::cream}, places[k], kTile);
    piece->clipsChildren = true;
    // Undoes the offset of the piece, so that the copies of the picture are all centred on the
    // board and each piece shows its own slice. A piece at {44, 150} holds its picture at {-44,
    // -150}.
    addImage(piece, "Picture", words[0].picture(), -places[k], {430, 430});
    piece->hide();
    game->listImgCor.push_back(piece);
  }
  game->txtGuardado = addBox(board, "txtGuardado", look::pill, {0, -270}, {420, 72});
  addText(game->txtGuardado, "Hint", "It starts with " + toUpper(words[0].text.substr(0, 1)) + ".", {}, {380, 60}, 36);
  game->txtGuardado->hide();
  // A right answer uncovers the whole picture; after a wrong one each piece stays as it was.
  game->judged += [game](bool right) {
    for (const auto& piece : game->listImgCor) piece->setShown(right || piece->isShown());
  };

  const auto answerPlaces = gridPlaces(kAnswers, 1, {0, 124}, {300, -30});
  for (const int i : numbers(kAnswers)) {
    const Ref<Object> answer =
        addTextCard(part.root, fmt::format("resposta{}", i), words[i].text, answerPlaces[i], kAnswer);
    if (i == 0) answer->setTag("certo");
    onClick(answer, [game, answer] { game->TestaAcerto(answer); });
    game->imgList.push_back(answer);
  }
  game->circulo = addRingAround(part.root, "circulo", look::green);
  // The ring was made with the size of the whole part, but TestaAcerto moves it onto an answer.
  game->circulo->size = kAnswer;
  part.addRepeatButton();
  part.addHint(board->position);
}

}  // namespace moxa
