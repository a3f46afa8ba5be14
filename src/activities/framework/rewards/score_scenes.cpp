/*
 * Builds the prize shelf scenes of three books and registers them beside the two other reward
 * scenes. The builder puts a shelf component on a controller and fills its public fields: the
 * waiting spot, the cover and the list of prizes. From then on the shelf drives the scene. Its
 * start picks the prize just won, a tap raises `tapped`, and `stored` follows once the prize is
 * recorded; the handlers here only dress these moments with sound, scaling and stars.
 */
#include "activities/framework/rewards/score_scenes.h"

#include "activities/framework/hand_over.h"
#include "activities/framework/rewards/prize_machine.h"
#include "activities/games.h"

namespace moxa {
namespace {

// The rays, the chest and the hand are placed from this point, and the new prize is moved here, so
// they shift together.
constexpr Vec2 kWaitingSpot{-400, -20};
constexpr int kPerPlank = 4;
// The top row clears the title by a finger's breadth.
constexpr Vec2 kPrizeStep{165, 160};
constexpr Vec2 kShelfMiddle{150, -4};

template <class Shelf>
void buildRewardShelf(Scene& scene) {
  const Ref<Object> controller = scene.add("controleScore");
  const Ref<RewardShelf> shelf = controller->add<Shelf>();
  // The shelf looks for this tween on its own object when a prize is put away, so it has to sit on
  // the same controller.
  controller->add<IZNQTween>();
  addMusic(scene.root(), "reward");

  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "reward-room");
  addScoreTitle(canvas, "My prizes");
  const Ref<Object> spot = shelf->PosicaoReferencia = canvas->addChild("PosicaoReferencia", kWaitingSpot);
  addImage(spot, "Rays", picture("props/rays"), {}, {440, 440});
  const Ref<Object> chest =
      addImage(canvas, "Chest", picture("props/chest-open"), kWaitingSpot - Vec2{0, 190}, {260, 260});
  const auto places = gridPlaces(RewardShelf::kRewards, kPerPlank, kPrizeStep, kShelfMiddle);
  // Twelve places in rows of four give i = 0, 4 and 8, hence three planks. A plank 50 high,
  // centred 84 under its row, begins 59 below the prizes' middles, just inside the 62 that is half
  // a prize's box.
  for (int i = 0; i < places.count(); i += kPerPlank) addPlank(canvas, {150, places[i].y - 84}, {720, 50});
  addPrizes(canvas, shelf, places, 124);
  const Ref<Object> hand = addPointingHand(canvas, kWaitingSpot + Vec2{40, -40});
  const Ref<Object> goOn = addGoOnButton(canvas);
  goOn->hide();
  shelf->pnlEspera = addCover(canvas, "pnlEspera");
  shelf->pnlEspera->hide();
  addBackButton(canvas, returnToMap);

  // Reads the prize that the shelf's own start has chosen, so it has to run after it; the script
  // joins the controller after the shelf.
  controller->add<Script>()->started +=
      [=, invitation = speech("Tap your prize!"), comfort = speech("Play the lesson again to win a prize."),
       shut = picture("props/chest-closed")] {
        const Ref<Object> prize = shelf->newReward();
        hand->setShown(static_cast<bool>(prize));
        // After a lost lesson the shelf starts with prize 0, so there is no new prize: the hand
        // stays hidden and the way on is offered at once.
        if (shared<LastVisit>().lost) {
          chest->get<Image>()->picture = shut;
          spot->hide();
          goOn->show();
          shelf->play(comfort);
        }
        if (!prize) return;
        scaleTo(prize, 1.7f, 0.5f).ease(Ease::backOut);
        throwConfetti(canvas);
        spot->getOrAdd<AudioSource>()->playOneShot(invitation);
      };
  shelf->tapped += [=] {
    spot->hide();
    hand->hide();
    // Undoes the 1.7 scale from the start while the prize travels to its place.
    scaleTo(shelf->newReward(), 1, 1);
  };
  shelf->stored += [=] {
    burstStars(canvas, shelf->newReward()->position, 130);
    goOn->show();
  };
}

}  // namespace

Ref<Object> addGoOnButton(const Ref<Object>& canvas) {
  Ref<Object> button = addRoundButton(canvas, "BtnContinuar", "map", look::green, look::kBottomRight, 120);
  onClick(button, returnToMap);
  button->add<Script>()->enabled += [button] { popIn(button); };
  return button;
}

Ref<Object> addScoreTitle(const Ref<Object>& canvas, const std::string& english, float width) {
  Ref<Object> pill = addBox(canvas, "Title", look::pill, {0, look::kTopLeft.y}, {width, 96});
  addCaption(pill, english, {}, {width - 60, 80}, 48);
  return pill;
}

void addPlank(const Ref<Object>& parent, Vec2 at, Vec2 size) {
  addImage(parent, "Plank", picture("scenery/plank"), at, size)->get<Image>()->keepsShape = false;
}

// The order of the book's table fixes the prize numbers: entry i becomes prize i + 1 and stands at
// index i of the shelf's list. `places` needs a position for each of them.
void addPrizes(const Ref<Object>& parent, const Ref<RewardShelf>& shelf, const List<Vec2>& places, float size) {
  const Entry table = course().table("rewards")[std::string{findBook(shelf->book())->folder}];
  const List<Word> prizes = course().wordsOf(table);
  // The shelf indexes its list with numbers up to kRewards, so a shorter table would be read past
  // its end.
  if (prizes.count() != RewardShelf::kRewards) table.fail("a shelf holds twelve prizes");

  for (const int i : numbers(prizes.count())) {
    addImage(parent, "Place", prizes[i].picture().cut("shadow"), places[i], Vec2{size})->opacity = 0.12f;
  }
  const Ref<Object> holder = parent->addChild("Prizes");
  for (const int i : numbers(prizes.count())) {
    const Ref<Object> prize =
        addImage(holder, fmt::format("recompensa{}", i + 1), prizes[i].picture(), places[i], Vec2{size});
    prize->hide();
    // Buttons start disabled, and the shelf enables just the one of the new prize. Prizes from
    // earlier lessons cannot be tapped.
    onClick(prize, [shelf] { shelf->ClicouImg(); })->setEnabled(false);
    shelf->ListaImagens.push_back(prize);
    // These paths must match what the shelf asks for when it speaks. For the first book, i = 2
    // provides "Audio/Score/fun_qz1_recompensa_3_0" and the same with "_1".
    parent->scene().provide(shelf->linePath(i + 1, 0), speech(prizes[i].in("Great! You won {a}!")));
    parent->scene().provide(shelf->linePath(i + 1, 1), speech(prizes[i].in("Look! {A} for you!")));
  }
}

void addRewardScenes(Catalogue& catalogue) {
  catalogue.addScene(scoreSceneOf(kRombel1), buildRewardShelf<Score>);
  catalogue.addScene(scoreSceneOf(kRombel2), buildRewardShelf<Score2>);
  catalogue.addScene(scoreSceneOf(kRombel3), buildRewardShelf<Score3>);
  catalogue.addScene(kRombel1DictationScore, buildStore);
  catalogue.addScene(kRombel3DictationScore, buildPrizeMachine);
}

}  // namespace moxa
