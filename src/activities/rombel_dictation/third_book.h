#pragma once

#include "activities/rombel_dictation/round_engine.h"

namespace moxa {

/// The main part or the bonus part of a Rombel 3 dictation. Either leads to the prize machine's scene.
class ThirdBookDictation : public DictationRounds {
 public:
  bool EhBonus = false;

  void onStart() override;

 protected:
  using DictationRounds::DictationRounds;

  bool notesCalledScene = false;  ///< Writes the called scene to the debug log as it starts.
  bool notesUnload = true;        ///< Writes the scene that it leaves to the debug log.

 private:
  void finish(int pontos) override;
};

/// Every lesson but 4 and 10.
struct dic_didaticoqz3 final : ThirdBookDictation {
  dic_didaticoqz3() : ThirdBookDictation({.repeatsDuringNextQuestion = false}) { notesCalledScene = true; }
};

/// Lesson 4: no tap gets through while anything sounds.
struct dic_didaticoqz3_4 final : ThirdBookDictation {
  dic_didaticoqz3_4() : ThirdBookDictation({.blocks = Blocks::duringAllSounds}) {}
};

/// Lesson 10.
struct dic_didaticoqz3g10 final : ThirdBookDictation {
  dic_didaticoqz3g10() : ThirdBookDictation(Manner{}) { notesUnload = false; }
};

/// A dictation that stays on its finished screen.
struct dic_didaticoqz3_10 : DictationRounds {
  dic_didaticoqz3_10() : DictationRounds(Manner{}) {}
};

/// The same for a bonus part.
struct dic_didaticobonus final : dic_didaticoqz3_10 {};

}  // namespace moxa
