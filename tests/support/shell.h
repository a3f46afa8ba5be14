/*
 * Runs a command line through the shell and collects what it prints.
 */
#pragma once

#include <cstdio>
#include <string>

namespace moxa {

struct ShellResult {
  // The wait status from `pclose`, not the bare exit code: on Linux, exit code 1 reads 256.
  int status = 0;
  std::string output;  ///< Standard output and standard error.
};

inline ShellResult shell(const std::string& command) {
  ShellResult result;
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
  result.status = pclose(pipe);
  return result;
}

}  // namespace moxa
