#pragma once

#include <filesystem>
#include <string_view>

namespace school {

/// Writes a file that only its owner can read. It appears whole or not at all.
void writePrivateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace school
