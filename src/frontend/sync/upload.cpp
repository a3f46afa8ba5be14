#include "frontend/sync/upload.h"

#include "frontend/webservice/platform.h"

namespace moxa {

std::string CodParaLivro(int livro) {
  const Book* book = findBook(livro);
  return book ? percentEncode(book->title) : "";
}

Sequence uploadResults(int studentId, LessonKind kind) {
  const ResultQueue queue{kind};
  for (const ResultRecord& record : queue.records()) {
    const auto points = co_await web::gravaPontos(studentId, kind, record.book, record.lesson, record.points);
    // Points may be sent again at no cost, but a report would be filed twice: so it goes last.
    if (!points.payload) continue;

    const std::string title = replaceAll(CodParaLivro(record.book), "%20", " ");
    const auto report =
        co_await web::trabalho_aluno(studentId, kind, title, record.lesson, record.points, record.start, record.end);
    if (report.payload) queue.remove(record);
  }
}

}  // namespace moxa
