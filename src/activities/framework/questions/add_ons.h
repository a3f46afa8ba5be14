#pragma once

#include "activities/framework/questions/controller.h"

namespace moxa {

/// Bingo: ends the lesson as soon as a row, a column or a diagonal of the board is marked.
class scriptApoio_cha_qz2_game1 final : public Behaviour {
 public:
  static constexpr int kSide = 4;
  using Squares = std::array<int, kSide>;

  List<Ref<Image>> checkzinhos;  ///< Row by row. A square is marked while its image has a picture.
  Ref<gravaDidaticos> gd;
  Ref<BaseCtrl> scriptBase;

  /// The first of the lines with the most marks.
  Squares bestLine() const;
  int marksOn(const Squares& line) const;
  void onStart() override { run(uUpdate()); }

 private:
  Sequence uUpdate();
  void acertouCompletou();
};

/// Dressing up: the piece of clothing that was asked for appears on the figure. The questions come in list order.
class complementoCha8_QZ2_main final : public Behaviour {
 public:
  List<Ref<Object>> roupas;
  List<Ref<Object>> ImagensAparecer;
  Ref<BaseCtrl> scriptBase;

  void clicouImagens(const Ref<Object>& clicado);
  void onStart() override;
};

}  // namespace moxa
