/*
 * Turns the command line into a run of the playtest bot and the outcome into an exit code. The
 * words go through parse to carryOut, which lists scenes, plays lessons, lets the monkey loose or
 * runs one script. Lessons and monkey runs share tryEach, which gives each name its own Session
 * and carries on after a failure. A script has a single session, and its first failure ends the
 * program. Bad usage and other errors travel as exceptions to the handler on main.
 */
#include <fstream>
#include <iostream>

#include "playtest/child.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace moxa {
namespace {

constexpr const char* kUsage = R"(usage: playtest list
       playtest play [LESSON...] [--mistakes N] [--shots DIR] [--film DIR]
       playtest monkey [SCENE...] [--seconds S]
       playtest run FILE
Every form takes --seed N, --handheld and --data DIR. A name that ends in * stands for all that begin so.
With --share I/N, play and monkey take every Nth name from the Ith on, so that N runs can go side by side.)";

struct Arguments {
  std::string command;
  // Lesson or scene patterns for play and monkey; for run, exactly one script file, or "-" for
  // standard input.
  List<std::string> names;
  Session::Options session;
  int mistakes = 0;
  float seconds = 30;
  int share = 1;
  int shares = 1;
  std::filesystem::path shots;
  std::filesystem::path film;
};

Arguments parse(const List<std::string>& words) {
  if (words.empty()) throw Failure{kUsage};
  Arguments arguments{words[0]};
  arguments.session.settings = builtSettings();
  // The built settings give the default, and --handheld can only switch it on, never off.
  arguments.session.handheld = arguments.session.settings.handheld;
  for (int i = 1; i < words.count(); ++i) {
    const std::string& word = words[i];
    // Moves the loop's own index, so a value is not read a second time as a name. A flag that ends
    // the line has no value and gives the usage text.
    const auto value = [&] { return ++i < words.count() ? words[i] : throw Failure{kUsage}; };
    if (word == "--handheld") {
      arguments.session.handheld = true;
    } else if (word == "--seed") {
      arguments.session.seed = std::stoull(value());
    } else if (word == "--data") {
      arguments.session.data = value();
    } else if (word == "--mistakes") {
      arguments.mistakes = std::stoi(value());
    } else if (word == "--seconds") {
      arguments.seconds = std::stof(value());
    } else if (word == "--share") {
      const auto part = split(value(), '/');
      // What is no number becomes 0 and fails the range test below. A lone "2" has the same front
      // and back, so it would pass as 2 of 2; the count of parts is what rejects it.
      arguments.share = parseInt(part.front()).value_or(0);
      arguments.shares = parseInt(part.back()).value_or(0);
      if (part.count() != 2 || arguments.share < 1 || arguments.share > arguments.shares) throw Failure{kUsage};
    } else if (word == "--shots") {
      arguments.shots = value();
    } else if (word == "--film") {
      arguments.film = value();
    } else if (word.starts_with("--")) {
      throw Failure{kUsage};
    } else {
      // A single "-" also lands here, because only a double dash marks a flag.
      arguments.names.push_back(word);
    }
  }
  return arguments;
}

List<std::string> allScenes() { return makeCatalogue(*bakedAssets().course).sceneNames; }

List<std::string> allLessons() {
  List<std::string> names;
  for (const Lesson& lesson : bakedAssets().course->lessons()) {
    if (!lesson.isPartB) names.push_back(lesson.scene);
  }
  return names;
}

// Replaces each pattern by the names it fits, in the order of `all`; no patterns at all means
// everything. Overlapping patterns are not merged, so a name can come up twice.
List<std::string> expand(const List<std::string>& patterns, const List<std::string>& all) {
  List<std::string> names;
  for (const std::string& pattern : patterns.empty() ? List<std::string>{"*"} : patterns) {
    const int before = names.count();
    const auto fits = [&](const std::string& name) { return name.starts_with(pattern.substr(0, pattern.size() - 1)); };
    if (pattern.ends_with('*')) std::ranges::copy_if(all, std::back_inserter(names), fits);
    // Reached by plain names and by patterns that fit nothing. Both go in as typed, so a misspelt
    // name still gets its own trial and result line instead of silently vanishing. It also lets a
    // lesson be played that `all` leaves out.
    if (names.count() == before) names.push_back(pattern);
  }
  return names;
}

/// Tries each scene in a session of its own and says how it went.
bool tryEach(const List<std::string>& all, const Arguments& arguments,
             const std::function<void(Session&, const std::string&)>& trial) {
  bool allWentWell = true;
  const List<std::string> names = expand(arguments.names, all);
  // Shares count from 1, indexes from 0. With 2/3 and seven names this run takes indexes 1 and 4,
  // and the three runs together take each name once.
  for (int i = arguments.share - 1; i < names.count(); i += arguments.shares) {
    const std::string& name = names[i];
    try {
      // Built inside the try, so a session that cannot start fails this name alone.
      Session session{arguments.session};
      trial(session, name);
      // Restarting before the last check makes errors that come up on the way out count against
      // this name too.
      session.restart();
      session.failOnErrors();
      // The flush keeps finished results visible even if a later scene brings the whole process
      // down.
      std::cout << "ok " << name << std::endl;
    } catch (const std::exception& failure) {
      std::cout << "FAILED " << name << ": " << failure.what() << std::endl;
      allWentWell = false;
    }
  }
  return allWentWell;
}

/// Saves a small picture of the screen every few seconds, for looking a whole lesson over.
void film(Session& session, const std::filesystem::path& stem) {
  constexpr int kFramesApart = 150;
  // The handler outlives this call, so it holds its own copy of the stem. The session is held by
  // reference, and it must be the one the handler is attached to.
  session.afterFrame += [&session, stem] {
    const int64_t frame = gameClock().frame;
    // The clock's frame number names the picture: frame 300 becomes "-002.png".
    if (frame % kFramesApart == 0)
      session.shot(fmt::format("{}-{:03}.png", stem.string(), frame / kFramesApart), 640, 360);
  };
}

bool carryOut(const Arguments& arguments) {
  if (arguments.command == "list") {
    for (const std::string& name : allScenes()) std::cout << name << '\n';
    return true;
  }
  if (arguments.command == "play") {
    return tryEach(allLessons(), arguments, [&](Session& session, const auto& name) {
      if (!arguments.film.empty()) film(session, arguments.film / name);
      playLesson(session, name, arguments.mistakes, arguments.shots);
    });
  }
  if (arguments.command == "monkey") {
    return tryEach(allScenes(), arguments, [&](Session& session, const auto& name) {
      runMonkey(session, name, arguments.seconds, arguments.session.seed);
    });
  }
  // The other commands have returned by now, so an unknown command ends here as well, as does a
  // run with no file or with several.
  if (arguments.command != "run" || arguments.names.count() != 1) throw Failure{kUsage};

  std::ifstream file{arguments.names[0]};
  // For "-" the attempt to open a file of that name may fail without harm, since standard input is
  // read instead.
  if (arguments.names[0] != "-" && !file) throw Failure{"cannot read " + arguments.names[0]};
  Session session{arguments.session};
  runScript(session, arguments.names[0] == "-" ? std::cin : file, std::cout);
  session.restart();
  session.failOnErrors();
  return true;
}

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) try {
  return moxa::carryOut(moxa::parse({argv + 1, argv + argc})) ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
