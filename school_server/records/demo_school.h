#pragma once

#include <filesystem>

#include "school_server/records/records.h"

namespace school {

/// Fills empty tables from a YAML file. A fault in it throws, naming the file and the line.
void loadDemoSchool(const std::filesystem::path& file, Records& records);

}  // namespace school
