#pragma once

#include <filesystem>

namespace school {

struct Certificate {
  std::filesystem::path file;
  std::filesystem::path key;
};

/// The folder's self-signed certificate for 127.0.0.1, made with a new key when there is none.
Certificate certificateIn(const std::filesystem::path& folder);

}  // namespace school
