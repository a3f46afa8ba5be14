/*
 * Holds the feedback and round counting that the numbered games share, and gathers their builders.
 * In judgeRound an answer goes to mark, which shows the verdict and picks the clip, then to
 * holdFor, which blocks the input for a fixed time.
 */
#include "activities/numbered/rombel/numbered_game.h"

#include "core/shared_state.h"

namespace moxa {

const Clip& NumberedGame::mark(const Ref<Object>& answer, bool isRight) const {
  logDebug("{}", isRight ? "acerto" : "erro");
  isRight ? showRight(answer) : showWrong(answer);
  return isRight ? acAcerto : acErro;
}

Sequence NumberedGame::holdFor(Clip sound, float time) {
  blocker->show();
  play(sound);
  co_await seconds(time);
  blocker->hide();
}

Sequence NumberedGame::judgeRound(Ref<Object> answer, bool isRight, int rounds, float endDelay,
                                  std::function<void()> next) {
  co_await holdFor(mark(answer, isRight), kFeedbackSeconds);
  if (!isRight) co_return;
  // Counted before `next` runs, so that it finds the new round in `rodadas`. With 5 rounds, the
  // fifth right answer makes 5 < 5 false and goes on to the end.
  if (++rodadas < rounds) co_return next();
  // holdFor has just taken the blocker down, so it goes up again for the wait before the end.
  blocker->show();
  endAfter(endDelay);
}

void NumberedGame::leave() { EstaticosQZ::AcabouGame(10); }

void speakWhenShown(const Ref<Object>& object, const Clip& line) {
  const Ref<AudioSource> voice = object->add<AudioSource>();
  voice->clip = line;
  voice->playsOnEnable = true;
}

void speakWhenTouched(const Ref<Object>& piece, const Clip& line, const Ref<Object>& speaker) {
  const Ref<Object> voice = speaker->child("Voice") ? speaker->child("Voice") : speaker->addChild("Voice");
  piece->add<TapEvents>()->pressed += [source = voice->getOrAdd<AudioSource>(), line](const Pointer&) {
    source->clip = line;
    source->play();
  };
}

void addRepeatForPanels(const LessonScene& frame, const List<Ref<Object>>& panels) {
  // A source that is hidden does not play.
  frame.addListenButton([panels] {
    for (const auto& panel : panels) panel->get<AudioSource>()->play();
  });
}

void addNumberedGames(Games& games) {
  addPieceDrops(games);
  addShadowGames(games);
  addTapDictations(games);
  addDragDictations(games);
}

}  // namespace moxa
