#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

struct SDL_Window;

namespace moxa {

/// Draws draw lists, scaled to its target with the screen's shape kept.
///
/// Pictures, boxes and texts are prepared at the very size in pixels that they are shown at, so they are sharp in any
/// window and a software renderer only has to copy them.
class Renderer {
 public:
  Renderer(SDL_Window* window, bool accelerated, const std::filesystem::path& assets);
  /// Draws into memory.
  Renderer(int width, int height, const std::filesystem::path& assets);
  ~Renderer();

  void draw(const DrawList& list);
  void present();
  Bitmap snapshot() const;
  /// From shares of the target's width and height, y down, to screen units.
  Vec2 toScreen(Vec2 share) const;
  /// After the graphics driver lost its textures.
  void forgetTextures();
  /// How it draws, as the graphics library names it.
  std::string name() const;

 private:
  class Target;
  std::unique_ptr<Target> target_;
};

}  // namespace moxa
