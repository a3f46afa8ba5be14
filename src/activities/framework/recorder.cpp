#include "activities/framework/recorder.h"

#include "activities/framework/questions/selection.h"

namespace moxa {
namespace {

constexpr const char* kTimeFormat = "%H:%M:%S";

}  // namespace

void gravaDidaticos::onStart() {
  HoraIni = gameClock().local(kTimeFormat);
  keys::jogoSelecionado(siglaLivro).set(Game);
  shared<LastVisit>() = {Uteis::pegaHora(), std::to_string(Game)};
  keys::totalJogo.set(0);
}

void gravaDidaticos::onDestroy() {
  if (HoraIni.empty()) return;  // Unloaded before it started.
  // The other books' games report through "totalJogo", which stays 0 until they end.
  const bool isRombel = isOfSeries(keys::livroEscolhido.get(), Series::rombel);
  if (isRombel && !finished) {
    Pontos = 0;
  } else if (tipoGame == LessonKind::CHALLENGE || !scriptBase || scriptBase()) {
    Pontos = isRombel ? score : keys::totalJogo.get();
  }
  shared<LastVisit>().lost = isLost();
  gravaDadosRel();
  logDebug("PONTOS PASSADO  É: {}", Pontos);
}

void gravaDidaticos::gravaDadosRel() const {
  // The map counts any value above 6 as done, so a lost lesson's points stay out of the key.
  if (Pontos >= kPassMark) keys::completion(tipoGame, Game).raise(Pontos);
  const Clock& clock = gameClock();
  ResultQueue{tipoGame}.append(
      {keys::livroEscolhido.get(), Game, Pontos, clock.local("%d/%m/%Y"), HoraIni, clock.local(kTimeFormat)});
  logDebug("{}", keys::resultQueue(tipoGame).get());
}

std::string siglaOf(const Book& book) { return std::string{book.folder}; }

}  // namespace moxa
