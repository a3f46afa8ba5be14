#pragma once

#include "school_server/records/database.h"

namespace school {

/// Every student code has this many digits. A completion list's key joins book id and student code with no separator,
/// so with codes of mixed length "471234" could be book 47 of student 1234 as well as book 4 of student 71234.
constexpr std::size_t kStudentCodeDigits = 4;

/// True when the database was empty and now has its tables. Tables of an older form are brought up to date.
bool createTablesIfNew(Database& database);

}  // namespace school
