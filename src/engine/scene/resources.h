#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/geometry.h"

namespace moxa {

struct Bitmap;

/// Something to draw. Cheap to copy: a baked picture's pixels are read when it is first drawn.
class Picture {
 public:
  struct Source {
    std::string name;
    std::filesystem::path file;
    Vec2 size{};
    bool opaque = false;
    std::shared_ptr<const Bitmap> pixels;  ///< Of a picture that has no file.
  };

  Picture() = default;
  explicit Picture(Source source) : source_(std::make_shared<const Source>(std::move(source))) {}
  /// A picture made while the game runs, such as a frame of a film.
  static Picture of(Bitmap bitmap);
  /// Empty if the bytes are not a picture file.
  static Picture decode(std::string_view bytes);

  explicit operator bool() const { return source_ != nullptr; }
  const Source& source() const;
  const std::string& name() const { return source().name; }
  Vec2 size() const { return source().size; }
  /// A picture that the bake cuts from this one: "shadow", "outline", "piece-2-2-0", "size-640".
  Picture cut(const std::string& how) const;
  bool operator==(const Picture&) const = default;

 private:
  std::shared_ptr<const Source> source_;
};

/// Something to play. An empty clip is silent and takes no time.
struct Clip {
  std::string path;  ///< The resource path that it was asked for by.
  std::filesystem::path file;
  float length = 0;
  std::string words;  ///< What a spoken clip says.

  explicit operator bool() const { return !file.empty(); }
  Clip as(std::string otherPath) const { return {std::move(otherPath), file, length, words}; }
  bool operator==(const Clip&) const = default;
};

/// The index of the baked assets.
class Resources {
 public:
  /// What the scenes ask for while they are built: the bake's shopping list.
  struct Wanted {
    std::string place;                            ///< Who is asking now.
    std::map<std::string, std::string> pictures;  ///< Name, and who asked first.
    std::map<std::string, std::string> speech;    ///< Path, and words.
  };

  /// Throws when the folder holds no baked assets.
  explicit Resources(std::filesystem::path folder);
  /// Has everything that is asked of it, and notes it.
  explicit Resources(Wanted& wanted) : wanted_(&wanted) {}

  const std::filesystem::path& folder() const { return folder_; }
  Picture picture(const std::string& name) const;
  Clip clip(const std::string& path) const;
  Clip speech(const std::string& words) const;

 private:
  std::filesystem::path folder_;
  std::unordered_map<std::string, Picture> pictures_;
  std::unordered_map<std::string, Clip> clips_;
  Wanted* wanted_ = nullptr;
};

const Resources& resources();

// Each of these logs an error and gives an empty result when the resource is missing.
// The bake learns of icons, cuts and spoken lines by building every scene, so ask for those while the scene is built.

/// "noto/cow" from the icon package, "backdrops/farm" from content/pictures, or a path that a scene provides.
inline Picture picture(const std::string& name) { return resources().picture(name); }
/// An effect ("Sons/acerto"), a tune ("Musica/shelf"), or a path that a scene provides.
inline Clip clip(const std::string& path) { return resources().clip(path); }
/// The voice saying these English words.
inline Clip speech(const std::string& words) { return resources().speech(words); }

}  // namespace moxa
