/*
 * Runs the games in which sounds and pictures are dragged together. A tap says a word; a drop is
 * judged by isRight(), and right() or wrong() supplies the reply, while shared flags decide
 * whether a tap may speak and a piece may move. In cha10 and cha12 the match count is also the
 * round number, so count() moves the game on to its next prompt. The last class keeps its own
 * state: a tap picks the question, and a drop is right only for that question.
 */
#include "activities/rombel_challenge/sound_match.h"

#include "core/shuffle.h"

namespace moxa {

void SoundMatch::ckickBt(int id) {
  if (std::exchange(podeTocar, false)) run(sayWord(id));
}

void SoundMatch::clickBtsSom(int id) {
  if (!std::exchange(podeTocar, true)) run(sayWord(id));
}

Sequence SoundMatch::sayWord(int id) {
  // This short wait lets a drop overtake the tap: dropped() clears foiClick, and the word stays
  // unsaid. The drop's own holdButtonsDuring() then sets podeTocar again.
  co_await seconds(0.05f);
  if (foiClick) co_await holdButtonsDuring(hear(numbered(id)));
}

Sequence SoundMatch::holdButtonsDuring(Sequence clips) {
  estaTocando = true;
  co_await clips;
  foiClick = podeTocar = true;
  estaTocando = false;
}

void SoundMatch::dropped(const Ref<SnapBackDrag>& piece, const Ref<Object>& target, int pieceId, int targetId) {
  if (hasEnded()) return;
  podeTocar = foiClick = false;
  // Must come before right(), whose count() changes the round that cha10 and cha12 compare with.
  const bool fits = isRight(piece->object(), target, pieceId, targetId);
  fits ? showRight(target) : showWrong(piece->object());
  piece->podeArrastar = !fits;
  run(holdButtonsDuring(fits ? right(pieceId) : wrong()));
}

void SoundMatch::count(const Clip& acPergunta) {
  ++contaAcertos;
  if (logsCount) logDebug("Acertos eh: {}", contaAcertos);
  if (contaAcertos == goal_) endAfter(acPergunta.length + acAcerto.length);
}

void SoundMatchDrag::follow(const Pointer& pointer) {
  if (!scriptPrincipal->isPlayingClip()) SnapBackDrag::follow(pointer);
}

void SoundMatchDrag::onDrop(const Ref<Object>& target, const std::string& nomeObj, const std::string& nomeCol) {
  // Another piece keeps its prefix, and so has no number.
  if (const auto targetId = parseInt(nomeCol)) scriptPrincipal->dropped(this, target, std::stoi(nomeObj), *targetId);
}

void cha8::onStart() {
  Randomizar::randomizaGO(imgsResposta);
  Randomizar::randomizaGO(btsSom);
}

Sequence cha8::right(int id) {
  imgsResposta[id]->hide();
  btsSom[id]->hide();
  count(numbered(id));
  co_await hear(acAcerto);
}

void ScriptPrincipal_cha_48_Game2::onStart() { Randomizar::randomizaGO(btsSom); }

Sequence ScriptPrincipal_cha_48_Game2::right(int id) {
  const Clip sentence = clip(fmt::format("{}a{}", stem(), id));
  // Counted before the clips are heard, so after the last match the end is timed to cover both of
  // them.
  count(sentence);
  btsSom[id]->get<Button>()->setEnabled(false);
  btsSom[id]->opacity = 0.5f;
  addRightMark(imgsResposta[id], 48);
  co_await hear(sentence);
  co_await hear(acAcerto);
}

bool cha10::isRight(const Ref<Object>& /*piece*/, const Ref<Object>& /*target*/, int pieceId, int targetId) const {
  return pieceId == targetId && pieceId == rodadaAtual();
}

Sequence cha10::right(int id) {
  // prompt() is read before count() adds one, so this is the clip just answered. Further down,
  // prompt() is already the next one.
  count(prompt());
  imgsResposta[id]->hide();
  imgsCompletas[id]->show();
  // Blocked, so that the next prompt is not asked for while this one is being answered.
  co_await hearBlocked(acAcerto);
  hasEnded() ? blocker->show() : co_await hearBlocked(prompt());
}

Sequence cha10::wrong() {
  play(acErro);
  co_return;
}

bool cha12::isRight(const Ref<Object>& piece, const Ref<Object>& target, int /*pieceId*/, int /*targetId*/) const {
  // Several foods can share a place, so layers are compared instead of ids. The tag then ties the
  // food to its round: in round 3 only "tag3" fits.
  if (piece->layer != target->layer) return false;
  logDebug("Arrastado: {}      -          colidido: {}", piece->layer, target->layer);
  return piece->tag() == fmt::format("tag{}", rodadaAtual());
}

Sequence cha12::right(int id) {
  imgsResposta[id]->hide();
  // With two foods in a round, the first drop gives 1 < 2 and stops here; the second gives 2 < 2
  // and completes the round.
  if (++arrastadoNum < quantAlimentRodada[rodadaAtual()]) co_return;
  arrastadoNum = 0;
  count(prompt());
  co_await hearBlocked(acAcerto);
  tocarAudio();
}

Sequence cha12::wrong() {
  logDebug("EEEERRRRROOOUUUUUUU");
  play(acErro);
  co_return;
}

void qz2_cha_ScriptPrincipal_g5::onStart() { Randomizar::randomizaGO(botoesAudio); }

void qz2_cha_ScriptPrincipal_g5::tocaSom(int qualSom) {
  numPerguntaAtual = qualSom;
  run(say(audios[qualSom]));
}

Sequence qz2_cha_ScriptPrincipal_g5::say(Clip sound) {
  co_await LiberaAcao(sound);
  blocker->hide();
}

void qz2_cha_ScriptPrincipal_g5::testaAcerto(const Ref<Object>& dragged, const Ref<Object>& target) {
  const int draggedId = dragged->get<LastTouchedDrag>()->itemID;
  const int targetId = botoesAudio.indexOf(target);
  logDebug("ID Objeto Arrastado: {}\nID Objeto Colidido: {}\nNumero Pergunta: {}", draggedId, targetId,
           numPerguntaAtual);
  // With no question asked, numPerguntaAtual is kNoQuestion, which is no button's index, so each
  // drop is wrong until a button is tapped.
  if (draggedId != targetId || targetId != numPerguntaAtual) {
    showWrong(target);
    return run(say(acErro));
  }
  showRight(target);
  dragged->hide();
  target->get<Button>()->interactable = false;
  run(acerto());
}

Sequence qz2_cha_ScriptPrincipal_g5::acerto() {
  co_await LiberaAcao(acAcerto);
  if (++atvJogadas == kGoal) {
    logDebug("Acabou");
    // Returns before the blocker is hidden, unlike after the earlier matches.
    co_return endAfter(0);
  }
  blocker->hide();
  numPerguntaAtual = kNoQuestion;
}

}  // namespace moxa
