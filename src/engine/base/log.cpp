/*
 * Hands each line to the listener set for its kind, or writes it to standard error when there is
 * none.
 */
#include "engine/base/log.h"

#include <cstdio>

namespace moxa {

Log& Log::instance() {
  static Log log;
  return log;
}

void Log::debug(const std::string& line) const {
  if (onDebug) return onDebug(line);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::error(const std::string& line) const {
  if (onError) return onError(line);
  std::fprintf(stderr, "error: %s\n", line.c_str());
}

}  // namespace moxa
