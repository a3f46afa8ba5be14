/*
 * Runs a question activity as a chain of coroutines. onStart draws and places a round's questions;
 * a tap or the check button is then judged, its sounds are waited for, and endTurnTests follows.
 * That begins the final animation or, once the round's count is full, prepares another round from
 * the questions left. NumQuestao restarts with each round, while Acertos, Erros and
 * NumQuestaoRespondida run on, so the round test multiplies by turno. BaseCtrl sends taps and
 * checks to the mode in TiposJogos, and UteisMono mutes the opening until the start screen is
 * closed.
 */
#include "activities/framework/questions/controller.h"

#include "activities/framework/questions/pairs.h"
#include "activities/framework/questions/typed_input.h"
#include "core/shared_state.h"
#include "kit/look.h"

namespace moxa {
namespace {

// The name must contain "Img", so that an answer's own picture is not taken for its mark. Empty if
// there is no such image.
Ref<Image> markOf(const Ref<Object>& object) {
  for (const auto& image : object->allInside<Image>()) {
    if (image->isLive() && contains(image->object()->name(), "Img")) return image;
  }
  return {};
}

void letTapsIn(const Ref<Object>& object, bool allowed) {
  if (object && object->get<Button>()) object->get<Button>()->setEnabled(allowed);
}

}  // namespace

void QuestionController::onStart() {
  // confereTurno counts QuantTurno down in the configuration itself, so the full number is kept
  // here for the score.
  rounds_ = configPerguntas().QuantTurno;
  embaralharPergResp();
  roundPrepared();
  verificaTocaSomAntes();
}

const DeParaPerguntas* QuestionController::currentQuestion() const {
  return NumQuestao < ListaPergEmJogo.count() ? ListaPergEmJogo[NumQuestao].get() : nullptr;
}

void QuestionController::embaralharPergResp() {
  const IPerguntasPadrao& config = configPerguntas();
  ListaPergEmJogo = drawsQuestions() ? Uteis::SelecionarPerguntas(config)
                                     : Uteis::firstQuestions(config.ListaPerguntas, config.QuantDePerguntas);
  const auto place = [this](const std::string& side, bool shuffled) {
    shuffled ? Uteis::AlterarPosicoesPergResp(side, ListaPergEmJogo)
             : Uteis::ManterPosicoesPergResp(side, ListaPergEmJogo);
  };
  place(kQuestion, config.EhEmbaralharPerg);
  place(kAnswer, config.EhEmbaralharResp);
  answersPlaced();
}

void QuestionController::liberarBotoes() const {
  for (const int i : numbers(configPerguntas().QuantDePerguntas)) {
    for (const std::string& side : {kQuestion, kAnswer}) {
      const Ref<Object> object = find(side + std::to_string(i));
      letTapsIn(object, true);
      // Hidden by alpha alone: the picture stays in the mark, and exibirAcertoErro raises the
      // alpha to 1 again.
      if (object && markOf(object)) markOf(object)->color.a = 0;
    }
  }
}

void QuestionController::exibirAcertoErro(const Ref<Object>& objClicado, bool acertou) const {
  const IPerguntasPadrao& config = configPerguntas();
  const Picture& sign = acertou ? config.ImgAcerto : config.ImgErro;
  const Ref<Image> mark = markOf(objClicado);
  if (!(acertou ? config.ExibirImgAcerto : config.ExibirImgErro) || !mark || !sign) return;
  mark->picture = sign;
  mark->color.a = 1;
}

void QuestionController::outline(const Ref<Object>& objClicado, std::optional<Color> color) const {
  if (!configPerguntas().EhContornarObjResp) return;
  objClicado->get<Outline>()->color = color.value_or(kClear);
  objClicado->get<Outline>()->setEnabled(color.has_value());
}

float QuestionController::tocarSom(const Clip& clip) {
  som = clip;
  if (som) run(Uteis::TocarSom(configPadrao().Tocador, som, PnlEspera));
  return som.length;
}

float QuestionController::verificaTocaSomAntes() {
  // Zero when nothing is to be played, so callers can wait for the result in either case.
  return configPerguntas().TocarSomAntes && currentQuestion() ? tocarSom(currentQuestion()->AudioPergunta) : 0;
}

float QuestionController::verificaTocaSomDepois() {
  return configPerguntas().TocarSomDepois && currentQuestion() ? tocarSom(currentQuestion()->AudioResposta) : 0;
}

void QuestionController::BtnTocarSom(const Ref<Object>& objClicado) {
  som = {};
  if (NumQuestao > configPerguntas().QuantDePerguntas) return;
  const Clip asked = currentQuestion() ? currentQuestion()->AudioPergunta : Clip{};
  if (objClicado->name() == "BtnSom") {
    tocarSom(configPadrao().SomBtn ? configPadrao().SomBtn : asked);
    return;
  }
  for (const auto& question : ListaPergEmJogo) {
    // Plays the tapped object's own question, which need not be the one being asked.
    if (asked && question->Posicao == positionOf(objClicado)) tocarSom(question->AudioPergunta);
  }
}

void QuestionController::DispararTrigger(const Ref<Object>& objClicado) {
  if (configPerguntas().TocarSomNoObjPerg) BtnTocarSom(objClicado);
}

Sequence QuestionController::ConferirRespostaSomClicar(Ref<Object> objClicado) {
  // A tap after the round's last question has been answered is dropped.
  if (!currentQuestion()) co_return;
  letTapsIn(objClicado, false);
  // A tap on "Resposta2" locks "Pergunta2" as well.
  letTapsIn(find(replaceAll(objClicado->name(), kAnswer, kQuestion)), false);
  // Counted before the judgement; rejectAnswer takes it back, so that a miss does not help to fill
  // the round.
  ++NumQuestaoRespondida;
  const bool acertou = positionOf(objClicado) == currentQuestion()->Posicao;
  // With a check button, the turn tests wait until that button is pressed.
  if (configPadrao().ExisteBtnChecar) co_return co_await noteAnswer(objClicado, acertou);

  outline(objClicado, acertou ? look::green : look::red);
  exibirAcertoErro(objClicado, acertou);
  judged(objClicado, acertou);
  co_await (acertou ? acceptAnswer(objClicado) : rejectAnswer(objClicado));
  endTurnTests();
}

Sequence QuestionController::celebrateAnswer() {
  const IPerguntasPadrao& config = configPerguntas();
  co_await seconds(tocarSom(configPadrao().SomAcerto));
  co_await seconds(verificaTocaSomDepois());
  if (config.AtivarAnimacaoResposta) config.AnimacaoFinalResp->show();
  co_await seconds(config.TempoAnimacaoResposta);
  if (config.AtivarAnimacaoResposta) config.AnimacaoFinalResp->hide();
}

Sequence QuestionController::acceptAnswer(Ref<Object> objClicado) {
  ++Acertos;
  const Picture answered = currentQuestion()->ImagemRespondida;
  co_await celebrateAnswer();

  if (answered) objClicado->firstInside<Image>()->picture = answered;
  // Moves on after the celebration, which still needs the answered question for its AudioResposta.
  ++NumQuestao;
  answeredRight(objClicado);
  outline(objClicado, {});
  // With the round's last question answered there is nothing to reshuffle or ask, and the turn
  // tests take over.
  if (!currentQuestion()) co_return;
  if (configPerguntas().EhEmbaralharRespNoJogo) {
    // Objects that were already answered open again before the shuffle, as they may now stand for
    // a question still to come.
    liberarBotoes();
    Uteis::EmbaralharPosicoesResp(NumQuestao, ListaPergEmJogo, configPerguntas());
    answersPlaced();
  }
  co_await seconds(verificaTocaSomAntes());
}

Sequence QuestionController::rejectAnswer(Ref<Object> objClicado) {
  ++Erros;
  co_await seconds(tocarSom(configPadrao().SomErro));
  outline(objClicado, {});
  --NumQuestaoRespondida;
  letTapsIn(objClicado, true);
}

Sequence QuestionController::noteAnswer(Ref<Object> objClicado, bool acertou) {
  // The mark only says "chosen": the check button judges.
  exibirAcertoErro(objClicado, true);
  if (acertou) {
    ++Acertos;
    co_await seconds(verificaTocaSomDepois());
  }
  ++NumQuestao;
  // With 5 questions the button wakes when the fifth choice, right or wrong, brings NumQuestao
  // from 4 to 5.
  configPadrao().BtnChecar->get<Button>()->interactable = NumQuestao >= configPerguntas().QuantDePerguntas;
  verificaTocaSomAntes();
}

Sequence QuestionController::concludeCheck(bool passed, std::function<void()> undo) {
  if (passed) co_return co_await celebrateAnswer();
  co_await seconds(tocarSom(configPadrao().SomErro));
  // Rounds already passed are kept: with 5 questions, failing round 2 sets both counts to 5 * (2 -
  // 1) = 5.
  NumQuestaoRespondida = Acertos = configPerguntas().QuantDePerguntas * (turno - 1);
  // Must precede the sound: ChecarRespSomClicar resets NumQuestao in it, so that the first
  // question is the one heard again.
  if (undo) undo();
  co_await seconds(verificaTocaSomAntes());
}

Sequence QuestionController::ChecarRespSomClicar() {
  configPadrao().BtnChecar->get<Button>()->interactable = false;
  // Acertos spans all rounds, hence the division. With 5 questions in round 2, no miss gives 10 /
  // 2 = 5 and passes; one miss gives 9 / 2 = 4 in whole numbers and fails.
  co_await concludeCheck(NumQuestao == Acertos / turno, [this] {
    ++Erros;
    NumQuestao = 0;
    liberarBotoes();
  });
  endTurnTests();
}

void QuestionController::endTurnTests() {
  // The end is tested first, since the number of misses can end the activity in the middle of a
  // round.
  confereSeAcabou();
  confereTurno();
}

void QuestionController::confereTurno() {
  IPerguntasPadrao& config = configPerguntas();
  // In round 2 of 5 questions the count must be exactly 10. Once the end has begun, no new round
  // may start.
  if (ending_ || NumQuestaoRespondida != config.QuantDePerguntas * turno) return;
  --config.QuantTurno;
  if (confereSeAcabou()) return;

  if (logsRoundTest()) logDebug("False");
  NumQuestao = 0;
  ++turno;
  // The questions just asked go before the next draw; after it, ListaPergEmJogo would name the new
  // ones.
  std::erase_if(config.ListaPerguntas, [this](const auto& question) { return ListaPergEmJogo.contains(question); });
  embaralharPergResp();
  liberarBotoes();
  roundPrepared();
  verificaTocaSomAntes();
}

bool QuestionController::isAtEnd() const {
  return configPerguntas().QuantTurno == 0 || Erros == configPerguntas().QuantErrosPermitidos;
}

bool QuestionController::confereSeAcabou() {
  // The exchange is reached only at the end, so later calls still return true but do not start the
  // animation twice.
  if (isAtEnd() && !std::exchange(ending_, true)) run(verificarAnimacaoFinal());
  return ending_;
}

Sequence QuestionController::verificarAnimacaoFinal() {
  if (const IVarPadrao& config = configPadrao(); config.ExisteAnimFinal) {
    config.AnimacaoFinal->show();
    co_await seconds(config.TempoAnimFinal);
    config.AnimacaoFinal->hide();
  }
  CalcularPontuacao();
}

void QuestionController::CalcularPontuacao() {
  PnlEspera->show();
  Uteis::CalcularPontosLicao(configPadrao(), configPerguntas(), Acertos, Erros, rounds_);
}

void BaseCtrl::onStart() {
  keys::rewardLesson(kRombel1).set(NumeroCha);
  // Handed over as a function, so the recorder gets the state at the moment it asks.
  if (gd) gd->scriptBase = [this] { return isAtEnd(); };
  QuestionController::onStart();
}

void BaseCtrl::roundPrepared() {
  if (configPadrao().TiposJogos != TipoJogos::INPUT || !currentQuestion()) return;
  configPadrao().BtnChecar->get<Button>()->interactable = true;
  // An answer such as "a|b" has two parts, so 2 is passed on.
  object()->get<InputCtrl>()->PreencherBtnResp(split(currentQuestion()->Resposta, '|').count());
}

void BaseCtrl::answeredRight(const Ref<Object>& objClicado) {
  // Made transparent instead of hidden, so the object itself stays active.
  if (configPerguntas().SumirObjResp) objClicado->firstInside<Image>()->color = kWhite.withAlpha(0);
}

void BaseCtrl::DispararTriggerResp(const Ref<Object>& objClicado) {
  if (configPadrao().TiposJogos == TipoJogos::SOMCLICAR) QuestionController::DispararTriggerResp(objClicado);
}

void BaseCtrl::BtnChecarResp() {
  const TipoJogos type = configPadrao().TiposJogos;
  if (type == TipoJogos::SOMCLICAR) QuestionController::BtnChecarResp();
  if (type == TipoJogos::INPUT) run(ChecarRespInput());
  if (type == TipoJogos::LIGAR) run(ChecarRespLigar());
}

Sequence BaseCtrl::ChecarRespInput() {
  co_await concludeCheck(object()->get<InputCtrl>()->ContarAcertosErro(), {});
  endTurnTests();
}

Sequence BaseCtrl::ChecarRespLigar() {
  const auto pairs = object()->get<LigarCtrl>();
  const auto wrong = pairs->ContarAcertosErros();
  // Capturing by reference works because pairs and wrong live in this coroutine's frame until
  // concludeCheck has finished.
  co_await concludeCheck(Acertos >= configPerguntas().QuantDePerguntas, [&] { pairs->ErrouAlguns(wrong); });
  endTurnTests();
}

bool BaseCtrl::ValidarRespostas(int posicao, const std::string& resposta) const {
  // Either match is enough, so two questions with the same answer text accept each other's answer.
  return currentQuestion() && (posicao == currentQuestion()->Posicao || resposta == currentQuestion()->Resposta);
}

void BaseCtrl::CalcularPontuacao() {
  // With 5 right, 1 wrong and 5 questions a round, the text is "5|1|5".
  keys::PontosGuardados.set(fmt::format("{}|{}|{}", Acertos, Erros, configPerguntas().QuantDePerguntas));
  QuestionController::CalcularPontuacao();
}

void BaseCtrl::VoltarCena() const {
  // Leaving by this way gives up the points recorded so far.
  if (gd) gd->Pontos = 0;
  returnToMap();
}

void SomClicarCtrl::VoltarCena() const {
  Uteis::VoltarCena(configPadrao().PlayerPrefPontuacao);
  returnToMap();
}

void UteisMono::onStart() {
  scriptBase = find<QuestionController>("controle");
  scriptBase->configPadrao().Tocador->volume = 0;
  // The controller's onStart may already have begun the first question, so muting is not enough:
  // the clip must start afresh later.
  scriptBase->configPadrao().Tocador->stop();
}

void UteisMono::FecharTelaBtnInicio(const Ref<Object>& objAlvo) {
  const IVarPadrao& config = scriptBase->configPadrao();
  config.Tocador->stop();
  // Raised before BtnTocarSom, which also sets som and with it the length of the wait below.
  config.Tocador->volume = 1;
  scriptBase->BtnTocarSom(config.BtnSom);
  after(scriptBase->som.length, [] { find("fundoEspera_comeco")->hide(); });
  objAlvo->hide();
}

}  // namespace moxa
