#include "school_server/site/known_queries.h"

#include <algorithm>
#include <vector>

#include "school_server/text.h"

namespace school {
namespace {

/// A query split into its form and its values.
struct Parsed {
  std::vector<std::string> form;  ///< Lower-case words and signs; kText and kNumber stand for the values.
  std::string text;
  int number = 0;
};

// No query can spell these: its words are in lower case.
constexpr std::string_view kText = "TEXT";
constexpr std::string_view kNumber = "NUMBER";

bool isWordLetter(char letter) {
  return letter == '_' || (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') ||
         (letter >= 'A' && letter <= 'Z');
}

/// Takes a quoted text, in which a doubled quote stands for one, off the front of `rest`.
std::optional<std::string> takeQuoted(std::string_view& rest) {
  std::string text;
  for (;;) {
    const auto closing = rest.find('\'', 1);
    if (closing == std::string_view::npos) return std::nullopt;
    text += rest.substr(1, closing - 1);
    rest.remove_prefix(closing + 1);
    if (!rest.starts_with('\'')) return text;
    text += '\'';
  }
}

/// A query with an open quote gets an empty form.
Parsed parse(std::string_view rest) {
  Parsed parsed;
  while (!rest.empty()) {
    if (rest.front() == '\'') {
      const auto text = takeQuoted(rest);
      if (!text) return {};
      parsed.text = *text;
      parsed.form.emplace_back(kText);
      continue;
    }
    const std::size_t letters = std::find_if_not(rest.begin(), rest.end(), isWordLetter) - rest.begin();
    const std::string_view token = rest.substr(0, std::max<std::size_t>(letters, 1));
    rest.remove_prefix(token.size());
    if (const auto number = toNumber(token)) {
      parsed.number = *number;
      parsed.form.emplace_back(kNumber);
    } else if (token != " ") {
      parsed.form.push_back(lowerCase(token));
    }
  }
  return parsed;
}

bool isLike(const Parsed& query, std::string_view example) { return query.form == parse(example).form; }

}  // namespace

std::optional<std::string> avatarNameCountedBy(std::string_view query) {
  const Parsed parsed = parse(query);
  if (!isLike(parsed, "select count(*) as conta from avatar where nome=''")) return std::nullopt;
  return parsed.text;
}

bool asksForSettings(std::string_view query) { return isLike(parse(query), "select * from configuracoes"); }

std::optional<ClassQuery> classesAskedBy(std::string_view query) {
  const Parsed parsed = parse(query);
  if (isLike(parsed, "select GRUPO, ID_PROF from gride_alunos_modulo where ID_ALUNO=0 group by GRUPO, ID_PROF")) {
    return ClassQuery{.person = parsed.number, .teaching = false};
  }
  if (isLike(parsed, "select GRUPO, ID_PROF from gride_alunos_modulo where IDPROF=0 group by GRUPO, ID_PROF")) {
    return ClassQuery{.person = parsed.number, .teaching = true};
  }
  return std::nullopt;
}

}  // namespace school
