/*
 * Runs four listening games and the drag behaviour that two of them share. In two games a tap is
 * judged by toy index or by picture. In the other two, PictureDrag reports a drop and the number
 * in the place's name is compared with the picture's own. Each game keeps one counter of right
 * answers, which a miss leaves alone and which decides when endAfter is called. Feedback runs as
 * sequences that wait for sound, so the order of the waits and the counter's steps matters.
 */
#include "activities/rombel_challenge/picture_lessons.h"

#include "activities/framework/scene_parts.h"
#include "core/shuffle.h"

namespace moxa {
namespace {

// What is left of the name after the prefix must be a number: "BtnImg2" without "BtnImg" gives 2,
// which matches a picture whose posicaoCerta is 2.
bool belongsOn(const Ref<Object>& picture, const Ref<Object>& place, const std::string& prefix) {
  return parseInt(replaceAll(place->name(), prefix, "")) == picture->get<PictureDrag>()->posicaoCerta;
}

}  // namespace

void Licao5::onStart() {
  takeAnswers(false);
  // Two separate shuffles of the same toy indexes: one maps a button to its toy, the other a
  // question to its toy. If ListaObjetos[4] and ListaAudios[0] are both 7, button 4 answers the
  // first question.
  ListaObjetos = uteis::RandomizaArrayInt(kToys);
  ListaAudios = uteis::RandomizaArrayInt(kToys);
  for (const int i : numbers(kToys)) pictureOn(botoes[i])->picture = objetos[ListaObjetos[i]].Imagem;
}

void Licao5::sayWord() {
  const Ref<AudioSource> source = object()->getOrAdd<AudioSource>();
  source->clip = objetos[ListaAudios[pergunta]].Audio;
  source->play();
  after(source->clip.length + 0.5f, [this] { takeAnswers(true); });
}

void Licao5::EventoBtnAudio() {
  // liberado stays true here, so a toy can still be tapped while its word is repeated.
  btnAudio->interactable = false;
  sayWord();
}

void Licao5::ConfirmaResposta(int botao) {
  if (!liberado) return;
  // The end of a word that is being repeated must not let a second answer in during the feedback.
  stopSequences();
  takeAnswers(false);
  run(judge(botao));
}

Sequence Licao5::judge(int botao) {
  const Ref<Object> toy = botoes[botao];
  // Bound before pergunta moves on, so the chest chosen below is still the one for the toy just
  // found.
  const Objetos& asked = objetos[ListaAudios[pergunta]];
  const bool isRight = ListaObjetos[botao] == ListaAudios[pergunta];
  toy->bringToFront();
  isRight ? showRight(toy) : showWrong(toy);
  play(isRight ? acAcerto : acErro);
  co_await seconds(asked.Audio.length + 1);
  if (!isRight) co_return takeAnswers(true);

  ++pergunta;
  const Ref<Object> chest = asked.Menina ? BauMenina : BauMenino;
  object()->get<IZNQTween>()->IniciarTweenPosition(toy, TempoAnimacao, 0, chest->position);
  scaleTo(toy, 0, TempoAnimacao + 0.3f).ease(Ease::cubicIn).then([chest] { burstStars(chest, {}, 120); });
  // With TempoAnimacao at 0.7 the flight takes 0.7 and the shrinking 1.0, so this wait of 1.2
  // hides the toy after both have ended.
  co_await seconds(TempoAnimacao + 0.5f);
  toy->hide();
  // At kToys there is no further entry in ListaAudios for sayWord to read.
  pergunta == kToys ? endAfter(0) : sayWord();
}

void qz1_l12::preencherTurno() {
  const bool rightIsFirst = rng().draw(0, 100) < 50;
  // The side is not remembered: judge compares the tapped picture with ImagemCerta, so the two
  // pictures of a turn must differ.
  pictureOn(rightIsFirst ? objPerg1 : objPerg2)->picture = Turnos[turnoAtual].ImagemCerta;
  pictureOn(rightIsFirst ? objPerg2 : objPerg1)->picture = Turnos[turnoAtual].ImagemErrada;
  popIn(objPerg1);
  popIn(objPerg2, 0.1f);
}

Sequence qz1_l12::judge(Ref<Object> tapped) {
  const bool isRight = pictureOn(tapped)->picture == Turnos[turnoAtual].ImagemCerta;
  const Ref<Object> marker = isRight ? marcaAcerto : marcaErro;
  isRight ? showRight(tapped) : showWrong(tapped);
  showRingOn(marker, tapped);
  if (isRight) co_await hearBlocked(Turnos[turnoAtual].AudioDepois);
  co_await hearBlocked(isRight ? acAcerto : acErro);
  marker->hide();
  if (!isRight) co_return;

  blocker->show();
  // Tested before preencherTurno, which would index past the last turn: with three turns, the
  // third right answer makes turnoAtual 3 and ends the game.
  if (++turnoAtual == Turnos.count()) co_return endAfter(0);
  preencherTurno();
  BtnTocarSom();
}

void PictureDrag::onStart() {
  if (notesCalledScene) logDebug("CenaChamada{}", keys::CenaChamada.get());
}

void PictureDrag::onBeginDrag(const Pointer& /*pointer*/) {
  start_ = object()->worldPosition();
  keys::FimDrag.set(0);
  verifica = false;
}

void PictureDrag::onEndDrag(const Pointer& /*pointer*/) {
  // Set before the jump home, because that jump takes the picture out of the place it lies on, and
  // the exit is what reports the drop. Exits while dragging are ignored.
  verifica = true;
  object()->setWorldPosition(start_);
}

void PictureDrag::onTriggerExit(Ref<Object> other) {
  if (verifica && other->tag() == "colisor") droppedOn(other);
}

void fun_qz1_l2::onTriggerExit(Ref<Object> other) {
  logDebug("*******");
  if (other->tag() == "colisor") {
    logDebug("%%%%%%{}", verifica);
    if (verifica) logDebug("$$$$$$$$");
  }
  PictureDrag::onTriggerExit(other);
}

void qz1_l2_2::onStart() { logDebug("CenaChamada{}", keys::CenaChamada.get()); }

void qz1_l2_2::ConfereAcerto(const Ref<Object>& objFigura, const Ref<Object>& frame) {
  const bool isRight = belongsOn(objFigura, frame, "BtnImg");
  if (isRight) {
    // onEndDrag has already sent the picture home, so a right one is put back on its frame, and
    // its drag is switched off so that it cannot be counted twice.
    objFigura->setWorldPosition(frame->worldPosition());
    objFigura->get<PictureDrag>()->setEnabled(false);
    ++acerto;
  }
  isRight ? showRight(objFigura) : showWrong(objFigura);
  run(say(isRight ? acAcerto : acErro));
}

Sequence qz1_l2_2::say(Clip sound) {
  co_await hearBlocked(sound);
  // Read after the sound, so the third picture's praise is heard before the game ends.
  if (acerto == kPictures) endAfter(0);
}

void qz1_l6::onStart() {
  const List<int> listaEmbaralhada = uteis::RandomizaArrayInt(listaImgs.count());
  for (const int i : numbers(Figuras.count())) {
    pictureOn(Figuras[i])->picture = listaImgs[listaEmbaralhada[i]];
    // Boxes are numbered from 1 and lists from 0: a dealt 2 shows listaImgs[2], belongs in
    // "caixa3" and is praised with Audios[2].
    Figuras[i]->get<PictureDrag>()->posicaoCerta = listaEmbaralhada[i] + 1;
  }
}

void qz1_l6::ConfereAcerto(const Ref<Object>& objFigura, const Ref<Object>& objCaixa) {
  if (!belongsOn(objFigura, objCaixa, "caixa")) {
    showWrong(objCaixa);
    return run(hearBlocked(acErro));
  }
  const int index = objFigura->get<PictureDrag>()->posicaoCerta - 1;
  showRight(objCaixa);
  objFigura->hide();
  objCaixa->get<Button>()->setEnabled(false);
  boxFilled(index);
  run(praise(Audios[index]));
  if (++acerto == Figuras.count()) endAfter(4);
}

Sequence qz1_l6::praise(Clip word) {
  co_await hear(word);
  co_await hearBlocked(acAcerto);
}

}  // namespace moxa
