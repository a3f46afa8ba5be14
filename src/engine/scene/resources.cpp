/*
 * Finds pictures and clips by name for the scenes. A lookup tries what the loaded scenes provide;
 * then, if a Wanted list is attached, it gives made-up results and notes pictures and speech
 * there, and otherwise it searches the maps read from index.tsv. Cuts and spoken lines are first
 * turned into ordinary names, so they take the same path.
 */
#include "engine/scene/resources.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"

namespace moxa {
namespace {

constexpr Vec2 kUnbakedSize{320, 320};

/// "Where is the duck?" is "Sons/fala/where-is-the-duck-q".
std::string speechPath(const std::string& words) {
  std::string name;
  // The question mark becomes a word of its own, so a question and a statement in the same words
  // get different paths. "Let's go!" gives "let_s-go".
  for (const char c : toLower(replaceAll(words, "?", " q "))) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      name += c == '\'' ? '_' : c;
    } else if (!name.empty() && name.back() != '-') {
      name += '-';
    }
  }
  if (name.ends_with('-')) name.pop_back();
  return "Sons/fala/" + name;
}

template <class Resource>
const Resource* provided(std::map<std::string, Resource> Scene::*shelf, const std::string& path) {
  const auto& stack = scenes().stack();
  // Counts down from the top of the stack, so the scene loaded last wins. The pointer leads into
  // that scene's own map, so callers copy from it at once.
  for (size_t above = stack.size(); above > 0; --above) {
    const auto& items = (*stack[above - 1]).*shelf;
    if (const auto found = items.find(path); found != items.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

Picture Picture::of(Bitmap bitmap) {
  const Vec2 size{bitmap.width, bitmap.height};
  const bool opaque = bitmap.opaque;
  return Picture{{"", {}, size, opaque, std::make_shared<const Bitmap>(std::move(bitmap))}};
}

Picture Picture::decode(std::string_view bytes) {
  auto bitmap = Bitmap::decode(bytes);
  return bitmap ? of(std::move(*bitmap)) : Picture{};
}

const Picture::Source& Picture::source() const {
  static const Source nothing;
  return source_ ? *source_ : nothing;
}

Picture Picture::cut(const std::string& how) const { return picture(name() + "#" + how); }

Resources::Resources(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::ifstream index{folder_ / "index.tsv"};
  if (!index)
    throw std::runtime_error("There are no baked assets in " + folder_.string() + ". Run ./play to make them.");
  for (std::string line; std::getline(index, line);) {
    // The columns are kind, name and file, then width, height and "1" for opaque, or a clip's
    // length in place of those.
    const auto field = split(line, '\t');
    const std::string& name = field[1];
    if (field[0] == "picture") {
      const Vec2 size{std::stof(field[3]), std::stof(field[4])};
      pictures_[name] = Picture{{name, folder_ / field[2], size, field[5] == "1", nullptr}};
    } else {
      clips_[name] = {name, folder_ / field[2], std::stof(field[3]), ""};
    }
  }
}

Picture Resources::picture(const std::string& name) const {
  if (const Picture* own = provided(&Scene::pictures_, name)) return *own;
  if (wanted_) {
    wanted_->pictures.emplace(name, wanted_->place);
    return Picture{{name, name, kUnbakedSize, false, nullptr}};
  }
  if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  logError("the picture \"{}\" is missing", name);
  return {};
}

Clip Resources::clip(const std::string& path) const {
  if (const Clip* own = provided(&Scene::clips_, path)) return *own;
  if (wanted_) return {path, path, 1, ""};
  if (const auto found = clips_.find(path); found != clips_.end()) return found->second;
  logError("the clip \"{}\" is missing", path);
  return {};
}

Clip Resources::speech(const std::string& words) const {
  const std::string path = speechPath(words);
  // Noted before the lookup, because the path has lost case and punctuation and the words cannot
  // be rebuilt from it.
  if (wanted_) wanted_->speech.emplace(path, words);
  Clip spoken = clip(path);
  spoken.words = words;
  return spoken;
}

}  // namespace moxa
