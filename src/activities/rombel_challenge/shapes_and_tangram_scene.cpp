/*
 * Builds both parts of the shapes and tangram game under one play area. addShapes turns the
 * lesson's words into rounds and makes twelve cards that the game deals anew each round.
 * addTangram makes a board, a tray and an animated figure from one table entry, using readPieces
 * for the corners. The second part starts hidden, and the game shows it when the rounds are over.
 */
#include "activities/rombel_challenge/challenges.h"
#include "activities/rombel_challenge/jigsaw_piece.h"
#include "activities/rombel_challenge/shapes_and_tangram.h"

// Keys: 18 words, six a round; `shapes`, a list of six for each round. The figures are in content/tables/tangrams.yaml.

namespace moxa {
namespace {

using Rules = qz2_cha_ScriptPrincipal_g3;

constexpr float kUnit = 82;  // The side of the tangram's square.
constexpr Vec2 kBoardCenter{-340, -55};
constexpr float kSmallestPiece = 88;

void addShapes(const LessonScene& frame, const Lesson& lesson, const Ref<Rules>& game) {
  const std::string kTarget = "encaixeG3_qz2_cha";
  const List<Word>& things = lesson.needWords(Rules::kRounds * Rules::kQuestions);
  const auto shapeLists = lesson.entry["shapes"].items();
  for (const int round : numbers(Rules::kRounds)) {
    const List<Word> shapes = needWords(shapeLists[round], Rules::kQuestions);
    auto& sprites = game->itensSprites.emplace_back();
    for (const int k : numbers(Rules::kQuestions)) {
      // The words lie in one list, six to a round: round 1 and k 2 give things[8].
      const Word& thing = things[round * Rules::kQuestions + k];
      sprites.rodadaItens.push_back(thing.picture());
      // Half a sentence; the shape's clip below completes it, so the full stop stands there. ask
      // plays the two in this order.
      sprites.rodadaSonsItens.push_back(speech(thing.in("Put {the}")));
      sprites.rodadaFormas.push_back(shapes[k].picture());
      sprites.rodadaSonsFormas.push_back(speech(shapes[k].in("on {the}.")));
    }
  }

  game->jogoDidatico = frame.playArea()->addChild("jogoDidatico");
  const auto places = gridPlaces(2 * Rules::kQuestions, 4, {200, 176}, kPlayCenter);
  for (const int i : numbers(places.count())) {
    const bool isShape = i >= Rules::kQuestions;
    auto& row = isShape ? game->formas : game->itens;
    // The count is read before the card joins its row, so it is the card's index there: place 6
    // becomes "forma0".
    const std::string name = fmt::format("{}{}", isShape ? "forma" : "item", row.count());
    const Ref<Object> card = row.emplace_back(addCard(game->jogoDidatico, name, {}, places[i], {160, 156}));
    if (isShape) card->get<Box>()->style = look::cardIn(look::gold);
    card->setTag(kTarget);
    // Each card is both piece and target: at half the grid's step, it can lie on only one other.
    addTrigger(card, {98, 86});
    const auto drag = card->add<qz2_cha_ScriptObjs_g3>();
    drag->podeArrastar = true;
    drag->targetTag = kTarget;
    drag->dropped += [game](auto piece, auto target) { game->acertouFormas(piece, target); };
  }
  game->tiraDica = addFirstHint(frame, places[5], places[6]);
  // Kept, like the hint, so that beginTangrams can hide it with the first part.
  game->tiraAudio = frame.addListenButton([game] { game->tocarSom(); })->object();
}

/// The seven pieces in screen units, with the figure's middle at (0, 0).
List<List<Vec2>> readPieces(const Entry& figure) {
  List<List<Vec2>> pieces;
  Rect bounds{};
  for (const Entry& piece : figure["pieces"].items()) {
    auto& corners = pieces.emplace_back();
    for (const Entry& corner : piece.items()) {
      corners.push_back(corner.point() * kUnit);
      bounds = {glm::min(bounds.min, corners.back()), glm::max(bounds.max, corners.back())};
    }
  }
  // Checked before the eye is added, which makes an eighth entry.
  if (pieces.count() != Rules::kPieces) figure.fail("a tangram has seven pieces");
  // Stored as a list of one corner so that it gets the same shift as the pieces; addTangram reads
  // it back from the end.
  pieces.push_back({figure["eye"].point() * kUnit});
  for (auto& corners : pieces) {
    // Needs the finished bounds, hence a second pass. If they run from (0, 0) to (328, 246), the
    // middle is (164, 123) and a corner at (0, 0) moves to (-164, -123).
    for (Vec2& corner : corners) corner -= bounds.center();
  }
  return pieces;
}

void addTangram(const Entry& figure, const Ref<Rules>& game) {
  const List<Color> colors{look::blue, look::orange, look::green,         look::purple,
                           look::gold, look::red,    Color::hex(0xf27fb4)};
  // For two large triangles, the middle one, the parallelogram, the square and two small triangles.
  const List<Vec2> tray{{150, 82}, {450, 82}, {120, -118}, {310, -118}, {500, -118}, {210, -252}, {410, -252}};
  // Taken before the entry is added, so the first figure gets 0. It also picks the animation's
  // name, so the table may not hold more figures than kTangramAnimations has names.
  const int index = game->rodadasTangram.count();
  const Word& animal = course().wordOf(figure["animal"]);
  auto& round = game->rodadasTangram.emplace_back();
  round.audioAnimal = speech(figure["says"].text());
  round.rodada = game->jogoTangram->addChild(fmt::format("tangram{}", index));
  // The first figure is shown from the start; showAnimal shows each later one in its turn.
  round.rodada->setShown(index == 0);
  round.jogo = round.rodada->addChild("jogo", kBoardCenter);
  addImage(addBox(round.jogo, "Board", look::panel, {}, {560, 560}), "Model", animal.picture(), {-205, -205}, {96, 96});
  // Children of jogo are placed relative to kBoardCenter, so it is subtracted: x 290 becomes 630.
  // The tray's pieces are converted in the same way.
  addBox(round.jogo, "Tray", look::slot, Vec2{290, kBoardCenter.y} - kBoardCenter, {640, 560});
  round.jogo->add<Script>()->started += [game, line = speech(animal.in("Make {the}!"))] { game->play(line); };
  round.animacao = addBox(round.rodada, kTangramAnimations[index], look::panel, kPlayCenter, {1000, 540});
  round.animacao->hide();
  addImage(round.animacao, "Animal", animal.picture(), {-370, -130}, {210, 210});
  const Ref<Object> alive = round.animacao->addChild("Figure");

  const auto pieces = readPieces(figure);
  for (const int id : numbers(Rules::kPieces)) {
    const Color color = colors[id];
    // The pale copy on the board is the target, and the full-coloured copy below belongs to the
    // animated figure. A 90-wide trigger and a piece's 30-wide one meet when their middles are
    // less than 60 apart on each axis.
    addTrigger(addPolygon(round.jogo, fmt::format("col{}", id), pieces[id], color.towards(kWhite, 0.72f), look::slate),
               {90, 90});
    addPolygon(alive, "Part", pieces[id], color, kWhite);
  }
  for (const int id : numbers(Rules::kPieces)) {
    const Ref<Object> piece = round.jogo->addChild(fmt::format("peca{}", id), tray[id] - kBoardCenter);
    const Ref<Object> shape = addPolygon(piece, "Shape", pieces[id], colors[id], kWhite);
    // The corners carry the piece's place in the figure; clearing the position centres the shape
    // on its holder in the tray.
    shape->position = {};
    // Applied to width and height separately, so that a small piece is still easy to grab: 164 by
    // 82 becomes 164 by 88.
    piece->size = glm::max(shape->size, kSmallestPiece);
    addTrigger(piece, {30, 30});
    // terminaQuebraCabeca counts these events up to seven, so each piece has to raise placed once.
    piece->add<JigsawPiece>()->placed += [game] {
      game->play(clip("Efeitos/snap"));
      game->terminaQuebraCabeca();
    };
  }
  // Only the first figure gets a pointing hand, from the first piece to its target, and the first
  // press hides it.
  if (index == 0) {
    const Ref<Object> hand = addPointingHand(round.jogo, tray[0] - kBoardCenter, round.jogo->child("col0")->position);
    hand->add<Script>()->everyFrame += [hand] {
      if (input().pointerWentDown()) hand->hide();
    };
  }
  // Added after the parts so that it lies on top of them.
  addBox(alive, "Eye", {look::ink, look::kRound, 4, kWhite}, pieces.back()[0], {24, 24});

  const auto waddle = [alive](float t) {
    // From t 0 to t 1 the figure goes from x 230 to -30 in nine hops. The absolute value keeps
    // each hop upward, while the signed sine below tilts the figure to alternate sides.
    alive->position = {230 - 260 * t, 22 * std::abs(std::sin(t * 9 * kPi))};
    alive->rotation = 5 * std::sin(t * 9 * kPi);
  };
  const auto call = [game, index] { game->tocarSomAnimal(kTangramAnimations[index]); };
  round.animacao->add<Animator>()->addState("walk", {6, false, waddle, {{0.6f, call}}});
}

void build(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Ref<Rules> game = addChallenge<Rules>(frame, "Listen. Drag the picture to the shape.");
  addShapes(frame, lesson, game);

  game->jogoTangram = frame.playArea()->addChild("jogoTangram");
  game->jogoTangram->hide();
  // The table must list the animals in the order of kTangramAnimations and hold kTangrams of them,
  // since names, sounds and the end of the game go by that index.
  for (const Entry& figure : course().table("tangrams").items()) addTangram(figure, game);
  addHeading(frame, lesson, Rules::kRounds + Rules::kTangrams, [game] { return game->partsDone(); });
}

}  // namespace

void addShapesAndTangram(Games& games) { games["qz2_cha_ScriptPrincipal_g3"] = build; }

}  // namespace moxa
