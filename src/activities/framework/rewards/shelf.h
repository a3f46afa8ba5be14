#pragma once

#include "core/shared_state.h"
#include "core/studio_tween.h"

namespace moxa {

inline const std::string kRombel1DictationScore = "DICTATION_47_SCORE";

/// A book's twelve prizes. The one just won waits to be tapped, then glides to its place while the voice names it.
class RewardShelf : public Behaviour {
 public:
  static constexpr int kRewards = 12;

  List<Ref<Object>> ListaImagens;
  Ref<Object> PosicaoReferencia;
  Ref<Object> pnlEspera;
  Event<> tapped;
  Event<> stored;

  int book() const { return book_; }
  /// The resource path of one of a prize's two spoken lines.
  std::string linePath(int reward, int line) const { return fmt::format("{}{}_{}", linePrefix_, reward, line); }
  /// Empty when no lesson was just finished.
  Ref<Object> newReward() const { return objASerClicado; }

  void IniciarCena(int cenaAtual);
  void ClicouImg() { run(guardarObjeto()); }
  void onStart() override;

 protected:
  RewardShelf(int book, std::string linePrefix) : book_(book), linePrefix_(std::move(linePrefix)) {}

  /// Moves the prize just won to the spot where it waits.
  virtual void presentNewReward();

 private:
  void ConfereImagens();
  Sequence guardarObjeto();

  int book_;
  std::string linePrefix_;
  int CenaAtual = 0;
  Vec2 posicaoNormal{};
  Ref<Object> objASerClicado;
};

struct Score final : RewardShelf {
  Score() : RewardShelf(kRombel1, "Audio/Score/fun_qz1_recompensa_") {}
};

struct Score2 final : RewardShelf {
  Score2() : RewardShelf(kRombel2, "Audio/Score2/fun_qz2_recompensa_") {}
};

struct Score3 : RewardShelf {
  Score3() : RewardShelf(kRombel3, "Sons/fun_qz3_recompensa_") {}
};

/// Tells the second book's shelf which prize a lesson of the question-and-answer framework earns.
template <int kLesson>
class setaBonus final : public Behaviour {
 public:
  void onStart() override { keys::rewardLesson(kRombel2).set(kLesson); }
};
using setaBonus1 = setaBonus<1>;
using setaBonus4 = setaBonus<4>;
using setaBonus8 = setaBonus<8>;
using setaBonus10 = setaBonus<10>;

// Handlers for the buttons of bonus parts.
namespace SaiDoBonnus {
inline void sai() { replaceCalledScene(kRombel1DictationScore); }
}  // namespace SaiDoBonnus
namespace VoltarBonus {
inline void voltarBonus() { scenes().loadAlone(kLoginScene); }
}  // namespace VoltarBonus
namespace mostraPrateleira {
inline void trocaPosicoes(const Ref<Object>& prateleiras) { prateleiras->show(); }
}  // namespace mostraPrateleira

}  // namespace moxa
