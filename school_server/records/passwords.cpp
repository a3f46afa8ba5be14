/*
 * Hashes, checks and invents passwords with libsodium, which the constructor must start first. A
 * hash text carries its own salt and limits, so matches can check quick and normal hashes alike.
 */
#include "school_server/records/passwords.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace school {

Passwords::Passwords(bool quick) : quick_(quick) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
}

std::string Passwords::hash(std::string_view password) {
  const std::scoped_lock lock(oneAtATime_);
  const auto passes = quick_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
  const auto memory = quick_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
  std::array<char, crypto_pwhash_STRBYTES> hashed{};
  if (crypto_pwhash_str(hashed.data(), password.data(), password.size(), passes, memory) != 0) {
    throw std::runtime_error("not enough memory to hash a password");
  }
  // The hash ends with a null character, so the string stops there and leaves out the array's
  // padding.
  return hashed.data();
}

bool Passwords::matches(const std::string& hash, std::string_view password) {
  const std::scoped_lock lock(oneAtATime_);
  return !hash.empty() && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string Passwords::invent() const {
  constexpr std::string_view kUnmistakable = "abcdefghjkmnpqrstuvwxyz23456789";
  constexpr std::size_t kLength = 10;
  std::string password(kLength, ' ');
  // Each of the 31 characters is equally likely; a plain remainder of a random number would favour
  // some.
  for (char& letter : password) letter = kUnmistakable[randombytes_uniform(kUnmistakable.size())];
  return password;
}

}  // namespace school
