/*
 * Runs a countdown as a sequence that updates the text each second and fires an event at the end.
 */
#include "activities/framework/countdown.h"

namespace moxa {
namespace {

bool pausaAutomatica() {
  const auto back = find<Button>("BT_Voltar");
  return !back || !back->interactable;
}

}  // namespace

void Extra_Cronometro::onStart() {
  campoTexto->text = std::to_string(Tempo);
  if (IniciaAutomaticamente) Inicia();
}

void Extra_Cronometro::Inicia() {
  // Without this, a restart would leave two counts writing to the same text.
  Para();
  run(count());
}

Sequence Extra_Cronometro::count() {
  for (int tempoCorrido = Tempo; tempoCorrido >= 0;) {
    campoTexto->text = std::to_string(tempoCorrido);
    co_await seconds(1);
    if (!pausaAutomatica()) --tempoCorrido;
  }
  executaQuandoAcaba();
}

}  // namespace moxa
