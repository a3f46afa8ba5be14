#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace school {

/// The pieces between separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The value of a text made of decimal digits only, if it fits.
std::optional<int> toNumber(std::string_view text);

/// Changes ASCII letters only.
std::string lowerCase(std::string_view text);

/// UTF-8 without control characters.
bool isPrintable(std::string_view text);

/// Whether the text can be a whole answer. Answers are not escaped, and a "<" would end one.
bool fitsInAnswer(std::string_view text);

/// Whether the text can be one field among others: short, and free of the separators too.
bool fitsInField(std::string_view text);

}  // namespace school
