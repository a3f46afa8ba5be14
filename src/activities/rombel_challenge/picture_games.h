#pragma once

#include "activities/framework/hand_over.h"
#include "activities/framework/repeat_caption.h"
#include "core/keys.h"

namespace moxa {

namespace criaBotao {
/// A card that is a button, with room for a picture.
Ref<Object> novoBotaoIMG(const Ref<Object>& panel, Vec2 tamanho, const std::string& nomeBotao);
Ref<Object> novoBotao(const Ref<Object>& panel, Vec2 tamanho, float tamanhoFont, Color cor,
                      const std::string& nomeBotao);
}  // namespace criaBotao

/// Each round asks a question, and the child answers on picture buttons that the game makes itself.
/// Round n asks the clip "Sons/<nomeGame>_n"; its pictures lie under `picturePath`.
class PictureGame : public ChallengeGame {
 public:
  std::string nomeGame;
  int quantAlternativas = 0;
  int totalRodadas = 0;
  int minimoErrosNum = 0;  ///< The misses allowed; 0 for any number.
  bool randomizarRodadas = false;
  bool temSomFrase_pergunta = true;
  bool temSomFraseResposta = false;
  bool temSomAcertoAposSomFrase = false;
  List<std::string> frase_pergunta;  ///< By round number, so entry 0 is never shown. Empty for no texts.
  Ref<Text> frasePerguntaText;
  Ref<Image> imagemExercicio;  ///< Empty where the rounds have no picture of their own.
  bool tamanhoReal = false;    ///< That picture is shown at its own size.
  Ref<LayoutGroup> panelDidatico;
  Vec2 tamanhoAlternativas{600, 90};
  Ref<Button> BTRepetir;
  std::optional<TextoBT_Repetir> textoRepetirBT;  ///< Empty for a button without a caption.

  std::string picturePath(const std::string& name) const {
    return fmt::format("Imagens/QZ3/Challenge/{}/{}", nomeGame, name);
  }
  int roundsWon() const { return numRodada; }
  void repetirSom() { run(ask()); }

 protected:
  /// Gives the buttons the pictures that they keep all game.
  virtual void dealPictures() {}
  virtual void prepareRound(bool /*repetindoRodada*/) {}
  virtual void testarAcerto(int resposta) = 0;
  virtual void feedbackEnded() {}
  virtual void fimJogo() { endAfter(0); }

  int round() const { return sortNumRodadas[numRodada]; }
  void showOnButton(int k, const std::string& name);
  /// Gives button k the picture "imagemExercicio" and k, and every button a random place.
  void dealExercisePictures();
  void judge(int resposta, bool isRight);

  List<Ref<Object>> botoesAlternativas;

 private:
  void begin() override;
  void proximarodada(bool repetindoRodada);
  Sequence ask();
  Sequence giveFeedback(bool isRight);
  void verificaFimJogo();
  void liberaBotoes(bool libera);

  List<int> sortNumRodadas;
  int numRodada = 0;
  int erros = 0;
};

/// Every round brings new pictures; tap the one that is named.
class didatico_2 : public PictureGame {
 public:
  didatico_2() { endLine = "AcabouJogo"; }

  Ref<Object> bordaCerto, bordaErrado;  ///< Optional.

 private:
  void prepareRound(bool repetindoRodada) override;
  void testarAcerto(int resposta) override;
  void feedbackEnded() override;
};

/// The same with no frames, and no end but its points.
class didatico1 final : public didatico_2 {
 public:
  int pontos = 0;

  void onStart() override;

 private:
  void fimJogo() override;
};

/// Is the sentence true of the picture? Button 0 says yes, button 1 no.
class didatico3 final : public PictureGame {
 public:
  static constexpr int kGoal = 8;

  didatico3() { endLine = "Acabou"; }

  bool randomizaPosiAlternativas = false;
  List<int> respostasTF;

 private:
  void dealPictures() override;
  void prepareRound(bool repetindoRodada) override;
  void testarAcerto(int resposta) override;
  void fimJogo() override { endAfter(2); }
};

/// One set of pictures, one for each round; a found one stays, dimmed.
class didatico4 final : public PictureGame {
 public:
  static constexpr int kGoal = 7;

  didatico4() { endLine = "Acabou"; }

 private:
  void dealPictures() override { dealExercisePictures(); }
  void testarAcerto(int resposta) override;
  void fimJogo() override { endAfter(2); }
};

/// Tap the pictures that the sentence names, in its order.
class didatico5 final : public PictureGame {
 public:
  static constexpr int kPictures = 9;

  didatico5() { endLine = "AcabouJogo"; }

  List<std::string> respostasCertas;  ///< By round: the pictures' numbers, a digit each.

 private:
  void dealPictures() override { dealExercisePictures(); }
  void prepareRound(bool /*repetindoRodada*/) override { respostasClicadasNum.clear(); }
  void testarAcerto(int resposta) override;

  std::string respostasClicadasNum;
};

namespace fecharQZ3 {
/// Closes the lesson and brings nothing back.
inline void fechar() { scenes().unload(keys::CenaChamada.get()); }
}  // namespace fecharQZ3

}  // namespace moxa
