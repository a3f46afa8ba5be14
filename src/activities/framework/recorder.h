#pragma once

#include "core/results.h"

namespace moxa {

/// The visit that began last: `shared<LastVisit>()`.
struct LastVisit {
  std::string hini;
  std::string Licao;
  bool lost = false;  ///< Set as the visit ends: the lesson came to its end below the pass mark.
};

/// Records one visit of a lesson scene, whatever ends it: it raises the lesson's completion and queues the result.
class gravaDidaticos final : public LessonVisit {
 public:
  int Game = 0;
  LessonKind tipoGame = LessonKind::CHALLENGE;
  int Pontos = 0;
  std::string siglaLivro;
  /// Set by a question-and-answer controller: whether it is at its end. Until it is, a dictation keeps its `Pontos`.
  std::function<bool()> scriptBase;

  void gravaDadosRel() const;
  void onStart() override;

 private:
  void onDestroy() override;

  std::string HoraIni;
};

/// The book's code in the keys of its purses and its store.
std::string siglaOf(const Book& book);

}  // namespace moxa
