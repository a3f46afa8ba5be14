#pragma once

#include "core/results.h"

namespace moxa {

/// The book's title with "%20" for each space; empty for an id that names no book.
std::string CodParaLivro(int livro);

/// Sends the queued results of the chosen book, one request at a time: the points, then the work report. A request is
/// sent at each pass until the platform has answered it, with its payload or a refusal; a record leaves the queue with
/// its report, or without one when its points are refused. Two passes at once would send the same records twice.
Sequence uploadResults(int studentId, LessonKind kind);

}  // namespace moxa
