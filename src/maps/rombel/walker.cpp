/*
 * Animates the walker, turns it and draws the camera after it, while the walking itself is done by
 * the path follower. The flag animando links the parts: a walk order sets it, stopping clears it,
 * and the animation loop reads it at each step.
 */
#include "maps/rombel/walker.h"

#include "core/flags.h"
#include "core/utilities.h"

namespace moxa {

void movimentacao::onStart() {
  flags().menuAberto = false;
  run(animate());
}

void movimentacao::UpdateQZ(Vec2 pz) {
  constexpr float kShortestWalk = 0.3f;
  animando = !flags().inMenu && glm::distance(pz, Personagem->worldPosition()) > kShortestWalk;
  flags().ParaCaminhada = false;
  if (!flags().inMenu) uteis::TocarSom(audioClick);
}

void movimentacao::Para() {
  flags().clicado = true;
  StopFollowing(Personagem);
  animando = false;
}

void movimentacao::moveCenarioNaHora() const { Camera::main()->object()->position = Personagem->worldPosition(); }

void movimentacao::onFrame() {
  // Cleared every frame, so a tap is refused only if inMenu was set since the last one.
  flags().inMenu = false;
  if (VejaSeParou()) animando = false;
  if (!animando) return;
  const float ahead = PegaProxPos().x - Personagem->position.x;
  // Changes the sign of the x scale and keeps its size. Straight up or down, the walker keeps
  // facing as before.
  if (ahead != 0) Personagem->scale = {std::copysign(kScale, ahead), kScale};
}

void movimentacao::onLateFrame() {
  // Closes all but a fiftieth of the gap in a second.
  constexpr float kPull = 4;
  constexpr float kCloseEnough = 0.005f;
  const Ref<Object> camera = Camera::main()->object();
  const Vec2 gap = Personagem->worldPosition() - camera->position;
  // The exponential makes the pull independent of the frame rate; at 60 frames a second it closes
  // about 6% of the gap each frame.
  if (glm::length(gap) > kCloseEnough) camera->position += gap * (1 - std::exp(-kPull * gameClock().delta));
}

Sequence movimentacao::animate() {
  for (int frame = 0;; frame = animando ? (frame + 1) % kWalkFrames : 0) {
    if (!animando) logDebug("AQUI!!!!!!!!!!!!!!");
    // Twelve pictures of 0.05 s make a walk cycle of 0.6 s. Animado must hold them all.
    Personagem->get<Image>()->picture = Animado[animando ? frame : kStandingFrame];
    co_await seconds(0.05f);
  }
}

}  // namespace moxa
