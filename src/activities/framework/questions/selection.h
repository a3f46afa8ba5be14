#pragma once

#include "activities/framework/questions/settings.h"

/// How the questions of a round are chosen, placed and scored. An object's picture is the first image inside it.
namespace moxa::Uteis {

/// The first `quantDePerguntas` questions. Like the draws, it numbers every question of the list by its place.
Questions firstQuestions(const Questions& listaPerguntas, int quantDePerguntas);
/// That many at random.
Questions SelecionarPerguntasFixas(const Questions& listaPerguntas, int quantDePerguntas);
inline Questions SelecionarPerguntas(const IPerguntasPadrao& configPerguntas) {
  return SelecionarPerguntasFixas(configPerguntas.ListaPerguntas, configPerguntas.QuantDePerguntas);
}

/// Fills the objects named `PergOuResp` and a number, in list order or shuffled.
void ManterPosicoesPergResp(const std::string& PergOuResp, const Questions& listaPergEmJogo);
void AlterarPosicoesPergResp(const std::string& PergOuResp, Questions listaPergEmJogo);
/// Shows one question's answer among those of others, as many as there are.
void EmbaralharPosicoesResp(int numQuestao, const Questions& listaPergEmJogo, const IPerguntasPadrao& configPerguntas);

/// The panel is up until the last of the clips played in this way has ended.
Sequence TocarSom(Ref<AudioSource> tocador, Clip som, Ref<Object> pnlEspera);

/// Keeps the best score and opens the score scene. `rounds` is how many the activity began with.
void CalcularPontosLicao(const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas, int acertos,
                         int erros, int rounds);
/// Forgets the best score and begins the open activity again.
void ReiniciarJogo(const std::string& pontuacao);
/// Forgets the best score.
void VoltarCena(const std::string& pontuacao);

/// Empties the list into a new one in random order.
template <class T>
List<T> Embaralharlista(List<T>& lista) {
  List<T> shuffled = std::exchange(lista, {});
  rng().shuffle(shuffled);
  return shuffled;
}
inline List<int> RandomizeInt(List<int>& list) { return Embaralharlista<int>(list); }
/// Among numbers, the last stays last.
List<int> Embaralharlista(List<int>& lista);

/// The rectangle hangs down from the object's position, and y counts from the top of the screen.
Rect RectTransformToScreenSpace(const Ref<Object>& transform);
bool Colidiu(const Ref<Object>& objeto1, Vec2 objeto2);

/// The time of day without leading zeros: "9:5:3".
std::string pegaHora();

}  // namespace moxa::Uteis
