#pragma once

#include <string>

#include "school_server/http/target.h"
#include "school_server/records/records.h"
#include "school_server/site/static_files.h"

namespace school {

/// Carries out the command that the request names and gives the payload of its answer, or throws a Refusal.
std::string runCommand(const Target& request, Records& records, const StaticFiles& files);

}  // namespace school
