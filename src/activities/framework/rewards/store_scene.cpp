/*
 * Lays out the store: a room with shadows of the things, a counter with offers, two purses, two
 * notices and a short greeting. One index ties it together: a thing's row in the table is also its
 * offer, its object in the room and its line of thanks. Taps go to the store component, which
 * settles the purchase and raises `tried`, and the handler here answers with voice and effects.
 * Offers read the purse texts and the room in each frame, so they need no message when either
 * changes.
 */
#include "activities/framework/rewards/score_scenes.h"
#include "activities/framework/rewards/store.h"
#include "core/shared_state.h"

// The room on the left, what is on offer on the right. The things and their prices are in content/tables/store.yaml.

namespace moxa {
namespace {

using Store = script_comprasScoreQZ;

constexpr Vec2 kCounter{432, 10};
constexpr Vec2 kCounterSize{390, 424};
constexpr Vec2 kCoinPurse{340, 288};
constexpr Vec2 kBanknotePurse{530, 288};
constexpr float kOutOfReach = 0.45f;

Picture money(bool banknote) { return picture(banknote ? "noto/dollar-banknote" : "noto/coin"); }

Ref<Text> addPurse(const Ref<Object>& canvas, bool banknotes) {
  const Ref<Object> purse = addBox(canvas, "Purse", look::pill, banknotes ? kBanknotePurse : kCoinPurse, {176, 84});
  addImage(purse, "Money", money(banknotes), {-42, 0}, Vec2{60});
  return addText(purse, banknotes ? "txtNotas" : "txtMoedas", "0", {34, 0}, {76, 64}, 48);
}

// `index` serves as button number, imgID and position in the store's lists, so offers must be
// added in table order, after the two sets exist.
void addOffer(const Ref<Store>& store, const Entry& thing, int index) {
  const auto places = gridPlaces(Store::kObjects / 2, 3, {122, 134});
  // Even rows go to set 0 and odd rows to set 1. Thing 7 lands in set 1 at place 3, the start of
  // the second row of three.
  const Ref<Object> button = addBox(store->conjuntoObjs[index % 2], fmt::format("btComprar{}", index),
                                    {kWhite, 20, 3, look::sand}, places[index / 2], {114, 126});
  addImage(button, "Picture", course().wordOf(thing["word"]).picture(), {0, 18}, Vec2{76});
  const auto offer = button->add<script_Objetos_QZ>();
  offer->imgID = index;
  // The field that is present decides the currency, and the price is then read from that same
  // field.
  offer->dinheiro = thing.has("banknotes");
  offer->preco = thing[offer->dinheiro ? "banknotes" : "coins"].number();
  // The price is laid out piece by piece, for a child who cannot read numbers yet.
  for (const Vec2 at : gridPlaces(offer->preco, offer->preco, Vec2{35}, {0, -41})) {
    addImage(button, "Price", money(offer->dinheiro), at, Vec2{33});
  }
  const Ref<Object> owned = addRightMark(button, 40);
  owned->hide();
  onClick(button, [store, index] { store->clicouComprarObj(index); });
  button->add<Script>()->everyFrame += [=] {
    const bool isOwned = store->objsCena[index]->isShown();
    owned->setShown(isOwned);
    // What the purse cannot pay for yet stands back, so that a child sees what there is to buy.
    const Ref<Text> purse = offer->dinheiro ? store->txtNotas : store->txtMoedas;
    // The whole "owned or affordable" test picks the opacity. With "2" in the purse and a price of
    // 3 the offer fades to 0.45, yet it can still be tapped and then gets the spoken refusal.
    button->opacity = isOwned || parseInt(purse->text).value_or(0) >= offer->preco ? 1 : kOutOfReach;
  };
  store->btsComprar.push_back(button);
}

void furnish(const Ref<Object>& canvas, const Ref<Store>& store) {
  const Entry& table = course().table("store");
  const List<Entry> things = table.items();
  // The store walks its lists up to kObjects, so another count would leave an index without a
  // button or picture.
  if (things.count() != Store::kObjects) table.fail("the store sells eighteen things");
  const Ref<Object> shadows = canvas->addChild("Places");
  shadows->opacity = 0.1f;
  const Ref<Object> room = canvas->addChild("Room");
  const Ref<Object> counter = addBox(canvas, "Counter", look::panel, kCounter, kCounterSize);
  store->conjuntoObjs = {counter->addChild("conjunto0"), counter->addChild("conjunto1")};

  List<Clip> thanks;
  for (const int i : numbers(things.count())) {
    const Word& word = course().wordOf(things[i]["word"]);
    const Vec2 at = things[i]["at"].point();
    const Vec2 size{things[i]["size"].real()};
    // The shadow shares place and size with the object, which covers it once bought.
    addImage(shadows, "Place", word.picture().cut("shadow"), at, size);
    store->objsCena.push_back(addImage(room, fmt::format("obj{}", i), word.picture(), at, size));
    store->objsCena.back()->hide();
    addOffer(store, things[i], i);
    thanks.push_back(speech(word.in("{A} for your room!")));
  }
  store->tried += [=, refusal = speech("Play more lessons to buy this.")](int index, bool bought) {
    // Stops the line of an earlier tap before the new one, so that quick taps do not talk over
    // each other.
    store->object()->getOrAdd<AudioSource>()->stop();
    store->play(bought ? thanks[index] : refusal);
    if (!bought) return;
    store->play(clip("Efeitos/coin"));
    // The store refreshes the room before it raises `tried`, so the object is already shown when
    // it pops in.
    popIn(store->objsCena[index]);
    burstStars(canvas, store->objsCena[index]->position, 150);
  };
}

/// Covers the counter. Hidden at first.
Ref<Object> addNotice(const Ref<Object>& canvas, const std::string& name, const std::string& icon,
                      const std::string& english) {
  Ref<Object> notice = addBox(canvas, name, look::panel, kCounter, kCounterSize);
  // While a notice is up, the offers beneath it cannot be tapped.
  notice->blocksTaps = true;
  addImage(notice, "Picture", picture(icon), {0, 70}, Vec2{190});
  addCaption(notice, english, {0, -110}, {330, 140}, 34);
  notice->hide();
  return notice;
}

/// The explorer cheers while the lesson's banknote flies into its purse, and then leaves the room to the child.
/// A lost lesson earns nothing: the room is open all the same, and the voice tells how a banknote is earned.
void addWellDone(const Ref<Object>& canvas, const Ref<Store>& store) {
  constexpr Vec2 kStage{-190, -20};
  constexpr float kTitleWidth = 440;
  const Ref<Object> praised = addScoreTitle(canvas, "Well done!", kTitleWidth);
  const Ref<Object> comforted = addScoreTitle(canvas, "Try again!", kTitleWidth);
  const Ref<Object> cheer = canvas->addChild("WellDone", kStage);
  addImage(cheer, "Rays", picture("props/rays"), {}, Vec2{560});
  addImage(cheer, "Explorer", picture("walkers/explorer/cheer"), {0, 30}, {300, 400});
  // Hangs on the canvas and not on `cheer`, so the fade does not touch it, and it has to be
  // destroyed separately. The flight is for show and changes no purse.
  const Ref<Object> pay = addImage(canvas, "Pay", money(true), kStage + Vec2{170, 110}, Vec2{150});
  cheer->add<Script>()->started += [=, praise = speech("Well done! Buy something for your room."),
                                    comfort = speech("Play the lesson again to earn a banknote.")] {
    const bool lost = shared<LastVisit>().lost;
    praised->setShown(!lost);
    comforted->setShown(lost);
    if (lost) {
      store->play(comfort);
      pay->destroy();
      return cheer->destroy();
    }
    store->play(praise);
    throwConfetti(canvas);
    popIn(cheer);
    // The banknote lands after 1 + 0.8 seconds, shortly before this fade begins at 2.
    fadeTo(cheer, 0, 0.4f).delay(2).then([cheer] { cheer->destroy(); });
    scaleTo(pay, 0.4f, 0.8f).delay(1);
    // Aims at the money picture inside the purse, 42 left of its middle: 530 - 42 = 488. Scaled by
    // 0.4, the 150 banknote arrives at 60, the size of that picture.
    moveTo(pay, kBanknotePurse - Vec2{42, 0}, 0.8f).ease(Ease::backIn).delay(1).then([=] {
      burstStars(canvas, pay->position, 80);
      pay->destroy();
    });
  };
}

}  // namespace

// The store's start reads its book, purses, sets and closed sign, so they are filled in here. The
// notices come after the counter they cover.
void buildStore(Scene& scene) {
  const auto store = scene.add("controleScore")->add<Store>();
  store->siglaLivro = siglaOf(*findBook(kRombel1));
  addMusic(scene.root(), "reward");

  const Ref<Object> canvas = scene.addCanvas();
  addBackdrop(canvas, "reward-room");
  furnish(canvas, store);
  store->txtMoedas = addPurse(canvas, false);
  store->txtNotas = addPurse(canvas, true);
  store->fundoSemDinheiro = addNotice(canvas, "fundoSemDinheiro", "noto/purse", "Play more lessons to buy this.");
  store->closedSign = addNotice(canvas, "ClosedSign", "noto/satellite-antenna", "The store opens when you are online.");
  addWellDone(canvas, store);
  addGoOnButton(canvas);
  addBackButton(canvas, returnToMap);
}

}  // namespace moxa
