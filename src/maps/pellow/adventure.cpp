/*
 * Keeps the progress of the map's games in saved keys and moves control between the map and the
 * game scene on top of it. A press on a spot stores the game's number and loads its scene;
 * completouAtvZX later uses that number to mark the entry in the saved list, refreshes the map
 * from the list, unloads the scene and frees the taps. The padlock relies on the total which that
 * refresh stores. The static methods reach the map's two colliders through the shared Parts, which
 * onStart fills.
 */
#include "maps/pellow/adventure.h"

#include "content/course.h"
#include "core/results.h"
#include "core/shared_state.h"
#include "maps/tap_to_walk.h"

namespace moxa {
namespace {

constexpr int kGamePosition = 2;  // Above the shelf and the map.
constexpr int kDoneToKeepThePathOpen = 16;

// One shared instance, so that static methods and other classes can block taps without holding the
// map object.
principalAdventureZX::Parts& parts() { return shared<principalAdventureZX::Parts>(); }

void setMusic(bool on) {
  if (const auto music = find<AudioSource>("audio-Fundo")) music->setEnabled(on);
}

void resumeMusic() {
  setMusic(isSoundOn());
  controleGeralAdvZX::pararSomAdvZX();
}

void showTapArea() {
  if (parts().areaCliqueOBJ) parts().areaCliqueOBJ->object()->show();
}

// This is a switch, not a counter: a single call with false frees the taps, however many callers
// blocked them before. A set piece that must stay blocked has to block again, as
// scriptPlayer::onFrame does.
void setTapsBlocked(bool blocked) {
  if (!parts().areaCliqueOBJ) return;
  parts().colliderCliqueOBJ->setEnabled(blocked);
  parts().areaCliqueOBJ->setEnabled(!blocked);
  // Or a finger that was already down would start a walk as it lifts.
  parts().areaCliqueOBJ->object()->get<MouseClickDemo>()->setEnabled(!blocked);
}

void destroyNamed(const std::string& name) {
  if (const Ref<Object> object = find(name)) object->destroy();
}

}  // namespace

// A game is the third scene, at index 2, so a count above 2 means one is loaded. The test for a
// running change covers the time while a scene comes or goes, when a second press could otherwise
// launch another game.
bool isPellowGameOpen() { return scenes().count() > kGamePosition || scenes().isChanging(); }

void principalAdventureZX::onStart() {
  flags().menuAbertoZX = false;
  controleGeralAdvZX::pararSomAdvZX();
  input().multitouch = true;
  parts() = {find<Collider>("WaypointManager"), find<Collider>("AreaClick")};
  if (keys::atvCompletasZX().exists()) {
    logDebug("JÁ JOGOU");
    // This has to come first: it stores the total that verificaCaminhoLiberado reads.
    verificaAtvCompletadas();
    verificaCaminhoLiberado();
  } else {
    logDebug("NÃO JOGOU NENHUM");
    // A first visit saves twenty "N" entries joined by "|", one for each game, so that
    // completouAtvZX finds a place to mark.
    keys::atvCompletasZX().set(join(List<std::string>(kActivities, "N"), "|"));
  }
  if (const auto menuBar = find<Canvas>("MainGUI")) menuBar->setEnabled(true);
}

void principalAdventureZX::verificaAtvCompletadas() {
  const auto list = split(keys::atvCompletasZX().get(), '|');
  int total = 0;
  for (const int i : numbers(std::min(list.count(), kActivities))) {
    // Whatever is not "N" counts as done. The total is counted afresh from the list, so finishing
    // the same game twice does not raise it.
    const bool done = list[i] != "N";
    if (done) ++total;
    if (const auto tick = find<Image>(fmt::format("atvCompleta{}", i + 1))) tick->setEnabled(done);
  }
  logDebug("Total Atv completas: {}", total);
  keys::totalAtvCompletasZX().set(total);
  if (total == kActivities) {
    find<Image>("brilho")->setEnabled(true);
    destroyNamed("TapCaranguejo");
  }
  resumeMusic();
}

void principalAdventureZX::verificaCaminhoLiberado() {
  // Both conditions must hold. With 15 games done the bomb and the babies stay as the scene has
  // them, even if the path was once saved as open.
  if (keys::totalAtvCompletasZX().get() < kDoneToKeepThePathOpen || keys::caminhoLiberadoZX().get() != "S") return;
  destroyNamed("bomba");
  for (const int i : numbers(filhotesArrastados.count())) {
    destroyNamed(fmt::format("filhote{}", i + 1));
    filhotesArrastados[i]->show();
  }
}

void principalAdventureZX::completouAtvZX() {
  auto list = split(keys::atvCompletasZX().get(), '|');
  const int played = keys::atvJogadaZX().get();
  keys::totalJogo.set(kFullMarks);
  finishAndRecordLessonVisit();  // With the tick on the map: the game's scene goes only in the next frame.
  // Games are numbered from 1 and the list from 0: game 5 marks entry 4. A number outside the list
  // marks nothing, but the game is still closed and the taps are freed.
  if (played >= 1 && played <= std::min(list.count(), kActivities)) {
    list[played - 1] = "S";
    keys::atvCompletasZX().set(join(list, "|"));
  } else {
    logError("game {} has no place in the list \"{}\"", played, keys::atvCompletasZX().get());
  }
  logDebug("STR atvCompletasZX: {}", keys::atvCompletasZX().get());
  // Reads the saved list again, so the new mark must be stored before this call.
  verificaAtvCompletadas();
  controleGeralAdvZX::finalizaDidaticoZX();
  showTapArea();
  desbloqueiaClique();
}

void principalAdventureZX::bloqueiaClique() { setTapsBlocked(true); }

void principalAdventureZX::desbloqueiaClique() { setTapsBlocked(false); }

void principalAdventureZX::gravaCaminhoLiberado() { keys::caminhoLiberadoZX().set("S"); }

std::string principalAdventureZX::nomeJogador() { return keys::playerSuffix(); }

void controleGeralAdvZX::finalizaDidaticoZX() {
  keys::retornouDoDidatico().set("S");
  logDebug("tira Jogo Didatico");
  scenes().unloadInBackground(scenes().nameAt(kGamePosition));
}

// Leaves the list of done games alone and does not lift a tap block; it only shows the tap area's
// object again.
void controleGeralAdvZX::reiniciaAdventureZX() {
  logDebug("tira Jogo Didatico: {}", scenes().nameAt(kGamePosition));
  scenes().unload(scenes().nameAt(kGamePosition));
  logDebug("Aguarda Tirar Jogo Didatico: {}", scenes().nameAt(kGamePosition));
  resumeMusic();
  showTapArea();
}

void controleGeralAdvZX::pararSomAdvZX() { applySoundSwitch(); }

void cliqueAtv::onPointerDown(const Pointer& /*pointer*/) {
  logDebug("==========================> {}", scenes().count());
  if (isPellowGameOpen()) return;
  logDebug("Carrega Game {}", numJogo);
  // Must be stored before the game runs, since completouAtvZX knows only from this key which game
  // has ended.
  keys::atvJogadaZX().set(numJogo);
  setMusic(false);
  logDebug("Chama  Atividade");
  areaClique->hide();
  scenes().load(lessonSceneName(keys::livroEscolhido.get(), LessonKind::CHALLENGE, numJogo));
}

void cadeadoZX::onPointerDown(const Pointer& /*pointer*/) {
  constexpr float kOpeningSeconds = 6;
  const int missing = principalAdventureZX::kActivities - keys::totalAtvCompletasZX().get();
  if (missing != 0) return logDebug("Faltam {}", missing);
  // The animator's own flag marks the opening as begun, so further presses do not start a second
  // timer.
  if (animatorCadeadoZX->getBool("abrir")) return;
  logDebug("Terminar Adventure");
  cameraCadeado->object()->show();
  cameraPrincipal->object()->hide();
  animatorCadeadoZX->setBool("abrir", true);
  // Nothing here frees the taps again, because the finale loads when the six seconds are over.
  principalAdventureZX::bloqueiaClique();
  after(kOpeningSeconds, [] { scenes().loadAlone(kPellowFinaleScene); });
}

}  // namespace moxa
