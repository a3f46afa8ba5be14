/*
 * Moves typing between the numbered letter boxes of a word and reshapes what is typed into other
 * fields. A box turns its own object name into a number, looks for its siblings by number, and
 * hands the chosen one to the shared Teclado. A box counts as vacant when it holds "_", not when
 * its text is empty, so Limpa has to follow a deletion before a forward jump can find that box
 * again.
 */
#include "core/input_aids.h"

#include "core/keyboard.h"

namespace moxa {
namespace {

constexpr int kFarthestJump = 15;
constexpr int kLastBox = 45;

}  // namespace

Ref<InputField> PulaInput::openBox(int position) const {
  const Ref<Object> box = object()->parent()->child(std::to_string(position));
  const Ref<InputField> field = box && box->isActive() ? box->get<InputField>() : Ref<InputField>{};
  return field && field->interactable ? field : Ref<InputField>{};
}

void PulaInput::ToUpper() const {
  const Ref<InputField> field = object()->get<InputField>();
  field->setText(toUpper(field->text()));
  teclaTab();
}

// From box 3 this tries 4 to 18 and skips missing, locked and filled boxes. With no vacant one in
// reach, the typing stays where it is.
void PulaInput::teclaTab() const {
  const auto own = parseInt(object()->name());
  if (!own) return;
  for (const int position : numbers(kFarthestJump, *own + 1)) {
    if (const auto box = openBox(position); box && box->text() == kEmptyBox) return shared<Teclado>().typeInto(box);
  }
}

// Unlike teclaTab, this stops at the nearest open box whatever it holds. A name that is no number
// reads as 0, so the loop starts at -1 and does not run.
void PulaInput::teclaTabContrario() const {
  for (int position = parseInt(object()->name()).value_or(0) - 1; position >= 1; --position) {
    if (const auto box = openBox(position)) {
      shared<Teclado>().typeInto(box);
      return box->setText(kEmptyBox);
    }
  }
}

void PulaInput::Limpa() {
  for (int position = 2; position <= kLastBox; ++position) {
    const auto box = find<InputField>(std::to_string(position));
    if (box && box->interactable && box->text().empty()) box->setText(kEmptyBox);
  }
}

Ref<Object> PulaInput::SelecionaPrimeiroVazio() {
  Ref<Object> last;
  for (const int position : numbers(findAll<InputField>().count(), 1)) {
    last = find(std::to_string(position));
    const auto box = last ? last->get<InputField>() : Ref<InputField>{};
    if (box && box->interactable && box->text() == kEmptyBox) break;
  }
  return last;
}

// "05112024" becomes "05/11/2024", and text around the eight digits is dropped. The slashes leave
// no run of eight, so a second pass over the result changes nothing.
void MaskedInput::OnValueChanged(const std::string& value) const {
  constexpr size_t kDigits = 8;
  for (size_t start = 0; start + kDigits <= value.size(); ++start) {
    const std::string run = value.substr(start, kDigits);
    if (!isAllDigits(run)) continue;
    return object()->get<InputField>()->setText(
        fmt::format("{}/{}/{}", run.substr(0, 2), run.substr(2, 2), run.substr(4)));
  }
}

void InputFieldWithoutKeyboard::onStart() {
  usesDeviceKeyboard = false;
  logDebug("sem teclado");
}

void InputComMascara::onStart() {
  field_ = object()->get<InputField>();
  if (!field_) return logDebug("Componente sem InputField");
  mascara = characters(field_->text());
}

void InputComMascara::Digitou() const {
  const auto typed = characters(field_->text());
  for (const int i : numbers(typed.count())) logDebug("{}---{}", typed[i], i < mascara.count() ? mascara[i] : "");
}

}  // namespace moxa
