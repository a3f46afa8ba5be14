/*
 * Ends lessons, switches between maps and lesson scenes, and stores what a lesson leaves behind in
 * keys. The key CenaChamada links the scene changes: replaceCalledScene records there the scene it
 * opens, and returnToMap later closes the scene that the key names. A finished lesson runs through
 * AcabouGame, which records its results before it goes back through returnToMap.
 */
#include "core/shared_state.h"

namespace moxa {

std::string mapOfChosenBook() {
  const int book = keys::livroEscolhido.get();
  if (isOfSeries(book, Series::pellow)) return kPellowMapScene;
  if (!isOfSeries(book, Series::kettlor)) return kRombelMapScene;
  // The stored stage may have no scene in the catalogue; stage 1, "advKtlFase1", then opens
  // instead.
  const std::string saved = kettlorStageScene(keys::faseAtual().get());
  return scenes().catalogue().scenes.contains(saved) ? saved : kettlorStageScene(1);
}

void EstaticosQZ::AcabouGame(int v) {
  const auto& state = shared<EstaticosQZ>();
  const LessonKind kind = state.Tipo == "C" ? LessonKind::CHALLENGE : LessonKind::DICTATION;
  // A v of 7 is stored here as 70, while the two keys below get the plain 7.
  keys::totalJogo.set(v * 10);
  // The best score belongs to the device and the completion to the student, so neither may depend on the other.
  keys::bestLessonScore(kind, state.LessonClicada).raise(v);
  keys::completion(kind, state.LessonClicada).raise(v);
  finishLessonVisit();
  returnToMap();
}

void EstaticosQZ::SalvaPosPErsonagem(const Ref<Object>& character) {
  keys::mapPosition('X').set(character->position.x);
  keys::mapPosition('Y').set(character->position.y);
  keys::mapPosition('Z').set(0);
}

Vec2 EstaticosQZ::PegaPosPersonagem() { return {keys::mapPosition('X').get(), keys::mapPosition('Y').get()}; }

void returnToMap() {
  scenes().unload(keys::CenaChamada.get());
  // A lesson left in its first moments still has the map beneath it.
  scenes().unload(kRombelMapScene);
  keys::peronagemVaiParaInicio.set("N");
  scenes().load(kRombelMapScene);
  flags().EmDidatico = false;
  flags().ParaCaminhada = false;
  flags().liberaMovimento = true;
  flags().inMenu = false;
}

void replaceCalledScene(const std::string& next) {
  // The old name must be read before the next line overwrites it, or the new scene would be the
  // one unloaded.
  scenes().unload(keys::CenaChamada.get());
  keys::CenaChamada.set(next);
  scenes().load(next);
}

void ChamaCena::ChamaCenaString(const std::string& cena) {
  scenes().instantiate("loadqz");
  scenes().loadAlone(cena);
}

void EmCimaDeMim::onFrame() {
  if (objectAt(input().pointer().position) == object()) shared<EstaticosQZ>().EmCimaDeGame4 = object();
}

void applySoundSwitch() {
  logDebug("PARAR SOM");
  const bool on = isSoundOn();
  for (const auto& source : findAll<AudioSource>()) {
    source->setEnabled(on);
    logDebug("{}: {}", source->object()->name(), on);
  }
}

}  // namespace moxa
