/*
 * Plays effects and closes the older activities. Each ending comes in a direct form and in a
 * sequence that first waits for a final sound; those that finish meet in passaScore, which stores
 * the points before the scene changes.
 */
#include "core/utilities.h"

#include "core/keys.h"

namespace moxa {
namespace {

void passaScore(int pontos, const std::string& nomePrefabs) {
  keys::olderBestScore(nomePrefabs).raise(pontos);
  keys::pontoFinalJogoInmediato1.set(pontos);
  scenes().loadAlone("score");
}

}  // namespace

void uteis::TocarSom(const Clip& esteSom) {
  const auto player = find<AudioSource>("Efeitos_Audio");
  player->clip = esteSom;
  player->play();
}

bool uteis::Colidiu(const Ref<Object>& objeto1, Vec2 objeto2) { return objeto1->worldRect().contains(objeto2); }

void Util::AcabouJogoGenerico(int acertos, int erros, int numeroQuestao, const std::string& nomePrefabs) {
  // Multiplying before the integer division keeps the fraction: 8 right and 1 wrong of 9 give 70 /
  // 9 = 7, where 7 / 9 would give 0. More errors than hits count as 0.
  passaScore(numeroQuestao == 0 ? 0 : std::max(acertos - erros, 0) * 10 / numeroQuestao, nomePrefabs);
}

// The name and the clip are taken by value because the sequence uses them after the caller has
// gone on.
Sequence Util::AcabouJogoGenerico(int acertos, int erros, int numeroQuestao, std::string nomePrefabs, Clip somFinal) {
  co_await TocarSom(somFinal);
  AcabouJogoGenerico(acertos, erros, numeroQuestao, nomePrefabs);
}

void Util::AcabouJogoPersonalizado(int pontos, const std::string& nomePrefabs) { passaScore(pontos, nomePrefabs); }

Sequence Util::AcabouJogoPersonalizado(int pontos, std::string nomePrefabs, Clip somFinal, bool finalizar,
                                       Ref<Object> pnlEspera) {
  co_await TocarSom(somFinal);
  pnlEspera->hide();
  // Without `finalizar` the sound still plays and the panel still goes, but no score is stored and
  // the scene stays.
  if (finalizar) AcabouJogoPersonalizado(pontos, nomePrefabs);
}

Sequence Util::pausa(float tempo) { co_await seconds(tempo); }

Sequence Util::TocarSom(Clip som) { co_await seconds(playDetached(som)); }

}  // namespace moxa
