#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace school {

/// Salted Argon2id hashes.
class Passwords {
 public:
  explicit Passwords(bool quick);

  std::string hash(std::string_view password);
  /// Nothing matches an empty hash.
  bool matches(const std::string& hash, std::string_view password);
  /// A random password that is easy to copy from an e-mail.
  std::string invent() const;

 private:
  bool quick_;
  std::mutex oneAtATime_;  ///< A hash takes 64 MB; a whole school logging in must not multiply that.
};

}  // namespace school
