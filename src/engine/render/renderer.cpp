/*
 * Draws a DrawList through SDL: shapes are turned into textures at their size in pixels, kept in a
 * cache and copied to the target, while plain boxes and meshes are drawn directly. Target::draw
 * starts a frame by advancing frame_ and setting view_, which the overloads for the shapes, the
 * cache and the margins then rely on. Items are drawn in list order, so later ones cover earlier
 * ones. The frame ends by dropping textures that were not used in it, within a budget. Nothing
 * reaches a window until present is called.
 */
#include "engine/render/renderer.h"

#include <SDL.h>

#include <set>

#include "engine/base/log.h"
#include "engine/render/painting.h"

namespace moxa {
namespace {

// Kept beyond what the last frame drew: room for cards that come and go, though not for a scene that went.
constexpr size_t kSpareTextureBytes = size_t{2} << 20;
constexpr int kLargestTexture = 4096;

using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

SDL_Color toSdl(Color color) {
  const uint32_t argb = packColor(color);
  const auto byte = [argb](int shift) { return static_cast<Uint8>(argb >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

// Rounds the edges, not the size, so that rectangles sharing an edge meet without a gap or an
// overlap. From x 0.4 to 10.6 becomes 0 to 11, and a neighbour starting at 10.6 starts at 11 too.
SDL_Rect toSdl(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min);
  const glm::ivec2 max = glm::round(rect.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

// Rounds up but forgives an excess of up to 0.01 pixel left by float arithmetic: 20.005 gives 20,
// while 20.3 gives 21. An empty size still gives 1.
glm::ivec2 wholePixels(Vec2 size) { return glm::clamp(glm::ivec2{glm::ceil(size - 0.01f)}, 1, kLargestTexture); }

}  // namespace

class Renderer::Target {
 public:
  // Takes ownership of both pointers. The surface is null when drawing to a window. On the throw,
  // members already built release what they hold.
  Target(SDL_Surface* surface, SDL_Renderer* renderer, const std::filesystem::path& assets)
      : surface_(surface, SDL_FreeSurface), renderer_(renderer, SDL_DestroyRenderer), typesetter_(assets / "fonts") {
    if (!renderer) throw std::runtime_error(std::string{"Cannot draw: "} + SDL_GetError());
  }

  SDL_Renderer* sdl() const { return renderer_.get(); }
  void forgetTextures() { cache_.clear(); }

  glm::ivec2 size() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(sdl(), &size.x, &size.y);
    return size;
  }

  /// From screen units, y up, to pixels, y down.
  Transform view() const {
    const Vec2 pixels = size();
    const float zoom = std::min(pixels.x / kScreen.x, pixels.y / kScreen.y);
    // The smaller zoom leaves spare pixels in one direction, split between two bars. Rounding down
    // keeps the screen on whole pixels: 5 spare pixels put 2 before it and 3 after.
    const Vec2 bar = glm::floor((pixels - kScreen * zoom) / 2.f);
    return {{zoom, 0}, {0, -zoom}, {bar.x, bar.y + kScreen.y * zoom}};
  }

  void draw(const DrawList& list) {
    ++frame_;
    view_ = view();
    // The clip of the last frame's final item is still set and would cut off the margins and the
    // background.
    SDL_RenderSetClipRect(sdl(), nullptr);
    if (view_.bounds(kScreenRect).size() != Vec2{size()}) drawMargins(list);
    fill(view_.bounds(kScreenRect), list.background);
    for (const DrawItem& item : list.items) {
      const SDL_Rect clip = toSdl(view_.bounds(item.clip));
      SDL_RenderSetClipRect(sdl(), &clip);
      // The overload is picked by the type of the shape, so a new kind of shape needs its own draw
      // to compile.
      std::visit([&](const auto& shape) { draw(item, shape); }, item.shape);
    }
    dropOldTextures();
  }

 private:
  // One cache entry. Shape, room and zoom are the key; the rest is the result. The texture stays
  // null when the painted bitmap was empty.
  struct Prepared {
    Shape shape;
    glm::ivec2 room;
    float zoom;
    Texture texture{nullptr, SDL_DestroyTexture};
    glm::ivec2 size{};
    bool opaque = false;
    int lastFrame = 0;
  };

  // Uses restZoom, not the present scale of toScreen. An item that is animated through toScreen
  // alone keeps its texture, and copy stretches it.
  float zoomOf(const DrawItem& item) const { return item.restZoom * view_.xAxis.x; }

  static bool isFilmFrame(const Shape& shape) {
    const auto* shown = std::get_if<PictureShape>(&shape);
    return shown && shown->picture.source().pixels;
  }

  /// A film's next frame takes over the texture of the one before, which is not shown again.
  std::vector<Prepared>::iterator formerFilmFrame(glm::ivec2 size, bool opaque) {
    return std::ranges::find_if(cache_, [&](const Prepared& old) {
      // An entry already used in this frame is left alone: of two films of the same size shown
      // together, the second must not overwrite the first one's texture.
      return old.lastFrame != frame_ && isFilmFrame(old.shape) && old.size == size && old.opaque == opaque;
    });
  }

  // Finds the entry for this key or paints it, and stamps it with the frame. The returned
  // reference holds only until the next prepare, whose insertion can move the vector's elements.
  template <class Paint>
  const Prepared& prepare(const Shape& shape, glm::ivec2 room, float zoom, Paint paint) {
    auto found = std::ranges::find_if(
        cache_, [&](const Prepared& old) { return old.room == room && old.zoom == zoom && old.shape == shape; });
    if (found == cache_.end()) {
      // The reference keeps a returned temporary alive, and lets a film's frame be read in place
      // without copying its pixels.
      const Bitmap& bitmap = paint();
      const glm::ivec2 size{bitmap.width, bitmap.height};
      if (isFilmFrame(shape)) found = formerFilmFrame(size, bitmap.opaque);
      if (found != cache_.end()) {
        // Only the shape needs replacing: film frames share an empty room and a zoom of 0, and the
        // search matched size and opacity.
        found->shape = shape;
      } else {
        found = cache_.insert(found, {shape, room, zoom});
        found->size = size;
        found->opaque = bitmap.opaque;
        const Uint32 format = bitmap.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
        // An empty bitmap is cached as well, without a texture, so a picture that cannot be read
        // is not loaded again while its entry lasts.
        if (!bitmap.pixels.empty()) {
          found->texture.reset(SDL_CreateTexture(sdl(), format, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
          SDL_SetTextureScaleMode(found->texture.get(), SDL_ScaleModeLinear);
        }
      }
      if (!bitmap.pixels.empty()) SDL_UpdateTexture(found->texture.get(), nullptr, bitmap.pixels.data(), size.x * 4);
    }
    found->lastFrame = frame_;
    return *found;
  }

  const Prepared& prepare(const Picture& picture, glm::ivec2 size) {
    const Picture::Source& source = picture.source();
    // A film's frame is shown once: scaling it while it is copied is cheaper than filtering it first.
    if (source.pixels) return prepare(PictureShape{picture}, {}, 0, [&]() -> const Bitmap& { return *source.pixels; });
    return prepare(PictureShape{picture}, size, 0, [&] {
      if (auto bitmap = Bitmap::load(source.file)) {
        return glm::ivec2{bitmap->width, bitmap->height} == size ? std::move(*bitmap) : bitmap->resized(size.x, size.y);
      }
      // The insertion succeeds only the first time, so a picture is logged once even when it is
      // wanted at several sizes.
      if (unreadable_.insert(source.name).second) logError("the picture \"{}\" cannot be read", source.name);
      return Bitmap{};
    });
  }

  void dropOldTextures() {
    // Newest first, so the budget goes to the textures used most recently. At 512 by 512 a texture
    // counts as 1 MiB: two unused ones fit in the 2 MiB, and a third and what follows it go.
    std::ranges::stable_sort(cache_, std::greater{}, &Prepared::lastFrame);
    size_t spare = 0;
    std::erase_if(cache_, [&](const Prepared& old) {
      if (old.lastFrame == frame_) return false;
      // A film's frame never comes back, and keeping its texture would keep its pixels too.
      if (isFilmFrame(old.shape)) return true;
      constexpr size_t kBookkeeping = 16 << 10;  // Also keeps the list short.
      // With at least 16 KiB counted for each, no more than 128 unused entries can remain, however
      // small they are.
      spare += std::max(kBookkeeping, size_t{4} * old.size.x * old.size.y);
      return spare > kSpareTextureBytes;
    });
  }

  void fill(const Rect& pixels, Color color) {
    const SDL_Color c = toSdl(color);
    const SDL_Rect rect = toSdl(pixels);
    SDL_SetRenderDrawBlendMode(sdl(), c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl(), c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(sdl(), &rect);
  }

  /// Where the window has another shape than the screen, the backdrop's colors run on to its edges.
  void drawMargins(const DrawList& list) {
    constexpr glm::ivec2 kBlurred{16, 9};
    constexpr Color kShade = Color::hex(0x1d2538).withAlpha(0.3f);
    const Rect screen = view_.bounds(kScreenRect);
    const Vec2 window = size();
    // True when the bars lie left and right of the screen, false when they lie above and below.
    const bool beside = window.x - screen.size().x > window.y - screen.size().y;
    // The share of a rectangle from `from` to `to`, in the direction in which the margins lie.
    const auto band = [beside](Vec2 whole, Vec2 from, Vec2 to) {
      return beside ? Rect{{from.x, 0}, {to.x, whole.y}} : Rect{{0, from.y}, {whole.x, to.y}};
    };
    for (const bool first : {true, false}) {
      const Rect margin = first ? band(window, {}, screen.min) : band(window, screen.max, window);
      fill(margin, list.background);
      for (const DrawItem& item : list.items) {
        // Only an item whose clipped bounds cover the whole screen, give or take 1 unit, runs on
        // into the margins.
        if (!item.toScreen.bounds(item.rect).within(item.clip).grown(1).contains(kScreenRect)) continue;
        if (const auto* cover = std::get_if<BoxStyle>(&item.shape)) {
          fill(margin, cover->fill.withAlpha(cover->fill.a * item.tint.a));
        }
        const auto* backdrop = std::get_if<PictureShape>(&item.shape);
        if (!backdrop || !backdrop->picture.source().opaque) continue;
        const Prepared& blurred = prepare(backdrop->picture, kBlurred);
        // Taken from the entry and not from kBlurred, since a film's frame keeps its own size.
        const Vec2 texels = blurred.size;
        // One line of texels next to the margin, stretched across it. With 16 by 9 texels and bars
        // at the sides, that is column 0 on the left and column 15 on the right.
        const SDL_Rect edge = toSdl(first ? band(texels, {}, {1, 1}) : band(texels, texels - 1.f, texels));
        const SDL_Rect target = toSdl(margin);
        if (blurred.texture) SDL_RenderCopy(sdl(), blurred.texture.get(), &edge, &target);
      }
      fill(margin, kShade);
    }
  }

  void copy(const Prepared& prepared, const SDL_Rect& source, const DrawItem& item, const Rect& rect, bool mirrored) {
    SDL_Texture* texture = prepared.texture.get();
    if (!texture) return;
    const SDL_Color tint = toSdl(item.tint);
    // Set on each copy, since items with different tints can share a texture and the texture
    // remembers the last values.
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_SetTextureBlendMode(texture, prepared.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const Transform toPixels = view_ * item.toScreen;
    const Vec2 exact = rect.size() * toPixels.scale();
    const glm::ivec2 size = wholePixels(exact);
    // The corner is found from the center, so rounding the size up does not shift the item by a
    // whole pixel. Adding 0.501 sends halves up even after a small float error: 89.4995 becomes
    // 90.
    const glm::ivec2 corner = glm::floor(toPixels(rect.center()) - exact / 2.f + 0.501f);
    const SDL_Rect destination{corner.x, corner.y, size.x, size.y};
    // A mirroring transform and a mirrored picture cancel out. The determinant is taken without
    // view_, whose downward y axis would change its sign.
    const SDL_RendererFlip flip = (item.toScreen.determinant() < 0) != mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // SDL turns clockwise and toScreen anticlockwise, hence the minus. The null center means the
    // middle of the destination.
    SDL_RenderCopyEx(sdl(), texture, &source, &destination, -item.toScreen.degrees(), nullptr, flip);
  }

  void copyWhole(const Prepared& prepared, const DrawItem& item, const Rect& rect) {
    copy(prepared, {0, 0, prepared.size.x, prepared.size.y}, item, rect, false);
  }

  void draw(const DrawItem& item, const PictureShape& shape) {
    // The size is that of the whole picture: if half its width fills 100 pixels, it is prepared
    // 200 wide, so the part shown is sharp.
    const Prepared& prepared = prepare(shape.picture, wholePixels(item.rect.size() * zoomOf(item) / shape.part.size()));
    // Parts are shares with y up, texels run down: on a texture 64 high, the part from 0.75 to 1
    // is rows 0 to 16.
    const Transform toTexels{{prepared.size.x, 0}, {0, -prepared.size.y}, {0, prepared.size.y}};
    copy(prepared, toSdl(toTexels.bounds(shape.part)), item, item.rect, shape.mirrored);
  }

  void draw(const DrawItem& item, const BoxStyle& style) {
    // A box with nothing but a fill, and not tilted, needs no texture.
    if (style == BoxStyle{style.fill} && item.toScreen.xAxis.y == 0) {
      const Color f = style.fill;
      const Color t = item.tint;
      return fill((view_ * item.toScreen).bounds(item.rect), {f.r * t.r, f.g * t.g, f.b * t.b, f.a * t.a});
    }
    const float zoom = zoomOf(item);
    // The lip hangs below the item's rectangle, so the painted area grows downwards by its depth.
    const Rect rect{item.rect.min - Vec2{0, style.lipDepth}, item.rect.max};
    const glm::ivec2 size = wholePixels(rect.size() * zoom);
    copyWhole(prepare(style, size, zoom, [&] { return paintBox(style, size.x, size.y, zoom); }), item, rect);
  }

  void draw(const DrawItem& item, const TextShape& shape) {
    const float zoom = zoomOf(item);
    const glm::ivec2 room = wholePixels(item.rect.size() * zoom);
    const Prepared& prepared = prepare(shape, room, zoom, [&] { return typesetter_.paint(shape, room, zoom); });
    const Vec2 size = Vec2{prepared.size} / zoom;
    const float side = shape.style.align == Align::left ? -1 : shape.style.align == Align::right ? 1 : 0;
    // Moves the text from the center to its side: 120 units of text in a rectangle of 200 shift by
    // 40, so left-aligned text begins at the left edge.
    const Vec2 shift{side * (item.rect.size().x - size.x) / 2, 0};
    copyWhole(prepared, item, Rect::around(item.rect.center() + shift, size));
  }

  void draw(const DrawItem& item, const MeshShape& mesh) {
    const Transform toPixels = view_ * item.toScreen;
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& vertex : mesh.triangles) {
      const Vec2 at = toPixels(vertex.position);
      // Only the tint's alpha reaches a mesh. It goes into the vertices because SDL_RenderGeometry
      // ignores a texture's own color and alpha modulation.
      const Color color = vertex.color.withAlpha(vertex.color.a * item.tint.a);
      vertices.push_back({{at.x, at.y}, toSdl(color), {vertex.uv.x, 1 - vertex.uv.y}});
    }
    SDL_Texture* texture = mesh.picture ? prepare(mesh.picture, mesh.picture.size()).texture.get() : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }

  // The order matters, as members are destroyed in reverse: the cached textures go before their
  // renderer, and the renderer before the surface it draws on.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  Typesetter typesetter_;
  std::vector<Prepared> cache_;
  std::set<std::string> unreadable_;
  Transform view_;
  int frame_ = 0;
};

Renderer::Renderer(SDL_Window* window, bool accelerated, const std::filesystem::path& assets) {
  SDL_Renderer* renderer = accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // Also the fallback when no accelerated renderer could be made. If this fails too, Target
  // throws.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  target_ = std::make_unique<Target>(nullptr, renderer, assets);
}

Renderer::Renderer(int width, int height, const std::filesystem::path& assets) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  target_ = std::make_unique<Target>(surface, SDL_CreateSoftwareRenderer(surface), assets);
}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list) { target_->draw(list); }

void Renderer::present() { SDL_RenderPresent(target_->sdl()); }

void Renderer::forgetTextures() { target_->forgetTextures(); }

std::string Renderer::name() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(target_->sdl(), &info) == 0 ? info.name : "unknown";
}

// A point in the margins gives a position outside the screen's rectangle.
Vec2 Renderer::toScreen(Vec2 share) const { return target_->view().inverse()(share * Vec2{target_->size()}); }

// For a window, call it after draw and before present, since SDL does not keep the drawn pixels
// once they are presented.
Bitmap Renderer::snapshot() const {
  Bitmap bitmap{target_->size().x, target_->size().y};
  SDL_RenderReadPixels(target_->sdl(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
  return bitmap;
}

}  // namespace moxa
