#pragma once

#include <string>

namespace moxa {

/// A random salt and the Argon2id hash of the secret, in one text that is safe to store.
std::string protectSecret(const std::string& secret);
bool matchesSecret(const std::string& stored, const std::string& secret);

}  // namespace moxa
