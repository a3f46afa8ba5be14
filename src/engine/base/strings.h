#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

namespace moxa {

/// Always at least one item: splitting "" gives one empty text.
List<std::string> split(std::string_view text, char separator);
std::string join(const List<std::string>& items, std::string_view separator);
std::string replaceAll(std::string text, std::string_view what, std::string_view with);
bool contains(std::string_view text, std::string_view part);
/// Empty unless the whole text, but for blanks around it, is a decimal number that fits an int.
std::optional<int> parseInt(std::string_view text);
bool isAllDigits(std::string_view text);
/// Changes a to z and the accented letters of Portuguese and Spanish.
std::string toUpper(std::string text);
/// Changes A to Z only.
std::string toLower(std::string text);
/// The characters of a UTF-8 text, each as a text of its own.
List<std::string> characters(std::string_view text);

}  // namespace moxa
