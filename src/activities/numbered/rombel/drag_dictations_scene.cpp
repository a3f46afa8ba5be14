/*
 * Builds the scenes of the three drag dictations from a lesson and registers their builders by
 * name. Each builder takes five words, their partners and their spoken lines, makes the rules
 * object, then fills its lists with pictures, panels and targets and ties the drag events to it.
 * The rules recognise things by what is set here: the tag "Colisor" or "colidido" marks a target,
 * and object names decide which card or stone is right. The lists are indexed by round, so they
 * are filled in the order of the words.
 */
#include "activities/numbered/rombel/drag_dictations.h"
#include "core/shared_state.h"

// Keys: five words and `say`. Besides, with one word for each of those:
//   Game6Dic   goals
//   Game3Dic   clues: who or what the sentence is about
//   Game7Dic   others: pictures that have no frame

namespace moxa {
namespace {

constexpr int kRounds = 5;
constexpr int kChoices = 3;
constexpr Vec2 kPathStart{-535, kPlayCenter.y};
constexpr Vec2 kFirstStone{-360, kPlayCenter.y};
constexpr Vec2 kPathEnd{490, -30};

/// What each of the five rounds is about: a word of the lesson, the word of `key` that goes with it, and its line.
struct Rounds {
  // A reference, not a copy: the list that needWords gives must outlive this struct.
  const List<Word>& words;
  List<Word> partners;
  List<Clip> lines;
};

Rounds roundsOf(const Lesson& lesson, const char* key) {
  return {lesson.needWords(kRounds), needWords(lesson.entry[key], kRounds), linesOf(lesson)};
}

Ref<Object> addStones(const Ref<Object>& parent, int round) {
  Ref<Object> path = parent->addChild(fmt::format("caminho{}", round));
  path->hide();
  const Ref<Line> trail = path->add<Line>();
  trail->width = 56;
  trail->color = look::sand;
  trail->points = {kPathStart};
  for (const int stone : numbers(Game6Dic::kStones)) {
    // The stones run from x -360 to 280 in steps of 160, on a sine wave whose phase and step
    // change with the round. Stone 0 gets the sine of a multiple of pi, so it lies at
    // `kFirstStone` in each round, which is where the hint points. Stone 1 is offset by about 102
    // in round 0 and by about -116 in round 1.
    const Vec2 at = kFirstStone + Vec2{stone * 160, 130 * std::sin(stone * (0.9f + 0.2f * round) + round * kPi)};
    trail->points.push_back(at);
    addBox(path, "Stone", look::pill, at, {120, 120});
    // The gold on the stone, which the game makes opaque when the creature has passed.
    const Ref<Object> step =
        addBox(path, fmt::format("trecho{}", stone + 1), {look::gold, look::kRound}, at, {108, 108});
    addText(path, "Number", std::to_string(stone + 1), at, {80, 80}, 56);
    step->opacity = 0.15f;
    // With this tag the creature reports leaving the step; the last digit of the step's name, 1 to
    // 5, then tells its place in the order.
    step->setTag("Colisor");
    addTrigger(step);
  }
  trail->points.push_back(kPathEnd);
  return path;
}

void buildPaths(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const Rounds rounds = roundsOf(lesson, "goals");
  const Ref<Game6Dic> game = addNumberedGame<Game6Dic>(frame, lesson, kRounds);
  for (const int k : numbers(kRounds)) {
    game->palavras.push_back(
        {rounds.words[k].picture(), rounds.partners[k].picture(), rounds.lines[k], addStones(frame.playArea(), k)});
  }
  game->destino = addImage(frame.playArea(), "destino", {}, kPathEnd, {150, 150});
  game->destino->setTag("Colisor");
  addTrigger(game->destino);
  game->bicho = addImage(frame.playArea(), "bicho", {}, kPathStart, {250, 250});
  addTrigger(game->bicho, {100, 100});
  // Scaled to nothing until beginRound() sets the pictures of the round and pops both up.
  game->bicho->scale = game->destino->scale = {};
  const Ref<DragAndDropGame6Dic> drag = game->bicho->add<DragAndDropGame6Dic>();
  drag->EventoSoltar += [game](auto left) { game->ChamaTestaAcerto(left); };
  drag->EventoTocarSom += [game] { game->ChamaTocaSom(); };
  frame.addListenButton([game] { game->ChamaTocaSom(); });
  // Not straight to the goal: that way wins nothing.
  addFirstHint(frame, kPathStart, kFirstStone);
}

// Card and target for the same word get the same name, and SameNameDrag calls a drop right when
// the two are equal.
std::string nameFor(const Word& word) { return "figura-" + word.id; }

/// The right word comes first. `landed` runs at a right drop, before the game hears of it.
template <class Rules>
void addChoices(const Ref<Object>& panel, const Ref<Rules>& game, const List<Word>& choices,
                const std::function<void(Ref<Object> target)>& landed) {
  const auto places = gridPlaces(kChoices, kChoices, {230, 0}, {0, -215});
  for (const int k : numbers(kChoices)) {
    const Ref<Object> card = addPiece(panel, nameFor(choices[k]), choices[k].picture(), places[k], {200, 200});
    card->setTag("randomizar");
    card->add<SameNameDrag>()->dropped += [game, card, landed](Ref<Object> target, bool isRight) {
      card->setShown(!isRight);
      // Before tocaSom, because Game7Dic::judge changes the frame that this step stores in shared
      // state.
      if (isRight) landed(target);
      game->tocaSom(target, isRight);
    };
  }
}

Ref<Object> addPlaceFor(const Ref<Object>& parent, const Word& word, Vec2 at, Vec2 size, Vec2 pictureSize) {
  Ref<Object> place = parent->addChild(nameFor(word), at, size);
  place->setTag("colidido");
  addTrigger(place);
  addImage(place, "Filled", word.picture(), {}, pictureSize)->hide();
  return place;
}

void buildGaps(Scene& scene, const Lesson& lesson) {
  const LessonScene frame{scene, lesson};
  const auto [words, clues, lines] = roundsOf(lesson, "clues");
  const Ref<Game3Dic> game = addNumberedGame<Game3Dic>(frame, lesson, kRounds);
  for (const int r : numbers(kRounds)) {
    const Ref<Object> panel = frame.playArea()->addChild(fmt::format("exercicio{}", r));
    // Stays hidden until showPanel() reaches its round; being shown then also starts its line.
    panel->hide();
    speakWhenShown(panel, lines[r]);
    const Ref<Object> board = addBox(panel, "Board", look::panel, {0, 70}, {700, 290});
    addImage(board, "Clue", clues[r].picture(), {-200, 0}, {210, 210});
    addIcon(board, "forward", {}, 80, look::slate);
    addPlaceFor(board, words[r], {195, 0}, {240, 230}, {200, 200})->add<Box>(look::field);
    addChoices(panel, game, withOthers(words[r], words, kChoices),
               [](auto target) { target->child("Filled")->show(); });
    game->exercicios.push_back(panel);
  }
  addRepeatForPanels(frame, game->exercicios);
  // The gap is at {195, 0} on a board centred at {0, 70}, hence {195, 70}.
  addFirstHint(frame, {0, -215}, Vec2{195, 70});
}

void buildGallery(Scene& scene, const Lesson& lesson) {
  constexpr Vec2 kFrame{220, 220};
  const LessonScene frame{scene, lesson};
  const auto [words, others, lines] = roundsOf(lesson, "others");
  const Ref<Game7Dic> game = addNumberedGame<Game7Dic>(frame, lesson, kRounds);
  game->audiosJogo = lines;
  game->MolduraPreenchida = picture("props/frame-gold");
  const auto spots = gridPlaces(kRounds, kRounds, {238, 0}, {0, 80});
  for (const int r : numbers(kRounds)) {
    game->objsMolda.push_back(addImage(frame.playArea(), "moldura", picture("props/frame-wood"), spots[r], kFrame));
    addImage(game->objsMolda[r], "Outline", words[r].picture().cut("outline"), {}, {140, 140});
    addPlaceFor(game->objsMolda[r], words[r], {}, kFrame, {140, 140});
  }
  game->PaiLapiz = frame.playArea()->addChild("PaiLapiz");
  for (const int r : numbers(kRounds)) {
    game->exercicios.push_back(game->PaiLapiz->addChild(fmt::format("exercicio{}", r)));
    game->exercicios[r]->hide();
    // The two wrong pictures are never the same entry: round 3 takes others[3] and others[0], as 5
    // wraps round to 0.
    addChoices(game->exercicios[r], game, {words[r], others[r], others[(r + 2) % kRounds]}, [](Ref<Object> target) {
      target->child("Filled")->show();
      // The target is a child of its frame, so the image that turns to gold is on the parent.
      shared<EstaticosQZ>().MolduraG7 = target->parent()->get<Image>();
    });
  }
  frame.addListenButton([game] { game->tocaPergunta(); });
  addFirstHint(frame, {0, -215}, spots[2]);
}

}  // namespace

void addDragDictations(Games& games) {
  games["Game3Dic"] = buildGaps;
  games["Game6Dic"] = buildPaths;
  games["Game7Dic"] = buildGallery;
}

}  // namespace moxa
