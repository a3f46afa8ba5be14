#pragma once

#include "kit/look.h"

namespace moxa {

/// The canvas that the game's keyboard opens on, over everything else, for the fields of all loaded scenes.
void addKeyboardCanvas(Scene& scene);
/// The template "Teclado". It opens along the bottom of the screen, clear of both corners.
void buildKeyboard(const Ref<Object>& root);

}  // namespace moxa
