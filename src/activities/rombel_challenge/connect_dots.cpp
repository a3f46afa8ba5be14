/*
 * Runs games in which tapping two dots in opposite rows joins them. ligaPonto() remembers the
 * first dot, testaAcerto() compares the two dots' indexes, and a match is counted and then handed
 * to the subclass through joined(). estaTocando holds back dots and card sounds while a clip
 * started by tocaSom() plays. contaAcertos is never reset, so the subclasses can derive from it
 * the part, the pair or the end.
 */
#include "activities/rombel_challenge/connect_dots.h"

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

constexpr Color kWrongLine{1, 0, 0, 1};

}  // namespace

Sequence ConnectTheDots::tocaSom(Clip sound) {
  estaTocando = true;
  co_await hear(sound);
  estaTocando = false;
}

void ConnectTheDots::setaIdSom(int id) {
  if (!estaTocando) run(tocaSom(clip(wordPath(id, parte))));
}

void ConnectTheDots::ligaPonto(const Ref<Object>& clicado) {
  if (estaTocando) return;
  const bool isTop = pontosCima.contains(clicado);
  // A second tap in the same row moves the selection instead of being judged.
  if (!primeiroPonto || pontosCima.contains(primeiroPonto) == isTop) return select(clicado);
  // Kept aside because select({}) clears primeiroPonto.
  const Ref<Object> first = primeiroPonto;
  select({});
  testaAcerto(first, clicado);
}

void ConnectTheDots::select(const Ref<Object>& dot) {
  // Hiding comes first, so that tapping the selected dot again leaves its mark shown.
  if (primeiroPonto) primeiroPonto->child("Selected")->hide();
  primeiroPonto = dot;
  if (dot) dot->child("Selected")->show();
}

void ConnectTheDots::testaAcerto(const Ref<Object>& first, const Ref<Object>& second) {
  // The dots may be tapped in either order; sorting them by row lets their indexes be compared.
  const auto [top, bottom] = pontosCima.contains(first) ? std::pair{first, second} : std::pair{second, first};
  const int pair = pontosCima.indexOf(top);
  if (pair != pontosBaixo.indexOf(bottom) || !isItsTurn(pair)) {
    run(tocaSom(acErro));
    showWrong(second);
    return after(2, [line = instanciaLinha(first, second, kWrongLine)] { line->destroy(); });
  }
  run(tocaSom(acAcerto));
  showRight(second);
  top->get<Button>()->interactable = bottom->get<Button>()->interactable = false;
  ++contaAcertos;
  joined(first, second);
}

Ref<Object> ConnectTheDots::instanciaLinha(const Ref<Object>& from, const Ref<Object>& to, Color color) const {
  Ref<Object> object = canvasPai->addChild(fmt::format("linha{}", contaAcertos % kPairs + 1));
  const Ref<Line> line = object->add<Line>();
  line->width = 14;
  line->color = color;
  tween(object, 0.25f, [line, a = from->position, b = to->position](float t) {
    line->points = {a, glm::mix(a, b, t)};
  });
  return object;
}

void TwoPartDots::randomizaImagens() {
  Randomizar::randomizaGO(imagensBaixo);
  // Each lower dot follows the picture of its own index, so the index still tells the pair.
  for (const int i : numbers(kPairs)) pontosBaixo[i]->position.x = imagensBaixo[i]->position.x;
}

void TwoPartDots::joined(const Ref<Object>& first, const Ref<Object>& second) {
  guardaLinhas.push_back(instanciaLinha(first, second, corLinha));
  if (contaAcertos == kPairs) after(2, [this] { carregaParte2(); });
  if (contaAcertos == 2 * kPairs) endAfter(acAcerto.length);
}

void TwoPartDots::carregaParte2() {
  for (const auto& line : std::exchange(guardaLinhas, {})) line->destroy();
  parte = 2;
  randomizaImagens();
  for (const int i : numbers(kPairs)) {
    // testaAcerto() switched these off as the pairs of the first part were joined.
    pontosCima[i]->get<Button>()->interactable = pontosBaixo[i]->get<Button>()->interactable = true;
    pictureOn(imagensCima[i])->picture = imagemAudio;
    pictureOn(imagensBaixo[i])->picture = imagensParte2[i];
    popIn(imagensCima[i]);
    popIn(imagensBaixo[i]);
  }
}

void cha11::tocarSom() {
  if (hasEnded()) return;
  promptAsked();
  run(hearBlocked(clip(wordPath(contaAcertos, parte))));
}

void cha11::joined(const Ref<Object>& first, const Ref<Object>& second) {
  // The count already includes this pair: after the first match it is 1, and the pair is 0.
  const int pair = contaAcertos - 1;
  instanciaLinha(first, second, corLinha);
  imgsCompletas[pair]->show();
  after(acAcerto.length, [this, pair] {
    imgsCompletas[pair]->hide();
    if (!hasEnded()) promptWaits();
  });
  if (contaAcertos == kPairs) endAfter(acAcerto.length);
}

}  // namespace moxa
