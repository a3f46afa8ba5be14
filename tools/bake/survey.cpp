// survey CONTENT OUTPUT: checks the content and lists what the bake has to make.
//
// It builds every scene of the game and notes the pictures and spoken lines that they ask for. So the code that shows
// a sentence is the only place that knows it, and a lesson that cannot be built fails here instead of before a child.

#include <fstream>
#include <iostream>

#include "app/app.h"
#include "core/keys.h"
#include "playtest/scratch_folder.h"

namespace moxa {
namespace {

class Survey {
 public:
  explicit Survey(const std::filesystem::path& content)
      : app_(startApp({.assets = {std::make_shared<Resources>(wanted_), std::make_shared<Course>(content)},
                       .dataFolder = data_.path()})) {}

  bool visitEverything() {
    for (const Word& word : course().words()) {
      check(word.place, [&] {
        word.picture();
        word.clip();
      });
    }
    for (const std::string& name : scenes().catalogue().sceneNames) {
      if (const Lesson* lesson = course().lesson(name)) {
        check(lesson->entry.place(), [&] { visitLesson(*lesson); });
        continue;
      }
      // Other scenes may look different for each book.
      for (const Book& book : kBooks) check("the scene " + name, [&] { build(name, book); });
    }
    for (const auto& [name, build] : scenes().catalogue().templates) {
      check("the template " + name, [&] { build(Scene{name}.add(name)); });
    }
    if (faults_.empty()) rejectUnreadKeys();
    for (const std::string& fault : faults_) std::cerr << fault << '\n';
    return faults_.empty();
  }

  void write(const std::filesystem::path& file) const {
    std::ofstream out{file};
    for (const auto& [name, place] : wanted_.pictures) out << "picture\t" << name << '\t' << place << '\n';
    for (const auto& [path, words] : wanted_.speech) out << "speech\t" << path << '\t' << words << '\n';
    for (const Word& word : course().words()) {
      if (!word.respelled.empty()) out << "respell\t" << toLower(word.text) << '\t' << word.respelled << '\n';
      if (!word.saidAlone.empty()) out << "alone\t" << toLower(word.text) << '\t' << word.saidAlone << '\n';
      if (word.lengthAlone > 0) out << "length\t" << toLower(word.text) << '\t' << word.lengthAlone << '\n';
    }
    // The school's book audio is filed by book.
    for (const Book& book : kBooks) out << "book\t" << book.folder << '\t' << book.id << '\n';
  }

 private:
  void check(const std::string& place, const std::function<void()>& action) {
    wanted_.place = place;
    try {
      action();
    } catch (const std::exception& fault) {
      const std::string message = fault.what();
      const bool namesItsPlace = contains(message, ".yaml:");
      const std::string line = namesItsPlace ? message : place + ": " + message;
      if (!faults_.contains(line)) faults_.push_back(line);
    }
  }

  static void build(const std::string& name, const Book& book) {
    keys::livroEscolhido.set(book.id);
    Scene scene{name};
    scenes().catalogue().scenes.at(name)(scene);
  }

  static void visitLesson(const Lesson& lesson) {
    build(lesson.scene, lesson.book);
    // The Rombel map announces a lesson in the user's language.
    if (lesson.book.series == Series::rombel) course().translate(lesson.title);
  }

  void rejectUnreadKeys() {
    for (const Lesson& lesson : course().lessons()) check("", [&] { lesson.entry.rejectUnreadKeys(); });
    for (const auto& [name, table] : course().tables()) check("", [&] { table.rejectUnreadKeys(); });
  }

  ScratchFolder data_;
  Resources::Wanted wanted_;
  std::unique_ptr<Runtime> app_;
  List<std::string> faults_;
};

}  // namespace
}  // namespace moxa

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: survey CONTENT OUTPUT");
  moxa::Survey survey{argv[1]};
  if (!survey.visitEverything()) return 1;
  survey.write(argv[2]);
} catch (const std::exception& fault) {
  std::cerr << fault.what() << '\n';
  return 1;
}
