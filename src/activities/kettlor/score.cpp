/*
 * Builds the score panel hidden and fills it when the lesson ends. Showing a verdict is what
 * starts its sound, and the confetti for a pass, so show only has to choose one. The percentage is
 * stored before the visit is recorded, and the stage hears of a pass last.
 */
#include "activities/kettlor/score.h"

#include "maps/activity_close.h"
#include "maps/kettlor/stage.h"

namespace moxa {
namespace {

Ref<Text> addTally(const Ref<Object>& panel, const std::string& name, const std::string& icon, Color color, Vec2 at) {
  const Ref<Object> plate = addBox(panel, "Tally", {kWhite, look::kRound, 3, look::sand}, at, {190, 84});
  addIcon(addBox(plate, "Badge", look::button(color), {-52, 2}, {64, 64}), icon, {}, 38);
  return addText(plate, name, "", {34, 0}, {90, 66}, 48);
}

/// Hidden; when shown, the bear and the voice give the verdict.
Ref<Object> addVerdict(const Ref<Object>& panel, const std::string& name, const std::string& english,
                       const std::string& pose, Color color, const Clip& jingle) {
  Ref<Object> verdict = panel->addChild(name);
  verdict->hide();
  addCaption(verdict, english, {0, 178}, {660, 84}, 60, color);
  addImage(verdict, "Bear", picture("walkers/bear/" + pose), {-235, -15}, {225, 300});
  const Ref<Script> voice = verdict->add<Script>();
  // The spoken line waits on what play returns for the jingle, so that it follows the jingle
  // instead of starting with it.
  voice->started +=
      [voice, jingle, line = speech(english)] { voice->after(voice->play(jingle), [=] { voice->play(line); }); };
  return verdict;
}

}  // namespace

void PercentageScore::show(int won, int lost) const {
  // No answers are a case of their own, as 0 / 0 has no value. 5 won and 3 lost make 62.5, which
  // is shown as 63% and stored as 62.
  const float totaliza = won + lost == 0 ? 0 : static_cast<float>(won) / static_cast<float>(won + lost) * 100.f;
  // A half is shown rounded up, but stored rounded to the even number.
  pcent->text = fmt::format("{}%", std::lround(totaliza));
  keys::totalJogo.set(static_cast<int>(std::lrint(totaliza)));
  acertouX->text = std::to_string(won);
  errouX->text = std::to_string(lost);
  painelScore->show();
  finishAndRecordLessonVisit();
  // The exact value decides here, neither the shown nor the stored one. Below the mark the stage
  // is told nothing.
  if (totaliza < kPassMark) return tryagain->show();
  congrat->show();
  principalAdventure::completouAtv(tipo);
}

PercentageScore addScorePanel(const LessonScene& frame) {
  const Ref<Object> window = addCover(frame.windows(), "painelScore", look::dusk);
  window->hide();
  const Ref<Object> panel = addBox(window, "Panel", look::panel, {0, 20}, {780, 500});
  panel->add<Script>()->enabled += [panel] { popIn(panel); };
  onClick(addRoundButton(window, "BtnFecharScore", "forward", look::green, {0, -220}, 140), tiraEleMesmo::cenaSeFecha);

  PercentageScore score{
      .painelScore = window,
      .pcent = addText(panel, "pcent", "", {120, 50}, {420, 170}, 140, look::purple),
      .acertouX = addTally(panel, "acertouX", "check", look::green, {15, -90}),
      .errouX = addTally(panel, "errouX", "cross", look::orange, {225, -90}),
      .congrat = addVerdict(panel, "congrat", "Congratulations!", "cheer", look::green, clip("Efeitos/fanfare")),
      .tryagain = addVerdict(panel, "tryagain", "Try again!", "stand", look::orange, clip("Efeitos/oops")),
      .tipo = frame.recorder()->tipoGame == LessonKind::DICTATION ? "D" : "C"};
  // Hangs on the verdict, not on the window, so that a failed lesson throws none.
  score.congrat->get<Script>()->enabled += [window] { throwConfetti(window); };
  return score;
}

}  // namespace moxa
