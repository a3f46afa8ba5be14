/*
 * Builds the scene of each Kettlor stage in code, from a row of the "kettlor-stages" table and the
 * fixed columns below. StageBuilder fills in the fields of principalAdventure, which does the work
 * at run time, and connects triggers and buttons to it. Names matter as much as fields, because
 * principalAdventure, pirata and the character look up several of these objects by name. The
 * builder is gone when the scene runs, so the handlers copy the Refs they need and do not capture
 * the builder itself.
 */
#include "kit/effects.h"
#include "kit/widgets.h"
#include "maps/kettlor/platformer.h"
#include "maps/kettlor/stage.h"
#include "maps/kettlor/terrain.h"
#include "maps/scenery/cameras.h"
#include "maps/scenery/scenery.h"
#include "maps/scenes.h"

namespace moxa {
namespace {

constexpr float kTile = Terrain::kTile;

// The columns of what every stage has.
constexpr float kEntrance = 1.8f;
// Clear of the entrance's trigger, which spans columns 1.5 to 2.1, so a bear who arrives here is
// not sent straight back.
constexpr float kStart = 5;
constexpr float kMarkers = 49;
// Likewise short of the portal's trigger, which begins at column 55.5.
constexpr float kArrival = 53;
constexpr float kPortal = 55.8f;

constexpr Vec2 kGateSize{3, 3.5f};

/// The parts of one stage, added in turn.
class StageBuilder {
 public:
  StageBuilder(Scene& scene, int number)
      : number_(number),
        entry_(course().table("kettlor-stages").items()[number - 1]),
        land_(scene.add("Land")),
        terrain_(land_, entry_),
        camera_(scene.add("Main Camera")),
        hud_(scene.addCanvas()),
        stage_(scene.add("Scripts")->add<principalAdventure>()) {}

  // The order matters: sounds_ must exist before addBear and addDangers call sound(), which copies
  // it, and the bear must exist before the camera and the finale, which take him from
  // stage_->Player.
  void build() {
    stage_->faseAtual = number_;
    stage_->posiInicio = land_->addChild("posiInicio", terrain_.onGround(kStart));
    stage_->posiPortal = land_->addChild("posiPortal", terrain_.onGround(kArrival));
    stage_->posiaAtividades = land_->addChild("POSI_ATIVIDADES", terrain_.onGround(kMarkers));
    addMusic(land_, "kettlor");
    sounds_ = land_->addChild("Efeitos_Audio")->add<AudioSource>();
    sounds_->setEnabled(isSoundOn());
    addBear();
    addCamera();
    addDangers();
    addControls();
    if (number_ > 1) addEntrance();
    if (number_ == kLastStage) return addFinale();
    addMarkers();
    addPortal();
  }

 private:
  /// Runs `action` each time the bear comes into the object's trigger.
  static void onReach(const Ref<Object>& object, std::function<void()> action) {
    // getOrAdd lets several actions share one TriggerEvents, as the depths do for a sound and a
    // fresh try.
    object->getOrAdd<TriggerEvents>()->entered += [action = std::move(action)](const Ref<Object>& other) {
      if (other->tag() == kPlayerTag) action();
    };
  }

  /// A trigger from one column to another, as high as the bear can jump.
  Ref<Object> addZone(const std::string& name, float from, float to) const {
    // Twice kRows high and centred on row kRows, the zone reaches from row 0 to 2 * kRows. From 4
    // to 6 it is 2 wide round column 5.
    const Vec2 size{to - from, 2 * Terrain::kRows};
    Ref<Object> zone = land_->addChild(name, Terrain::at({(from + to) / 2, Terrain::kRows}), size * kTile);
    addTrigger(zone);
    return zone;
  }

  std::function<void()> sound(const Clip& clip) const {
    return [sounds = sounds_, clip] { sounds->playOneShot(clip); };
  }

  void addBear() {
    constexpr int kWalkFrames = 8;
    const Picture stand = picture("walkers/bear/stand");
    const Ref<Object> bear = stage_->Player = terrain_.addStanding("Urso", stand, {}, {1.5f, 2});
    bear->setTag(kPlayerTag);
    bear->sortingOrder = 2;
    // The character looks up this child by name and tests for ground in a circle round it.
    bear->addChild("GroundCheck", {0, 0.05f});
    // With cut corners and no friction he slips over an edge that he has nearly made, and never sticks to a wall.
    const List<Vec2> body{{-0.14f, 0}, {0.14f, 0}, {0.21f, 0.1f}, {0.21f, 0.75f}, {-0.21f, 0.75f}, {-0.21f, 0.1f}};
    bear->add<PolygonCollider>(body)->friction = 0;
    bear->add<RigidBody>()->gravityScale = 1.15f;

    List<Picture> walk;
    for (const int frame : numbers(kWalkFrames)) walk.push_back(picture(fmt::format("walkers/bear/walk{}", frame)));
    const Ref<Animator> animator = bear->add<Animator>();
    animator->addState("stand", flipbook(bear->get<Image>(), {stand}, 1));
    animator->addState("run", flipbook(bear->get<Image>(), walk, 16));
    animator->addState("jump", flipbook(bear->get<Image>(), {picture("walkers/bear/jump")}, 1));
    // The conditions overlap: in the air Speed may still be above 0.05, and "Ground" holds for a
    // running bear too. So jump is listed before run, and run before stand.
    animator->addTransition(Animator::kAnyState, "jump", "Ground", false);
    animator->addTransition(Animator::kAnyState, "run", [](const Animator& a) { return a.getFloat("Speed") > 0.05f; });
    animator->addTransition(Animator::kAnyState, "stand", "Ground", true);

    const Ref<PlatformerCharacter2D> character = bear->add<PlatformerCharacter2D>();
    character->m_MaxSpeed = 2.3f;
    character->m_JumpForce = 265;  // Clears two tiles upwards, or four across.
    character->m_AirControl = true;
    // Limits the ground test to this layer, so that he cannot jump off objects on other layers.
    character->m_WhatIsGround = layerMask(kGroundLayer);
    character->jumped += sound(clip("Efeitos/jump"));

    // The stage stays loaded beneath a lesson, which has its own back button and its own use for the keys.
    const Ref<Platformer2DUserControl> control = bear->add<Platformer2DUserControl>();
    bear->add<Script>()->everyFrame += [control, character, hud = hud_] {
      const bool isOnTop = scenes().stack().back().get() == &hud->scene();
      hud->setShown(isOnTop);
      control->setEnabled(isOnTop);
      // With the control off, nothing here steers him any more and his last running speed would
      // carry on, so he is stopped each frame.
      if (!isOnTop) character->Move(0, false);
    };
  }

  void addCamera() {
    stage_->camera = camera_;
    camera_->add<Camera>();
    const Vec2 tiles{Terrain::kColumns, Terrain::kRows};
    camera_->add<Camera2D>()->Area = land_->addChild("Area", Terrain::at(tiles / 2.f), tiles * kTile);
    const Ref<cameraFollow> follow = camera_->add<cameraFollow>();
    follow->target = stage_->Player;
    follow->damping = 0.2f;
    follow->lookAheadFactor = 0;
    const Picture backdrop = picture("backdrops/" + entry_["backdrop"].text());
    // As the camera's child it moves with the view. kPixel turns screen measures into the land's
    // units, here and for the number on a marker. The order of -10 keeps it behind the land.
    addImage(camera_, "Backdrop", backdrop, {}, kScreen * Terrain::kPixel)->sortingOrder = -10;
  }

  void addDangers() {
    // Centred on row -3 and 4 tiles high, it spans rows -5 to -1, so the bear drops out of the
    // land before it catches him.
    const Ref<Object> depths = land_->addChild("Depths", Terrain::at({Terrain::kColumns / 2.f, -3}));
    addTrigger(depths, Vec2{Terrain::kColumns, 4} * kTile);
    onReach(depths, sound(clip(entry_.has("pit") ? "Efeitos/oops" : "Efeitos/splash")));
    onReach(depths, [stage = stage_] { stage->perdeu(); });
    for (const auto& hazard : terrain_.hazards) {
      onReach(hazard, sound(clip("Efeitos/oops")));
      onReach(hazard, [stage = stage_] { stage->perdeu(); });
    }

    const float column = terrain_.checkpointColumn;
    const Ref<Object> flag = stage_->checkPointOBJ =
        terrain_.addStanding("Checkpoint", picture("kettlor/flag-down"), terrain_.onGround(column), {1.5f, 2});
    // All the land beyond the flag counts, since the bear may also arrive at the far end.
    onReach(addZone("PastCheckpoint", column, Terrain::kColumns), [stage = stage_, flag] {
      // perdeu reads this to choose the flag over the start. Entering the zone again changes
      // nothing.
      stage->checkpoint = true;
      flag->get<Image>()->picture = picture("kettlor/flag-up");
    });
  }

  void addControls() {
    stage_->preto = addBox(hud_, "preto", {kBlack}, {}, kScreen);
    addBackButton(hud_, [] { scenes().loadAlone(kShelfScene); });
    onClick(addRoundButton(hud_, "BT_Reinicia", "repeat", look::blue, look::kTopLeft + Vec2{116, 0}, 88),
            [stage = stage_] { stage->reiniciaposicao(); });
    // The text stays empty until principalAdventure::onStart finds it by name and writes the stage
    // number. BT_Pulo below gets its picture in the same way.
    addText(addBox(hud_, "Level", look::pill, {-250, look::kTopLeft.y}, {260, 80}), "Leveltxt", "", {}, {220, 60}, 38);
    const Ref<Object> shortcut = addRoundButton(hud_, "pirata", "key", look::slate, {-50, look::kTopLeft.y}, 88);
    shortcut->add<pirata>();
    onClick(shortcut, pirata::Clicou);

    const Ref<Object> stick = addImage(hud_, "Joystick", picture("kettlor/joystick"), {-520, -262}, {180, 180});
    stick->add<Joystick>()->knob = addBox(stick, "Knob", look::button(look::blue), {}, {80, 80});
    // "Jump" is the button name that Platformer2DUserControl asks for.
    addImage(hud_, "BT_Pulo", {}, {530, -268}, {160, 160})->add<VirtualButton>("Jump");
    if (number_ > 1) return;

    const Ref<Object> hand = addPointingHand(hud_, stick->position, stick->position + Vec2{90, 0}, 90);
    // The hand goes once the bear reaches column 7, two past the start.
    onReach(addZone("Underway", kStart + 2, Terrain::kColumns), [hand] { hand->hide(); });
    // The bear starts at column 5, inside this zone from 4 to 6, so the words come on his arrival.
    onReach(addZone("Welcome", kStart - 1, kStart + 1), sayOnce("Help the bear run and jump!"));
  }

  std::function<void()> sayOnce(const std::string& words) const {
    // Copies of the handler share one flag through the pointer, so the line is spoken at most once
    // until the stage is built anew.
    return [stage = stage_, line = speech(words), said = std::make_shared<bool>(false)] {
      if (!std::exchange(*said, true)) stage->play(line);
    };
  }

  Ref<Object> addSwirl(const std::string& name, const std::string& drawing, Vec2 at, int toStage) const {
    Ref<Object> swirl = addImage(land_, name, picture("kettlor/" + drawing), at, Vec2{2, 2.8f} * kTile);
    // Narrower than the drawing, 0.6 tiles against 2, so the bear has to walk into its middle.
    addTrigger(swirl, Vec2{0.6f, 2} * kTile);
    onReach(swirl, [stage = stage_, toStage] { stage->goToStage(toStage); });
    const Ref<Object> star = addIcon(swirl, "star", {}, 0.8f * kTile, look::gold);
    star->add<roda>();
    return swirl;
  }

  void addEntrance() const {
    addSwirl("Entrada", "portal-back", terrain_.onGround(kEntrance, 1.4f), number_ - 1);
    terrain_.addStanding("EntranceGate", picture("kettlor/gate"), terrain_.onGround(kEntrance), kGateSize);
  }

  void addPortal() const {
    // 1.4 is half the swirl's height of 2.8 tiles, so its lower edge rests on the ground.
    const Vec2 middle = terrain_.onGround(kPortal, 1.4f);
    // liberaPortal looks up this name to learn where the portal comes down.
    land_->addChild("posiPortalLiberado", middle);
    const Ref<Object> lock = addImage(land_, "Padlock", picture("noto/locked"), middle, Vec2{1.2f * kTile});
    addTrigger(lock);
    onReach(lock, sayOnce("Finish both lessons to open the gate."));
    // It waits above the screen, out of the bear's reach.
    stage_->portal = addSwirl("Portal", "portal", Terrain::at({kPortal, Terrain::kRows + 2}), number_ + 1);
    stage_->portal->hide();
    // Runs when liberaPortal shows the portal. The lock stops its spoken hint, shows itself open
    // and has shrunk away after 1.6 + 0.4 = 2 seconds, just as the portal sets off after its own
    // delay of 2.
    stage_->portal->add<Script>()->enabled +=
        [lock, opened = picture("noto/unlocked"), unlock = sound(clip("Efeitos/unlock"))] {
          lock->get<BoxCollider>()->setEnabled(false);
          lock->get<Image>()->picture = opened;
          scaleTo(lock, 0, 0.4f).ease(Ease::backIn).delay(1.6f).then(unlock);
        };
    terrain_.addStanding("Gate", picture("kettlor/gate"), terrain_.onGround(kPortal), kGateSize);
  }

  Ref<Object> addMarker(const std::string& name, StageLesson lesson, float column) const {
    const bool isChallenge = lesson.kind == LessonKind::CHALLENGE;
    const std::string drawing = isChallenge ? "kettlor/challenge" : "kettlor/dictation";
    Ref<Object> marker = terrain_.addStanding(name, picture(drawing), terrain_.onGround(column), {2, 3.25f});
    // showProgress pairs markers with lessons by index, so they must be added in the order of
    // lessonsOfStage.
    stage_->markers.push_back({marker->get<Image>(), picture(drawing + "-done")});
    const Ref<Text> number = addText(marker, "Number", std::to_string(lesson.number), {0, 0.92f * kTile}, {64, 44}, 34);
    number->object()->scale = Vec2{Terrain::kPixel};
    // launch turns the tap away while liberaAtv is false.
    onClick(marker, [stage = stage_, isChallenge, number = lesson.number] {
      isChallenge ? stage->chamaGameCha(number) : stage->chamaGameDic(number);
    });
    return marker;
  }

  void addMarkers() const {
    const List<StageLesson> lessons = lessonsOfStage(number_);
    // Braces evaluate from left to right, which puts A into stage_->markers before B. Both lessons
    // exist, since build leaves before this step on the last stage, whose list is empty. The
    // markers stand at columns 47.1 and 50.9.
    const List<Ref<Object>> markers{addMarker("MarkerA", lessons[0], kMarkers - 1.9f),
                                    addMarker("MarkerB", lessons[1], kMarkers + 1.9f)};
    const Ref<Object> zone = addZone("AreaAtividades", kMarkers - 5, Terrain::kColumns);
    const Ref<Object> hint = land_->addChild("Hint");
    hint->hide();
    // Points at the first open lesson, A before B; once both are done the hint stays empty.
    if (const auto next = std::ranges::find_if_not(lessons, &StageLesson::isDone); next != lessons.end()) {
      const Vec2 face = markers[lessons.indexOf(*next)]->position + Vec2{0.4f, 1.9f} * kTile;
      addPointingHand(hint, face, {}, kTile)->sortingOrder = 4;
    }
    // Makes one handler for coming and one for going. The inner assignment sets liberaAtv and the
    // hint together, so the hand shows just while the markers work.
    const auto setNear = [stage = stage_, hint](bool near) {
      return [=](const Ref<Object>& other) {
        if (other->tag() == kPlayerTag) hint->setShown(stage->liberaAtv = near);
      };
    };
    const Ref<TriggerEvents> events = zone->add<TriggerEvents>();
    events->entered += setNear(true);
    events->exited += setNear(false);
  }

  void addFinale() const {
    terrain_.addStanding("Castle", picture("noto/castle"), terrain_.onGround(kPortal - 1), {5, 5})->sortingOrder = -1;
    const Ref<Object> trophy =
        terrain_.addStanding("Trophy", picture("noto/trophy"), terrain_.onGround(kArrival - 1), {1.8f, 1.8f});
    const Ref<Object> party = addTreasure(hud_, "Finale");
    addCaption(addBox(party, "Title", look::pill, {-140, look::kTopLeft.y}, {660, 96}), "You finished the book!", {},
               {600, 76}, 48);
    bob(addImage(party, "Bear", picture("walkers/bear/cheer"), {-380, -60}, {240, 320}), 40, 0.4f);
    const Ref<Object> toShelf =
        addWideButton(party, "BtnLivros", "books", "Choose your book", look::green, {0, -280}, {520, 104});
    onClick(toShelf, [] { scenes().loadAlone(kShelfScene); });
    // The party was added to the same canvas later and would otherwise cover the back button.
    hud_->child("BT_Voltar")->bringToFront();
    onReach(addZone("Finish", kArrival - 1.5f, Terrain::kColumns), [trophy, party, bear = stage_->Player] {
      trophy->hide();
      bear->hide();
      party->show();
    });
  }

  // Fields are initialised in this order, so entry_ and land_ must stay above terrain_, which is
  // built from them.
  int number_;
  Entry entry_;
  Ref<Object> land_;
  Terrain terrain_;
  Ref<Object> camera_;
  Ref<Object> hud_;
  Ref<principalAdventure> stage_;
  Ref<AudioSource> sounds_;
};

}  // namespace

void addKettlorStages(Catalogue& catalogue) {
  for (const int number : numbers(kLastStage, 1)) {
    // The builder lives for this one statement; what must outlast it belongs to the scene or is
    // held in copied Refs.
    catalogue.addScene(kettlorStageScene(number), [number](Scene& scene) { StageBuilder{scene, number}.build(); });
  }
}

}  // namespace moxa
