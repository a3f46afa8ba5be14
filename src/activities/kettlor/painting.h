#pragma once

#include "activities/kettlor/chain_part.h"

namespace moxa {

/// The child chooses a paint and paints the four areas that were asked for.
class Game5_part7 final : public ChainPart {
 public:
  static constexpr int kRightAreas = 4;
  static constexpr int kNoPaint = 20;
  Game5_part7() : ChainPart(kRightAreas) {}

  List<Color> coresTinta;
  Ref<Object> bloqueiaClick;  ///< Covers the areas until a paint is chosen.

  void setaCor(int id);
  void pintar(const Ref<Image>& renderizador) const;
  void acertouErrou(bool right, const Ref<Object>& area);

 private:
  int corTinta = 0;
};

/// An area that is painted once, when a press on it ends.
class pintarCha final : public Component, public Tappable {
 public:
  Ref<Game5_part7> script;
  int id = 0;  ///< Names the area in the debug log.
  bool isRight = false;

  void onPointerUp(const Pointer& pointer) override;
  bool wantsTaps() const override { return !painted_; }

 private:
  bool painted_ = false;
};

/// The child uncovers a picture piece by piece and taps the one answer, tagged "certo", that names it.
class Game6_pt7 final : public ChainPart {
 public:
  static constexpr int kPieces = 18;
  Game6_pt7() : ChainPart(1) {}

  Ref<Object> circulo;
  List<Ref<Object>> imgList;
  List<Ref<Object>> listImgCor;
  Ref<Object> txtGuardado;  ///< Shown after as many taps as there are pieces.

  void TestaAcerto(const Ref<Object>& resposta);
  /// The button's name is the number of its piece.
  void ApareceCor(const Ref<Object>& btn);
  void onStart() override;

 private:
  int clicado = 0;
};

}  // namespace moxa
