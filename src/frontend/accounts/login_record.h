#pragma once

#include "core/keys.h"
#include "engine/base/strings.h"

/// The "*"-separated record that a log-in answers and that is kept under "AlunoLogado".
namespace moxa::login_record {

enum Field { id = 0, teacherFlag = 1, name = 2, schoolUnit = 3, rankingCategory = 5, sex = 7, email = 10, fieldCount };

/// An answer no longer than this is no record: the user name or the password was wrong.
inline constexpr size_t kLongestRefusal = 3;

/// Remembers who has logged in.
inline void keepUser(const List<std::string>& field, const std::string& usuario) {
  keys::usuarioMoxa.set(usuario);
  keys::loginSalvo.set("sim");
  keys::Nome.set(field[name]);
  keys::sexo.set(field[sex]);
  // The titles of the student's books may follow the last field.
  keys::email.set(split(field[email], '|')[0]);
}

}  // namespace moxa::login_record
