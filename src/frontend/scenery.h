#pragma once

#include "kit/widgets.h"

// What the menus' screens share.

namespace moxa {

/// One of three cloud shapes, by its number.
Ref<Object> addCloud(const Ref<Object>& parent, int number, Vec2 at, float width = 300);
/// A strip of hills that moves about `rest` and shows with its middle `screenY` above the middle of the screen.
Ref<Object> addHills(const Ref<Object>& parent, const std::string& name, const std::string& picture, Vec2 rest,
                     float screenY);

struct Logo {
  Ref<Object> root;
  Ref<Object> firstWord;
  Ref<Object> lastWords;
};
Logo addLogo(const Ref<Object>& parent, const std::string& name, Vec2 at);

/// The explorer, walking on the spot while something loads.
Ref<Object> addWalkingExplorer(const Ref<Object>& parent, Vec2 at);

}  // namespace moxa
