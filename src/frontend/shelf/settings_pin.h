#pragma once

#include "engine/engine.h"

namespace moxa {

/// The four digits that keep a child out of the settings. The first entry ever sets them.
class SettingsPin final : public Behaviour {
 public:
  Ref<Text> campoSenha;
  Ref<Object> PainelSenha;
  Ref<Object> btRecuperar;
  Ref<Object> PainelRecuperar;

  /// Puts the keypad over the settings.
  void ask();
  void ClicouSenha(int Numero);
  /// With 2 it forgets the PIN and logs out: only someone who can log in again sets a new one.
  void RecuperaSenha(int qual);

 private:
  enum class Then { askAgain, close };

  void showMessage(const std::string& message);
  /// Tidies the keypad once its message has been read.
  Sequence voltaConfig(Then como);

  std::string typed_;
};

}  // namespace moxa
