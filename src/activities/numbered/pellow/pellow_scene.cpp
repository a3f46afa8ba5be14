/*
 * Gives the Pellow games their common frame: dress() connects a new game to the blocker, progress
 * display and celebration, before the builder adds its own parts.
 */
#include "activities/numbered/pellow/pellow_scene.h"

namespace moxa {

void PellowScene::dress(const Ref<PellowGame>& game, const Lesson& lesson) const {
  // takesAnswers() and finaliza() both use the blocker, so it must be set before play starts.
  game->blocker = blocker();
  const Ref<Object> title = addTitle(lesson.title)->object()->parent();
  addProgress(game->goal, [game] { return game->rightAnswers(); });
  // The whole title box is hidden because the trophy pops in near the top of the screen.
  game->won += [title, top = windows(), trophy = picture("noto/trophy")] {
    constexpr Vec2 kTrophyAt{0, 262};
    title->hide();
    popIn(addImage(top, "Trophy", trophy, kTrophyAt, Vec2{180}));
    burstStars(top, {}, 520, 22);
    burstStars(top, kTrophyAt, 240, 10);
    throwConfetti(top);
  };
}

void PellowScene::addInstruction(const std::string& sentence) const {
  const Ref<Script> voice = windows()->addChild("Instruction")->add<Script>();
  voice->started += [voice, line = speech(sentence)] { voice->play(line); };
  // The game's own words must not have to talk over it.
  voice->everyFrame += [voice] {
    if (input().pointerWentDown()) voice->object()->hide();
  };
}

Ref<Object> addHeld(const Ref<Object>& parent, const std::string& name, const Word& word, const std::string& holder,
                    Vec2 at, float size) {
  Ref<Object> held = addImage(parent, name, picture("pellow/holders/" + holder), at, Vec2{size});
  // The picture takes 58% of the holder: 116 on a holder of 200.
  addImage(held, "Picture", word.picture(), {}, Vec2{size * 0.58f});
  return held;
}

void addPellowGames(Games& games) {
  addPellowDragGames(games);
  addPellowTapGames(games);
  addPellowDictations(games);
}

}  // namespace moxa
