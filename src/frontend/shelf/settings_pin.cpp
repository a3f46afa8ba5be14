/*
 * Guards the settings with a keypad. Digits gather in `typed_` while the field shows only dots or
 * a message, and the fourth digit decides: create the PIN, let the user in, or refuse and offer
 * recovery.
 */
#include "frontend/shelf/settings_pin.h"

#include "core/shared_state.h"
#include "engine/storage/secret.h"

namespace moxa {
namespace {

constexpr size_t kDigits = 4;
constexpr float kMessageSeconds = 3;
const std::string kPrompt = "Digite a Senha";

/// A PIN that was stored as plain digits is protected the first time it is typed right.
bool matchesStoredPin(const std::string& pin) {
  const std::string stored = keys::senha.get();
  if (stored != pin) return matchesSecret(stored, pin);
  keys::senha.set(protectSecret(pin));
  return true;
}

}  // namespace

void SettingsPin::ask() {
  // Ends a `voltaConfig` still waiting from an earlier visit, which could otherwise hide the new
  // keypad.
  stopSequences();
  showMessage(kPrompt);
  btRecuperar->hide();
  PainelSenha->show();
}

void SettingsPin::showMessage(const std::string& message) {
  typed_.clear();
  campoSenha->text = message;
}

void SettingsPin::ClicouSenha(int Numero) {
  // With nothing typed the field holds a message, which has to go before the first dot.
  if (typed_.empty()) {
    campoSenha->text.clear();
    btRecuperar->hide();
  }
  typed_ += std::to_string(Numero);
  campoSenha->text += "•";
  if (typed_.size() < kDigits) return;

  // Empties `typed_` as it is read, so the next tap begins a new entry.
  const std::string pin = std::exchange(typed_, "");
  if (keys::senha.get().empty()) {
    keys::senha.set(protectSecret(pin));
    showMessage("Senha Criada");
    run(voltaConfig(Then::close));
  } else if (matchesStoredPin(pin)) {
    PainelSenha->hide();
  } else {
    showMessage("Senha Incorreta");
    btRecuperar->show();
    run(voltaConfig(Then::askAgain));
  }
}

Sequence SettingsPin::voltaConfig(Then como) {
  co_await seconds(kMessageSeconds);
  if (como == Then::close) PainelSenha->hide();
  // If typing has begun again during the wait, the prompt is skipped, since `showMessage` would
  // discard those digits.
  if (como == Then::askAgain && typed_.empty()) showMessage(kPrompt);
}

void SettingsPin::RecuperaSenha(int qual) {
  PainelRecuperar->show();
  if (qual != 2) return;
  keys::loginSalvo.set("nao");
  keys::senha.set("");
  scenes().loadAlone(kLoginScene);
}

}  // namespace moxa
