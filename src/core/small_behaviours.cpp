/*
 * Holds small components that mostly work alone, each driven by its own start, frame or disable
 * call. Several poll a condition every frame and keep a flag so that they act once or not too
 * often. BloquearClick is instead called from outside: LoadLista has to fill its list before
 * BloquearClicks can find anything to switch off.
 */
#include "core/small_behaviours.h"

#include "core/utilities.h"

namespace moxa {
namespace {

void scaleLayout(const Ref<Object>& object, Vec2 anchored, float factor) {
  // The children's places are read before the parent's size changes, so that each scales from
  // where it was drawn. Inactive children are left out with all that is below them.
  List<std::pair<Ref<Object>, Vec2>> children;
  for (const auto& child : object->children()) {
    if (child->isActive()) children.emplace_back(child, child->anchoredPosition());
  }
  object->size *= factor;
  object->setAnchoredPosition(anchored * factor);
  for (const auto& [child, childAnchored] : children) scaleLayout(child, childAnchored, factor);
}

bool hasVanished(const Ref<Object>& object) { return object->get<Image>()->color.a == 0; }

}  // namespace

void BloquearClick::BloquearClicks(const Ref<Object>& go) {
  for (const auto& collider : listaBoxCollider) {
    // Colliders that are already off are not recorded, so a second call adds no duplicates and
    // unblocking leaves them off.
    if (!collider || !collider->isEnabled() || collider->object()->name() == go->name()) continue;
    collider->setEnabled(false);
    blocked_.push_back(collider);
  }
}

void BloquearClick::DesbloquearClicks() {
  // The exchange empties the record first, so a second call switches nothing on.
  for (const auto& collider : std::exchange(blocked_, {})) {
    if (collider) collider->setEnabled(true);
  }
}

bool clicaVazioUI::acceptsHit(Vec2 local) {
  if (const auto alpha = object()->get<Image>()->alphaAt(local)) return *alpha > 0;
  logError("Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'");
  destroy();
  return false;
}

void AjusteResolucao2D::onFrame() {
  // With 1280 and a 16:9 screen this gives 3.6, half the view's height; the width is then 2 * 3.6
  // * 16 / 9 = 12.8 units.
  object()->get<Camera>()->orthographicSize = horizontalResolution / (kScreen.x / kScreen.y) / 200;
}

void escalaParaTela::onStart() {
  constexpr float kDrawnWidth = 2208;
  scaleLayout(object(), object()->anchoredPosition(), kScreen.x / kDrawnWidth);
}

void somQuandoClica::onFrame() {
  // The flag is only set when there is a press, because the exchange is not evaluated otherwise.
  if (!input().pointerWentDown() || std::exchange(tocando, true)) return;
  uteis::TocarSom(audio);
  after(0.2f, [this] { tocando = false; });
}

void bloqueiaSeStartExisir::onFrame() {
  if (passou) return;
  // Once true this stays true, so a start button that comes back does not hide the image again.
  passou = !BTStart || !BTStart->isActive();
  object()->get<Image>()->setEnabled(passou);
}

void removeObjeto::onFrame() {
  if (alvo && hasVanished(object())) alvo->destroy();
}

void removeObjeto::onDisable() {
  if (alvo) alvo->destroy();
}

void removeRespostas::onFrame() {
  if (!liberaRemover || !hasVanished(object())) return;
  liberaRemover = false;
  for (const auto& other : names) other->get<Image>()->color = kWhite.withAlpha(0);
  logDebug("***********************");
}

void script_configPosiMeio::onStart() {
  const Vec2 anchored = object()->anchoredPosition();
  object()->setAnchoredPosition({anchored.x, anchored.y >= kScreen.y ? kScreenCenter.y : object()->size.y / 2});
}

}  // namespace moxa
