#include "frontend/sync/upload.h"

#include "frontend/webservice/platform.h"

namespace moxa {

std::string CodParaLivro(int livro) {
  const Book* book = findBook(livro);
  return book ? percentEncode(book->title) : "";
}

// A refusal is an answer too: the platform has had the request and will refuse it however often it comes. Only a
// request that may not have reached it is sent again.
Sequence uploadResults(int studentId, LessonKind kind) {
  const ResultQueue queue{kind};
  for (const ResultRecord& record : queue.records()) {
    // What is noted here is saved in the frame of the answer, so a kill repeats at most the request in flight.
    if (!queue.hasPointsAnswered(record)) {
      const auto points = co_await web::gravaPontos(studentId, kind, record.book, record.lesson, record.points);
      if (points.refused()) {
        // A visit that the platform will not count is not put before the teacher either.
        logDebug("Pontos recusados pela plataforma: {}", record.text());
        queue.remove(record);
        continue;
      }
      // A report goes only after its points: a lesson is never reported without them.
      if (!points.payload) continue;
      queue.notePointsAnswered(record);
    }

    const std::string title = replaceAll(CodParaLivro(record.book), "%20", " ");
    const auto report =
        co_await web::trabalho_aluno(studentId, kind, title, record.lesson, record.points, record.start, record.end);
    if (report.refused()) logDebug("Trabalho recusado pela plataforma: {}", record.text());
    if (report.payload || report.refused()) queue.remove(record);
  }
}

}  // namespace moxa
