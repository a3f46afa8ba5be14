/*
 * Reads what Linux tells of itself in /etc, /proc and /sys, adds the answers of uname, SDL and the
 * engine's device record, and returns it all as one Machine. Small readers give an empty string
 * where a file tells nothing; the functions that call them then try another source or put in a
 * placeholder. Nothing is cached. It goes through device(), so a Runtime must be alive, and
 * Window::run is what sets the renderer's name there.
 */
#include "engine/host/machine.h"

#include <SDL.h>
#include <sodium.h>
#include <sys/utsname.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/host/device.h"

namespace moxa {
namespace {

const std::string kUnknown = "unknown";
constexpr std::string_view kIdentifierKey = "VirelMoxaAdventure";
// The least that crypto_generichash will give. A change here or to the key gives every machine a
// new identifier.
constexpr size_t kIdentifierBytes = 16;

/// The first line of the file, without the characters that end it; empty if it cannot be read.
std::string firstLine(const std::filesystem::path& file) {
  std::ifstream in{file};
  std::string line;
  std::getline(in, line);
  // A device tree ends its texts with a zero.
  while (!line.empty() && (line.back() == '\0' || std::isspace(static_cast<unsigned char>(line.back())) != 0)) {
    line.pop_back();
  }
  return line;
}

/// The value of the first "name: value" or "name=value" line that begins with `name`.
std::string valueIn(const std::filesystem::path& file, std::string_view name, char separator) {
  std::ifstream in{file};
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(name)) continue;
    const size_t at = line.find(separator);
    if (at == std::string::npos) continue;
    // With ':' as the separator, "model name : X" gives "X". If only blanks follow, start is npos,
    // on which substr would throw.
    const size_t start = line.find_first_not_of(" \t", at + 1);
    std::string value = start == std::string::npos ? "" : line.substr(start);
    // PRETTY_NAME="Some Linux" loses its quotes here; the size test keeps a lone quote from
    // counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

std::string orUnknown(std::string text) { return text.empty() ? kUnknown : text; }

std::string systemText(const utsname& names) {
  const std::string kernel = fmt::format("{} {}", names.sysname, names.release);
  const std::string release = valueIn("/etc/os-release", "PRETTY_NAME", '=');
  return release.empty() ? kernel : fmt::format("{}, {}", release, kernel);
}

std::string processorText(const utsname& names) {
  const std::string model = valueIn("/proc/cpuinfo", "model name", ':');
  // Not every architecture has a "model name" line; the machine's name then stands in, as in
  // "aarch64 (aarch64, 4 cores)".
  return fmt::format("{} ({}, {} cores)", model.empty() ? names.machine : model, names.machine, SDL_GetCPUCount());
}

std::string modelText() {
  for (const char* file : {"/sys/class/dmi/id/product_name", "/proc/device-tree/model"}) {
    if (std::string model = firstLine(file); !model.empty()) return model;
  }
  return kUnknown;
}

std::string identifierText() {
  std::string machine;
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    if (machine.empty()) machine = firstLine(file);
  }
  std::array<unsigned char, kIdentifierBytes> hash{};
  // An empty id is refused, because its hash would be the same on every machine without one.
  // sodium_init must come before the hash and gives 1 when it has already run, so only a negative
  // result is a failure.
  if (machine.empty() || sodium_init() < 0 ||
      crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(machine.data()),
                         machine.size(), reinterpret_cast<const unsigned char*>(kIdentifierKey.data()),
                         kIdentifierKey.size()) != 0) {
    return kUnknown;
  }
  // Two digits for each of the 16 bytes and one place for the closing zero: 33.
  std::array<char, 2 * kIdentifierBytes + 1> hex{};
  return sodium_bin2hex(hex.data(), hex.size(), hash.data(), hash.size());
}

/// The first node through which programs draw on a graphics card.
std::filesystem::path graphicsCard() {
  std::error_code absent;
  for (const auto& node : std::filesystem::directory_iterator{"/sys/class/drm", absent}) {
    // This link leads to the card's own folder, whose files "device" and "vendor" hold its
    // numbers.
    if (node.path().filename().string().starts_with("renderD")) return node.path() / "device";
  }
  return {};
}

}  // namespace

Machine describeMachine() {
  Machine machine;
  machine.graphicsName = device().renderer;
  machine.graphicsVendor = "none";
  if (const auto card = graphicsCard(); !card.empty()) {
    const std::string number = firstLine(card / "device");
    // Base 16 accepts the 0x prefix: "0x1a2b" becomes 6699. An empty text becomes 0.
    machine.graphicsId = static_cast<int>(std::strtol(number.c_str(), nullptr, 16));
    machine.graphicsVendor = orUnknown(firstLine(card / "vendor"));
  }
  SDL_version linked{};
  SDL_GetVersion(&linked);
  machine.graphicsVersion = fmt::format("SDL {}.{}.{}", linked.major, linked.minor, linked.patch);

  utsname names{};
  uname(&names);
  machine.system = systemText(names);
  machine.processor = processorText(names);
  machine.memoryMegabytes = SDL_GetSystemRAM();
  machine.model = modelText();
  machine.identifier = identifierText();
  return machine;
}

}  // namespace moxa
