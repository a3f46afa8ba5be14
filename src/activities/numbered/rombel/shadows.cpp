/*
 * Runs three games in which items are dragged onto shadows. In the dictations, the random order in
 * Numeros picks the clip of each round, and a drop is judged against that same entry. The free
 * game has no such order and only counts its matches. An item and a shadow belong together when
 * the shadow's name is the item's id as text, so moving them about does not change the answers.
 */
#include "activities/numbered/rombel/shadows.h"

#include "core/shuffle.h"

namespace moxa {
namespace {

int idOf(const Ref<Object>& item) { return item->get<LastTouchedDrag>()->itemID; }

bool isItsShadow(const Ref<Object>& item, const Ref<Object>& shadow) {
  return shadow->name() == std::to_string(idOf(item));
}

}  // namespace

void ShadowDictation::onStart() {
  Numeros = uteis::RandomizaArrayInt(kWords);
  IniciaRodada();
}

void ShadowDictation::IniciaRodada() {
  if (!hasEnded()) run(hearBlocked(Audios[Numeros[rodadas]]));
}

// The right item on another shadow still counts as wrong. A miss leaves rodadas alone, so the same
// word is said again after the pause.
void ShadowDictation::Checa(const Ref<Object>& btn, const Ref<Object>& sombra) {
  if (hasEnded()) return;
  logDebug("{} id ||  index {}", idOf(btn), Numeros[rodadas]);
  const bool isRight = idOf(btn) == Numeros[rodadas] && isItsShadow(btn, sombra);
  play(mark(sombra, isRight));
  if (isRight) {
    // This comes before fill, because Game10Dic destroys the item there.
    btn->get<LastTouchedDrag>()->podeArrastar = false;
    fill(btn, sombra);
    ++rodadas;
  }
  if (rodadas < kWords) return after(2, [this] { IniciaRodada(); });
  logDebug("{}", kAcabou);
  endAfter(3);
}

void Game9Cha::onStart() {
  Randomizar::randomizaGO(Cores);
  ShadowDictation::onStart();
}

void Game9Cha::fill(const Ref<Object>& btn, const Ref<Object>& sombra) {
  pictureOn(sombra)->picture = pictureOn(btn)->picture;
  btn->opacity = 0.4f;
}

void Game10Dic::fill(const Ref<Object>& btn, const Ref<Object>& sombra) {
  Prontos[idOf(btn)]->show();
  sombra->hide();
  btn->destroy();
}

void Game8Cha::onStart() {
  Randomizar::randomizaGO(Botoes);
  Randomizar::randomizaGO(Sombras);
}

void Game8Cha::Checa(const Ref<Object>& btn, const Ref<Object>& sombra, const Clip& audioCerto) {
  const Ref<LastTouchedDrag> drag = btn->get<LastTouchedDrag>();
  logDebug("é pra volta");
  if (!isItsShadow(btn, sombra)) {
    drag->goBack();
    play(mark(btn, false));
    return;
  }
  mark(sombra, true);
  drag->podeArrastar = false;
  btn->setWorldPosition(sombra->worldPosition());
  run(TocaSom(audioCerto));
  if (++rodadas < Botoes.count()) return;
  logDebug("{}", kAcabou);
  endAfter(5);
}

// The clip is taken by value so that it lives on in the coroutine while the first sound plays.
Sequence Game8Cha::TocaSom(Clip audioCerto) {
  co_await hearBlocked(acAcerto);
  co_await hearBlocked(audioCerto);
}

}  // namespace moxa
