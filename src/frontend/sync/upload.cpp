#include "frontend/sync/upload.h"

#include "frontend/webservice/platform.h"

namespace moxa {
namespace {

/// A refusal is an answer too: the platform has had the request and will refuse it however often it comes. Only a
/// request that may not have reached it is sent again.
bool isAnswered(const web::Answer& answer, std::string_view refusedLine, const ResultRecord& record) {
  if (answer.refused()) logDebug("{}{}", refusedLine, record.text());
  return answer.payload || answer.refused();
}

}  // namespace

std::string CodParaLivro(int livro) {
  const Book* book = findBook(livro);
  return book ? percentEncode(book->title) : "";
}

Sequence uploadResults(int studentId, LessonKind kind) {
  const ResultQueue queue{kind};
  for (const ResultRecord& record : queue.records()) {
    // What is noted here is saved in the frame of the answer, so a kill repeats at most the request in flight.
    if (!queue.hasPointsAnswered(record)) {
      const auto points = co_await web::gravaPontos(studentId, kind, record.book, record.lesson, record.points);
      // A report goes only after its points: a lesson is never reported without them.
      if (!isAnswered(points, "Pontos recusados pela plataforma: ", record)) continue;
      queue.notePointsAnswered(record);
    }

    const std::string title = replaceAll(CodParaLivro(record.book), "%20", " ");
    const auto report =
        co_await web::trabalho_aluno(studentId, kind, title, record.lesson, record.points, record.start, record.end);
    if (isAnswered(report, "Trabalho recusado pela plataforma: ", record)) queue.remove(record);
  }
}

}  // namespace moxa
