#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace moxa {

/// A box with its lip, anti-aliased. `zoom` is pixels per unit of the style's lengths.
Bitmap paintBox(const BoxStyle& style, int width, int height, float zoom);

class Typesetter {
 public:
  explicit Typesetter(const std::filesystem::path& fontFolder);
  ~Typesetter();

  /// The text set to fit `room` pixels, on a bitmap just large enough for it.
  Bitmap paint(const TextShape& shape, Vec2 room, float zoom);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace moxa
