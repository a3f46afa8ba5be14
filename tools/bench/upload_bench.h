#pragma once

#include <filesystem>

/// Has 200 pupils upload results at once, over HTTPS, to a school server of its own; prints the results lost and the
/// requests per second, and throws if any is lost. `demo` is the folder holding demo.yaml.
void benchUploads(const std::filesystem::path& demo);
