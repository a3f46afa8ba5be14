/*
 * Rebuilds the map's progress from the saved keys, then moves it on as tools are dropped. For the
 * plant, the ox and the bridge, the replay at the start goes through the same SoltouEvento as a
 * real drop, so a solved obstacle gets its final look by the steps that solved it. Solving ends in
 * clear, which hides the barrier and saves the result for the next load.
 */
#include "maps/rombel/controller.h"

#include "core/shared_state.h"
#include "core/utilities.h"
#include "maps/rombel/trail.h"

namespace moxa {
namespace {

constexpr int kDropsOnPlantAndOx = 3;

TextKey keyOf(Controle::Obstacle which) {
  if (which == Controle::plant) return keys::PassouPlanta();
  if (which == Controle::explosion) return keys::PassouExplosao();
  return which == Controle::ox ? keys::PassouBoi() : keys::PassouPonte();
}

bool isSolved(Controle::Obstacle which) { return keyOf(which).get() == "S"; }

/// The first thing on the road that is shut when the map opens.
Vec2 firstBarrier() {
  if (!isSolved(Controle::plant)) return trail::kPlant;
  if (!isSolved(Controle::explosion)) return trail::kBoulders;
  if (!isSolved(Controle::ox)) return trail::kOx;
  return isSolved(Controle::bridge) ? trail::kGate : trail::kBridge;
}

}  // namespace

// A lesson done both as a challenge and as a dictation counts twice, so ten done both ways reach
// kLessonsForThePadlock.
int Controle::lessonsDone() {
  constexpr int kHighestLesson = 24;
  int done = 0;
  for (const LessonKind kind : kLessonKinds) {
    for (const int lesson : numbers(kHighestLesson, 1)) done += isLessonDone(kind, lesson) ? 1 : 0;
  }
  return done;
}

// Inicio comes first because it may restore a saved position, which the jump to the start then
// overrides. The alligator and the scenery come last, as they depend on where the character ends
// up.
void Controle::onStart() {
  after(1, [this] { HabilitaMov->show(); });
  Inicio();
  if (lessonsDone() >= kLessonsForThePadlock) {
    logDebug("Completou tudo");
    if (keys::peronagemVaiParaInicio.get() == "S") Personagem->position = trail::kStart;
  }
  keys::peronagemVaiParaInicio.set("S");
  tellAlligatorTheBank();
  object()->get<movimentacao>()->moveCenarioNaHora();
}

// Replaying in this order leaves keys::atual on the last solved obstacle: with the plant and the
// boulders solved, it ends as 3. The boulders go straight to clear, which skips the blast and its
// wait.
void Controle::Inicio() {
  restorePosition();
  if (isSolved(plant)) drop(plant, kDropsOnPlantAndOx);
  if (isSolved(explosion)) clear(explosion);
  if (isSolved(ox)) drop(ox, kDropsOnPlantAndOx);
  if (isSolved(bridge)) drop(bridge, 1);
  CadeadoErr();
}

void Controle::restorePosition() {
  const Vec2 saved = EstaticosQZ::PegaPosPersonagem();
  // A zero vector stands for no saved position, and the character then stays where the scene put
  // it.
  if (saved == Vec2{}) return;
  object()->get<movimentacao>()->Para();
  Personagem->position = trail::footingNear(saved, firstBarrier());
}

void Controle::tellAlligatorTheBank() {
  const int bank = trail::along(Personagem->position) > trail::along(jacare->object()->position) ? 2 : 1;
  // mudaLado is called only when the bank really changes, so repeated calls do no harm.
  if (std::exchange(jacare->lado, bank) != bank) jacare->mudaLado();
}

Sequence Controle::checkPadlock() {
  co_await seconds(2);
  if (lessonsDone() < kLessonsForThePadlock) co_return;
  logDebug("cccccccccccccccccccccccccc");
  cadeado->hide();
  Congra->show();
  keys::viuAnimacao().set("nao");
}

void Controle::drop(Obstacle which, int times) {
  for (int done = 0; done < times; ++done) SoltouEvento(which);
}

void Controle::SoltouEvento(int qual) {
  flags().clicado = true;
  // Checked first, because operator[] would add an empty entry for an unknown number.
  if (!AcoesGame.contains(qual)) return;
  const Acoes& acoes = AcoesGame[qual];
  uteis::TocarSom(acoes.somOK);
  if (qual == plant) return waterPlant();
  if (qual == explosion) return run(explode());
  ++contaBoi;
  acoes.hint->hide();
  if (qual == bridge) acoes.stages[0]->show();
  if (qual == bridge || contaBoi >= kDropsOnPlantAndOx) clear(static_cast<Obstacle>(qual));
}

// Each drop swaps the shown size for the next: the first shows stage 0, the second stage 1, the
// third stage 2, which also clears the obstacle.
void Controle::waterPlant() {
  const auto& sizes = AcoesGame[plant].stages;
  const int next = sizes[1]->isShown() ? 2 : sizes[0]->isShown() ? 1 : 0;
  if (next > 0) sizes[next - 1]->hide();
  sizes[next]->show();
  if (next == 2) clear(plant);
}

Sequence Controle::explode() {
  // Saved before the wait, so leaving the map during the blast still leaves the boulders solved.
  keyOf(explosion).set("S");
  logDebug("Explode===============");
  const Ref<Object> blast = AcoesGame[explosion].stages[0];
  blast->show();
  AcoesGame[explosion].obstacle->hide();
  co_await seconds(1);
  blast->hide();
  clear(explosion);
}

void Controle::clear(Obstacle which) {
  const Acoes& acoes = AcoesGame[which];
  for (const auto& part : {acoes.obstacle, acoes.wall, acoes.tool}) part->hide();
  keyOf(which).set("S");
  keys::atual().set(which);
}

void Controle::ClicouEvento(int qual) {
  flags().clicado = true;
  if (AcoesGame.contains(qual)) AcoesGame[qual].hint->hide();
}

void Controle::ReiniciarMorte(int parouEste) {
  if (parouEste != 0) return;
  drop(plant, kDropsOnPlantAndOx);
  tellAlligatorTheBank();
}

void Controle::Volta() { scenes().loadAlone(kShelfScene); }

void zeraPF::onStart() {
  if (!PodeMudar) return;
  zeraTudo ? prefs().eraseAll() : keys::atual().set(fase);
}

}  // namespace moxa
