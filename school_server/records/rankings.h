#pragma once

#include "school_server/records/database.h"

namespace school {

struct Standing {
  int student;
  std::string name;
  std::string school;
  int points;
  int place;  ///< From 1; equal points share a place.
};

struct SchoolClass {
  int id;
  std::string name;
};

/// Pupils by their points in one book, or in all when none is given; and the classes that they are ranked in.
class Rankings {
 public:
  using Book = std::optional<int>;

  explicit Rankings(Database& database) : database_(database) {}

  /// The leaders among the pupils who have points and agreed to share them, and the asking pupil in any case.
  std::vector<Standing> national(int category, Book book, int asker);
  std::vector<Standing> ofSchool(int school, Book book, int asker);
  /// Every pupil of the class.
  std::vector<Standing> ofClass(int classId, Book book);

  std::string className(int classId);
  /// The classes that somebody teaches, or attends.
  std::vector<SchoolClass> classesOf(int person, bool teaching);

 private:
  Database& database_;
};

}  // namespace school
