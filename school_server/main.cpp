/*
 * Starts the school server from its two arguments and keeps it running until SIGINT or SIGTERM
 * arrives. The main thread only waits for the signal; returning then destroys the server. The exit
 * code is 0 after a signal, 1 after an exception and 2 for bad arguments.
 */
#include <csignal>
#include <iostream>
#include <span>

#include "school_server/server.h"
#include "school_server/text.h"

namespace {

constexpr int kHighestPort = 65535;

// Takes the arguments in pairs, the last one winning if a name is repeated. A name without a value
// stays over after the loop and is refused, like a missing folder or a port above 65535.
std::optional<school::Options> readArguments(std::span<char*> arguments) {
  std::filesystem::path data;
  std::optional<int> port;
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0];
    if (name == "--data") {
      data = arguments[1];
    } else if (name == "--port") {
      port = school::toNumber(arguments[1]);
    } else {
      return std::nullopt;
    }
  }
  if (!arguments.empty() || data.empty() || !port || *port > kHighestPort) return std::nullopt;

  // The link leads to the running program, so the assets are found beside it whatever the working
  // directory is.
  const auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  return school::Options{.data = data, .demo = assets / "content/school", .files = assets / "school", .port = *port};
}

}  // namespace

int main(int argc, char** argv) try {
  const auto options = readArguments(std::span(argv, argc).subspan(1));
  if (!options) {
    std::cerr << "usage: school-server --data DIR --port N\n";
    return 2;
  }

  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit this mask, so the order matters.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const school::Server server(*options);
  std::cout << "school-server: listening on https://127.0.0.1:" << server.port() << "/vurizaduzaro/\n" << std::flush;
  int received = 0;
  sigwait(&stopSignals, &received);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "school-server: " << error.what() << '\n';
  return 1;
}
