#pragma once

#include "activities/framework/questions/controller.h"

namespace moxa {

/// Connect the pairs: tap the point of a question, then that of its answer. The check button judges all the lines.
///
/// A point is named "b" and the name of its object.
class LigarCtrl final : public Behaviour {
 public:
  struct PergRespSelecionadas {
    int posicao;  ///< Of its line.
    Ref<Object> pontoPerg1;
    Ref<Object> pontoResp2;

    bool operator==(const PergRespSelecionadas&) const = default;
  };
  using Pairs = List<PergRespSelecionadas>;

  List<Ref<Object>> ListaLinhasRectPer;   ///< The questions' points.
  List<Ref<Object>> ListaLinhasRectResp;  ///< The answers' points.
  List<Ref<Object>> ListaObjPerguntas;
  List<Ref<Object>> ListaObjRespostas;
  List<Ref<Line>> ListaLinhas;
  Color CorDosPontos;
  Event<Ref<Object>, bool> judged;  ///< The second object of a pair, and whether the pair is right.

  int joinedPairs() const { return listaObjJaSelecionados.count(); }
  /// Where the line that follows the pointer begins; empty if none does.
  Ref<Object> openPoint() const { return ponto2 ? Ref<Object>{} : ponto1; }

  void Clicou(const Ref<Object>& pini);
  /// Gives up the line that is being drawn.
  void letGo();
  /// Colors and counts every pair, and gives the wrong ones.
  Pairs ContarAcertosErros();
  void ErrouAlguns(const Pairs& respErradas);
  void onFrame() override;

 private:
  Sequence salvarReiciniarPontos();
  bool isJoined(const Ref<Object>& point) const;

  Pairs listaObjJaSelecionados;
  Ref<Object> ponto1;
  Ref<Object> ponto2;
  int posiAtualLinha = 0;
};

}  // namespace moxa
