#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace moxa {

/// Pixels as 0xAARRGGBB, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  bool opaque = false;
  std::vector<uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  static std::optional<Bitmap> load(const std::filesystem::path& file);
  static std::optional<Bitmap> decode(std::string_view bytes);
  bool savePng(const std::filesystem::path& file) const;

  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  /// Filtered so that it neither aliases when shrunk nor gets dark fringes.
  Bitmap resized(int newWidth, int newHeight) const;
};

uint32_t packColor(Color color);

}  // namespace moxa
