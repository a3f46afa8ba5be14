/*
 * Assembles the whole Rombel map from the course's layout table: ground and animals, character and
 * road, obstacles and dangers, lesson markers, ending and transition. A Map of references is
 * passed along and filled on the way, so the order of the builders matters. What happens later is
 * left to the components, which are wired to each other here.
 */
#include "core/shared_state.h"
#include "kit/film_screen.h"
#include "maps/rombel/launcher.h"
#include "maps/rombel/map_parts.h"
#include "maps/rombel/trail.h"
#include "maps/scenery/scenery.h"
#include "maps/scenes.h"
#include "maps/tap_to_walk.h"

namespace moxa {
namespace {

using namespace rombel_map;

// The picture is cut into 9 by 5 tiles, numbered 0 to 44, which together cover the world exactly.
// The number in the picture's name and the place in the grid must run in the same order.
void addGround(const Ref<Object>& root, const std::string& drawing) {
  constexpr int kColumns = 9;
  constexpr int kRows = 5;
  const Vec2 size = trail::kWorld.size() / Vec2{kColumns, kRows};
  const auto places = gridPlaces(kColumns * kRows, kColumns, size, trail::kWorld.center());
  for (const int tile : numbers(places.count())) {
    addImage(root, "Ground", picture(fmt::format("{}#part-{}-{}-{}", drawing, kColumns, kRows, tile)), places[tile],
             size);
  }
}

/// The ground of the chosen book, and the animals that live on it.
void addCountry(const Ref<Object>& root, const Entry& layout, Camera& camera) {
  // A chosen book from another series falls back to the first Rombel book, so there is always a
  // country to look up.
  const int chosen = keys::livroEscolhido.get();
  const Entry country = layout[std::string{findBook(isOfSeries(chosen, Series::rombel) ? chosen : kRombel1)->folder}];
  addGround(root, country["ground"].text());
  // The margins of a phone's or a tablet's window take the grass's colour.
  camera.background = Color::hex(static_cast<uint32_t>(std::stoul(country["grass"].text(), nullptr, 16)));
  // Pictures are dealt out in turn: with three of them, animals 0 to 4 get 0, 1, 2, 0, 1. The list
  // must not be empty, or the remainder would divide by zero.
  const auto addAnimal = [&](const std::string& kind, int number, Vec2 at, float size) {
    const auto pictures = country[kind].texts();
    return addImage(root, "Animal", picture(pictures[number % pictures.count()]), at, Vec2{size});
  };

  // Runs on from the dancers into the swimmers, so the first swimmer needn't get the first
  // picture.
  int number = 0;
  for (const Entry& place : layout["dancers"].items()) {
    const Ref<danca> dancer = addAnimal("dancers", number++, place.point(), 1.5f)->add<danca>();
    dancer->espera = 2;
    dancer->temPulinho = false;
  }
  for (const Entry& lane : layout["swimmers"].items()) {
    addAnimal("swimmers", number++, lane["from"].point(), 1.1f)->add<aniPeixes>()->posFinal = lane["to"].point();
  }
}

void addMarker(const Ref<Object>& root, LessonKind kind, int lesson, Vec2 at, const Ref<ChamaDidaticos>& launcher) {
  const bool isChallenge = kind == LessonKind::CHALLENGE;
  // 108 pixels make 1.5 map units. The discs below are placed in the same pixels, measured from
  // the marker's middle.
  const Ref<Object> marker = root->addChild(fmt::format("{}{}", nameOf(kind), lesson), at, Vec2{108 * kPixel});
  addTrigger(marker);
  marker->sortingOrder = kMarkers;
  const auto addDisc = [&](const std::string& name, const BoxStyle& style, Vec2 place, float size) {
    return addBox(marker, name, inMapUnits(style), place * kPixel, Vec2{size * kPixel});
  };
  addIcon(addDisc("Face", look::button(isChallenge ? look::purple : look::blue), {}, 108),
          isChallenge ? "puzzle" : "speaker", {}, 66 * kPixel);
  addText(addDisc("Number", look::pill, {-38, 40}, 50), "Label", std::to_string(lesson), {}, Vec2{42 * kPixel},
          28 * kPixel);

  const Ref<Didatico> didatico = marker->add<Didatico>();
  didatico->Game = lesson;
  didatico->tipo = kind;
  didatico->chamaDidaticos = launcher;
  // Didatico shows or hides this tick by itself once it starts, so its state isn't set here.
  didatico->Check = addDisc("Check_" + marker->name(), look::button(look::green), {38, -36}, 48);
  addIcon(didatico->Check, "check", {}, 28 * kPixel);
}

// Fills in walker and collisions, which the road, the swing, the alligator and the ending use, so
// it has to run before them.
void addCharacter(Map& map) {
  // The walking component sits on the controller's object and not on the figure, because Controle
  // looks for it on its own object.
  const Ref<movimentacao> walker = map.walker = map.controller->object()->add<movimentacao>();
  for (const int frame : numbers(movimentacao::kWalkFrames)) {
    walker->Animado.push_back(picture(fmt::format("walkers/explorer/walk{}", frame)));
  }
  walker->audioClick = clip("Efeitos/tap");
  const Ref<Object> character =
      addImage(map.root, "Personagem", walker->Animado[0], trail::kStart, movimentacao::kSize);
  map.controller->Personagem = walker->Personagem = character;
  // Puts the position near the feet, so the figure stands on the road's points instead of being
  // centred on them.
  character->pivot.y = 0.05f;
  character->scale = Vec2{movimentacao::kScale};
  character->sortingOrder = kCharacter;
  character->add<BoxCollider>(Vec2{1});

  map.collisions = character->add<DetectaColisao>();
  map.collisions->scriptMovimenta = walker;
  map.collisions->somNAO = clip("Efeitos/oops");
}

void addRoad(const Map& map) {
  // The tap handler gets the path by this name, so both have to use the same constant.
  map.root->addChild(trail::kPathName)->add<WaypointPath>(trail::road().points());
  const Ref<Object> area = map.root->addChild("AreaClick", trail::kWorld.center(), trail::kWorld.size());
  map.controller->HabilitaMov = area;
  // Stays hidden until Controle shows it a second after the start, so earlier taps don't make the
  // character walk.
  area->hide();
  addTrigger(area);
  const Ref<MouseClickDemo> taps = area->add<MouseClickDemo>();
  taps->target = map.walker->Personagem;
  taps->pathName = trail::kPathName;
  taps->QZMovimentacao = map.walker;

  const Clip welcome = speech("Tap the road to walk. Tap a circle to play!");
  // A saved position means that the child has played here before, so the hint and the welcome are
  // left out.
  if (EstaticosQZ::PegaPosPersonagem() != Vec2{}) return;
  // The hand is a child of the area, whose position is taken off to turn a point of the world into
  // a local one.
  const Ref<Object> hand = addHint(area, trail::kStart + Vec2{3.4f, 0.2f} - area->position);
  area->add<TapEvents>()->pressed += [hand](const Pointer&) { hand->hide(); };
  area->add<Script>()->started += [map, welcome] { map.say(welcome); };
}

void addEnding(Scene& scene, const Map& map) {
  const Ref<Object> door = map.root->addChild("Castelo", trail::kEnd, {2, 1});
  // DetectaColisao knows the end of the map by this tag.
  door->setTag(kEndTag);
  door->add<BoxCollider>();

  const Dialog end = addDialog(map.canvas, "Fim", {640, 400});
  end.panel->add<aniCongratulations>();
  addCaption(end.panel, "Well done!", {0, 130}, {500, 100}, 68, look::green);
  addImage(end.panel, "Explorer", picture("walkers/explorer/cheer"), {-130, -55}, {195, 260});
  bob(addImage(end.panel, "Trophy", picture("noto/trophy"), {110, -70}, Vec2{210}), 20, 0.8f);
  map.collisions->Fim = end.root;
  map.collisions->filme =
      addFilmScreen(scene, "QDV-ADV-ENCERRAMENTO.mp4", [screen = end.root] { throwConfetti(screen); });
}

/// The lesson's title, which fades over the lesson as it opens.
void addTransition(Scene& scene, const Ref<ChamaDidaticos>& launcher) {
  launcher->PLoading = scene.addCanvas("PLoading");
  launcher->PLoading->get<Canvas>()->sortingOrder = look::kOverMap;
  // Hidden before Titulos is added, because its onEnable uses chamaDidaticos, which is set only
  // after the add.
  launcher->PLoading->hide();
  launcher->PLoading->add<Titulos>()->chamaDidaticos = launcher;
  launcher->objAnima = addBox(launcher->PLoading, "objAnima", look::pill, {0, look::kTopLeft.y}, {720, 96});
  launcher->Titulo = addText(launcher->objAnima, "Titulo", "", {}, {650, 80}, 46);
  launcher->animaSai = launcher->objAnima->add<ZNQTween>();
  // The title stands for 1.1 seconds and shrinks away in 0.3, just before the launcher's
  // 1.5-second transition ends and resets it.
  launcher->animaSai->escala = {.ativo = true, .destino = {}, .tempo = 0.3f, .espera = 1.1f, .tipo = Ease::backIn};
  // Waits for Chama to switch it on. Otherwise the title would shrink before a lesson was picked.
  launcher->animaSai->setEnabled(false);
}

}  // namespace

void buildRombelMap(Scene& scene) {
  const Entry& layout = course().table("rombel-map");
  // Lives only as long as this function, so handlers that run later must hold copies of it or of
  // its references.
  Map map{.root = scene.add("Adventure"), .canvas = scene.addCanvas()};
  map.controller = map.root->addChild("Controle")->add<Controle>();
  const Ref<Camera> camera = map.root->addChild("Main Camera")->add<Camera>();
  map.root->addChild("Efeitos_Audio")->add<AudioSource>()->setEnabled(isSoundOn());
  map.voice = map.root->addChild("Voz")->add<AudioSource>();
  map.voice->setEnabled(isSoundOn());

  addCountry(map.root, layout, *camera);
  // The walker and the voice are ready from here on, and the builders below rely on both.
  addCharacter(map);
  addRoad(map);
  addObstacles(map);
  addGate(map);
  addSwing(map);
  addAlligator(map);
  addHazards(map);

  const Ref<ChamaDidaticos> launcher = map.controller->object()->add<ChamaDidaticos>();
  // Needs the collider that addCharacter put on the figure. The launcher's title and panel follow
  // in addTransition, while the markers only keep a reference to it.
  launcher->ColisorPersona = map.walker->Personagem->get<BoxCollider>();
  launcher->AudioParar = addMusic(map.root, "rombel");
  // Numbers come from the order of the table, starting at 1, so moving an entry there changes
  // which lesson its markers open.
  int lesson = 0;
  for (const Entry& places : layout["lessons"].items()) {
    ++lesson;
    for (const LessonKind kind : kLessonKinds) {
      // The table names the kinds in small letters, so CHALLENGE is looked up as "challenge".
      addMarker(map.root, kind, lesson, places[toLower(nameOf(kind))].point(), launcher);
    }
  }
  addBackButton(map.canvas, Controle::Volta);
  addEnding(scene, map);
  addTransition(scene, launcher);
  // The map stays beneath a lesson for a moment, and must not speak over it.
  launcher->PLoading->add<Script>()->enabled += [voice = map.voice] { voice->setEnabled(false); };
}

}  // namespace moxa
