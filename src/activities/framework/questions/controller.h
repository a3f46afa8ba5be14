#pragma once

#include "activities/framework/questions/selection.h"
#include "activities/framework/recorder.h"

namespace moxa {

/// Hear a question and tap its answer, round after round, as the VarPadraoObj on the same object sets it up.
///
/// The scene holds "Pergunta0", "Resposta0", ... each with a PosicaoPergResp and, if it takes taps, a Button.
class QuestionController : public Behaviour {
 public:
  Ref<Object> PnlEspera;
  Questions ListaPergEmJogo;
  int Acertos = 0;
  int Erros = 0;
  int NumQuestao = 0;               ///< Within the round.
  int NumQuestaoRespondida = 0;     ///< Over all rounds.
  Clip som;                         ///< The clip chosen last.
  Event<Ref<Object>, bool> judged;  ///< A tapped answer, and whether it was right.
  Event<> answersPlaced;

  IVarPadrao& configPadrao() const { return object()->get<VarPadraoObj>()->Padrao; }
  IPerguntasPadrao& configPerguntas() const { return object()->get<VarPadraoObj>()->PadraoPerguntas; }
  /// Null once the round's questions are all answered.
  const DeParaPerguntas* currentQuestion() const;
  bool isAtEnd() const;

  /// For the sound button or a question object.
  void BtnTocarSom(const Ref<Object>& objClicado);
  /// A tap on a question object.
  void DispararTrigger(const Ref<Object>& objClicado);
  /// A tap on an answer object.
  virtual void DispararTriggerResp(const Ref<Object>& objClicado) { run(ConferirRespostaSomClicar(objClicado)); }
  virtual void BtnChecarResp() { run(ChecarRespSomClicar()); }
  /// Closes the round if all its answers were counted.
  void confereTurno();
  /// Begins the end, once, if it is due.
  bool confereSeAcabou();
  void ReiniciarJogo() const { Uteis::ReiniciarJogo(configPadrao().PlayerPrefPontuacao); }
  void onStart() override;

 protected:
  virtual bool drawsQuestions() const = 0;
  virtual void roundPrepared() {}
  /// Writes the end test's answer to the debug log when a round closes and the activity goes on.
  virtual bool logsRoundTest() const { return false; }
  virtual void answeredRight(const Ref<Object>& /*objClicado*/) {}
  virtual void CalcularPontuacao();

  /// The sounds and counts that follow a press of the check button. `undo` runs after a failure, before the new try.
  Sequence concludeCheck(bool passed, std::function<void()> undo);
  void endTurnTests();

 private:
  void embaralharPergResp();
  void liberarBotoes() const;
  void exibirAcertoErro(const Ref<Object>& objClicado, bool acertou) const;
  void outline(const Ref<Object>& objClicado, std::optional<Color> color) const;
  float tocarSom(const Clip& clip);
  float verificaTocaSomAntes();
  float verificaTocaSomDepois();
  Sequence celebrateAnswer();
  Sequence ConferirRespostaSomClicar(Ref<Object> objClicado);
  Sequence acceptAnswer(Ref<Object> objClicado);
  Sequence rejectAnswer(Ref<Object> objClicado);
  Sequence noteAnswer(Ref<Object> objClicado, bool acertou);
  Sequence ChecarRespSomClicar();
  Sequence verificarAnimacaoFinal();

  int turno = 1;
  int rounds_ = 0;
  bool ending_ = false;
};

/// Plays hear-and-click, typed input (with an InputCtrl) and connect-the-pairs (with a LigarCtrl).
class BaseCtrl final : public QuestionController {
 public:
  int NumeroCha = 0;  ///< The prize that the first book's shelf is to give.
  Ref<gravaDidaticos> gd;

  void DispararTriggerResp(const Ref<Object>& objClicado) override;
  void BtnChecarResp() override;
  void VoltarCena() const;
  bool ValidarRespostas(int posicao, const std::string& resposta) const;
  void onStart() override;

 private:
  bool drawsQuestions() const override { return configPerguntas().UsarPergRespAleatorio; }
  void roundPrepared() override;
  bool logsRoundTest() const override { return true; }
  void answeredRight(const Ref<Object>& objClicado) override;
  void CalcularPontuacao() override;
  Sequence ChecarRespInput();
  Sequence ChecarRespLigar();
};

/// Hear-and-click alone. Any shuffling makes it draw its questions.
class SomClicarCtrl final : public QuestionController {
 public:
  void VoltarCena() const;

 private:
  bool drawsQuestions() const override {
    return configPerguntas().EhEmbaralharPerg || configPerguntas().EhEmbaralharResp;
  }
};

/// The start screen: it keeps the first question silent until the child is ready. Add it after the controller.
class UteisMono final : public Behaviour {
 public:
  void FecharTelaBtnInicio(const Ref<Object>& objAlvo);
  void onStart() override;

 private:
  Ref<QuestionController> scriptBase;
};

}  // namespace moxa
