/*
 * Plays the diver's set pieces as he enters tagged zones. Boarding an anchor, waiting for the
 * bubble and jumping all stop his walk and block the map's taps, and the end of each piece frees
 * them. While he rides, he is a child of the anchor or the bubble and moves with it; he goes back
 * to the scene root when he gets off. The estaNaAncora flag links boarding with the Ancora
 * component that lets him off, and estaNaBolha links the waiting diver with the plant.
 */
#include "maps/pellow/diver.h"

#include "core/flags.h"
#include "maps/pellow/adventure.h"

namespace moxa {
namespace {

constexpr float kEffectVolume = 0.7f;
constexpr float kLeapSeconds = 1;
constexpr float kHalfTurn = 180;

}  // namespace

void scriptPlayer::onStart() {
  // These flags are shared, so values left from before are cleared here.
  flags().estaNaAncora = false;
  flags().movendoFilhotes = false;
  ani->speed = 0.8f;
}

void scriptPlayer::onFrame() {
  if (VejaSeParou()) ani->setBool("podeAndar", false);
  // A game that ends meanwhile frees the taps, and a diver who walked off from here would be stranded.
  if (estaNaBolha || estaPulando) principalAdventureZX::bloqueiaClique();
  if (!ani->getBool("podeAndar")) return;
  // A walking diver is mirrored by scale, a halted one turned by yaw. If a yaw of 180 stayed on,
  // the two would cancel out and he would walk left facing right.
  object()->yaw = 0;
  object()->scale = {PegaProxPos().x < object()->worldPosition().x ? -1 : 1, 1};
}

void scriptPlayer::onTriggerEnter(Ref<Object> other) {
  const std::string& tag = other->tag();
  if (tag == zone::boardOutward && !flags().estaNaAncora) {
    run(board(AncoraD, AncoraE, "podeMoverD", false));
  } else if (tag == zone::boardBack && !flags().estaNaAncora) {
    run(board(AncoraE, AncoraD, "podeMoverE", true));
  } else if (tag == zone::bubble && !estaPulando) {
    tapBolha->setEnabled(true);
    estaNaBolha = true;
    principalAdventureZX::bloqueiaClique();
    halt(false);
    putDown(PosiPlayerBolha);
  } else if (tag == zone::jump && !estaPulando && !estaNaBolha) {
    run(jumpDown());
  } else if (tag == zone::bomb) {
    halt(true);
    putDown(paradoBomba);
  }
}

void scriptPlayer::halt(bool facesLeft) {
  StopFollowing(object());
  ani->setBool("podeAndar", false);
  object()->scale = {1, 1};
  object()->yaw = facesLeft ? kHalfTurn : 0;
}

// The diver is there at once; the eye sees a short glide.
void scriptPlayer::putDown(Vec2 world) {
  // Read before the parent moves, because the figure is its child and would be carried along.
  const Vec2 seenAt = figure->worldPosition();
  object()->setWorldPosition(world);
  stopTweens(figure);
  figure->setWorldPosition(seenAt);
  moveTo(figure, {}, 0.4f);
}

// The parameters are passed by value because the sequence goes on after its caller has returned,
// when a temporary string would be gone.
Sequence scriptPlayer::board(Swing swing, Swing other, std::string parameter, bool facesLeft) {
  principalAdventureZX::bloqueiaClique();
  halt(facesLeft);
  swing.anchor->object()->show();
  other.anchor->object()->hide();
  object()->setParent(swing.anchor->object());
  // Set before the leap, so that another boarding zone touched on the way starts nothing.
  flags().estaNaAncora = true;
  ani->setBool("podePular", true);
  play(somPulo, kEffectVolume);
  moveTo(object(), swing.seat->position, kLeapSeconds);
  co_await seconds(kLeapSeconds);

  logDebug("ACABA PULO");
  swing.anchor->setBool(parameter, true);
  ani->setBool("podePular", false);
  play(somPulo, kEffectVolume);
}

void scriptPlayer::leaveAnchor(Vec2 dropOff, bool facesLeft) {
  constexpr float kRestSeconds = 2;
  principalAdventureZX::bloqueiaClique();
  // Done before he is put down, so that he no longer swings with the anchor and is not hidden with
  // it at the next boarding.
  object()->setParent(scene().root());
  halt(facesLeft);
  putDown(dropOff);
  flags().estaNaAncora = false;
  after(kRestSeconds, principalAdventureZX::desbloqueiaClique);
}

Sequence scriptPlayer::jumpDown() {
  constexpr float kRunUpSeconds = 0.6f;
  estaPulando = true;
  ani->speed = 0.5f;
  principalAdventureZX::bloqueiaClique();
  play(somPulo, kEffectVolume);
  halt(true);
  ani->setBool("podePular", true);
  co_await seconds(kRunUpSeconds);

  // The object travels in a straight line while the figure rises and falls within it: its height
  // is 0 at the start, 2 at half time and 0 at the end, which together draw an arc.
  tween(figure, kLeapSeconds, [figure = figure](float t) { figure->position.y = 2 * std::sin(t * kPi); });
  moveToWorld(object(), PosiFinalPuloVolta, kLeapSeconds).then([this] {
    ani->speed = 1;
    principalAdventureZX::desbloqueiaClique();
    ani->setBool("podePular", false);
    estaPulando = false;
  });
}

void scriptPlayer::sobeBolha() {
  constexpr float kRideSeconds = 5;
  // A visible bubble means that the ride has begun, so further taps are ignored.
  if (Bolha->isShown()) return;
  play(somBolha, kEffectVolume);
  Bolha->show();
  object()->setParent(Bolha);
  moveToWorld(Bolha, PosiBolhaFinal, kRideSeconds).then([this] { terminaSobeBolha(); });
  tapBolha->setEnabled(false);
}

void scriptPlayer::terminaSobeBolha() {
  // He must leave the bubble first, or he would be hidden and carried back to its start with it.
  object()->setParent(scene().root());
  Bolha->hide();
  Bolha->setWorldPosition(PosiBolhaInicio);
  principalAdventureZX::desbloqueiaClique();
  // Cleared in the same call that frees the taps, or onFrame would block them again.
  estaNaBolha = false;
  play(somBolha);
}

void Ancora::onTriggerEnter(Ref<Object> other) {
  // The anchor can touch these zones with nobody aboard; only a boarded diver is let off.
  if (!flags().estaNaAncora) return;
  if (other->tag() == zone::leaveOutward) {
    logDebug("----------------------1");
    Player->leaveAnchor(saiIda, false);
  }
  if (other->tag() == zone::leaveBack) {
    logDebug("----------------------2");
    Player->leaveAnchor(saiVolta, true);
  }
}

void clickPlantaBolha::onPointerDown(const Pointer& /*pointer*/) {
  logDebug("==========================> {}", scenes().count());
  if (isPellowGameOpen() || !scriptplayer->estaNaBolha) return;
  scriptplayer->sobeBolha();
  stopTweens(object());
  // Restores the full size after stopping an unfinished pulse, so that quick taps do not add up.
  object()->scale = {1, 1};
  scaleTo(object(), 1.2f, 0.1f).yoyo(2);
}

}  // namespace moxa
