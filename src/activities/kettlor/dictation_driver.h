#pragma once

#include "activities/framework/game.h"
#include "activities/kettlor/dictation.h"

namespace moxa {

/// The typed dictation: hear three sentences, spell the missing word of each, then drag each to its picture.
class DictationDriver final : public LessonGame {
 public:
  Ref<AbstrataDictation> dictation;
  Ref<AudioSource> voice;
  Ref<Object> pictures;  ///< With their slots. Shown while the sentences are dragged.
  Clip dragInstruction, spellAgain;

  int sentencesPlaced() const { return placed_; }
  void begin() { fill(); }
  /// Says that row's sentence and, while the child is typing, goes to it.
  void listen(int row);
  void listenAgain();
  void check();
  void dropped(int row, bool right);

  void onFrame() override;

 private:
  enum class Step { waiting, typing, dragging };

  struct Blank {
    int row;
    Ref<LetterCell> cell;
  };

  void fill();
  void moveTo(int blank);
  void moveOn(int from);
  void erase(int blank);
  void say(const Clip& line) const;
  void stopTyping();
  Sequence judge();
  void startDragging();
  Sequence endRound(int lastRow);

  Step step_ = Step::waiting;
  List<Blank> blanks_;  ///< In reading order.
  Ref<Object> dragHint_;
  int cursor_ = 0;
  int rowSaid_ = -1;
  int placed_ = 0;
};

}  // namespace moxa
