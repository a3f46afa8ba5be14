/*
 * Loads, saves and resizes images as rows of 32-bit pixels with straight alpha. SDL_image reads
 * many formats, and fromSurface() turns the result into the one layout that the rest works on.
 * Resizing filters with weights worked out once per axis, and packColor() turns the sums back into
 * pixels.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <glm/vec4.hpp>
#include <memory>

namespace moxa {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> fromSurface(SDL_Surface* loaded) {
  // Takes ownership of the surface. A null one, from a failed load, ends as nullopt.
  const Surface source{loaded, SDL_FreeSurface};
  if (!source) return std::nullopt;
  Bitmap bitmap{source->w, source->h};
  // A palette may hold a transparent colour even without an alpha mask, so such images don't count
  // as opaque.
  bitmap.opaque = source->format->Amask == 0 && !source->format->palette;
  // This surface borrows the bitmap's own memory, so the blit below writes straight into `pixels`.
  const Surface target{SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                          bitmap.width * 4, SDL_PIXELFORMAT_ARGB8888),
                       SDL_FreeSurface};
  // Otherwise the blit would blend with the empty target instead of copying colour and alpha as
  // they are.
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
  return bitmap;
}

/// The source pixels that make one pixel of the result, along one axis.
struct Taps {
  int first = 0;
  std::vector<float> weights;
};

std::vector<Taps> tentFilter(int from, int to) {
  const float step = static_cast<float>(from) / to;
  // When enlarging, the reach stays at 1, which is linear interpolation; when shrinking, it widens
  // so that no source pixel is passed over. From 4 to 2, step is 2 and reach 1.6: the first centre
  // is 0.5, and pixels 0, 1 and 2 weigh about 0.48, 0.48 and 0.04.
  const float reach = std::max(1.f, step * 0.8f);
  std::vector<Taps> filter(to);
  for (int i = 0; i < to; ++i) {
    const float center = (i + 0.5f) * step - 0.5f;
    Taps& taps = filter[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    float total = 0;
    for (int at = taps.first; at < from && at < center + reach; ++at) {
      total += taps.weights.emplace_back(1 - std::abs(at - center) / reach);
    }
    // At the borders part of the tent is cut off; dividing by the total keeps the brightness
    // there.
    for (float& weight : taps.weights) weight /= total;
  }
  return filter;
}

}  // namespace

uint32_t packColor(Color color) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every pixel.
  const auto byte = [](float part) { return static_cast<uint32_t>(std::clamp(part, 0.f, 1.f) * 255 + 0.5f); };
  // The clamp keeps a part above 1 from spilling into its neighbour's bits. 0.5 becomes 128.
  return byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) { return fromSurface(IMG_Load(file.c_str())); }

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // The 1 has SDL_image close the stream, also when decoding fails.
  return fromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
  // This format has no alpha, so the saved image is opaque whatever the top bytes hold.
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGB888),
                        SDL_FreeSurface};
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  Bitmap result{newWidth, newHeight};
  result.opaque = opaque;
  const auto across = tentFilter(width, newWidth);
  const auto down = tentFilter(height, newHeight);
  std::vector<glm::vec4> row(width);
  for (int y = 0; y < newHeight; ++y) {
    std::ranges::fill(row, glm::vec4{});
    // The rows of one filter entry are adjacent, so the pointer simply runs on from one to the
    // next.
    const uint32_t* source = &pixels[static_cast<size_t>(down[y].first) * width];
    for (const float weight : down[y].weights) {
      for (glm::vec4& sum : row) {
        const uint32_t pixel = *source++;
        // Colours are weighted by alpha, so a transparent pixel adds nothing of its hidden colour.
        // Opaque red sums to {65025, 0, 0, 65025}: red over alpha gives 1, and alpha over 255 *
        // 255 gives 1.
        sum += glm::vec4{pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff, 255} * (weight * (pixel >> 24));
      }
    }
    for (int x = 0; x < newWidth; ++x) {
      glm::vec4 sum{};
      const glm::vec4* column = &row[across[x].first];
      for (const float weight : across[x].weights) sum += *column++ * weight;
      if (sum.a > 0) result.at(x, y) = packColor({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (255 * 255)});
    }
  }
  return result;
}

}  // namespace moxa
