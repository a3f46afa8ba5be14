/*
 * Joins points two by two with lines and judges the joins when asked. Clicou takes the first
 * point, onFrame draws from it to the pointer, and a second Clicou starts salvarReiniciarPontos,
 * which files the pair after a short wait. A pair holds the index of its line in ListaLinhas.
 * ContarAcertosErros returns the wrong pairs, which ErrouAlguns takes to free their lines.
 */
#include "activities/framework/questions/pairs.h"

#include "kit/look.h"

namespace moxa {
namespace {

constexpr float kJoiningSeconds = 0.1f;

// Every "b" goes, not just the first: "bPergunta0" gives "Pergunta0", so an object's own name must
// hold no small b.
Ref<Object> objectOf(const Ref<Object>& point) { return find(replaceAll(point->name(), "b", "")); }

void tint(const LigarCtrl::PergRespSelecionadas& pair, Color color) {
  pair.pontoPerg1->get<Image>()->color = pair.pontoResp2->get<Image>()->color = color;
}

}  // namespace

bool LigarCtrl::isJoined(const Ref<Object>& point) const {
  return std::ranges::any_of(listaObjJaSelecionados,
                             [&](const auto& pair) { return pair.pontoPerg1 == point || pair.pontoResp2 == point; });
}

void LigarCtrl::Clicou(const Ref<Object>& pini) {
  // While ponto2 is set, a join is waiting to be filed and further taps are ignored.
  if (ponto2 || pini == ponto1 || isJoined(pini)) return;
  if (ponto1) {
    ponto2 = pini;
    return run(salvarReiciniarPontos());
  }
  ponto1 = pini;
  const auto isTaken = [this](const auto& pair) { return pair.posicao == posiAtualLinha; };
  // Takes the lowest free line: with 0 and 2 in use, it is 1.
  posiAtualLinha = 0;
  while (std::ranges::any_of(listaObjJaSelecionados, isTaken)) ++posiAtualLinha;
}

void LigarCtrl::letGo() {
  if (!ponto1) return;
  // A join still waiting would otherwise wake and file two empty points.
  stopSequences();
  ListaLinhas[posiAtualLinha]->points.clear();
  ponto1 = ponto2 = {};
}

void LigarCtrl::onFrame() {
  if (!ponto1) return;
  const Ref<Line> line = ListaLinhas[posiAtualLinha];
  const Transform toLine = line->object()->toWorld().inverse();
  line->points = {toLine(ponto1->worldPosition()),
                  toLine(ponto2 ? ponto2->worldPosition() : input().pointer().position)};
  if (!ponto2) return;
  logDebug("posi 1:({}, {})", line->points[0].x, line->points[0].y);
  logDebug("posi 2:({}, {})", line->points[1].x, line->points[1].y);
  logDebug("{}", posiAtualLinha);
}

Sequence LigarCtrl::salvarReiciniarPontos() {
  co_await seconds(kJoiningSeconds);
  // Emptying both points stops onFrame, so the line keeps the ends it was last given.
  listaObjJaSelecionados.push_back({posiAtualLinha, std::exchange(ponto1, {}), std::exchange(ponto2, {})});
  tint(listaObjJaSelecionados.back(), CorDosPontos.withAlpha(1));
  const auto config = object()->get<VarPadraoObj>();
  config->Padrao.BtnChecar->get<Button>()->interactable = joinedPairs() >= config->PadraoPerguntas.QuantDePerguntas;
}

LigarCtrl::Pairs LigarCtrl::ContarAcertosErros() {
  letGo();
  const auto baseCtrl = object()->get<BaseCtrl>();
  Pairs wrong;
  for (const auto& pair : listaObjJaSelecionados) {
    const bool right = positionOf(objectOf(pair.pontoPerg1)) == positionOf(objectOf(pair.pontoResp2));
    baseCtrl->Acertos += right ? 1 : 0;
    // Three pairs with one wrong add 2 to Acertos and 1 to NumQuestaoRespondida.
    baseCtrl->NumQuestaoRespondida += right ? 1 : -1;
    tint(pair, right ? look::green : look::red);
    if (!right) wrong.push_back(pair);
    judged(objectOf(pair.pontoResp2), right);
  }
  return wrong;
}

void LigarCtrl::ErrouAlguns(const Pairs& respErradas) {
  for (const auto& pair : respErradas) {
    ListaLinhas[pair.posicao]->points.clear();
    std::erase(listaObjJaSelecionados, pair);
  }
  // One error for the whole check, however many pairs were wrong.
  ++object()->get<BaseCtrl>()->Erros;
}

}  // namespace moxa
