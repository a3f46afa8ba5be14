/*
 * Walks a YAML document and inserts levels, schools, classes, people and their results, each
 * parent before the rows that refer to it, since foreign keys are enforced. Accounts, avatars and
 * points go through the classes in Records, so their checks apply here too. No transaction is
 * opened here: a caller that wants all or nothing must wrap the call in one.
 */
#include "school_server/records/demo_school.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "school_server/text.h"

namespace school {
namespace {

class DemoLoader {
 public:
  explicit DemoLoader(Records& records) : records_(records), database_(records.database) {}

  void load(const YAML::Node& demo) {
    int level = 0;
    for (const auto& points : demo["levels"]) {
      // A level's number is its position: the list 100, 250 lets level 1 be left at 100 points and
      // level 2 at 250.
      database_.run("INSERT INTO levels (level, points_to_leave) VALUES (?, ?)", {++level, points.as<int>()});
    }
    for (const auto& school : demo["schools"]) addSchool(school);
  }

  /// Where the entry being read begins.
  int line() const { return line_; }

 private:
  static std::string field(const YAML::Node& entry, const char* key) {
    // A missing key takes the default and so fails in the same way as an empty value.
    auto text = entry[key].as<std::string>("");
    if (text.empty() || !fitsInField(text)) throw std::runtime_error(fmt::format("'{}' is missing or unfit", key));
    return text;
  }

  void addSchool(const YAML::Node& school) {
    // YAML marks count lines from 0, so an entry on the ninth line has mark 8 and is reported as
    // 9.
    line_ = school.Mark().line + 1;
    const int id = school["id"].as<int>();
    database_.run("INSERT INTO schools (id, name, category) VALUES (?, ?, ?)",
                  {id, field(school, "name"), school["category"].as<int>()});
    // Classes go in before people, because a row in members refers to both.
    for (const auto& group : school["classes"]) {
      database_.run("INSERT INTO classes (id, name, school) VALUES (?, ?, ?)",
                    {group["id"].as<int>(), field(group, "name"), id});
    }
    for (const auto& person : school["people"]) addPerson(person, id);
  }

  void addPerson(const YAML::Node& person, int school) {
    line_ = person.Mark().line + 1;
    const int id = person["id"].as<int>();
    database_.run("INSERT INTO people (id, enrolment, name, email, teacher, school) VALUES (?, ?, ?, ?, ?, ?)",
                  {id, field(person, "enrolment"), field(person, "name"), field(person, "email"),
                   person["teacher"].as<bool>(false), school});
    for (const auto& group : person["classes"]) {
      database_.run("INSERT INTO members (class, person) VALUES (?, ?)", {group.as<int>(), id});
    }
    // The account must precede the results: keepBest refuses a student who has none.
    if (person["account"]) addAccount(person, id);
    addResults(person["challenges"], id, true);
    addResults(person["dictations"], id, false);
  }

  void addAccount(const YAML::Node& person, int id) {
    const YAML::Node account = person["account"];
    const Details details{.email = field(person, "email"),
                          .birthDate = field(account, "born"),
                          .sex = field(account, "sex") == "boy" ? 1 : 2,
                          .englishLevel = 0,
                          .shares = true};
    const auto outcome = records_.accounts.create(field(person, "enrolment"), field(account, "user"),
                                                  account["password"].as<std::string>(""), details);
    if (outcome != Accounts::Outcome::created) throw std::runtime_error("the user name is taken");
    if (!records_.avatars.create(id, field(account, "avatar"), account["avatarClass"].as<int>(1))) {
      throw std::runtime_error("the avatar name is taken");
    }
  }

  // Each book id maps to a list of points by lesson: 47 with 80, 0, 95 gives lesson 1 80 points,
  // lesson 2 none and lesson 3 95. A person without the key passes an undefined node, which
  // iterates as empty.
  void addResults(const YAML::Node& books, int student, bool challenge) {
    for (const auto& book : books) {
      const Track track{.student = student, .book = book.first.as<int>(), .challenge = challenge};
      int lesson = 0;
      for (const auto& points : book.second) records_.progress.keepBest(track, ++lesson, points.as<int>());
    }
  }

  Records& records_;
  Database& database_;
  int line_ = 1;
};

}  // namespace

void loadDemoSchool(const std::filesystem::path& file, Records& records) {
  if (!exists(file)) throw std::runtime_error(fmt::format("the demo school {} is missing", file.string()));
  // Made outside the try block, so that the handler can still ask it for the line.
  DemoLoader loader(records);
  try {
    loader.load(YAML::LoadFile(file.string()));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), loader.line(), error.what()));
  }
}

}  // namespace school
