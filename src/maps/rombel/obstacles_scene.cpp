/*
 * Builds the four obstacles and the gate of the Rombel map under map.root and wires them to
 * map.controller. For each obstacle, addObstacle makes the common parts (wall, tool, hint, prompt)
 * and starts its record in AcoesGame; the obstacle's own builder then adds the picture that blocks
 * the road and, for three of them, the stages to be shown later. Clicks and releases of a tool
 * reach the controller through the drag's callbacks, while progress is read back from whether an
 * object is shown. The gate has no tool: it depends on the number of lessons done.
 */
#include "maps/rombel/drag_tool.h"
#include "maps/rombel/map_parts.h"
#include "maps/rombel/trail.h"
#include "maps/scenery/scenery.h"

namespace moxa::rombel_map {
namespace {

struct ObstacleLayout {
  Controle::Obstacle number;
  Vec2 at;
  Vec2 wallSize;
  std::string toolName;
  std::string toolPicture;
  Vec2 toolAt;
  std::string sound;
  std::string prompt;
};

// Returns the controller's own record, still without its obstacle and stages, so the caller must
// go on to fill those in.
Controle::Acoes& addObstacle(const Map& map, const ObstacleLayout& layout) {
  Controle::Acoes& acoes = map.controller->AcoesGame[layout.number];
  acoes.somOK = clip("Efeitos/" + layout.sound);
  acoes.wall = addWall(map.root, layout.at, layout.wallSize);
  acoes.tool = map.root->addChild("ToolStand");
  // The tool stand is added without a position of its own, so its children are placed with map
  // coordinates such as toolAt.
  addBox(acoes.tool, "Stand", inMapUnits(look::cardIn(look::gold)), layout.toolAt, Vec2{1.8f})->sortingOrder = kMarkers;
  acoes.hint = addHint(acoes.tool, layout.toolAt, layout.at);
  // Only for a tool that is wholly in view, or a hand beckons from the edge of the screen at a tool half out of it.
  acoes.hint->add<Script>()->everyFrame += [hint = acoes.hint, toolAt = layout.toolAt] {
    constexpr float kToolReach = 140;  // Its stand and the hand's path, on the screen.
    const Ref<Camera> camera = Camera::main();
    // Growing by a negative amount shrinks the screen by 140 on each side. Without a main camera
    // the hint is simply not seen.
    const bool isInView = camera && kScreenRect.grown(-kToolReach).contains(camera->worldToScreen()(toolAt));
    hint->opacity = isInView ? 1 : 0;
  };
  // The prompt's area is 2.5 larger than the wall both ways and shares its centre, so the walker
  // meets it first: a wall of 2.6 by 3 gets a prompt of 5.1 by 5.5.
  map.addPrompt(acoes.tool, layout.at, layout.wallSize + 2.5f, layout.prompt);

  const Ref<Object> tool =
      addImage(acoes.tool, layout.toolName, picture(layout.toolPicture), layout.toolAt, Vec2{1.45f});
  tool->sortingOrder = kTools;
  tool->add<BoxCollider>(Vec2{1.7f});
  const Ref<Drag2D> drag = tool->add<Drag2D>();
  drag->CaraColisente = acoes.wall;
  // True for the boulders and the bridge, which are dealt with in one go. The plant and the ox ask
  // for their tool three times, so it has to outlast a single use.
  drag->DestroiNaColisao = layout.number == Controle::explosion || layout.number == Controle::bridge;
  // The handlers run long after this function has returned, and layout is a temporary of the
  // caller, so they capture copies and never references.
  drag->QuandoClicar += [map, number = layout.number] { map.controller->ClicouEvento(number); };
  drag->QuandoSoltar += [map, layout, wall = acoes.wall, praise = speech("Well done!")] {
    map.controller->SoltouEvento(layout.number);
    map.sparkle(layout.at);
    // SoltouEvento has to run before this test, because a hidden wall is the sign that the
    // obstacle is cleared. A release that leaves the wall standing gets the sparkle without the
    // praise.
    if (!wall->isShown()) map.say(praise);
  };
  return acoes;
}

/// Hidden until its turn, when it pops in.
void addStage(Controle::Acoes& acoes, const Ref<Object>& stage) {
  stage->hide();
  stage->add<Script>()->enabled += [stage] { popIn(stage); };
  // Stages keep the order in which they were added, so callers must add them in the order of play.
  acoes.stages.push_back(stage);
}

// Four drawings share one spot: plant0 is the obstacle itself, and plant1 to plant3 are the
// stages, as many as the waterings the prompt asks for.
void addPlant(const Map& map) {
  auto& acoes = addObstacle(map, {Controle::plant,
                                  trail::kPlant,
                                  {2.6f, 3},
                                  "Regador",
                                  "maps/rombel/watering-can",
                                  {10, 10.7f},
                                  "water",
                                  "Water the plant three times!"});
  for (const int size : numbers(4)) {
    const Ref<Object> plant =
        addDrawing(map.root, fmt::format("Planta{}", size), fmt::format("plant{}", size), {8.05f, 12.8f});
    // With the pivot at the foot, drawings of different heights all stand on the same ground and
    // the plant seems to grow upwards.
    plant->pivot.y = 0;
    if (size == 0) acoes.obstacle = plant;
    if (size > 0) addStage(acoes, plant);
  }
}

void addBoulders(const Map& map) {
  auto& acoes = addObstacle(map, {Controle::explosion,
                                  trail::kBoulders,
                                  {3.2f, 3},
                                  "Bomba",
                                  "noto/bomb",
                                  {26.4f, 21.3f},
                                  "boom",
                                  "Blow up the rocks!"});
  acoes.obstacle = addDrawing(map.root, "Pedras", "boulders", trail::kBoulders + Vec2{0, 0.6f});
  // The explosion takes its place from the obstacle, which must therefore be assigned first.
  addStage(acoes, addImage(map.root, "Explosao", picture("noto/collision"), acoes.obstacle->position, Vec2{4.4f}));
  acoes.stages[0]->sortingOrder = kInTheAir;
}

// Unlike the other three, the ox has no stages. Its second picture follows the shown state of the
// first.
void addOx(const Map& map) {
  auto& acoes = addObstacle(map, {Controle::ox,
                                  trail::kOx,
                                  {3.2f, 3},
                                  "Feno",
                                  "words/hay",
                                  {10.2f, 0.7f},
                                  "chomp",
                                  "The ox is hungry. Feed it three times!"});
  const Ref<Object> ox = acoes.obstacle =
      addImage(map.root, "Boi", picture("noto/ox"), trail::kOx + Vec2{0, 0.9f}, Vec2{2.8f});
  ox->sortingOrder = kProps;
  // The wish is a child of the ox, so it is placed relative to the ox and disappears along with
  // it.
  const Ref<Object> wish = addBox(ox, "Wish", inMapUnits(look::pill), {-0.4f, 2}, {1.4f, 1.1f});
  addImage(wish, "Picture", picture("words/hay"), {}, Vec2{0.8f});
  bob(wish, 0.15f, 0.9f);

  // Once fed, it grazes beside the road.
  const Ref<Object> fed = addImage(map.root, "BoiFeliz", picture("noto/ox"), {14.6f, 5.9f}, Vec2{2.2f});
  addImage(fed, "Heart", picture("noto/red-heart"), {-0.9f, 1.2f}, Vec2{0.6f})->add<danca>();
  fed->sortingOrder = kProps;
  // Checked every frame, so the fed ox appears whatever hides the hungry one, and goes again if
  // that one returns. The script sits on the root because either ox may be hidden.
  map.root->add<Script>()->everyFrame += [ox, fed] { fed->setShown(!ox->isShown()); };
}

void addBridge(const Map& map) {
  auto& acoes = addObstacle(map, {Controle::bridge,
                                  trail::kBridge,
                                  {3.4f, 3.4f},
                                  "Tabuas",
                                  "maps/rombel/planks",
                                  {40.3f, 6.4f},
                                  "hammer",
                                  "Fix the bridge!"});
  acoes.obstacle = addDrawing(map.root, "PonteQuebrada", "bridge", trail::kBridge, kOnTheGround);
  // The broken bridge is the finished drawing made faint. The stage puts the same drawing at full
  // strength on the same spot.
  acoes.obstacle->opacity = 0.25f;
  addStage(acoes, addDrawing(map.root, "Ponte", "bridge", trail::kBridge, kOnTheGround));
}

}  // namespace

void addObstacles(const Map& map) {
  addPlant(map);
  addBoulders(map);
  addOx(map);
  addBridge(map);
}

void addGate(const Map& map) {
  const std::string prompt = "Finish twenty lessons to open the gate!";
  const Ref<Object> gate = map.controller->cadeado =
      addDrawing(map.root, "Portao", "gate", trail::kGate + Vec2{0, 0.8f});
  // Undoes the 0.8 by which the gate's picture is raised, so the wall is centred on trail::kGate
  // itself.
  addWall(gate, {0, -0.8f}, {3, 2});
  map.addPrompt(gate, {0, -0.8f}, {4, 4.5f}, prompt);
  // Capped so that the label never runs past its goal: with a goal of twenty, 23 lessons still
  // read "20 / 20". The label is written once, when the map is built.
  const int done = std::min(Controle::lessonsDone(), Controle::kLessonsForThePadlock);
  const Ref<Object> count = addBox(gate, "Count", inMapUnits(look::pill), {3, 0}, {2.7f, 0.9f});
  addIcon(count, "check", {-0.9f, 0}, 0.5f, look::green);
  addText(count, "LessonsDone", fmt::format("{} / {}", done, Controle::kLessonsForThePadlock), {0.3f, 0}, {1.8f, 0.7f},
          0.46f);

  const Ref<Object> padlock = addImage(gate, "Cadeado", picture("noto/locked"), {0, -0.1f}, Vec2{1.6f});
  padlock->add<aniCadeado>();
  onClick(padlock, [map, line = speech(prompt)] {
    // The controller hears of every click on the padlock. The lesson count, read afresh at each
    // click, decides only whether the spoken line follows.
    map.controller->CadeadoErr();
    if (Controle::lessonsDone() < Controle::kLessonsForThePadlock) map.say(line);
  });

  // A sibling of the gate and not its child, so that it can be shown while the gate is hidden.
  const Ref<Object> open = map.controller->Congra = map.root->addChild("Congra", gate->position);
  open->hide();
  open->sortingOrder = kProps;
  // Mirrors the decorations: stars at 1.5 and balloons at 2.7 on either side of the middle.
  for (const float side : {-1.f, 1.f}) {
    addImage(open, "Star", picture("noto/star"), {side * 1.5f, 0.6f}, Vec2{1})->add<roda>();
    bob(addImage(open, "Balloon", picture("noto/balloon"), {side * 2.7f, 0.7f}, Vec2{1.5f}), 0.3f, 1.2f);
  }
  map.addPrompt(open, {0, -0.8f}, {4, 4.5f}, "The gate is open!");
}

}  // namespace moxa::rombel_map
