/*
 * Paints boxes and text into bitmaps on the CPU, with smooth edges and straight alpha. A box is
 * worked out pixel by pixel from its distance to the rounded edge. Text is broken into lines and
 * shrunk until it fits, then stamped on a page, outline first and letters over it. The
 * Typesetter's fonts are shared by its calls, and paint() changes their size and outline as it
 * goes.
 */
#include "engine/render/painting.h"

#include <SDL_ttf.h>

#include "engine/base/strings.h"

namespace moxa {
namespace {

constexpr float kLineHeight = 1.22f;  // Of the font size. The face's own leaves room for stacked accents.
constexpr float kBaseline = 0.96f;    // From the top of a line, which centres the capitals.
constexpr float kMargin = 0.2f;
constexpr int kSmallestSize = 9;
constexpr int kLongestText = 600;

/// How much of a pixel lies inside a rounded rectangle centred on the origin.
float coverage(Vec2 point, Vec2 half, float radius) {
  // The inner max keeps the upper limit from falling below the lower when a border is wider than
  // half the box.
  radius = std::clamp(radius, 0.f, std::max(0.f, std::min(half.x, half.y)));
  const Vec2 beyond = glm::abs(point) - half + radius;
  const float outside = beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
  // The edge fades over one pixel. With half 10 and no radius, a pixel centred at 9.5 counts
  // fully, one at 10 by half and one at 10.5 not at all.
  return std::clamp(0.5f + radius - outside, 0.f, 1.f);
}

Color over(Color top, Color bottom) {
  const float alpha = top.a + bottom.a * (1 - top.a);
  // The colours mix by the top's share of the joint alpha: 0.5 over 0.5 gives alpha 0.75 and a
  // share of two thirds. The test avoids dividing by zero.
  return alpha <= 0 ? top : bottom.towards(top, top.a / alpha).withAlpha(alpha);
}

Color unpack(uint32_t pixel) { return Color::hex(pixel, static_cast<float>(pixel >> 24) / 255); }

int widthOf(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
  return width;
}

List<std::string> breakLines(TTF_Font* font, const std::string& text, float room) {
  List<std::string> lines;
  for (const std::string& paragraph : split(text, '\n')) {
    bool first = true;
    for (const std::string& word : split(paragraph, ' ')) {
      // The first word of a paragraph must start a line, and is tested first because `lines` may
      // still be empty. A word wider than the room gets a line to itself.
      if (!std::exchange(first, false) && widthOf(font, lines.back() + " " + word) <= room) {
        lines.back() += " " + word;
      } else {
        lines.push_back(word);
      }
    }
  }
  return lines;
}

void stamp(Bitmap& page, TTF_Font* font, const std::string& line, int left, int top, Color color) {
  SDL_Surface* glyphs = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
  if (!glyphs) return;
  // Both loops are cropped to the page, so `left` and `top` may be negative and glyphs may run
  // past the far edges.
  for (int y = std::max(0, -top); y < std::min(glyphs->h, page.height - top); ++y) {
    const auto* row = static_cast<const uint32_t*>(glyphs->pixels) + y * glyphs->pitch / 4;
    for (int x = std::max(0, -left); x < std::min(glyphs->w, page.width - left); ++x) {
      uint32_t& pixel = page.at(left + x, top + y);
      // The glyphs are rendered white, and only their alpha is used.
      if (row[x] >> 24) pixel = packColor(over(color.withAlpha(unpack(row[x]).a), unpack(pixel)));
    }
  }
  SDL_FreeSurface(glyphs);
}

}  // namespace

Bitmap paintBox(const BoxStyle& style, int width, int height, float zoom) {
  Bitmap bitmap{width, height};
  const float lip = style.lipDepth * zoom;
  const float border = style.borderWidth * zoom;
  const float radius = style.radius * zoom;
  // The face is shorter than the bitmap by the lip, which shows below it as the same shape moved
  // down.
  const Vec2 half = Vec2{width, height - lip} / 2.f;
  // With width 100 and radius 10, the pixels 0 to 11 of a row are worked out, 12 to 49 repeat the
  // last one, and the right half mirrors the left. The 2 leaves room for the soft edge.
  const int curved = std::min((width + 1) / 2, static_cast<int>(std::max(radius, border)) + 2);
  for (int y = 0; y < height; ++y) {
    uint32_t pixel = 0;
    for (int x = 0; x < (width + 1) / 2; ++x) {
      // Between the corners every pixel of a row is the same.
      if (x < curved) {
        const Vec2 point = Vec2{x, y} + 0.5f - half;
        const float inner =
            border > 0 ? coverage(point, half - border, std::min({radius, half.x, half.y}) - border) : 1;
        const Color rim = style.border;
        const float alpha = std::lerp(rim.a, style.fill.a, inner);
        // Weighted by alpha, so a clear fill lends the rim none of its colour where they meet.
        const Color face = rim.towards(style.fill, alpha > 0 ? inner * style.fill.a / alpha : 0);
        const Color beneath = style.lip.withAlpha(style.lip.a * coverage(point - Vec2{0, lip}, half, radius));
        pixel = packColor(over(face.withAlpha(alpha * coverage(point, half, radius)), beneath));
      }
      bitmap.at(x, y) = bitmap.at(width - 1 - x, y) = pixel;
    }
  }
  return bitmap;
}

struct Typesetter::Fonts {
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  static Font open(const std::filesystem::path& file) {
    Font font{TTF_OpenFont(file.c_str(), kSmallestSize), TTF_CloseFont};
    if (!font) throw std::runtime_error("The font " + file.string() + " is missing. Run ./play to bake the assets.");
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
  }

  /// Arrows, box corners and the like begin with this byte in UTF-8; dashes and quotes go on with 0x80.
  TTF_Font* choose(const TextShape& shape) const {
    const size_t at = shape.text.find('\xe2');
    // One font serves the whole text, so a symbol found here decides for the letters around it
    // too. If the byte is the last, the string's closing zero is read.
    if (at != std::string::npos && shape.text[at + 1] != '\x80') return symbols.get();
    return shape.style.bold ? bold.get() : regular.get();
  }

  Font regular;
  Font bold;
  Font symbols;
};

Typesetter::Typesetter(const std::filesystem::path& fontFolder) {
  // SDL_ttf must be running before a font is opened.
  TTF_Init();
  fonts_ = std::make_unique<Fonts>(Fonts{Fonts::open(fontFolder / "regular.ttf"), Fonts::open(fontFolder / "bold.ttf"),
                                         Fonts::open(fontFolder / "symbols.ttf")});
}

Typesetter::~Typesetter() {
  // The fonts must be closed while SDL_ttf still runs.
  fonts_.reset();
  TTF_Quit();
}

Bitmap Typesetter::paint(const TextShape& shape, Vec2 room, float zoom) {
  TTF_Font* font = fonts_->choose(shape);
  const std::string text = shape.text.substr(0, kLongestText);
  int size = std::max(kSmallestSize, static_cast<int>(std::lround(shape.style.size * zoom)));
  List<std::string> lines;
  int widest = 0;
  // Shrinks as in 32, 30, 28, 26, 24, breaking the lines anew at each size. Rounding down makes
  // every round smaller, and the loop ends at kSmallestSize even if the text still doesn't fit.
  for (;; size = size * 15 / 16) {
    TTF_SetFontSize(font, size);
    lines = shape.style.wraps ? breakLines(font, text, room.x) : split(text, '\n');
    widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, widthOf(font, line));
    // The last line counts without its extra spacing: three lines at size 20 are 68.8 tall.
    const float tall = size * (1 + (lines.count() - 1) * kLineHeight);
    if ((widest <= room.x && tall <= room.y) || size <= kSmallestSize) break;
  }

  const int outline = static_cast<int>(std::lround(shape.style.outlineWidth * zoom));
  const int margin = outline + static_cast<int>(size * kMargin);
  // Text that doesn't fit even at the smallest size is cropped by the page. The page is larger
  // than the text by a margin on each side, which holds the outline.
  widest = std::min(widest, static_cast<int>(room.x));
  Bitmap page{widest + 2 * margin, static_cast<int>(lines.count() * size * kLineHeight) + 2 * margin};
  const float slide = shape.style.align == Align::left ? 0 : shape.style.align == Align::center ? 0.5f : 1;
  const int ascent = TTF_FontAscent(font);
  const auto stampAll = [&](int grow, Color color) {
    for (int i = 0; i < lines.count(); ++i) {
      // An outlined line measures `grow` wider on both sides, so that is added to the room as
      // well. With widest 100, a centred line of 60 and an outline of 3, both passes get 20, and
      // the outline then starts 3 further left.
      const int left = margin + static_cast<int>((widest + 2 * grow - widthOf(font, lines[i])) * slide);
      const int top = margin + static_cast<int>((i * kLineHeight + kBaseline) * size) - ascent;
      stamp(page, font, lines[i], left - grow, top - grow, color);
    }
  };
  if (outline > 0) {
    TTF_SetFontOutline(font, outline);
    stampAll(outline, shape.style.outline);
    // Must be undone before the letters are stamped, and because later calls measure with the same
    // font.
    TTF_SetFontOutline(font, 0);
  }
  stampAll(0, shape.color);
  if (shape.caret) {
    for (int y = margin + size / 10; y < page.height - margin - size / 10; ++y) {
      // Lies in the right margin and fits there: at size 32 it is 3 pixels wide in a margin of at
      // least 6.
      for (int x = 0; x <= size / 16; ++x) page.at(page.width - margin + x, y) = packColor(shape.color);
    }
  }
  return page;
}

}  // namespace moxa
