#pragma once

#include "kit/effects.h"
#include "kit/widgets.h"

namespace moxa {

/// What every lesson has on its screen. From the bottom: backdrop, play area, controls, blocker, windows, back button.
class LessonFrame {
 public:
  struct StartWindow {
    Ref<Object> window;  ///< Dims and blocks the lesson.
    Ref<Object> button;  ///< Inside the window.
  };

  LessonFrame(Scene& scene, const Lesson& lesson, std::function<void()> goBack);

  /// The object "controle", for the game's behaviour.
  Ref<Object> controller() const { return controller_; }
  Ref<Object> canvas() const { return canvas_; }
  /// The object "Game", screen-sized. Pieces belong within `look::kPlayArea`.
  Ref<Object> playArea() const { return playArea_; }
  /// Hidden. While shown, no tap reaches the play area or the controls.
  Ref<Object> blocker() const { return blocker_; }
  /// For what lies over the blocker, such as `addTreasure`.
  Ref<Object> windows() const { return windows_; }

  /// The pill at the top.
  Ref<Text> addTitle(const std::string& text) const;
  /// A row of stars in the top right corner that follows `done`.
  void addProgress(int total, std::function<int()> done) const;
  /// Bottom right. It looks pale while it is not interactable.
  Ref<Button> addListenButton(std::function<void()> handler, const std::string& name = "BTRepetir") const;
  /// Shows the lesson's title and first words, says the instruction and points at a green button.
  /// The game's start handler hides the window.
  StartWindow addStartWindow(const std::string& instruction, const std::string& buttonName = "btStart") const;

 private:
  const Lesson& lesson_;
  Ref<Object> controller_;
  Ref<Object> canvas_;
  Ref<Object> playArea_;
  Ref<Object> controls_;
  Ref<Object> blocker_;
  Ref<Object> windows_;
};

}  // namespace moxa
