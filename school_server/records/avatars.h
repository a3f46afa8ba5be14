#pragma once

#include "school_server/records/database.h"

namespace school {

struct Avatar {
  int id;
  std::string name;
  int avatarClass;
  int evolution;  ///< Levels left behind: 0 for a beginner.
};

struct Experience {
  int challenge;
  int dictation;
};

/// One avatar to an account. It grows with its owner's points.
class Avatars {
 public:
  explicit Avatars(Database& database) : database_(database) {}

  /// False for a name in use, and for one that could not be sent back in an answer.
  bool isFree(std::string_view name);
  /// True when the student now has an avatar of this name. An existing avatar is never replaced.
  bool create(int student, std::string_view name, int avatarClass);

  std::optional<Avatar> of(int student);
  std::optional<Experience> experience(int avatar);
  /// The total of points at which a level, counted from 1, is left behind.
  std::optional<int> pointsToLeave(int level);

 private:
  Database& database_;
};

}  // namespace school
