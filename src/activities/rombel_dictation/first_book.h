#pragma once

#include "activities/rombel_dictation/round_engine.h"

namespace moxa {

/// A dictation of Rombel 1. It leads to its second part if it has one, and then to the book's score scene.
class FirstBookDictation : public DictationRounds {
 public:
  bool hasPartB = false;
  bool leadsOn = true;  ///< Cleared, the lesson stays on its finished screen.

  void onStart() override;

 protected:
  using DictationRounds::DictationRounds;
  void finish(int pontos) override;
};

/// Lesson 3: no tap gets through while a question is asked.
struct dic_didaticoqz1g3 final : FirstBookDictation {
  dic_didaticoqz1g3() : FirstBookDictation({.blocks = Blocks::duringQuestions}) {}
};

/// Lesson 5, in two parts.
struct dic_didaticog5 final : FirstBookDictation {
  dic_didaticog5() : FirstBookDictation({.repeatsDuringNextQuestion = false}) {}
};

/// Lesson 7, in two parts.
struct dic_didaticog7 final : FirstBookDictation {
  dic_didaticog7() : FirstBookDictation({.repeatsDuringNextQuestion = false}) {}
};

/// Lesson 10, in two parts.
struct dic_didatico1 final : FirstBookDictation {
  dic_didatico1() : FirstBookDictation(Manner{}) {}
};

/// Lesson 12: it ends early after too many misses.
class dic_didaticog12 final : public FirstBookDictation {
 public:
  int minimoErrosNum = 0;  ///< The misses allowed; 0 for any number.

  dic_didaticog12() : FirstBookDictation({.repeatsDuringNextQuestion = false}) {}

 private:
  bool hasTooManyErrors(int erros) const override { return minimoErrosNum != 0 && erros > minimoErrosNum; }
};

}  // namespace moxa
