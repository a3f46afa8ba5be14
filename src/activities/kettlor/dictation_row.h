#pragma once

#include "core/input_aids.h"

namespace moxa {

/// One character of a dictated sentence. Only letters can be typed, and they take the case that the sentence needs.
class LetterCell final : public InputField {
 public:
  char expected = ' ';
  Event<> typed;
  Event<> erased;

  bool isBlank() const { return text() == kEmptyBox; }
  bool isRight() const { return text() == std::string{expected}; }
  void onText(const std::string& text) override;
  void onKey(Key key) override;
};

/// A sentence on the screen: a row of cells while it is typed, then a card to drag.
class DictationRow final : public Component {
 public:
  static constexpr Vec2 kRowSize{1152, 96};
  static constexpr Vec2 kCardSize{316, 124};
  static constexpr float kSmallestType = 28;

  Vec2 rowPlace{};
  Vec2 cardPlace{};
  Ref<Object> listenButton;
  Ref<Text> cardText;
  List<Ref<LetterCell>> cells;

  /// The type size at which a sentence fits a row, when `blanks` are the places of the letters to type.
  static float typeSizeFor(const std::string& sentence, const List<int>& blanks);

  /// A locked cell that shows the character.
  void addCell(const std::string& name, char character);
  /// Empties these cells for the child to fill, and sets the sentence out around them.
  void openBlanks(const List<int>& blanks);
  std::string text() const;
  void lock() const;
  /// Puts the right letters in the place of the wrong ones, in orange.
  void showCorrection() const;
  void becomeCard();
  /// Back to an empty row.
  void clear();
};

/// Drags a sentence's card. The card "Fundo2" belongs on the slot "Resposta2"; the last slot entered decides.
class DragAndDropDictation final : public Behaviour, public Draggable, public ContactListener {
 public:
  Event<> ChamaTocarSomAcerto;
  Event<> ChamaTocarSomErro;

  void onBeginDrag(const Pointer& pointer) override;
  void onDrag(const Pointer& pointer) override;
  void onEndDrag(const Pointer& pointer) override;
  void onTriggerEnter(Ref<Object> other) override;

 private:
  // A card that lies in its slot must not hide the slot from the next card.
  void onEnable() override { object()->get<Collider>()->setEnabled(true); }
  void onDisable() override { object()->get<Collider>()->setEnabled(false); }

  Vec2 posIni{};
  std::string ObjetoColidido;
};

}  // namespace moxa
