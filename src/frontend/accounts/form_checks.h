#pragma once

#include <string>

namespace moxa {

/// Dotted words, an at sign, and either four numbers up to 255 or a domain that ends in two to four letters.
bool isEmailAddress(const std::string& text);
/// Day/month/year, with a four-digit year from 1900 to 2030.
bool isBirthDate(const std::string& text);

}  // namespace moxa
