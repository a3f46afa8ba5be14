#pragma once

#include <optional>
#include <string>
#include <string_view>

// Some commands carry the text of a query. It is never run: these functions recognise the three known ones, whatever
// their letter case and spacing, and take the value out.
namespace school {

/// select count(*) as conta from avatar where nome='NAME'
std::optional<std::string> avatarNameCountedBy(std::string_view query);

/// select * from configuracoes
bool asksForSettings(std::string_view query);

struct ClassQuery {
  int person;
  bool teaching;
};

/// select GRUPO, ID_PROF from gride_alunos_modulo where ID_ALUNO=1234 group by GRUPO, ID_PROF; a teacher asks by
/// IDPROF.
std::optional<ClassQuery> classesAskedBy(std::string_view query);

}  // namespace school
