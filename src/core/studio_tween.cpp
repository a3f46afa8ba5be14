/*
 * Turns tween records into sequences that wait out a delay and then hand the change to the
 * engine's tweens. ZNQTween runs its active records side by side whenever it is enabled, while
 * IZNQTween builds a record from its arguments and runs the same helpers. The fill is the
 * exception: it steps the image itself. A tween that has been handed over goes on without its
 * sequence.
 */
#include "core/studio_tween.h"

namespace moxa {
namespace {

Sequence fun_escala(Ref<Object> go, ZNQTween::Escala escala) {
  // The start value is set before the wait, so the object already shows it during the delay.
  if (!escala.doEstadoAtual) go->scale = escala.inicio;
  co_await seconds(escala.espera);
  scaleTo(go, escala.destino, escala.tempo).ease(escala.tipo);
}

Sequence fun_rotacao(Ref<Object> go, ZNQTween::Rotacao rotacao) {
  if (!rotacao.doEstadoAtual) go->rotation = rotacao.inicio;
  co_await seconds(rotacao.espera);
  rotateTo(go, rotacao.destino, rotacao.tempo).ease(rotacao.tipo);
}

Sequence fun_posicao(Ref<Object> go, ZNQTween::Posicao posicao) {
  // The origin is the offset between local and anchored coordinates. With a local position of
  // (500, 300) and an anchored one of (20, 10) it is (480, 290), so an anchored target of (0, 0)
  // becomes the local point (480, 290).
  const Vec2 origin = posicao.eRect ? go->position - go->anchoredPosition() : Vec2{};
  if (!posicao.doEstadoAtual) go->position = origin + posicao.inicio;
  co_await seconds(posicao.espera);
  moveTo(go, origin + posicao.destino, posicao.tempo).ease(posicao.tipo);
  // Waits out the tween, because repeatPosition takes the end of this sequence as the end of the
  // movement.
  co_await seconds(posicao.tempo);
}

Sequence fun_alpha(Ref<Object> go, ZNQTween::Alphapublic alpha, bool ocultarObj) {
  if (!alpha.doEstadoAtual) go->opacity = alpha.inicio;
  co_await seconds(alpha.espera);
  // Shown only after the delay, so an object that was hidden stays hidden until its fade begins.
  go->show();
  fadeTo(go, alpha.destino, alpha.tempo).ease(Ease::linear);
  if (!ocultarObj) co_return;
  co_await seconds(alpha.tempo);
  go->hide();
}

Sequence fun_fill(Ref<Object> go, ZNQTween::Fill fill) {
  const Ref<Image> image = go->get<Image>();
  if (!fill.doEstadoAtual) image->fillAmount = fill.inicio;
  co_await seconds(fill.espera);
  // Here `tempo` is the amount added at each step, and a hundredth of it is the pause in seconds.
  // A value of 0.3 takes four steps: 0.3, 0.6, 0.9 and, capped, 1.
  for (int step = 0; 1 / fill.tempo > step; ++step) {
    co_await seconds(fill.tempo / 100);
    image->fillAmount = std::min(1.f, image->fillAmount + fill.tempo);
  }
}

}  // namespace

void ZNQTween::onEnable() {
  if (!go) go = object();
  if (escala.ativo) run(fun_escala(go, escala));
  if (posicao.ativo) run(repeatPosition());
  if (rotacao.ativo) run(fun_rotacao(go, rotacao));
  if (varAlpha.ativo) run(fun_alpha(go, varAlpha, false));
}

Sequence ZNQTween::repeatPosition() {
  while (true) {
    if (PolygonColliderOff) object()->get<PolygonCollider>()->setEnabled(true);
    // A repeat with `doEstadoAtual` set starts where the last one ended, at `destino`, so a
    // visible loop needs `inicio`.
    co_await fun_posicao(go, posicao);
    if (!Loop) co_return;
    if (PolygonColliderOff) object()->get<PolygonCollider>()->setEnabled(false);
  }
}

void IZNQTween::IniciarTweenEscala(const Ref<Object>& go, float tempo, float espera, Vec2 destino, Ease tipo) {
  // Fields left out keep their defaults, so the tween starts from the present value; `ativo` is
  // not consulted by the helpers.
  run(fun_escala(go, {.destino = destino, .tempo = tempo, .espera = espera, .tipo = tipo}));
}

void IZNQTween::IniciarTweenPosition(const Ref<Object>& go, float tempo, float espera, Vec2 destino, Ease tipo) {
  run(fun_posicao(go, {.destino = destino, .tempo = tempo, .espera = espera, .tipo = tipo}));
}

void IZNQTween::IniciarTweenRotacao(const Ref<Object>& go, float tempo, float espera, float destino, Ease tipo) {
  run(fun_rotacao(go, {.destino = destino, .tempo = tempo, .espera = espera, .tipo = tipo}));
}

void IZNQTween::IniciarTweenAlpha(const Ref<Object>& go, float tempo, float espera, float destino, bool doEstadoAtual,
                                  float valorInicio, bool ocultarObj) {
  const ZNQTween::Alphapublic alpha{
      .doEstadoAtual = doEstadoAtual, .inicio = valorInicio, .destino = destino, .tempo = tempo, .espera = espera};
  run(fun_alpha(go, alpha, ocultarObj));
}

void IZNQTween::IniciarTweenFill(const Ref<Object>& go, float tempo, float espera) {
  run(fun_fill(go, {.doEstadoAtual = false, .tempo = tempo, .espera = espera}));
}

}  // namespace moxa
