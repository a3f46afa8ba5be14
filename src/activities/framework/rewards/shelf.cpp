/*
 * Shows the prizes a book has already earned and leads the new one from the waiting spot to its
 * place. Start passes the lesson's prize number to IniciarCena, where 0 stands for none. A tap
 * then runs guardarObjeto, which raises `tapped`, waits for the spoken line, records the prize and
 * raises `stored`.
 */
#include "activities/framework/rewards/shelf.h"

#include "activities/framework/recorder.h"

namespace moxa {
namespace {

bool isReward(int number) { return number >= 1 && number <= RewardShelf::kRewards; }

}  // namespace

// A lost lesson earns no prize.
void RewardShelf::onStart() { IniciarCena(shared<LastVisit>().lost ? 0 : keys::rewardLesson(book_).get()); }

void RewardShelf::IniciarCena(int cenaAtual) {
  // Called a second time, it must not take the waiting spot for the prize's place on the shelf.
  if (objASerClicado) objASerClicado->position = posicaoNormal;
  CenaAtual = cenaAtual;
  ConfereImagens();
}

// The value stored under a prize's key is its own number as text. A missing or unreadable one
// becomes 0 and is skipped.
void RewardShelf::ConfereImagens() {
  for (const int number : numbers(kRewards, 1)) {
    const int earned = parseInt(keys::reward(book_, number).get()).value_or(0);
    if (isReward(earned)) ListaImagens[earned - 1]->show();
  }
  if (isReward(CenaAtual)) presentNewReward();
}

void RewardShelf::presentNewReward() {
  objASerClicado = ListaImagens[CenaAtual - 1];
  objASerClicado->show();
  objASerClicado->bringToFront();
  // The shelf place must be noted before the next line moves the prize away from it.
  posicaoNormal = objASerClicado->position;
  objASerClicado->setWorldPosition(PosicaoReferencia->worldPosition());
  objASerClicado->get<Button>()->setEnabled(true);
}

Sequence RewardShelf::guardarObjeto() {
  pnlEspera->show();
  if (objASerClicado) {
    objASerClicado->get<Button>()->setEnabled(false);
    object()->get<IZNQTween>()->IniciarTweenPosition(objASerClicado, 1, 0, posicaoNormal);
  }
  tapped();
  const Clip line = clip(linePath(CenaAtual, rng().draw(0, 100) < 50 ? 0 : 1));
  logDebug("{} {}", CenaAtual, line.path);
  co_await seconds(play(line));

  // Recorded only after the voice has finished, and before `stored` tells the scene.
  keys::reward(book_, CenaAtual).set(std::to_string(CenaAtual));
  pnlEspera->hide();
  stored();
}

}  // namespace moxa
