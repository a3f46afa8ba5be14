#pragma once

#include "activities/framework/scene_parts.h"
#include "activities/games.h"
#include "activities/numbered/pellow/pellow_game.h"

namespace moxa {

/// The frame of a Pellow game, with its title, its stars and its celebration.
class PellowScene : public LessonScene {
 public:
  using LessonScene::LessonScene;

  template <class Rules>
  Ref<Rules> addGame(const Lesson& lesson) const {
    Ref<Rules> game = controller()->add<Rules>();
    dress(game, lesson);
    return game;
  }

  /// Said as the scene opens.
  void addInstruction(const std::string& sentence) const;

 private:
  void dress(const Ref<PellowGame>& game, const Lesson& lesson) const;
};

/// A word's picture on a drawing from content/pictures/pellow/holders: a balloon, a basket, a bubble.
Ref<Object> addHeld(const Ref<Object>& parent, const std::string& name, const Word& word, const std::string& holder,
                    Vec2 at, float size);

void addPellowDragGames(Games& games);
void addPellowTapGames(Games& games);
void addPellowDictations(Games& games);

}  // namespace moxa
