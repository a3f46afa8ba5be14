#pragma once

#include "activities/framework/rewards/shelf.h"

// A Rombel 3 dictation visits its score scene twice. After the main part the machine brings up the lesson's sticker
// and leads to the bonus part; after that the child chooses a bonus sticker, and the machine leads back to the map.

namespace moxa {

inline const std::string kRombel3DictationScore = "DICTATION_49_SCORE";

inline bool isAfterBonusPart() { return keys::EhBonus.get() == "S"; }

/// The shelves of prizes and stickers. It opens either the machine or the bonus choice.
class scoreQZ3 final : public Score3 {
 public:
  static constexpr int kStickers = 13;

  List<Ref<Object>> objsPrateleira;  ///< The mark of each dictation played.
  List<Ref<Object>> objsPrateleiraGBonus;
  Ref<Object> telaSelObjBonus;
  Ref<Object> maquina;

  /// A tap on the card of a bonus sticker.
  void escolheObjBonus(int id) const;
  void onStart() override;

 private:
  void presentNewReward() override {}
};

/// The prize machine. Its object also has the audio source and the animator.
class chamaAnimacao final : public Behaviour {
 public:
  Ref<Image> objNaGarra;

  static std::string stickerPath(int number, bool isBonus);
  void paraAnimacao() const { object()->get<Animator>()->speed = 0; }
  void contAnimacao() const { object()->get<Animator>()->speed = 1; }
  /// Leads on, after a moment to look at the sticker.
  void chamaBonus();
  void onStart() override;
};

}  // namespace moxa
