#pragma once

/// The fields of the "*"-separated record that a log-in answers and that is kept under "AlunoLogado".
namespace moxa::login_record {

enum Field { id = 0, teacherFlag = 1, name = 2, schoolUnit = 3, rankingCategory = 5, sex = 7, email = 10, fieldCount };

}  // namespace moxa::login_record
