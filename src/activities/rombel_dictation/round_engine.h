#pragma once

#include "activities/framework/game.h"
#include "activities/framework/recorder.h"
#include "activities/framework/repeat_caption.h"

namespace moxa {

/// Listen and choose: each round asks a question and shows a few pictures. A miss repeats the round.
///
/// The scene holds "Game", "btnInicio", and a panel "rodada0", "rodada1", ... for each round, with the buttons
/// "alternativa0" (the right one), "alternativa1", ... Round k asks the clip "Sons/<nomeGame>_k", and its answer
/// sentence is "Sons/<nomeGame>_kR".
class DictationRounds : public LessonGame {
 public:
  std::string nomeGame;
  int quantAlternativas = 0;
  int totalRodadas = 0;
  bool randomizarRodadas = false;
  bool temSomFrase_pergunta = false;
  bool temSomFraseResposta = false;
  bool temSomAcertoAposSomFrase = false;  ///< The right sound follows the answer sentence.
  List<std::string> frase_pergunta;       ///< By round number, so entry 0 is never shown. Empty for no texts.
  Ref<Text> frasePerguntaText;
  Ref<Button> BTRepetir;                          ///< Empty for a lesson without one.
  std::optional<TextoBT_Repetir> textoRepetirBT;  ///< Empty for a button without a caption.
  bool alternativa_tamanho_real = false;          ///< The answers' pictures are shown at their own size.
  Ref<Object> comeco;
  Ref<Object> aniAcertoOBJ;
  Ref<Object> animacaoBau;
  Ref<Object> animacaoPerdeu;  ///< Shown in place of the chest when the lesson ends below the pass mark.
  Ref<gravaDidaticos> grava;

  int roundsWon() const { return numRodada; }
  void testarAcerto(int resposta);
  void repetirSom();
  void onStart() override;

 protected:
  enum class Blocks { never, duringQuestions, duringAllSounds };

  struct Manner {
    Blocks blocks = Blocks::never;
    bool repeatsDuringNextQuestion = true;  ///< The repeat button is live while the next round is first asked.
  };

  explicit DictationRounds(Manner manner) : manner_(manner) {}

  virtual bool hasTooManyErrors(int /*erros*/) const { return false; }
  /// What follows the chest, with points from 0 to 10.
  virtual void finish(int /*pontos*/) {}

 private:
  void onWake() override { telaJogo = find("Game"); }
  void iniciaJogo();
  void proximarodada(bool repetindoRodada);
  Sequence askQuestion();
  Sequence giveFeedback(bool acertou);
  void verificaFimJogo(bool acertou);
  void finalizaJogo();
  void setInteractable(bool interactable);
  Clip roundClip(int position, const char* suffix = "") const;
  /// Of full marks: the rounds won of all the rounds.
  int score() const { return scoreOf(numRodada, totalRodadas); }

  Manner manner_;
  Ref<Object> telaJogo;
  List<int> sortNumRodadas;
  List<Ref<Object>> objRodadas;
  List<Ref<Object>> botoesAlternativas;
  int numRodada = 0;
  int erros = 0;
};

}  // namespace moxa
