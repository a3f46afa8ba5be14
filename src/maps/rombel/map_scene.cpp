#include "core/shared_state.h"
#include "kit/widgets.h"
#include "maps/rombel/launcher.h"
#include "maps/scenes.h"
#include "maps/tap_to_walk.h"

namespace moxa {
namespace {

constexpr int kLessons = 12;
constexpr float kLessonSpacing = 4.5f;
constexpr float kUnitsPerPixel = 1 / 72.f;

Vec2 roadAt(float x) { return {x, 5 + 1.2f * std::sin(x / 3)}; }

void addCountry(const Ref<Object>& map) {
  List<Vec2> road;
  for (const int step : numbers(60)) road.push_back(roadAt(static_cast<float>(step)));
  const Ref<Object> path = map->addChild("Caminho");
  path->add<WaypointPath>(road);
  for (const auto& [width, color] : {std::pair{1.5f, 0xd9b679}, {1.3f, 0xf6e2b3}}) {
    const Ref<Line> line = path->add<Line>();
    line->points = road;
    line->width = width;
    line->color = Color::hex(color);
  }
  for (const int i : numbers(24)) {
    const Picture tree = picture(i % 3 == 0 ? "noto/evergreen-tree" : "noto/deciduous-tree");
    addImage(map, "Tree", tree, roadAt(i * 3.f - 6) + Vec2{0, i % 2 == 0 ? 3.9f : -3.6f}, {2.2f, 2.2f});
  }
}

void addMarker(const Ref<Object>& map, LessonKind kind, int lesson, Vec2 at, const Ref<ChamaDidaticos>& launcher) {
  const bool isChallenge = kind == LessonKind::CHALLENGE;
  const Ref<Object> marker = map->addChild(fmt::format("{}{}", nameOf(kind), lesson), at, Vec2{108 * kUnitsPerPixel});
  marker->add<BoxCollider>()->isTrigger = true;
  marker->sortingOrder = 1;
  const Ref<Object> face =
      addBox(marker, "Face", look::button(isChallenge ? look::purple : look::blue), {}, {108, 108});
  face->scale = Vec2{kUnitsPerPixel};
  addIcon(face, isChallenge ? "puzzle" : "speaker", {}, 66);
  addText(addBox(face, "Number", look::pill, {-42, 40}, {48, 48}), "Label", std::to_string(lesson), {}, {40, 40}, 28);

  const Ref<Didatico> didatico = marker->add<Didatico>();
  didatico->Game = lesson;
  didatico->tipo = kind;
  didatico->chamaDidaticos = launcher;
  didatico->Check = addBox(face, "Check_" + marker->name(), look::button(look::green), {42, -38}, {48, 48});
  addIcon(didatico->Check, "check", {}, 28);
}

Ref<movimentacao> addWalker(const Ref<Object>& map, const Ref<Object>& controller) {
  Ref<movimentacao> walker = controller->add<movimentacao>();
  for (const int frame : numbers(movimentacao::kWalkFrames)) {
    walker->Animado.push_back(picture(fmt::format("walkers/explorer/walk{}", frame)));
  }
  const Vec2 saved = EstaticosQZ::PegaPosPersonagem();
  walker->Personagem = addImage(map, "Personagem", walker->Animado[0], saved == Vec2{} ? roadAt(2) : saved, {3, 4});
  walker->Personagem->pivot.y = 0.05f;
  walker->Personagem->scale = Vec2{movimentacao::kScale};
  walker->Personagem->sortingOrder = 2;
  walker->audioClick = clip("Efeitos/tap");
  return walker;
}

/// The lesson's title, which fades over the lesson as it opens.
void addTransition(Scene& scene, const Ref<ChamaDidaticos>& launcher) {
  launcher->PLoading = scene.addCanvas("PLoading");
  launcher->PLoading->get<Canvas>()->sortingOrder = look::kOverMap;
  launcher->PLoading->hide();
  launcher->PLoading->add<Titulos>()->chamaDidaticos = launcher;
  launcher->objAnima = addBox(launcher->PLoading, "objAnima", look::pill, {0, look::kTopLeft.y}, {720, 96});
  launcher->Titulo = addText(launcher->objAnima, "Titulo", "", {}, {650, 80}, 46);
  launcher->animaSai = launcher->objAnima->add<ZNQTween>();
  launcher->animaSai->escala = {.ativo = true, .destino = {}, .tempo = 0.3f, .espera = 1.1f, .tipo = Ease::backIn};
  launcher->animaSai->setEnabled(false);
}

}  // namespace

void buildRombelMap(Scene& scene) {
  const Ref<Object> map = scene.add("Adventure");
  const Ref<Object> controller = map->addChild("Controle");
  addCountry(map);
  const Ref<movimentacao> walker = addWalker(map, controller);
  map->addChild("Main Camera", walker->Personagem->position)->add<Camera>()->background = Color::hex(0x8fd06f);
  map->addChild("Efeitos_Audio")->add<AudioSource>()->setEnabled(isSoundOn());

  const Ref<Object> tapArea = map->addChild("AreaClick", {30, 5}, {100, 30});
  addTrigger(tapArea);
  const Ref<MouseClickDemo> taps = tapArea->add<MouseClickDemo>();
  taps->target = walker->Personagem;
  taps->pathName = "Caminho";
  taps->QZMovimentacao = walker;

  const Ref<ChamaDidaticos> launcher = controller->add<ChamaDidaticos>();
  launcher->ColisorPersona = walker->Personagem->add<BoxCollider>(Vec2{1, 1});
  launcher->AudioParar = addMusic(map, "rombel");
  for (const int lesson : numbers(kLessons, 1)) {
    addMarker(map, LessonKind::DICTATION, lesson, roadAt(lesson * kLessonSpacing - 1) + Vec2{0, 1.9f}, launcher);
    addMarker(map, LessonKind::CHALLENGE, lesson, roadAt(lesson * kLessonSpacing + 1) - Vec2{0, 1.7f}, launcher);
  }
  addBackButton(scene.addCanvas(), [] { scenes().loadAlone(kShelfScene); });
  addTransition(scene, launcher);
}

}  // namespace moxa
