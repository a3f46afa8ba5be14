#include "activities/framework/hand_over.h"
#include "activities/framework/rewards/shelf.h"
#include "activities/games.h"

namespace moxa {
namespace {

constexpr Vec2 kWaitingSpot{-400, -20};

/// A second way back, for a child who looks for the way on. Hidden at first.
Ref<Object> addGoOnButton(const Ref<Object>& canvas) {
  Ref<Object> button = addRoundButton(canvas, "BtnContinuar", "map", look::green, look::kBottomRight, 120);
  onClick(button, returnToMap);
  button->add<Script>()->enabled += [button] { popIn(button); };
  button->hide();
  return button;
}

void addPrizes(Scene& scene, const Ref<Object>& canvas, const Ref<RewardShelf>& shelf) {
  constexpr int kPerPlank = 4;
  constexpr Vec2 kPrize{124, 124};
  const Entry table = course().table("rewards")[std::string{findBook(shelf->book())->folder}];
  const List<Word> prizes = course().wordsOf(table);
  if (prizes.count() != RewardShelf::kRewards) table.fail("a shelf holds twelve prizes");

  const auto places = gridPlaces(prizes.count(), kPerPlank, {165, 166}, {150, 6});
  for (int first = 0; first < prizes.count(); first += kPerPlank) {
    const Vec2 at{150, places[first].y - 84};
    addImage(canvas, "Plank", picture("scenery/plank"), at, {720, 50})->get<Image>()->keepsShape = false;
  }
  for (const int i : numbers(prizes.count())) {
    addImage(canvas, "Place", prizes[i].picture().cut("shadow"), places[i], kPrize)->opacity = 0.12f;
  }
  const Ref<Object> holder = canvas->addChild("Prizes");
  for (const int i : numbers(prizes.count())) {
    const Ref<Object> prize =
        addImage(holder, fmt::format("recompensa{}", i + 1), prizes[i].picture(), places[i], kPrize);
    prize->hide();
    onClick(prize, [shelf] { shelf->ClicouImg(); })->setEnabled(false);
    shelf->ListaImagens.push_back(prize);
    scene.provide(shelf->linePath(i + 1, 0), speech(prizes[i].in("Great! You won {a}!")));
    scene.provide(shelf->linePath(i + 1, 1), speech(prizes[i].in("Look! {A} for you!")));
  }
}

template <class Shelf>
void buildRewardShelf(Scene& scene) {
  const Ref<Object> controller = scene.add("controleScore");
  const Ref<RewardShelf> shelf = controller->add<Shelf>();
  controller->add<IZNQTween>();
  addMusic(scene.root(), "reward");

  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "reward-room");
  addCaption(addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {620, 96}), "My prizes", {}, {560, 80}, 48);
  const Ref<Object> spot = shelf->PosicaoReferencia = canvas->addChild("PosicaoReferencia", kWaitingSpot);
  addImage(spot, "Rays", picture("props/rays"), {}, {440, 440});
  addImage(canvas, "Chest", picture("props/chest-open"), kWaitingSpot - Vec2{0, 190}, {260, 260});
  addPrizes(scene, canvas, shelf);
  const Ref<Object> hand = addPointingHand(canvas, kWaitingSpot + Vec2{40, -40});
  const Ref<Object> goOn = addGoOnButton(canvas);
  shelf->pnlEspera = addCover(canvas, "pnlEspera");
  shelf->pnlEspera->hide();
  addBackButton(canvas, returnToMap);

  controller->add<Script>()->started += [=, invitation = speech("Tap your prize!")] {
    const Ref<Object> prize = shelf->newReward();
    hand->setShown(static_cast<bool>(prize));
    if (!prize) return;
    scaleTo(prize, 1.7f, 0.5f).ease(Ease::backOut);
    throwConfetti(canvas);
    spot->getOrAdd<AudioSource>()->playOneShot(invitation);
  };
  shelf->tapped += [=] {
    spot->hide();
    hand->hide();
    scaleTo(shelf->newReward(), 1, 1);
  };
  shelf->stored += [=] {
    burstStars(canvas, shelf->newReward()->position, 130);
    goOn->show();
  };
}

void buildDictationScore(Scene& scene) {
  addMusic(scene.root(), "reward");
  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "party");
  addCaption(addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {620, 96}), "Well done!", {}, {560, 80}, 48);
  addImage(canvas, "Explorer", picture("walkers/explorer/cheer"), {0, -100}, {240, 320});
  addGoOnButton(canvas)->show();
  addBackButton(canvas, returnToMap);
  throwConfetti(canvas);
}

}  // namespace

void addRewardScenes(Catalogue& catalogue) {
  catalogue.addScene(scoreSceneOf(kRombel1), buildRewardShelf<Score>);
  catalogue.addScene(scoreSceneOf(kRombel2), buildRewardShelf<Score2>);
  catalogue.addScene(scoreSceneOf(kRombel3), buildRewardShelf<Score3>);
  catalogue.addScene(kRombel1DictationScore, buildDictationScore);
}

}  // namespace moxa
