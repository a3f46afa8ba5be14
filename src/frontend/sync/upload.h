#pragma once

#include "core/results.h"

namespace moxa {

/// The book's title with "%20" for each space; empty for an id that names no book.
std::string CodParaLivro(int livro);

/// Sends the queued results of the chosen book, one request at a time: the points, then the work report.
/// A record leaves the queue only when the platform has answered both.
Sequence uploadResults(int studentId, LessonKind kind);

}  // namespace moxa
