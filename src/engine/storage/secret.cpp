#include "engine/storage/secret.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace moxa {
namespace {

// Runs within a frame on a small tablet, so it trades memory for passes.
constexpr unsigned long long kPasses = 5;
constexpr size_t kMemory = size_t{7} << 20;

}  // namespace

std::string protectSecret(const std::string& secret) {
  std::array<char, crypto_pwhash_STRBYTES> stored{};
  if (sodium_init() < 0 || crypto_pwhash_str(stored.data(), secret.data(), secret.size(), kPasses, kMemory) != 0) {
    throw std::runtime_error("the secret cannot be hashed");
  }
  return stored.data();
}

bool matchesSecret(const std::string& stored, const std::string& secret) {
  return sodium_init() >= 0 && crypto_pwhash_str_verify(stored.c_str(), secret.data(), secret.size()) == 0;
}

}  // namespace moxa
