#pragma once

#include "activities/framework/drop_tests.h"
#include "activities/numbered/rombel/numbered_game.h"

namespace moxa {

using Apoio8Cha = LastTouchedDrag;
using Apoio9Cha = LastTouchedDrag;
using Apoio10Dic = LastTouchedDrag;

/// Hear one of six things and drag it onto its shadow. A shadow is named by its item's id.
class ShadowDictation : public NumberedGame {
 public:
  static constexpr int kWords = 6;

  List<Ref<Object>> Cores;
  List<Clip> Audios;

  void IniciaRodada();
  void Checa(const Ref<Object>& btn, const Ref<Object>& sombra);
  void onStart() override;

 private:
  virtual void fill(const Ref<Object>& btn, const Ref<Object>& sombra) = 0;
  List<int> Numeros;
};

/// The items are shuffled, and a shadow takes its item's colors.
class Game9Cha final : public ShadowDictation {
 public:
  void onStart() override;

 private:
  void fill(const Ref<Object>& btn, const Ref<Object>& sombra) override;
};

/// An item goes, and its shadow makes way for a finished picture.
class Game10Dic final : public ShadowDictation {
 public:
  List<Ref<Object>> Prontos;

 private:
  void fill(const Ref<Object>& btn, const Ref<Object>& sombra) override;
};

/// Drag four things onto their shadows, in any order; each then says its word.
class Game8Cha final : public NumberedGame {
 public:
  List<Ref<Object>> Botoes, Sombras;

  void Checa(const Ref<Object>& btn, const Ref<Object>& sombra, const Clip& audioCerto);
  void onStart() override;

 private:
  Sequence TocaSom(Clip audioCerto);
};

}  // namespace moxa
