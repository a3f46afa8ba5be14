/*
 * Leads the child through each round of a dictation: typing the missing letters, then dragging the
 * finished rows to their pictures. step_ decides which input counts, and waiting shuts out both
 * kinds while a verdict or a sentence plays. A round with a wrong row is filled and typed again;
 * one with all rows right goes on to dragging, and the last card placed starts the next round.
 * blanks_ holds the missing letters of all rows in one list, and cursor_ is an index into it.
 */
#include "activities/kettlor/dictation_driver.h"

#include "core/keyboard.h"

namespace moxa {
namespace {

constexpr int kRows = AbstrataDictation::kRows;
constexpr float kVerdictSeconds = 1.2f;
constexpr float kStudySeconds = 2;  // To look at a corrected word before it goes.

}  // namespace

void DictationDriver::fill() {
  pictures->hide();
  // Must precede the loop, which needs the new cells and the new order of sentences.
  dictation->LimpaBox();
  blanks_.clear();
  for (const int i : numbers(kRows)) {
    const Ref<DictationRow> row = dictation->rows[i];
    row->openBlanks(dictation->sentenceIn(i).blanks);
    for (const int place : dictation->sentenceIn(i).blanks) {
      const Ref<LetterCell> cell = row->cells[place];
      // The count is captured before push_back, so it is this cell's own index.
      cell->typed += [this, blank = blanks_.count()] { moveOn(blank); };
      cell->erased += [this, blank = blanks_.count()] { erase(blank); };
      cell->submitted += [this] { check(); };
      blanks_.push_back({i, cell});
    }
    row->object()->show();
  }
  step_ = Step::typing;
  listen(0);
}

void DictationDriver::moveTo(int blank) {
  cursor_ = blank;
  shared<Teclado>().typeInto(blanks_[blank].cell);
  const int row = blanks_[blank].row;
  // The sentence plays only on entering another row. onFrame can therefore call this every frame
  // for a focused cell without restarting the voice.
  if (std::exchange(rowSaid_, row) == row) return;
  say(dictation->sentenceIn(row).AudiosJogo);
  for (const int i : numbers(kRows)) {
    dictation->rows[i]->object()->get<Box>()->style = i == row ? look::cardIn(look::blue) : look::card;
  }
}

void DictationDriver::moveOn(int from) {
  play(clip("Efeitos/tap"));
  // Looks at every other blank once, wrapping round: from 3 of 5 it tries 4, 0, 1, 2. The next
  // letter of the same word is taken even if filled, so a word can be retyped straight through.
  // With nothing left to fill, the cursor stays.
  for (int ahead = 1; ahead < blanks_.count(); ++ahead) {
    const int next = (from + ahead) % blanks_.count();
    const bool isNextInWord = next == from + 1 && blanks_[next].row == blanks_[from].row;
    if (isNextInWord || blanks_[next].cell->isBlank()) return moveTo(next);
  }
}

void DictationDriver::erase(int blank) {
  // Erasing in an empty cell clears the one before it, which may be in the previous row.
  if (blanks_[blank].cell->isBlank() && blank > 0) --blank;
  blanks_[blank].cell->setText(kEmptyBox);
  moveTo(blank);
}

void DictationDriver::listen(int row) {
  if (step_ == Step::dragging) say(dictation->sentenceIn(row).AudiosJogo);
  if (step_ != Step::typing) return;
  auto target = std::ranges::find_if(blanks_, [row](const Blank& b) { return b.row == row && b.cell->isBlank(); });
  // A row with no empty cell is entered at its first letter.
  if (target == blanks_.end()) target = std::ranges::find(blanks_, row, &Blank::row);
  // Makes moveTo speak the sentence even if this row was the last one said.
  rowSaid_ = -1;
  moveTo(static_cast<int>(target - blanks_.begin()));
  if (const auto keyboard = findFirst<TecladoZNQ>()) keyboard->Seleciona(target->cell);
}

void DictationDriver::listenAgain() {
  if (step_ == Step::typing) listen(blanks_[cursor_].row);
  if (step_ == Step::dragging) say(dragInstruction);
}

void DictationDriver::say(const Clip& line) const {
  voice->stop();
  voice->clip = line;
  voice->play();
}

void DictationDriver::onFrame() {
  if (step_ != Step::typing) return;
  dictation->checkButton->setShown(dictation->Verifica());
  if (dictation->isOver()) return stopTyping();
  const auto focused = std::ranges::find_if(blanks_, [](const Blank& blank) { return blank.cell->isFocused(); });
  if (focused != blanks_.end()) return moveTo(static_cast<int>(focused - blanks_.begin()));
  // With real keys, a stray tap must not leave them with nowhere to type.
  if (!shared<Teclado>().Ativo) moveTo(cursor_);
}

void DictationDriver::stopTyping() {
  step_ = Step::waiting;
  voice->stop();
  Teclado::TiraFoco();
  shared<Teclado>().Fecha();
}

void DictationDriver::check() {
  if (step_ == Step::typing && dictation->Verifica()) run(judge());
}

Sequence DictationDriver::judge() {
  // Leaves the typing step before the waits below, or onFrame would show the check button again.
  stopTyping();
  const int right = dictation->Check();
  dictation->acertou += right;
  dictation->errou += kRows - right;
  for (const int i : numbers(kRows)) {
    // Over the word, which is what the child is looking at.
    const List<int>& word = dictation->sentenceIn(i).blanks;
    // The middle letter of the word: of five blanks, the one at index 2.
    const Ref<Object> middle = dictation->rows[i]->cells[word[word.count() / 2]]->object();
    dictation->Bloqueia.at(i) ? showRight(middle) : showWrong(middle);
  }
  play(right == kRows ? acAcerto : acErro);
  co_await seconds(kVerdictSeconds);
  if (right == kRows) co_return startDragging();

  for (const auto& row : dictation->rows) row->showCorrection();
  co_await hear(spellAgain, kStudySeconds);
  // rodada is unchanged, so the same sentences return in a new order, and the misses already
  // counted remain.
  fill();
}

void DictationDriver::startDragging() {
  step_ = Step::dragging;
  pictures->show();
  for (const auto& row : dictation->rows) {
    row->becomeCard();
    row->object()->get<DragAndDropDictation>()->setEnabled(true);
    popIn(row->object());
  }
  say(dragInstruction);
  // The hand is shown only until a first card has been placed in the lesson. Row 0 belongs to
  // Resposta1, so it points out a right move.
  if (placed_ > 0) return;
  dragHint_ =
      addPointingHand(pictures->parent(), dictation->rows[0]->cardPlace, pictures->child("Resposta1")->position);
}

void DictationDriver::dropped(int row, bool right) {
  const Ref<Object> card = dictation->rows[row]->object();
  if (dragHint_) dragHint_->destroy();
  play(right ? acAcerto : acErro);
  if (!right) {
    ++dictation->errou;
    return showWrong(card);
  }
  ++dictation->acertou;
  showRight(card);
  // Has to come before endRound, because listen is silent in the waiting step.
  listen(row);
  // placed_ runs on through the lesson, so rounds end at 3, 6, 9 and so on.
  if (++placed_ % kRows == 0) run(endRound(row));
}

Sequence DictationDriver::endRound(int lastRow) {
  step_ = Step::waiting;
  // Lets the sentence finish first: a clip of 2 seconds gives a wait of 3.2.
  co_await seconds(dictation->sentenceIn(lastRow).AudiosJogo.length + kVerdictSeconds);
  if (dictation->rodada + 1 == dictation->ListaFrases.count()) co_return dictation->acabaJogo();
  ++dictation->rodada;
  fill();
}

}  // namespace moxa
