/*
 * Finds files and folders under one root and describes them for an answer. Both serve and list go
 * through locate, which turns a requested path into a real one inside the root or throws a
 * Refusal. Serve then works out which bytes are asked for and returns a slice, without reading the
 * file's content here.
 */
#include "school_server/site/static_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "school_server/refusal.h"
#include "school_server/text.h"

namespace school {
namespace {

std::string contentTypeOf(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> kTypes{{".mp3", "audio/mpeg"},
                                                         {".mp4", "video/mp4"},
                                                         {".ogg", "audio/ogg"},
                                                         {".png", "image/png"},
                                                         {".txt", "text/plain; charset=utf-8"},
                                                         {".wav", "audio/wav"}};
  const auto found = kTypes.find(file.extension().string());
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

/// Rules out "..", hidden files and whatever a listing could not carry.
bool isPublicName(std::string_view name) { return !name.empty() && !name.starts_with('.') && fitsInField(name); }

// Digits only, to the very end: an empty text, a sign, a stray letter or an overflowing value
// gives nothing.
std::optional<std::uintmax_t> toOffset(std::string_view text) {
  std::uintmax_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// `end` is one past the last byte, so begin >= end means that there is nothing to send.
struct Span {
  std::uintmax_t begin;
  std::uintmax_t end;
};

/// The part of a file that a header asks for, empty if it lies outside. HTTP lets us ignore all but a single range.
std::optional<Span> askedSpan(std::string_view range, std::uintmax_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit)) return std::nullopt;
  const auto bounds = split(range.substr(kUnit.size()), '-');
  // A list such as "0-9,20-29" splits into three pieces and is ignored here, which makes serve
  // send the whole file.
  if (bounds.size() != 2) return std::nullopt;
  const auto first = toOffset(bounds[0]);
  const auto last = toOffset(bounds[1]);
  // In a file of 1000 bytes, "0-499" becomes 0 to 500. Comparing before adding 1 cuts a too large
  // end down to the size and keeps the sum from overflowing.
  if (first && last) return Span{*first, *last < size ? *last + 1 : size};
  if (first && bounds[1].empty()) return Span{*first, size};
  // "-200" means the last 200 bytes: 800 to 1000 of 1000. The minimum keeps the subtraction from
  // wrapping when more is asked for than there is.
  if (last && bounds[0].empty()) return Span{size - std::min(*last, size), size};
  return std::nullopt;
}

}  // namespace

Response StaticFiles::serve(std::string_view path, std::string_view range) const {
  const auto file = locate(path);
  if (!is_regular_file(file)) throw Refusal::notFound();
  const std::uintmax_t size = file_size(file);
  const auto span = askedSpan(range, size);
  if (!span) return {.contentType = contentTypeOf(file), .slice = FileSlice{file, 0, size}};
  if (span->begin >= span->end) return {.status = 416, .contentRange = fmt::format("bytes */{}", size)};
  // The header names the last byte itself, hence the - 1: 800 to 1000 is sent as "bytes
  // 800-999/1000", with a slice of 200 bytes.
  return {.status = 206,
          .contentType = contentTypeOf(file),
          .contentRange = fmt::format("bytes {}-{}/{}", span->begin, span->end - 1, size),
          .slice = FileSlice{file, span->begin, span->end - span->begin}};
}

std::vector<std::string> StaticFiles::list(std::string_view path, bool folders) const {
  const auto folder = locate(path);
  if (!is_directory(folder)) throw Refusal::notFound();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (isPublicName(name) && (folders ? entry.is_directory() : entry.is_regular_file()))
      names.push_back(std::move(name));
  }
  // A directory is read in no particular order.
  std::sort(names.begin(), names.end());
  return names;
}

std::filesystem::path StaticFiles::locate(std::string_view path) const {
  const auto names = split(path, '/');
  // An empty root would make the path relative to the working directory. Empty pieces fail the
  // name check, so a leading "/" is refused before it could replace the root in `root_ / path`.
  if (root_.empty() || !std::all_of(names.begin(), names.end(), isPublicName)) throw Refusal::notFound();
  // Links are resolved first, since one could lead out as well.
  std::error_code noRoot;
  std::error_code noFile;
  const auto root = canonical(root_, noRoot);
  auto found = canonical(root_ / path, noFile);
  // The added separator makes the comparison end at a whole folder name: without it, a root
  // "files" would also match its sibling "files-old".
  if (noRoot || noFile || !found.string().starts_with((root / "").string())) throw Refusal::notFound();
  return found;
}

}  // namespace school
