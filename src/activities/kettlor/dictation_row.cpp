/*
 * Lays a dictated sentence out as one cell for each character, opens some cells for typing, and
 * later folds the row into one card that is dragged to a slot. Cells hold the expected character
 * beside the shown text, and a letter is right when the two agree. The row changes form in place:
 * addCell and openBlanks set it out, lock and showCorrection settle it, becomeCard folds it, and
 * clear readies it for another sentence. The drag component on the same object takes its home from
 * the row and reports a right or wrong slot by event.
 */
#include "activities/kettlor/dictation_row.h"

#include "kit/widgets.h"

namespace moxa {
namespace {

constexpr Vec2 kBlankSize{56, 68};
// Boxes are 56 wide and set 59 apart, so neighbours keep a gap of 3.
constexpr float kBlankStep = 59;
constexpr float kLargestType = 42;
constexpr float kRowMargin = 20;

/// How far a given character moves the line on, as a share of the type size.
float widthOf(char character) {
  // The first group that holds the character decides. A "w" in type of 42 takes 0.77 * 42 = 32.34,
  // which openBlanks rounds to 32.
  constexpr std::pair<std::string_view, float> kWidths[] = {{" ", 0.27f},      {"il'.,j", 0.32f}, {"ft!-", 0.42f},
                                                            {"rcszIJ?", 0.5f}, {"evykL", 0.55f},  {"EFPSTZ", 0.61f},
                                                            {"w", 0.77f},      {"mM", 0.88f},     {"W", 1.04f}};
  for (const auto& [characters, width] : kWidths) {
    if (characters.find(character) != std::string_view::npos) return width;
  }
  return std::isupper(static_cast<unsigned char>(character)) ? 0.72f : 0.6f;
}

void openBlank(const Ref<LetterCell>& cell) {
  cell->interactable = true;
  cell->setText(kEmptyBox);
  cell->object()->size = kBlankSize;
  // openBlanks has just given this label the sentence's type size. A box has a fixed size, so its
  // letter goes back to the largest type.
  cell->label->style.size = kLargestType;
  cell->label->color = look::purple;
  const Ref<Box> box = cell->object()->add<Box>(BoxStyle{kWhite, 14, 4});
  cell->object()->add<Script>()->everyFrame += [cell, box] {
    box->style.border = cell->isFocused() ? look::blue : look::sand;
    box->style.fill = cell->isFocused() ? kWhite.towards(look::gold, 0.35f) : kWhite;
  };
}

}  // namespace

void LetterCell::onText(const std::string& text) {
  if (!interactable || text.size() != 1 || !std::isalpha(static_cast<unsigned char>(text[0]))) return;
  // The case comes from the expected letter, so typing "p" where "P" is due counts as right.
  setText(std::isupper(static_cast<unsigned char>(expected)) ? toUpper(text) : toLower(text));
  typed();
}

void LetterCell::onKey(Key key) {
  // Backspace does not reach the base class. The cell keeps its text and only raises the event,
  // and a locked cell ignores the key.
  if (key != Key::backspace) return InputField::onKey(key);
  if (interactable) erased();
}

float DictationRow::typeSizeFor(const std::string& sentence, const List<int>& blanks) {
  float given = 0;
  for (const int i : numbers(std::ssize(sentence))) given += blanks.contains(i) ? 0 : widthOf(sentence[i]);
  // With three blanks the given characters share 1152 - 40 - 177 = 935. If their widths add up to
  // 25, the type is 37.4, rounded down to 37; if they add up to 20, it is capped at 42.
  const float room = kRowSize.x - 2 * kRowMargin - blanks.count() * kBlankStep;
  return std::min(kLargestType, std::floor(room / given));
}

void DictationRow::addCell(const std::string& name, char character) {
  const Ref<LetterCell> cell = cells.emplace_back(object()->addChild(name)->add<LetterCell>());
  cell->label = addText(cell->object(), "Letter", "", {}, kBlankSize, kLargestType);
  cell->expected = character;
  cell->characterLimit = 1;
  cell->usesDeviceKeyboard = false;
  cell->interactable = false;
  cell->setText({character});
}

void DictationRow::openBlanks(const List<int>& blanks) {
  // The text must be read before the loop below, which puts empty boxes in the place of letters.
  // Both the card and the type size need the whole sentence.
  cardText->text = text();
  const float typeSize = typeSizeFor(text(), blanks);
  // Places count from the middle of the row, so the line starts at 20 - 576 = -556. A first "T" in
  // type of 42 is 26 wide, so it is centred on -543 and the next cell starts at -530.
  float left = kRowMargin - kRowSize.x / 2;
  for (const int i : numbers(cells.count())) {
    const Ref<LetterCell>& cell = cells[i];
    const float width = blanks.contains(i) ? kBlankStep : std::round(widthOf(cell->expected) * typeSize);
    cell->label->style.size = typeSize;
    cell->object()->position.x = left + width / 2;
    left += width;
    if (blanks.contains(i)) openBlank(cell);
  }
}

std::string DictationRow::text() const {
  std::string joined;
  for (const auto& cell : cells) joined += cell->text();
  return joined;
}

void DictationRow::lock() const {
  for (const auto& cell : cells) cell->interactable = false;
}

void DictationRow::showCorrection() const {
  for (const auto& cell : cells) {
    // A cell still holding the empty box is not right either, so gaps are filled in as well.
    if (cell->isRight()) continue;
    cell->setText({cell->expected});
    cell->label->color = look::orange;
  }
}

void DictationRow::becomeCard() {
  for (const auto& cell : cells) cell->object()->hide();
  listenButton->hide();
  cardText->object()->show();
  object()->size = kCardSize;
  object()->position = cardPlace;
}

void DictationRow::clear() {
  // The list is emptied before the cells are destroyed, so the row no longer refers to them.
  for (const auto& cell : std::exchange(cells, {})) cell->object()->destroy();
  listenButton->show();
  cardText->object()->hide();
  object()->size = kRowSize;
  object()->position = rowPlace;
  object()->get<Box>()->style = look::card;
  object()->get<DragAndDropDictation>()->setEnabled(false);
}

void DragAndDropDictation::onBeginDrag(const Pointer& /*pointer*/) {
  logDebug("PEgou");
  object()->bringToFront();
  // Not the present place, where another finger may have moved it.
  posIni = object()->get<DictationRow>()->cardPlace;
  ObjetoColidido.clear();
}

void DragAndDropDictation::onDrag(const Pointer& pointer) {
  object()->setWorldPosition(object()->worldPosition() + pointer.delta);
}

void DragAndDropDictation::onTriggerEnter(Ref<Object> other) {
  // Entering anything that is not a slot, such as another card, forgets the slot entered before.
  ObjetoColidido = other->name().starts_with("Resposta") ? other->name() : "";
}

void DragAndDropDictation::onEndDrag(const Pointer& /*pointer*/) {
  const std::string slotName = std::exchange(ObjetoColidido, "");
  // "Resposta2" becomes "Fundo2", which only the card of that name matches. A card dropped with no
  // slot remembered also goes home, but without the error event.
  if (replaceAll(slotName, "Resposta", "Fundo") != object()->name()) {
    object()->position = posIni;
    if (!slotName.empty()) ChamaTocarSomErro();
    return;
  }
  const Ref<Object> slot = find(slotName);
  // The card and the slot have different parents, so the place is passed on in world coordinates.
  object()->setWorldPosition(slot->worldPosition());
  slot->get<Box>()->setEnabled(false);
  // Comes before the event, so listeners find a card that can no longer be dragged and whose
  // collider is off.
  setEnabled(false);
  ChamaTocarSomAcerto();
}

}  // namespace moxa
