/*
 * Builds the prize scene: two sets of shelves, the claw machine and the screen for choosing a
 * bonus sticker. The machine and the choice are built hidden, and scoreQZ3 shows one of them as it
 * starts. The machine's run is a single timed animation: poseAt gives the claw's place at each
 * moment, while cues pause it for the button, take hold of the sticker, present it and lead on.
 * The shelves also provide the sticker pictures under the paths by which chamaAnimacao asks for
 * them.
 */
#include "activities/framework/rewards/prize_machine.h"
#include "activities/framework/rewards/score_scenes.h"

// The machine on the left; on the right the prizes, each on a rosette once its dictation was played, and below them
// the bonus stickers of content/tables/stickers.yaml.

namespace moxa {
namespace {

constexpr Vec2 kMachineAt{-350, -50};
constexpr float kShelvesX = 240;
constexpr BoxStyle kRosette{look::gold, look::kRound, 5, kWhite, 4, look::shadow};
constexpr BoxStyle kSticker{Color::hex(0xdff1ff), look::kRound, 5, kWhite, 4, look::shadow};

/// Where the claw is at a moment of its run, and how far it has closed.
struct Pose {
  float time;
  Vec2 claw;
  float grip;
};
// The times must rise from row to row, since poseAt divides by the difference of two neighbours.
// Rows 4, 6 and 7 also set the cue times below, so a row added before them shifts those cues.
constexpr Pose kRun[] = {{0, {-70, 130}, 0},   {0.2f, {-70, 130}, 0}, {1.2f, {70, 130}, 0}, {2.2f, {70, -30}, 0},
                         {2.6f, {70, -30}, 1}, {3.6f, {70, 130}, 1},  {4.2f, {0, 130}, 1},  {5.4f, {0, 130}, 1}};
// Falls within the first 0.2 seconds, in which the claw stands still, so the pause shows no
// movement cut short.
constexpr float kWaitsAt = 0.05f;
constexpr float kGrabsAt = kRun[4].time;
constexpr float kShowsAt = kRun[6].time;
constexpr float kEndsAt = kRun[7].time;

Pose poseAt(float time) {
  // The search starts at the second row, so there is a row before the one found, and it falls back
  // on the last row for later times. At 1.7 it finds the row of 2.2: halfway from {70, 130} to
  // {70, -30}, the claw is at {70, 50}.
  const Pose* to = std::find_if(kRun + 1, std::end(kRun) - 1, [time](const Pose& pose) { return pose.time >= time; });
  const Pose* from = to - 1;
  const float t = eased(Ease::sineInOut, (time - from->time) / (to->time - from->time));
  return {time, glm::mix(from->claw, to->claw, t), std::lerp(from->grip, to->grip, t)};
}

/// Returns the claw and what poses it.
std::pair<Ref<Object>, std::function<void(float)>> addClaw(const Ref<Object>& machine) {
  constexpr float kRailY = 178;
  constexpr float kOpenDegrees = 28;
  const Ref<Line> cable = machine->addChild("Cable")->add<Line>();
  cable->color = look::slate;
  const Ref<Object> claw = machine->addChild("Claw", kRun[0].claw);
  List<Ref<Object>> fingers;
  for (const float side : {-1, 1}) {
    fingers.push_back(addImage(claw, "Finger", picture("props/claw-finger"), {}, {70, 100}));
    fingers.back()->pivot = {0.1f, 0.92f};
    // The scale mirrors the finger, and its sign later serves as the direction in which the finger
    // opens.
    fingers.back()->scale.x = side;
  }
  addBox(claw, "Hub", look::button(look::orange), {}, Vec2{44});
  return {claw, [=](float progress) {
            // The animation counts from 0 to 1, while kRun counts in seconds.
            const Pose pose = poseAt(progress * kEndsAt);
            claw->position = pose.claw;
            cable->points = {{pose.claw.x, kRailY}, pose.claw};
            // An open claw has its fingers at 28 degrees to either side, a half-closed one at 14,
            // and a closed one at 0.
            for (const auto& finger : fingers) finger->rotation = finger->scale.x * kOpenDegrees * (1 - pose.grip);
          }};
}

Ref<Object> addMachine(const Ref<Object>& canvas, const Ref<scoreQZ3>& shelf, const List<Clip>& bonusLines) {
  Ref<Object> machine = addImage(canvas, "maquina", picture("props/prize-machine"), kMachineAt, {400, 600});
  machine->hide();
  const auto rules = machine->add<chamaAnimacao>();
  const auto voice = machine->add<AudioSource>();
  voice->clip = speech("Press the green button!");
  const auto clawAndPose = addClaw(machine);
  const Ref<Object> sticker = addBox(clawAndPose.first, "Sticker", kSticker, {0, -62}, Vec2{84});
  sticker->hide();
  rules->objNaGarra = addImage(sticker, "objNaGarra", picture("noto/wrapped-gift"), {}, Vec2{320})->get<Image>();
  addImage(machine, "Capsules", picture("props/prize-capsules"), {0, -75}, {320, 110});

  const Ref<Object> button = addRoundButton(machine, "BtnGarra", "play", look::green, {0, -200}, 110);
  const Ref<Object> hand = addPointingHand(button, {24, -20});
  onClick(button, [=] {
    // One press is enough for the run; a second would play the sounds again.
    button->get<Button>()->interactable = false;
    hand->hide();
    voice->stop();
    voice->playOneShot(clip("Efeitos/motor"));
    rules->contAnimacao();
  });

  const auto wait = [=] {
    // The hand also tells whether the button was pressed. If that happened before this cue, a
    // pause now would leave the run stopped, with the button already disabled.
    if (hand->isShown()) rules->paraAnimacao();
  };
  const auto grab = [=] {
    const Ref<Object> held = rules->objNaGarra->object();
    // The picture's own size is known only after chamaAnimacao has chosen it, so the scale is
    // worked out here. The width becomes 0.72 of the sticker's 84 units, about 60, whatever the
    // picture measures.
    held->scale = Vec2{0.72f * sticker->size.x / held->size.x};
    sticker->show();
    voice->playOneShot(clip("Efeitos/snap"));
  };
  const auto show = [=] {
    // The sticker now belongs to the machine, so the claw no longer carries it and the target {0,
    // 30} is measured from the machine.
    sticker->setParent(machine);
    moveTo(sticker, {0, 30}, 0.5f);
    scaleTo(sticker, 3, 0.5f).ease(Ease::backOut);
    burstStars(machine, {0, 30}, 230, 12);
    throwConfetti(canvas);
    if (keys::EhBonus.get() == "N") shelf->ClicouImg();
    // Stickers are numbered from 1 and the lines from 0.
    if (isAfterBonusPart()) voice->playOneShot(bonusLines[keys::chosenBonus.get() - 1]);
  };
  const auto leadOn = [=] { rules->chamaBonus(); };
  const List<AnimationClip::Cue> cues{{kWaitsAt, wait}, {kGrabsAt, grab}, {kShowsAt, show}, {kEndsAt, leadOn}};
  machine->add<Animator>()->addState("run", {kEndsAt, false, clawAndPose.second, cues});
  return machine;
}

/// Two planks, the upper one with its things at the height `top`.
List<Vec2> addPlanks(const Ref<Object>& canvas, int count, float top) {
  constexpr Vec2 kStep{100, 122};
  for (const float y : {top, top - kStep.y}) addPlank(canvas, {kShelvesX, y - 58}, {730, 34});
  // Thirteen things take seven columns, so the second row has six. With `top` at 180 the grid's
  // centre is at 119 and its rows at 180 and 58, each 58 above the middle of its plank.
  return gridPlaces(count, (count + 1) / 2, kStep, {kShelvesX, top - kStep.y / 2});
}

void addShelves(const Ref<Object>& canvas, const Ref<scoreQZ3>& shelf, const List<Word>& stickers) {
  const auto prizePlaces = addPlanks(canvas, scoreQZ3::kStickers, 180);
  for (const Vec2 at : prizePlaces) {
    // The rosettes come before the prizes, which are then drawn over them at the same places. They
    // stay hidden until scoreQZ3 finds the dictation played.
    shelf->objsPrateleira.push_back(addBox(canvas, "Rosette", kRosette, at, Vec2{94}));
    shelf->objsPrateleira.back()->hide();
  }
  addPrizes(canvas, shelf, prizePlaces, 70);
  for (const int i : numbers(RewardShelf::kRewards)) {
    // Needs the prizes from addPrizes, whose pictures double as the stickers of the main part.
    canvas->scene().provide(chamaAnimacao::stickerPath(i + 1, false), shelf->ListaImagens[i]->get<Image>()->picture);
  }

  const auto stickerPlaces = addPlanks(canvas, stickers.count(), -64);
  for (const int i : numbers(stickers.count())) {
    // A faint shadow marks the place of a sticker not yet won. The sticker is added after it and
    // covers it once shown.
    addImage(canvas, "Place", stickers[i].picture().cut("shadow"), stickerPlaces[i], Vec2{66})->opacity = 0.12f;
    const Ref<Object> sticker = addBox(canvas, fmt::format("bonus{}", i + 1), kSticker, stickerPlaces[i], Vec2{94});
    addImage(sticker, "Picture", stickers[i].picture(), {}, Vec2{66});
    sticker->hide();
    shelf->objsPrateleiraGBonus.push_back(sticker);
    canvas->scene().provide(chamaAnimacao::stickerPath(i + 1, true), stickers[i].picture());
  }
}

Ref<Object> addBonusChoice(const Ref<Object>& canvas, const Ref<scoreQZ3>& shelf, const List<Word>& stickers) {
  Ref<Object> screen = addCover(canvas, "telaSelObjBonus", look::dusk);
  screen->hide();
  const Ref<Object> panel = addBox(screen, "Panel", look::panel, {0, -10}, {880, 620});
  addCaption(panel, "Choose a sticker!", {0, 248}, {780, 80}, 54);
  const auto places = gridPlaces(stickers.count(), 5, Vec2{162}, {0, -40});
  List<Ref<Button>> cards;
  for (const int i : numbers(stickers.count())) {
    // scoreQZ3 finds the cards by these names, numbered from 1, to disable those already taken.
    const Ref<Object> card = addBox(panel, fmt::format("card{}", i + 1), kSticker, places[i], Vec2{148});
    addImage(card, "Picture", stickers[i].picture(), {}, Vec2{104});
    cards.push_back(onClick(card, [shelf, i] { shelf->escolheObjBonus(i + 1); }));
  }
  const Ref<Object> goOn = addGoOnButton(screen);
  const Ref<Script> script = screen->add<Script>();
  // Relies on scoreQZ3 having disabled the taken cards by now, since it reads the state of the
  // buttons and not the keys.
  script->started += [=, ask = speech("Choose a sticker!"), praise = speech("You have all the stickers!")] {
    for (const auto& card : cards) {
      if (card->interactable) continue;
      card->object()->child("Picture")->opacity = 0.35f;
      addRightMark(card->object(), 48);
    }
    // The way on appears when no card is left to choose; with even one left, the child has to
    // pick.
    goOn->setShown(std::ranges::none_of(cards, [](const auto& card) { return card->interactable; }));
    script->play(goOn->isShown() ? praise : ask);
  };
  return screen;
}

}  // namespace

void buildPrizeMachine(Scene& scene) {
  const auto shelf = scene.add("controleScore")->add<scoreQZ3>();
  addMusic(scene.root(), "reward");
  const Entry& table = course().table("stickers");
  const List<Word> stickers = course().wordsOf(table);
  // scoreQZ3 goes through kStickers numbers and uses each as an index into the bonus stickers, so
  // a shorter table would take it past the end of the list.
  if (stickers.count() != scoreQZ3::kStickers) table.fail("there are thirteen bonus stickers");
  List<Clip> bonusLines;
  for (const Word& sticker : stickers) bonusLines.push_back(speech(sticker.in("{A} for your shelf!")));

  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "reward-room");
  addScoreTitle(canvas, "My prizes", 440);
  addShelves(canvas, shelf, stickers);
  shelf->maquina = addMachine(canvas, shelf, bonusLines);
  shelf->telaSelObjBonus = addBonusChoice(canvas, shelf, stickers);
  shelf->pnlEspera = addCover(canvas, "pnlEspera");
  shelf->pnlEspera->hide();
  addBackButton(canvas, returnToMap);
  shelf->tapped += [=] {
    // The key counts lessons from 1, so lesson 5 brings out the prize at index 4.
    const Ref<Object> prize = shelf->ListaImagens[keys::rewardLesson(kRombel3).get() - 1];
    prize->show();
    popIn(prize);
    burstStars(canvas, prize->position, 90);
  };
}

}  // namespace moxa
