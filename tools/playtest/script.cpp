/*
 * Runs a playtest script against a session, one command to a line. The first word picks the
 * command and the rest of the line is its argument, which ends in a call on the session, the saved
 * keys or the output stream. One interpreter serves the whole script, so the shot size and the
 * count of clips already printed carry over from line to line. The first command that fails ends
 * the script.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "playtest/child.h"
#include "playtest/routes.h"

namespace moxa {
namespace {

/// Takes the first word off a line.
std::string takeWord(std::string& line) {
  // Without a space, end is npos: the word is the whole line and the line becomes empty. Otherwise
  // one space goes with the word, so "wait 2" gives "wait" and leaves "2".
  const size_t end = line.find(' ');
  std::string word = line.substr(0, end);
  line.erase(0, end == std::string::npos ? end : end + 1);
  return word;
}

// The whole text must be a number: "1.5" passes, but "1.5s" stops at the s and gives nothing.
// Empty text needs its own check, because strtof then leaves end on the terminator as well.
std::optional<float> parseNumber(const std::string& text) {
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  return !text.empty() && *end == '\0' ? std::optional{value} : std::nullopt;
}

template <class T>
T need(const std::optional<T>& number) {
  if (!number) throw Failure{"a number is needed"};
  return *number;
}

class Interpreter {
 public:
  Interpreter(Session& session, std::ostream& out) : session_(session), out_(out) {}

  void carryOut(std::string rest) {
    const std::string command = takeWord(rest);
    if (command == "set") return set(rest);
    if (command == "boot") return session_.boot();
    if (command == "open") return openScene(session_, rest);
    if (command == "wait") return session_.wait(need(parseNumber(rest)));
    if (command == "tap") return tap(rest);
    if (command == "drag") return drag(split(rest, ' '));
    if (command == "type") return session_.type(rest);
    if (command == "solve") return Child{session_}.solve();
    if (command == "network" && rest == "on") return session_.school().goOnline();
    if (command == "network" && rest == "off") return session_.school().goOffline();
    if (command == "print") return print(rest);
    if (command == "window") return resize(split(rest, ' '));
    if (command == "shot") return session_.shot(rest, window_.x, window_.y);
    throw Failure{"unknown command"};
  }

 private:
  static void set(std::string rest) {
    const std::string key = takeWord(rest);
    const std::string type = takeWord(rest);
    if (type == "int") return prefs().set(key, need(parseInt(rest)));
    if (type == "float") return prefs().set(key, need(parseNumber(rest)));
    // Text is the untouched rest of the line, so it may contain spaces.
    if (type == "text") return prefs().set(key, rest);
    throw Failure{"the type must be int, float or text"};
  }

  void tap(const std::string& where) {
    const auto words = split(where, ' ');
    // Two words of which the first is a number are a point. Anything else is one object name,
    // spaces included: "tap 640 360" is a point, "tap Level 2" a name.
    if (words.count() == 2 && parseNumber(words[0])) return session_.tap(point(words[0], words[1]));
    session_.tap(where);
  }

  /// Two names, or two points.
  void drag(const List<std::string>& words) {
    // The words were split at spaces, so a name used here cannot contain one.
    if (words.count() == 2) return session_.drag(Session::object(words[0]), Session::object(words[1]));
    if (words.count() != 4) throw Failure{"two names or four numbers are needed"};
    session_.drag(point(words[0], words[1]), point(words[2], words[3]));
  }

  /// The width and height of later shots, in pixels.
  void resize(const List<std::string>& words) {
    if (words.count() != 2) throw Failure{"a width and a height are needed"};
    window_ = {need(parseInt(words[0])), need(parseInt(words[1]))};
  }

  static Vec2 point(const std::string& x, const std::string& y) { return {need(parseNumber(x)), need(parseNumber(y))}; }

  void print(std::string rest) {
    const std::string what = takeWord(rest);
    if (what == "scenes") {
      out_ << join(scenes().names(), " ") << '\n';
    } else if (what == "key") {
      // A key that is not set still prints its line break, so the output has a line for it.
      if (prefs().has(rest))
        std::visit([&](const auto& value) { out_ << fmt::to_string(value); }, prefs().all().at(rest));
      out_ << '\n';
    } else if (what == "text") {
      out_ << replaceAll(Session::textOf(rest), "\n", " ") << '\n';
    } else if (what == "heard") {
      // Goes on where the last "print heard" stopped: with 3 clips printed and 5 heard, only the
      // fourth and fifth come out.
      for (; printedClips_ < session_.heard.count(); ++printedClips_) {
        out_ << session_.heard[printedClips_].path << '\t' << session_.heard[printedClips_].words << '\n';
      }
    } else if (what == "targets") {
      for (const auto& target : Session::targets()) {
        const Rect area = tapArea(*target);
        out_ << fmt::format("{}\t{:.0f}\t{:.0f}\t{:.0f}\t{:.0f}\n", target->name(), area.min.x, area.min.y,
                            area.size().x, area.size().y);
      }
    } else if (what == "requests") {
      for (const std::string& request : session_.school().takeRequests()) out_ << request << '\n';
    } else {
      throw Failure{"there is nothing of that name to print"};
    }
  }

  Session& session_;
  std::ostream& out_;
  int printedClips_ = 0;
  glm::ivec2 window_{kScreen};
};

}  // namespace

void runScript(Session& session, std::istream& script, std::ostream& out) {
  Interpreter interpreter{session, out};
  int number = 0;
  for (std::string line; std::getline(script, line);) {
    // Counted before blank lines and # lines are skipped, so that the number in a failure matches
    // the script.
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    try {
      interpreter.carryOut(line);
      // Inside the try, so that an error the game merely logged is also reported with the line
      // that was being carried out.
      session.failOnErrors();
    } catch (const std::exception& failure) {
      throw Failure{fmt::format("line {} ({}): {}", number, line, failure.what())};
    }
  }
}

}  // namespace moxa
