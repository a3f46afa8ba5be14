#include "maps/rombel/drag_tool.h"

#include "core/flags.h"

namespace moxa {

void Drag2D::onStart() {
  posIni = object()->position;
  ColisorPersonagem = find<BoxCollider>("Personagem");
}

void Drag2D::onPointerDown(const Pointer& /*pointer*/) {
  QuandoClicar();
  flags().ParaCaminhada = true;
  pressed_ = true;
  ColisorPersonagem->setEnabled(false);
}

void Drag2D::onDrag(const Pointer& pointer) {
  arrastando = true;
  flags().ParaCaminhada = true;
  object()->setWorldPosition(pointer.world());
}

void Drag2D::onPointerUp(const Pointer& /*pointer*/) {
  letGo();
  after(0.1f, [this] {
    object()->position = posIni;
    if (!CaraColisente) QuandoSoltar();
  });
}

// Also when the tool is hidden under the finger, and so never hears of the release.
void Drag2D::letGo() {
  arrastando = false;
  if (std::exchange(pressed_, false) && ColisorPersonagem) ColisorPersonagem->setEnabled(true);
}

void Drag2D::onCollisionStay(Ref<Object> other) {
  if (arrastando || other != CaraColisente) return;
  object()->position = posIni;
  QuandoSoltar();
  if (DestroiNaColisao) object()->hide();
}

}  // namespace moxa
