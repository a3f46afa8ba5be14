/*
 * Builds the six drag activities, laying out targets and loose pieces for a lesson and wiring them
 * to the rules object that addGame makes. That object comes first, because its goal sets how many
 * words, cells or rounds are laid out. asTarget and asPiece give a target and its piece the same
 * number, so positions can be shuffled freely without changing what belongs where. The figure,
 * shadow and window games share addWordPieces, while presents and cupboard share addRounds.
 * addPellowDragGames registers the builders under the names that lessons ask for.
 */
#include "activities/numbered/pellow/drag_games.h"
#include "activities/numbered/pellow/pellow_scene.h"
#include "core/shuffle.h"

// The lessons' own keys:
//   picture   Game1CHA: the jigsaw, twice as wide as high. Game2CHA: the face or body
//   places    Game2CHA: where each word belongs, from the middle of the picture

namespace moxa {
namespace {

// As a tint, half-clear black turns a word's picture into its own silhouette, so no separate
// shadow drawing is needed.
constexpr Color kShadow = kBlack.withAlpha(0.5f);
constexpr BoxStyle kSpot{kWhite.withAlpha(0.65f), look::kRound, 4, kWhite};
const std::string kMatchShadows = "Drag the picture to its shadow.";

// The name carries the number that a dragged piece is matched by, so `id` must equal the itemID of
// the piece that belongs here. The trigger is what lets a piece be noticed over the target.
Ref<Object> asTarget(Ref<Object> object, int id) {
  object->setName(fmt::format("colisor{}", id));
  object->setTag("peca");
  addTrigger(object);
  return object;
}

// Makes any object draggable and numbers it. The caller still has to set the optional fields, such
// as objCerto and word, on the returned piece.
Ref<Game1CHA_Drag> asPiece(const Ref<Object>& object, int id, const Ref<PellowDragGame>& game) {
  object->setName(fmt::format("peca{}", id));
  addTrigger(object, Vec2{4});
  Ref<Game1CHA_Drag> piece = object->add<Game1CHA_Drag>();
  piece->itemID = id;
  piece->podeArrastar = true;
  piece->scriptPrincipal = game;
  return piece;
}

// Returns the image rather than its object, because that is what a piece keeps as objCerto. It
// sits in the middle of `parent`, so it moves along with its target.
Ref<Image> addTinted(const Ref<Object>& parent, const Picture& picture, float size, Color tint) {
  Ref<Image> image = addImage(parent, "objCerto", picture, {}, Vec2{size})->get<Image>();
  image->color = tint;
  return image;
}

/// A spot for each word at its place, with the word's shadow on it. Returns the shadows, which a right drop lights up.
List<Ref<Image>> addShadowSpots(const Ref<Object>& parent, const List<Word>& words, const List<Vec2>& places,
                                float spotSize, float shadowSize) {
  // Kept in word order: entry i is the shadow of words[i], and addWordPieces relies on that when
  // it pairs cards with shadows.
  List<Ref<Image>> shadows;
  for (const int i : numbers(words.count())) {
    const Ref<Object> target = asTarget(addBox(parent, "", kSpot, places.at(i), Vec2{spotSize}), i);
    shadows.push_back(addTinted(target, words[i].picture(), shadowSize, kShadow));
  }
  return shadows;
}

/// A card for each word, shuffled over `places`. A right drop lights up that word in `shown`.
void addWordPieces(const PellowScene& frame, const Ref<PellowDragGame>& game, const List<Word>& words,
                   const List<Ref<Image>>& shown, List<Vec2> places) {
  // `places` is the function's own copy, so the caller's list keeps its order. Only positions are
  // shuffled: card i still carries word i and number i, whichever place it gets.
  rng().shuffle(places);
  for (const int i : numbers(words.count())) {
    const auto piece = asPiece(addCard(frame.playArea(), "", words[i].picture(), places[i], Vec2{160}), i, game);
    piece->objCerto = shown[i];
    piece->word = words[i].clip();
  }
  // After the shuffle places[0] is where card 0 lies, so the hint shows a right move. The shadow
  // may be a child of another object, as on the figure, so its own position would be relative to
  // that; the world position less the screen centre is comparable with the card's place.
  addFirstHint(frame, places[0], shown[0]->object()->worldPosition() - kScreenCenter);
}

// Lays out eight pieces for a board of four columns and two rows. A cell is 150 wide, but its
// picture is drawn at 225, since the knobs reach into the neighbouring cells. The board behind
// them is 634 by 334: the cells plus a rim of 17 on each side.
void buildJigsaw(Scene& scene, const Lesson& lesson) {
  constexpr int kColumns = 4;
  constexpr float kCell = 150;
  constexpr float kWithKnobs = kCell * 1.5f;
  constexpr Vec2 kBoard{0, 50};
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game1CHA_Principal>(lesson);
  game->acBike = speech(lesson.needWords(1)[0].in("It is {a}!"));
  addBox(frame.playArea(), "Board", look::card, kBoard, Vec2{kColumns, 2} * kCell + 34.f);
  const auto cells = gridPlaces(game->goal, kColumns, Vec2{kCell}, kBoard);
  // One loose place for each piece: four beside the board and four below it. The list must hold as
  // many places as the goal, as it is indexed by piece number.
  List<Vec2> places{{-470, 120},  {-470, -80},  {470, 120},  {470, -80},
                    {-315, -240}, {-105, -240}, {105, -240}, {315, -240}};
  rng().shuffle(places);
  // Both holders are made before the pieces, so that slots and shadows lie behind whatever is
  // dragged over them.
  const Ref<Object> slots = frame.playArea()->addChild("Slots");
  const Ref<Object> shadows = frame.playArea()->addChild("Shadows");
  for (const int i : numbers(game->goal)) {
    // The cut's name holds columns, rows and piece number, so the first piece is "piece-4-2-0".
    // The number must follow the order of `cells`, or a piece would belong in the wrong cell.
    const Picture cut = picture(lesson.entry["picture"].text()).cut(fmt::format("piece-{}-2-{}", kColumns, i));
    const Ref<Object> piece = frame.playArea()->addChild("", places[i], Vec2{kCell});
    addImage(piece, "Picture", cut, {}, Vec2{kWithKnobs});
    // Stored before the shadow script is made, since that script captures objetos[i], and the slot
    // below is attached to it too.
    game->objetos.push_back(asPiece(piece, i, game));
    // A loose piece casts a shadow, so that a piece of sky stands out on the sky behind it.
    const Ref<Object> shade = addImage(shadows, "Shadow", cut.cut("shadow"), {}, Vec2{kWithKnobs});
    shade->get<Image>()->color = kWhite.withAlpha(0.4f);
    // The shadow is no child of its piece, so it has to copy the position every frame. A piece
    // that starts at (-470, 120) has its shadow at (-464, 111). Once the piece can no longer be
    // dragged, or is hidden, the shadow goes.
    shade->add<Script>()->everyFrame += [shade, piece, drag = game->objetos[i]] {
      constexpr Vec2 kBelow{6, -9};
      shade->position = piece->position + kBelow;
      shade->setShown(drag->podeArrastar && piece->isShown());
    };
    // The slot shows a faint copy of the piece it wants, at the size of the piece itself so that
    // the two coincide.
    game->objetos[i]->objCerto =
        addTinted(asTarget(slots->addChild("", cells[i], Vec2{kCell}), i), cut, kWithKnobs, kWhite.withAlpha(0.3f));
  }
  frame.addInstruction("Drag the pieces. Make the picture.");
  addFirstHint(frame, places.back(), cells.back());  // The last piece is never the given one.
}

// Puts the spots on the figure as its children, so the lesson's places count from the middle of
// the picture and would follow it if it were moved. The entry needs a place for each of the four
// words.
void buildFigure(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game2CHA_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  const Ref<Object> figure =
      addImage(frame.playArea(), "Figure", picture(lesson.entry["picture"].text()), {0, -65}, {640, 570});
  List<Vec2> places;
  for (const Entry& place : lesson.entry["places"].items()) places.push_back(place.point());
  const List<Ref<Image>> shown = addShadowSpots(figure, words, places, 126, 104);
  // Two columns set 900 apart put the cards to the left and right of the figure, which is 640
  // wide.
  addWordPieces(frame, game, words, shown, gridPlaces(words.count(), 2, {900, 220}, {0, -60}));
  frame.addInstruction(kMatchShadows);
}

void buildShadows(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game6CHA_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  List<Vec2> places;
  // Spreads five shadows around the middle: x runs -450, -225, 0, 225, 450, and the odd ones sit
  // 75 higher. The 2 is the middle index of five, so another goal would need another offset.
  for (const int i : numbers(words.count())) places.push_back({(i - 2) * 225.f, i % 2 == 0 ? -215.f : -140.f});
  const List<Ref<Image>> shown = addShadowSpots(frame.playArea(), words, places, 215, 165);
  addWordPieces(frame, game, words, shown, gridPlaces(words.count(), words.count(), Vec2{195}, {0, 120}));
  frame.addInstruction(kMatchShadows);
}

// Each window holds two copies of its picture, a gray one in view and a coloured one over it. The
// coloured one starts hidden and serves as the piece's objCerto, so the right drop can bring the
// weather to life.
void buildWindows(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game8CHA_Principal>(lesson);
  const List<Word>& words = lesson.needWords(game->goal);
  const auto places = gridPlaces(words.count(), words.count(), Vec2{275}, {0, 75});
  List<Ref<Image>> shown;
  for (const int i : numbers(words.count())) {
    const Ref<Object> window =
        asTarget(addImage(frame.playArea(), "", picture("pellow/holders/window"), places[i], Vec2{260}), i);
    addImage(window, "Dull", words[i].picture().cut("gray"), {}, Vec2{170});
    shown.push_back(addTinted(window, words[i].picture(), 170, kWhite));
    shown[i]->object()->hide();
  }
  addWordPieces(frame, game, words, shown, gridPlaces(words.count(), words.count(), Vec2{220}, {0, -220}));
  frame.addInstruction("Drag the weather to its window.");
}

// Shared by the store, its targets, its doors and the hint, so that they stay lined up when the
// store is moved.
constexpr Vec2 kStore{250, -60};
constexpr float kStoreSize = 460;

/// A round for each word: its shadow in the `store`, and three cards. Returns each round's right piece.
List<Ref<Game1CHA_Drag>> addRounds(const PellowScene& frame, const Ref<Game9CHA_Principal>& game, const Lesson& lesson,
                                   const std::string& store) {
  constexpr int kChoices = 3;
  const List<Word>& words = lesson.needWords(game->goal);
  const auto places = gridPlaces(kChoices, 2, Vec2{220}, {-310, -60});
  addImage(frame.playArea(), "Store", picture(store), kStore, Vec2{kStoreSize});
  List<Ref<Game1CHA_Drag>> rightPieces;
  // Each round gets a hidden panel of its own, holding its target and cards, so a whole round can
  // be shown or hidden at once. ExRodada, Sorteia and rightPieces all grow by one per round and
  // share the round's index.
  for (const int round : numbers(words.count())) {
    const Ref<Object> panel = frame.playArea()->addChild(fmt::format("rodada{}", round));
    panel->hide();
    // The target is number 0 in every round, since the right card is always made first and so
    // numbered 0. The other two cards, 1 and 2, have no target to match.
    const Ref<Object> target = asTarget(panel->addChild("", kStore, Vec2{kStoreSize * 0.8f}), 0);
    game->ExRodada.push_back(panel);
    game->Sorteia.emplace_back();
    // The round's own word comes first among the choices. The loop below depends on this when it
    // takes card 0 as the right piece.
    const List<Word> choices = withOthers(words[round], words, kChoices);
    for (const int i : numbers(kChoices)) {
      const Ref<Object> card = addCard(panel, "", choices[i].picture(), places[i], Vec2{190});
      // Runs when the card becomes active, so the cards pop in as their round opens rather than
      // while the scene is built.
      card->add<Script>()->enabled += [card] { popIn(card); };
      // The group collects the cards of one round, which may then change places among themselves
      // without touching the other rounds.
      game->Sorteia.back().push_back(card);
      const auto piece = asPiece(card, i, game);
      if (i == 0) rightPieces.push_back(piece);
    }
    rightPieces[round]->word = words[round].clip();
    rightPieces[round]->objCerto = addTinted(target, words[round].picture(), 210, kShadow);
  }
  // The cards that were not chosen leave the trophy alone with the last present.
  game->won += [game] {
    for (const auto& round : game->Sorteia) {
      for (const Ref<Object>& card : round) {
        // Cards that are hidden already are skipped. The rest are hidden only after the fade has
        // ended, or it would not be seen.
        if (card->isShown()) fadeTo(card, 0, 0.4f).then([card] { card->hide(); });
      }
    }
  };
  frame.addInstruction(kMatchShadows);
  addFirstHint(frame, {-310, -60}, kStore);
  return rightPieces;
}

void buildPresents(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  addRounds(frame, frame.addGame<Game9CHA_Principal>(lesson), lesson, "pellow/present");
}

// Adds doors to the rounds that addRounds has built. Every round has its own open door, inside its
// panel, while a single shut door in the play area serves them all.
void buildCupboard(Scene& scene, const Lesson& lesson) {
  const PellowScene frame{scene, lesson};
  const auto game = frame.addGame<Game10CHA_Principal>(lesson);
  for (const auto& piece : addRounds(frame, game, lesson, "pellow/cupboard")) {
    const Ref<Object> panel = piece->object()->parent();
    piece->desativaPorta = addImage(panel, "Porta", picture("pellow/door-open"), kStore + Vec2{232, 0}, {110, 400});
    // First among its siblings, the door lies behind the round's target and cards.
    piece->desativaPorta->setSiblingIndex(0);
  }
  game->PortaFechada = addImage(frame.playArea(), "PortaFechada", picture("pellow/door-shut"), kStore, Vec2{360});
  game->PortaFechada->hide();
}

}  // namespace

// The keys must match the game names used by the lessons; each value is the function that builds
// that scene.
void addPellowDragGames(Games& games) {
  games["Game1CHA_Principal"] = buildJigsaw;
  games["Game2CHA_Principal"] = buildFigure;
  games["Game6CHA_Principal"] = buildShadows;
  games["Game8CHA_Principal"] = buildWindows;
  games["Game9CHA_Principal"] = buildPresents;
  games["Game10CHA_Principal"] = buildCupboard;
}

}  // namespace moxa
