#pragma once

#include "school_server/records/database.h"
#include "school_server/work_report.h"

namespace school {

/// One student's challenges, or dictations, of one book.
struct Track {
  int student;
  int book;
  bool challenge;
};

/// Stored texts, best points per lesson and work reports. What cannot be kept throws a Refusal.
class Progress {
 public:
  Progress(Database& database, Today today);

  void store(std::string_view key, std::string_view text);
  /// Stores the text and the points together. The key names the lesson: "cha_1234_47_3" or "dic_1234_47_3".
  void storeResult(std::string_view key, std::string_view text, bool challenge, int points);
  void keepBest(const Track& track, int lesson, int points);

  /// The text last stored, or empty. A completion list ("471234CHALLENGE_Comp") also takes in the uploaded results
  /// that passed: item n is the best known of lesson n.
  std::string fetch(std::string_view key);

  /// The score is a percentage, 0 to 100, as the points are. A report that is already on file from the same day was
  /// sent twice, and is kept once. The request carries no
  /// date: the same lesson played on another day with the same score and times is another visit.
  void file(int student, const WorkReport& report);
  std::vector<WorkReport> reports(int student);

 private:
  void requireAccount(int student);

  Database& database_;
  Today today_;
};

}  // namespace school
