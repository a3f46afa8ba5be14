/*
 * Plays three reward scenes: taking a prize, buying from a store and working a prize machine. The
 * store and the machine also compare the word on what was picked with the word on what then
 * appears, and throw Failure if they differ.
 */
#include "activities/framework/rewards/store.h"
#include "playtest/child.h"

namespace moxa {
namespace {

void shelvePrize(Child& child) {
  const auto prizes = [] { return Child::reachable("recompensa"); };
  child.awaitTurn(prizes);
  const Ref<Object> prize = prizes()[0];
  child.app.tap(prize);
  child.byEar({prize});
  child.tapWhenReady("BtnContinuar");
}

void buySomething(Child& child) {
  child.awaitTurn();
  for (const auto& button : Child::reachable("btComprar")) {
    const auto offer = button->get<script_Objetos_QZ>();
    // Each offer is priced in notes or in coins, so its price is held against that purse alone.
    // With 3 coins, an offer of 5 is passed over and one of 3 is bought. If nothing can be
    // afforded, the loop ends without a purchase and the store is still left by BtnContinuar.
    if (parseInt(Session::textOf(offer->dinheiro ? "txtNotas" : "txtMoedas")) < offer->preco) continue;
    child.app.tap(button);
    if (Child::wordOn(Session::object(fmt::format("obj{}", offer->imgID))) != Child::wordOn(child.byEar({button}))) {
      throw Failure{"the room shows something other than what was bought"};
    }
    break;
  }
  child.tapWhenReady("BtnContinuar");
}

void workPrizeMachine(Child& child) {
  child.awaitTurn();
  if (find("BtnContinuar")) return child.app.tap("BtnContinuar");
  const auto cards = Child::reachable("card");
  // Stays null when there are no cards, and the check at the end then accepts whichever sticker
  // comes.
  const Word* chosen = cards.empty() ? nullptr : Child::wordOn(cards.back());
  if (chosen) child.app.tap(cards.back());
  child.tapWhenReady("BtnGarra");
  // The voice must have started too, because the sticker is then looked up by ear.
  child.app.waitUntil("the sticker", [] { return find("objNaGarra") && mixer().isSpeaking(); });
  const Word* won = Child::wordOn(child.byEar({find("objNaGarra")}));
  if (chosen && won != chosen) throw Failure{"the claw holds another sticker than the one chosen"};
}

const Player kShelves{{"GameScore", "GameScore2", "GameScore3"}, shelvePrize};
const Player kStore{{"DICTATION_47_SCORE"}, buySomething};
const Player kPrizeMachine{{"DICTATION_49_SCORE"}, workPrizeMachine};

}  // namespace
}  // namespace moxa
