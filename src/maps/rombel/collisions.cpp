#include "maps/rombel/collisions.h"

#include "core/shared_state.h"
#include "core/studio_tween.h"
#include "core/utilities.h"
#include "maps/rombel/controller.h"
#include "maps/rombel/trail.h"

namespace moxa {

// The menu and the tools switch the collider off, and without it the character would walk through walls.
void DetectaColisao::onFrame() {
  if (!object()->get<BoxCollider>()->isEnabled()) scriptMovimenta->Para();
}

// Stepping back out of the wall makes it stop the next walk too.
void DetectaColisao::onCollisionStay(Ref<Object> other) {
  if (other->tag() != kWallTag || scriptMovimenta->isHeld()) return;
  scriptMovimenta->Para();
  object()->position = probed_ = lastFree_;
}

void DetectaColisao::onCollisionEnter(Ref<Object> other) {
  constexpr Vec2 kFall{0, -6};
  if (!flags().liberaMovimento || dying_) return;
  const std::string& name = other->name();
  if (contains(name, kStoneName)) {
    scaleTo(object(), 0, 0.5f);
    run(die(0));
  } else if (contains(name, kOpenMouthName)) {
    // With no shelf beneath the map, the character carries the tween itself.
    const auto tweener = find<IZNQTween>("controleBase");
    (tweener ? tweener : object()->getOrAdd<IZNQTween>())->IniciarTweenEscala(object(), 0.8f, 0.5f, {}, Ease::backIn);
    run(die(1));
  } else if (contains(name, "Limite")) {
    crossBoundary(other);
  } else if (other->tag() == kEndTag) {
    reachEnd();
  } else if (name == kFallName) {
    moveTo(object(), object()->position + kFall, 0.5f);
    run(die(0));
  } else if (name == kSwingName && !noBalanco) {
    run(swing());
  }
}

void DetectaColisao::halt() {
  flags().ParaCaminhada = true;
  scriptMovimenta->Para();
}

Sequence DetectaColisao::die(float delay) {
  halt();
  dying_ = true;
  scriptMovimenta->hold();
  if (delay > 0) co_await seconds(delay);
  uteis::TocarSom(somNAO);
  co_await seconds(1);
  keys::atual().set(0);
  posAtual = 1;
  find<Controle>("Controle")->ReiniciarMorte(0);
  object()->scale = Vec2{movimentacao::kScale};
  scriptMovimenta->letGo();
  dying_ = false;
}

// The hazards, the swing and the end stay inert from here until the next lesson, so our own map has no boundaries.
void DetectaColisao::crossBoundary(const Ref<Object>& boundary) {
  const auto pieces = split(boundary->name(), '_');
  const std::optional<int> section = pieces.count() > 1 ? parseInt(pieces[1]) : std::nullopt;
  if (!section) return logError("the boundary \"{}\" has no number", boundary->name());
  posAtual += section == posAtual + 1 ? 1 : -1;
  boundary->hide();
  flags().liberaMovimento = false;
  after(1, [boundary] {
    if (boundary) boundary->show();
  });
}

void DetectaColisao::reachEnd() {
  constexpr float kSecondsToRestart = 10;
  logDebug("colidiuuuuuuuuuuuuuuuuuuuuuu ");
  logDebug("viuAnimacao: {}", keys::viuAnimacao().get());
  if (keys::viuAnimacao().get() == "nao") {
    logDebug("entrou no if");
    filme->show();
    keys::viuAnimacao().set("sim");
    after(kSecondsToRestart, [] { scenes().loadAlone(0); });
  }
  halt();
  Fim->show();
}

Sequence DetectaColisao::swing() {
  constexpr float kMiddleOfTheGorge = 15;
  noBalanco = true;
  halt();
  scriptMovimenta->hold();
  const bool goesBack = object()->position.x > kMiddleOfTheGorge;
  const Ref<Image> sprite = object()->get<Image>();
  sprite->setEnabled(false);
  balanco->scale.x = goesBack ? -1 : 1;
  balanco->show();
  object()->position = goesBack ? trail::kGorge.west : trail::kGorge.east;
  co_await seconds(kSwingSeconds);

  sprite->setEnabled(true);
  balanco->hide();
  keys::atual().set(2);
  co_await seconds(0.15f);
  scriptMovimenta->letGo();
  noBalanco = false;
}

}  // namespace moxa
