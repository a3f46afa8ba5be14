#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "school_server/http/message.h"

namespace school {

/// Book audio, videos and avatar pictures. A path that is missing or leads out of its folder throws a Refusal.
class StaticFiles {
 public:
  explicit StaticFiles(std::filesystem::path root) : root_(std::move(root)) {}

  /// `range` is the request's Range header, or empty.
  Response serve(std::string_view path, std::string_view range) const;
  /// The sorted names of a folder's sub-folders, or of its files.
  std::vector<std::string> list(std::string_view path, bool folders) const;

 private:
  std::filesystem::path locate(std::string_view path) const;

  std::filesystem::path root_;
};

}  // namespace school
