#pragma once

#include "activities/framework/game.h"

namespace moxa {

/// See a picture, hear a question and tap one of three written answers. Three misses end it. No lesson carries it.
class teste final : public LessonGame {
 public:
  static constexpr int kRounds = 8;

  struct GameInfo3_1 {
    List<std::string> Resposta;
    std::string RespCorreta;
    Clip AudioPergunta;
    Picture Imagem;
  };

  List<Ref<Object>> GuardaBotao;
  Ref<Image> ImagemResp;
  Ref<Button> BtnRepete;
  List<GameInfo3_1> PreencheLista;
  int pontos = 0;

  void VerificaAcerto(int id);
  void RepeteSom();
  void onStart() override;

 private:
  const GameInfo3_1& round() const { return PreencheLista[SorteiaRodada[rodada]]; }
  void ProximaRodada();
  void BloqueiaBotao(bool bloqueia);
  Sequence ask();
  Sequence answer(Clip feedback);

  List<int> SorteiaRodada;
  int VezesRepete = 0;
  int rodada = 0;
  int acerto = 0;
  int erro = 0;
};

}  // namespace moxa
