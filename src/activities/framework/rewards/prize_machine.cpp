/*
 * Fills the prize shelves from the stored keys and leads the child through the machine. EhBonus
 * decides what opens: "S" brings the bonus choice, anything else the machine. Choosing a bonus
 * sticker stores it and then opens the machine, which picks its picture by the same keys.
 */
#include "activities/framework/rewards/prize_machine.h"

namespace moxa {
namespace {

constexpr float kSoundDelay = 1;
constexpr float kLookSeconds = 3;

}  // namespace

void scoreQZ3::onStart() {
  Score3::onStart();
  // First, since only the cards that are on show can be found.
  (isAfterBonusPart() ? telaSelObjBonus : maquina)->show();
  logDebug("EhBonus: {}", keys::EhBonus.get());
  for (const int n : numbers(kStickers, 1)) {
    for (const TextKey& key : {keys::dictationPlayed(n), keys::bonusTaken(n)}) logDebug("{}: {}", key.name, key.get());
    if (keys::dictationPlayed(n).get() == "S") objsPrateleira[n - 1]->show();
    if (keys::bonusTaken(n).get() != "S") continue;
    // The cards are found while the bonus choice is on show; otherwise there is none to disable.
    if (const auto card = find<Button>(fmt::format("card{}", n))) {
      card->interactable = false;
      logDebug("{}", card->object()->name());
    }
    objsPrateleiraGBonus[n - 1]->show();
  }
}

void scoreQZ3::escolheObjBonus(int id) const {
  // Stored before the machine is shown, since the machine reads this key as it starts.
  keys::chosenBonus.set(id);
  keys::bonusTaken(id).set("S");
  objsPrateleiraGBonus[id - 1]->show();
  maquina->show();
  telaSelObjBonus->hide();
}

std::string chamaAnimacao::stickerPath(int number, bool isBonus) {
  return fmt::format("Imagens/QZ3/Dictation/images_stickers/qz3img{}{}", number, isBonus ? "b" : "");
}

void chamaAnimacao::onStart() {
  object()->get<AudioSource>()->play(kSoundDelay);
  const bool isBonus = isAfterBonusPart();
  const int number = (isBonus ? keys::chosenBonus : keys::rewardLesson(kRombel3)).get();
  const int most = isBonus ? scoreQZ3::kStickers : RewardShelf::kRewards;
  // Without a valid number the claw keeps the picture that it was built with.
  if ((!isBonus && keys::EhBonus.get() != "N") || number < 1 || number > most) return;
  objNaGarra->picture = picture(stickerPath(number, isBonus));
  objNaGarra->setNativeSize();
}

void chamaAnimacao::chamaBonus() {
  logDebug("CHAMOU BONUS");
  after(kLookSeconds, [] {
    // "N" means that the bonus part is still to come: lesson 5 goes on to "DICTATION_49_5B".
    if (keys::EhBonus.get() != "N") return returnToMap();
    replaceCalledScene(fmt::format("DICTATION_49_{}B", keys::rewardLesson(kRombel3).get()));
  });
}

}  // namespace moxa
