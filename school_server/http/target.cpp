/*
 * Cuts a raw request target at its first question mark, decodes the path and the parameter values,
 * and keeps them for lookup. Cutting comes before decoding, so an encoded "&" or "=" within a
 * value is not taken for a separator. The constructor refuses broken input, while the typed
 * getters build on text, which refuses a missing name, and add checks of their own.
 */
#include "school_server/http/target.h"

#include <charconv>

#include "school_server/refusal.h"
#include "school_server/text.h"

namespace school {
namespace {

/// `plus` is what a "+" stands for: a space in a query, itself in a path.
std::string decode(std::string_view text, char plus) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at] == '+' ? plus : text[at];
      continue;
    }
    // Shorter than two characters at the end of the text, which the length check below catches:
    // "%41" gives "A", but a final "%4" reads one digit and is refused.
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    if (end - digits.data() != 2) throw Refusal("broken percent-encoding");
    decoded += static_cast<char>(byte);
    // Skips the two digits; the loop's own step skips the percent sign.
    at += 2;
  }
  // Checked after decoding, since an escape can stand for a character that the raw text does not
  // show.
  if (!isPrintable(decoded)) throw Refusal("unprintable characters");
  return decoded;
}

Refusal unfit(const std::string& name) { return Refusal("unfit value of " + name); }

}  // namespace

Target::Target(std::string_view raw) {
  const auto mark = raw.find('?');
  path_ = decode(raw.substr(0, mark), '+');
  if (mark == std::string_view::npos) return;
  for (const std::string_view parameter : split(raw.substr(mark + 1), '&')) {
    const auto equals = parameter.find('=');  // The first one: a value may hold more.
    // Dropped without a refusal, so has() answers false for a bare name.
    if (equals == std::string_view::npos) continue;
    // The name is kept as it came; only the value is decoded. emplace leaves an existing entry
    // alone and reports it, which exposes the repetition.
    const bool isNew =
        parameters_.emplace(parameter.substr(0, equals), decode(parameter.substr(equals + 1), ' ')).second;
    if (!isNew) throw Refusal("repeated parameter");
  }
}

const std::string& Target::text(const std::string& name) const {
  const auto found = parameters_.find(name);
  if (found == parameters_.end()) throw Refusal("missing parameter " + name);
  return found->second;
}

const std::string& Target::field(const std::string& name) const {
  if (!fitsInField(text(name))) throw unfit(name);
  return text(name);
}

int Target::number(const std::string& name, int lowest, int highest) const {
  const auto value = toNumber(text(name));
  if (!value || *value < lowest || *value > highest) throw unfit(name);
  return *value;
}

int Target::quotedNumber(const std::string& name) const {
  const auto pieces = split(text(name), '\'');
  // "'12'" splits into an empty piece, 12 and an empty piece. Without quotes there is one piece,
  // and text outside them leaves an outer piece filled.
  const auto value = pieces.size() == 3 && pieces[0].empty() && pieces[2].empty() ? toNumber(pieces[1]) : std::nullopt;
  if (!value) throw unfit(name);
  return *value;
}

}  // namespace school
