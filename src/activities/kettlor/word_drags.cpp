/*
 * Holds the rules of three drag games. In the first two, a drag forgets its old target, remembers
 * the last tagged object it enters, and is judged on release through TocaSom, which counts and
 * ends the part. Speech balloons compare tags and count for themselves, while BalloonTalk waits
 * for them in a loop and hands off when all have ended.
 */
#include "activities/kettlor/word_drags.h"

#include "activities/framework/line_graphics.h"
#include "core/shuffle.h"

namespace moxa {

void WordDrops::TocaSom(bool right, const Ref<Object>& target) {
  playDetached(clipFor(right));
  tally(right, target);
  if (!hasEnded()) return;
  countPart();
  logDebug("Fim do jogo {}: {}", jogo, hasWon() ? "ganhou" : "perdeu");
  handOff();
}

void ValidaJogo5::onStart() {
  // Truck i and cargo i follow the same order, the questions a second one. With the orders {2, 0,
  // 1} and {1, 2, 0}, truck 0 and cargo 0 get word 2, and so does question 1.
  const List<int> PosicoesPalavras = uteis::RandomizaArrayInt(Palavras.count());
  const List<int> PosicoesImagens = uteis::RandomizaArrayInt(Palavras.count());
  for (const int i : numbers(Palavras.count())) {
    Caminhoes[i]->firstInside<Text>()->text = Palavras[PosicoesPalavras[i]];
    Cargas[i]->picture = Imagens[PosicoesPalavras[i]];
    Perguntas[i]->firstInside<Image>()->picture = Imagens[PosicoesImagens[i]];
    Perguntas[i]->setName(Palavras[PosicoesImagens[i]]);
  }
}

void ValidaJogo5::onFrame() {
  constexpr Vec2 kRoadStart{-1300, -220};
  PainelCaminhoes->position.x += Speed * gameClock().delta;
  if (PainelCaminhoes->position.x > -kRoadStart.x) PainelCaminhoes->position = kRoadStart;
}

void DragBaloes5::onBeginDrag(const Pointer& pointer) {
  colisor = {};
  object()->bringToFront();
  PointerDrag::onBeginDrag(pointer);
}

void DragBaloes5::onTriggerEnter(Ref<Object> other) {
  if (!other->tag().empty()) colisor = other;
}

void DragBaloes5::onEndDrag(const Pointer& /*pointer*/) {
  goBack();
  if (!colisor) return;
  const bool right = colisor->firstInside<Text>()->text == object()->name();
  if (right) {
    // The tag "tag2" gives index 2 in Cargas.
    ScriptValidaJogo5->Cargas[parseInt(replaceAll(colisor->tag(), "tag", "")).value()]->setEnabled(true);
    object()->hide();
  }
  ScriptValidaJogo5->TocaSom(right, colisor);
}

void ValidaJogo6::onStart() {
  const List<int> PosicoesPalavras = uteis::RandomizaArrayInt(Palavras.count());
  partCounters::zero();
  for (const int i : numbers(Palavras.count())) {
    // With k = 3 the button becomes "Botao3"; on release the 3 is cut out and has to meet
    // "Resposta3", and it also finds "Imagem3" and its picture.
    const int k = PosicoesPalavras[i];
    FundoPerguntas[i]->firstInside<Text>()->text = Palavras[k];
    PontosPergunta[i]->setName(fmt::format("Opcao{}", k));
    PontosPergunta[i]->firstInside<DragBaloes6>()->object()->setName(fmt::format("Botao{}", k));
  }
}

void DragBaloes6::onBeginDrag(const Pointer& pointer) {
  colisor = {};
  PointerDrag::onBeginDrag(pointer);
}

void DragBaloes6::onDrag(const Pointer& pointer) {
  PointerDrag::onDrag(pointer);
  drawLine(object()->position);
}

void DragBaloes6::onTriggerEnter(Ref<Object> other) {
  if (!other->tag().empty()) colisor = other;
}

void DragBaloes6::onEndDrag(const Pointer& /*pointer*/) {
  const std::string Opcao = replaceAll(object()->name(), "Botao", "");
  const bool right = colisor && colisor->name() == "Resposta" + Opcao;
  if (right) {
    find<Image>("Imagem" + Opcao)->picture = ScriptValidaJogo6->Imagens[parseInt(Opcao).value()];
    object()->opacity = 0;
    setEnabled(false);
    object()->setWorldPosition(colisor->worldPosition());
  } else {
    goBack();
    logDebug("Errou");
  }
  // Must follow the move above, so that a right line ends on its target. A wrong one shrinks to no
  // length.
  drawLine(right ? object()->position : Vec2{});
  // A drop on nothing is not counted as a mistake.
  if (colisor) ScriptValidaJogo6->TocaSom(right, colisor);
}

void DragBaloes6::drawLine(Vec2 to) const {
  const auto line = object()->parent()->get<UILineRenderer_Personal>();
  line->Points = {{}, to};
  line->setEnabled(false);
  line->setEnabled(true);
}

void SpeechBalloon::sound(const Clip& clip) const {
  Orelha->clip = clip;
  Orelha->play();
}

void SpeechBalloon::onEndDrag(const Pointer& /*pointer*/) {
  if (!colisor) return;
  goBack();
  if (hasEnded()) return;
  const bool right = colisor->tag() == object()->tag();
  sound(right ? acAcerto : acErro);
  right ? showRight(colisor) : showWrong(colisor);
  ++(right ? acertos : erros);
  // Tested again after the count, so only the try that ends this balloon reaches the part's
  // counters.
  if (hasEnded()) partCounters::add(right);
  // A lost balloon gives its line away, so that the talk is whole.
  if (!right && !hasEnded()) return;
  fala().text->text = fala().line;
  object()->hide();
}

void SpeechBalloon::showAgain() {
  if (hasEnded()) return;
  colisor = {};
  fala().text->text.clear();
  object()->show();
}

Sequence BalloonTalk::converse() {
  const auto isOut = [](const Ref<SpeechBalloon>& balloon) { return balloon->object()->isShown(); };
  const auto hasCounted = [](const Ref<SpeechBalloon>& balloon) { return balloon->hasEnded(); };
  while (true) {
    co_await until([&] { return std::ranges::none_of(balloons, isOut); });
    blocker->show();
    co_await seconds(1);
    for (const Clip& line : balloons[0]->Sons) co_await hear(line, 0.3f);
    // Tested after the lines have played, so the last round is heard too, and the blocker then
    // stays up for handOff. Otherwise the two speakers change places and the balloons that have
    // not ended come back.
    if (std::ranges::all_of(balloons, hasCounted)) break;
    std::swap(speakers[0]->position, speakers[1]->position);
    for (const auto& balloon : balloons) balloon->showAgain();
    blocker->hide();
  }
  handOff();
}

}  // namespace moxa
