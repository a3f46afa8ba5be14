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
  void showMessage(const std::string& message);

  std::string typed_;
};

}  // namespace moxa
