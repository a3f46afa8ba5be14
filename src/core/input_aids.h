#pragma once

#include "engine/engine.h"

// Small components that sit on a text field and change how typing into it behaves.

namespace moxa {

/// What an empty letter box holds.
inline const std::string kEmptyBox = "_";

/// One letter box of a word. The boxes share a parent and are named with their position: "1", "2", ...
class PulaInput final : public Component {
 public:
  void ToUpper() const;
  /// Puts the "_" back into every emptied box but the first.
  static void Limpa();
  /// Moves on to the next empty box.
  void teclaTab() const;
  /// Moves back to the box before, and empties it.
  void teclaTabContrario() const;
  /// The first empty box or, if there is none, the last one looked at.
  static Ref<Object> SelecionaPrimeiroVazio();

 private:
  /// Empty unless this word has such a box and it can be typed into.
  Ref<InputField> openBox(int position) const;
};

/// Turns eight typed digits into dd/mm/yyyy.
class MaskedInput final : public Component {
 public:
  void OnValueChanged(const std::string& value) const;
};

/// A field that never calls up the device's keyboard.
class InputFieldWithoutKeyboard : public InputField {
 public:
  void onStart() override;
};

/// Marks a field that the game's keyboard has prepared.
class Nada final : public Component {};

/// Traces what is typed against the mask that the field held at the start.
class InputComMascara final : public Behaviour {
 public:
  void Digitou() const;
  /// What was typed, without the mask's blanks.
  std::string limpa() const { return replaceAll(field_->text(), kEmptyBox, ""); }
  void onStart() override;

 private:
  Ref<InputField> field_;
  List<std::string> mascara;
};

}  // namespace moxa
