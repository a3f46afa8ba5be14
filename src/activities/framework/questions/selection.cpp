/*
 * Draws the questions of a round, writes them into the numbered objects, plays clips behind a
 * waiting panel and works out the score. Posicao ties the first steps together: firstQuestions
 * sets it from the place in the full list, shuffling leaves it alone, and ManterPosicoesPergResp
 * copies it to the object, so a question and its answer can be matched by number. Numbering must
 * therefore come before filling.
 */
#include "activities/framework/questions/selection.h"

#include "core/shared_state.h"
#include "core/shuffle.h"

namespace moxa::Uteis {
namespace {

constexpr int kTopScore = 10;

/// On the waiting panel: one sound may begin in the frame in which another ends, and must still hold the taps.
struct Sounding final : Component {
  int clips = 0;
};

Questions atMost(int count, Questions questions) {
  // A count below 0 gives none, and one above the list's size gives the whole list.
  questions.resize(std::clamp(count, 0, questions.count()));
  return questions;
}

int standardScore(int acertos, int erros, int questions) {
  // Whole-number division, so the product comes first: 2 right of 3 is 20 / 3 = 6.
  const int score = questions == 0 ? 0 : acertos * kTopScore / questions;
  // With four errors, the lowest pass becomes the highest fail.
  return score == 7 && erros == 4 ? 6 : score;
}

}  // namespace

Questions firstQuestions(const Questions& listaPerguntas, int quantDePerguntas) {
  // Also those left out: one may be drawn as a wrong answer, and must not share the right one's number.
  for (const int i : numbers(listaPerguntas.count())) listaPerguntas[i]->Posicao = i;
  return atMost(quantDePerguntas, listaPerguntas);
}

Questions SelecionarPerguntasFixas(const Questions& listaPerguntas, int quantDePerguntas) {
  // Numbered and shuffled whole, then cut; cutting first would never draw the later questions.
  Questions all = firstQuestions(listaPerguntas, listaPerguntas.count());
  rng().shuffle(all);
  return atMost(quantDePerguntas, all);
}

void ManterPosicoesPergResp(const std::string& PergOuResp, const Questions& listaPergEmJogo) {
  const bool asks = PergOuResp == kQuestion;
  for (const int i : numbers(listaPergEmJogo.count())) {
    const Ref<Object> object = find(PergOuResp + std::to_string(i));
    if (!object) continue;
    const DeParaPerguntas& question = *listaPergEmJogo[i];
    if (const auto text = object->firstInside<Text>()) text->text = asks ? question.Pergunta : question.Resposta;
    const Picture& shown = asks ? question.ImagemPerg : question.ImagemResp;
    if (shown) object->firstInside<Image>()->picture = shown;
    object->get<PosicaoPergResp>()->posicaoPergResp = question.Posicao;
  }
}

void AlterarPosicoesPergResp(const std::string& PergOuResp, Questions listaPergEmJogo) {
  rng().shuffle(listaPergEmJogo);
  ManterPosicoesPergResp(PergOuResp, listaPergEmJogo);
}

void EmbaralharPosicoesResp(int numQuestao, const Questions& listaPergEmJogo, const IPerguntasPadrao& configPerguntas) {
  Questions answers = configPerguntas.ListaPerguntas;
  rng().shuffle(answers);
  // The right answer goes to the front so that the cut cannot drop it: with 3 of 6 shown, two
  // others join it. The next call shuffles again, or it would stay in first place. The question
  // must be in ListaPerguntas.
  std::swap(answers[0], answers[answers.indexOf(listaPergEmJogo[numQuestao])]);
  AlterarPosicoesPergResp(kAnswer, atMost(configPerguntas.QuantDePerguntas, answers));
}

// The parameters are copies because the coroutine still needs them after the wait.
Sequence TocarSom(Ref<AudioSource> tocador, Clip som, Ref<Object> pnlEspera) {
  const auto sounding = pnlEspera->getOrAdd<Sounding>();
  ++sounding->clips;
  pnlEspera->show();
  co_await seconds(tocador->playOneShot(som));
  // With two clips running, the first to end leaves 1 and the panel stays.
  if (--sounding->clips == 0) pnlEspera->hide();
}

void CalcularPontosLicao(const IVarPadrao& configPadrao, const IPerguntasPadrao& configPerguntas, int acertos,
                         int erros, int rounds) {
  const int questions = configPerguntas.QuantDePerguntas;
  // With 4 questions and 2 rounds, 8 right answers give 10 and any other number gives 0.
  const int allOrNothing = acertos == questions * rounds ? kTopScore : 0;
  const bool isStandard = configPadrao.CalculoEscolhido == Calculo::CALCULOPADRAO;
  IntKey{configPadrao.PlayerPrefPontuacao}.raise(isStandard ? standardScore(acertos, erros, questions) : allOrNothing);
  finishLessonVisit();
  replaceCalledScene(configPadrao.NomeCenaScore);
}

void ReiniciarJogo(const std::string& pontuacao) {
  VoltarCena(pontuacao);
  replaceCalledScene(keys::CenaChamada.get());
}

void VoltarCena(const std::string& pontuacao) { IntKey{pontuacao}.set(0); }

// A call with a list of int picks this overload over the template, unless the template argument is
// written out, as in RandomizeInt.
List<int> Embaralharlista(List<int>& lista) { return uteis::Embaralharlista(lista); }

Rect RectTransformToScreenSpace(const Ref<Object>& transform) {
  const Vec2 at = transform->worldPosition();
  const Vec2 corner{at.x - transform->size.x / 2, kScreen.y - at.y};
  return {corner, corner + transform->size * transform->toWorld().scale()};
}

bool Colidiu(const Ref<Object>& objeto1, Vec2 objeto2) {
  const Rect area = RectTransformToScreenSpace(objeto1);
  const Vec2 point{objeto2.x, kScreen.y - objeto2.y};
  // The right and lower edges are outside: with x from 250 to 350, a point at 350 misses.
  return area.contains(point) && point.x < area.max.x && point.y < area.max.y;
}

std::string pegaHora() {
  List<std::string> parts = split(gameClock().local("%H:%M:%S"), ':');
  // Drops one zero at most from each part, so "09:05:00" gives "9:5:0".
  for (std::string& part : parts) part.erase(0, part.starts_with('0') ? 1 : 0);
  return join(parts, ":");
}

}  // namespace moxa::Uteis
