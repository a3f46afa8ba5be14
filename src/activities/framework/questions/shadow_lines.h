#pragma once

#include "engine/engine.h"

namespace moxa {

class ItemLigar final : public Component {
 public:
  enum Lado { ESQUEDO, DIREIO };

  Lado lado = ESQUEDO;
  Ref<ItemLigar> Irmao;    ///< The item that it belongs to.
  Ref<ItemLigar> Grudado;  ///< The item that it is linked to.
  Ref<Line> line;

  void drawLineTo(Vec2 world) const { line->points = {{}, object()->toWorld().inverse()(world)}; }
  void unlink();
};

/// Draw a line from each item to its partner in the other column, in the world, and press OK.
class Ligar final : public Behaviour {
 public:
  struct LadoLigar {
    Ref<ItemLigar> Esquerda;
    Ref<ItemLigar> Direita;
  };

  static constexpr int kLineOrder = 2999;

  List<LadoLigar> ItensLigar;
  Ref<Object> PFim;
  Ref<Button> BtnOK;
  Clip somAcerto = clip("Sons/acerto");
  Clip somErro = clip("Sons/erro");
  Event<Ref<Object>, bool> judged;  ///< A left item, and whether its link is right.

  int links() const { return contaGrude; }
  void TestaAcerto();
  void Limpa();
  /// These two begin and end a link on a given item.
  void clicouDown(const Ref<ItemLigar>& este) { Ativo = este; }
  void clicouUp(const Ref<ItemLigar>& este);
  void onStart() override { run(Inicia()); }
  void onFrame() override;

 private:
  Sequence Inicia();
  void Coloca(Ref<ItemLigar> LadoLigar::*column, ItemLigar::Lado lado, const List<int>& order);
  void ClicouOnde();
  void SoltouOnde();
  /// The first item under the pointer that has no link, and is not in the column of a line being drawn.
  Ref<ItemLigar> freeItemUnderPointer() const;

  Ref<ItemLigar> Ativo;  ///< Where the line being drawn begins.
  int contaGrude = 0;
};

}  // namespace moxa
