#pragma once

#include "engine/engine.h"

namespace moxa {

namespace uteis {

/// Plays an effect on the map's player "Efeitos_Audio", cutting off the one before.
void TocarSom(const Clip& esteSom);
bool Colidiu(const Ref<Object>& objeto1, Vec2 objeto2);

}  // namespace uteis

/// The older activity ends, which open a scene named "score".
namespace Util {

void AcabouJogoGenerico(int acertos, int erros, int numeroQuestao, const std::string& nomePrefabs);
Sequence AcabouJogoGenerico(int acertos, int erros, int numeroQuestao, std::string nomePrefabs, Clip somFinal);
void AcabouJogoPersonalizado(int pontos, const std::string& nomePrefabs);
Sequence AcabouJogoPersonalizado(int pontos, std::string nomePrefabs, Clip somFinal, bool finalizar,
                                 Ref<Object> pnlEspera);
Sequence pausa(float tempo);
Sequence TocarSom(Clip som);

}  // namespace Util
}  // namespace moxa
