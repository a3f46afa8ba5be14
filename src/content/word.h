#pragma once

#include "content/entry.h"
#include "engine/scene/resources.h"

namespace moxa {

/// A word of the course. Its picture and its clip both come from here, so they cannot drift apart.
struct Word {
  enum class Kind { noun, mass, plural, quality, number, action };

  std::string id;
  std::string text;
  std::string topic;
  std::string pictureName;
  Kind kind = Kind::noun;
  std::string article;  ///< Empty where the word takes none.
  std::string plural;
  std::string base;       ///< Of an action: "run" for "running".
  std::string respelled;  ///< For the voice, where the spelling misleads it.
  /// For the voice, where the word said by itself is heard as another: the phrase that it is cut from, with the
  /// word in brackets ("the [rug] is"), and how slowly it is said (0 for the usual pace).
  std::string saidAlone;
  float lengthAlone = 0;
  int value = 0;  ///< Of a number.
  Color color;    ///< Of a color.
  std::string place;

  static Word read(const Entry& entry, const std::string& topic);

  Picture picture() const { return moxa::picture(pictureName); }
  Clip clip() const { return speech(text); }

  /// Fills a sentence frame: "Where {is} {the}?" gives "Where is the cow?" and "Where are the pants?".
  /// The blanks are {word}, {a}, {the}, {plural}, {base}, {is}, {it} and {this}; a capital letter carries over.
  std::string in(const std::string& frame) const;

  bool operator==(const Word& other) const { return id == other.id; }
};

std::string capitalized(std::string text);

}  // namespace moxa
