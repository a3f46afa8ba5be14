/*
 * Answers one command of the game: the request's "comando" picks a function from a table, which
 * reads its parameters, asks the records or the static files, and formats the payload. The
 * functions keep no state of their own, so whatever lasts between requests lives behind the
 * records. Expected failures come back inside the payload, as "0", "-1", "2" or an empty text,
 * while a request that cannot be served throws a Refusal, which passes through to the caller. In
 * the payload, "*" and "|" separate rows and fields.
 */
#include "school_server/site/commands.h"

#include <fmt/format.h>

#include <map>

#include "school_server/refusal.h"
#include "school_server/site/known_queries.h"
#include "school_server/text.h"

namespace school {
namespace {

// Holds references only, so it must not outlive the runCommand call that builds it.
struct Call {
  const Target& in;
  Records& records;
  const StaticFiles& files;
};

std::string digit(bool yes) { return yes ? "1" : "0"; }
char letter(bool yes) { return yes ? 'S' : 'N'; }

std::string logIn(const Call& call) {
  const auto account = call.records.accounts.logIn(call.in.text("usuario"), call.in.text("senha"));
  if (!account) return "0";
  const Details& details = account->details;
  // The fields go by position: eleven of them, with a fixed 0 as the fifth, between school and
  // category. Sharing goes out as 1 or 2, the coding that createAccount reads from "compartilhar".
  return fmt::format("{}*{}*{}*{}*0*{}*{}*{}*{}*{}*{}", account->id, letter(account->teacher), account->name,
                     account->school, account->category, details.birthDate, details.sex, details.englishLevel,
                     details.shares ? 1 : 2, details.email);
}

std::string recoverPassword(const Call& call) { return digit(call.records.accounts.recover(call.in.text("email"))); }

std::string checkUserName(const Call& call) { return digit(call.records.accounts.isTaken(call.in.text("usuario"))); }

// An unknown code gives a bare "0". A known one gives two fields: the e-mail, or "0" once the code
// is used, and then S or N for a teacher.
std::string checkCode(const Call& call) {
  const auto enrolment = call.records.accounts.enrolment(call.in.text("codigo"));
  if (!enrolment) return "0";
  return fmt::format("{}*{}", enrolment->used ? "0" : enrolment->email, letter(enrolment->teacher));
}

std::string createAccount(const Call& call) {
  const Target& in = call.in;
  // The birth date arrives in the parameter named "cpf".
  const Details details{.email = in.field("email"),
                        .birthDate = in.field("cpf"),
                        .sex = in.number("sexo", 1, 2),
                        .englishLevel = in.number("nivel", 0, 3),
                        .shares = in.number("compartilhar", 1, 2) == 1};
  // Refused before create is called, so an incomplete form leaves no account behind. The code is
  // not checked here: a bad one comes back as an outcome of create.
  if (in.text("usuario").empty() || in.text("senha").empty() || details.email.empty()) throw Refusal("incomplete form");
  switch (call.records.accounts.create(in.text("codigo"), in.text("usuario"), in.text("senha"), details)) {
    case Accounts::Outcome::created:
      return "1";
    case Accounts::Outcome::usedCode:
      return "0";
    case Accounts::Outcome::alreadyCreated:
    case Accounts::Outcome::unknownCode:
      return "-1";  // "Nothing made, go on": the log-in that follows tells the game which of the two it was.
    // Leaves the switch for the "2" below, which also gives the function a result on the path
    // after the switch.
    case Accounts::Outcome::userTaken:
      break;
  }
  return "2";
}

std::string createAvatar(const Call& call) {
  return digit(call.records.avatars.create(call.in.number("id_aluno"), call.in.text("nome"), call.in.number("classe")));
}

std::string avatar(const Call& call) {
  const auto found = call.records.avatars.of(call.in.number("id_aluno"));
  return found ? fmt::format("{}|{}|{}|{}", found->id, found->name, found->avatarClass, found->evolution) : "";
}

// The third field is the sum of the other two: 30 and 12 give "30|12|42". An avatar without points
// on record gives an empty text.
std::string experience(const Call& call) {
  const auto points = call.records.avatars.experience(call.in.number("id_avatar"));
  return points ? fmt::format("{}|{}|{}", points->challenge, points->dictation, points->challenge + points->dictation)
                : "";
}

std::string selectValue(const Call& call) {
  constexpr std::string_view kLevelColumn = "pts_evoluir_base_";
  const std::string& query = call.in.text("select");
  const std::string column = lowerCase(call.in.text("campo"));
  if (const auto name = avatarNameCountedBy(query); name && column == "conta") {
    // Stands for the count that the query asks for: "1" when the name is taken, "0" when it is
    // free.
    return digit(!call.records.avatars.isFree(*name));
  }
  if (asksForSettings(query) && column.starts_with(kLevelColumn)) {
    // The level is the end of the column's name: "pts_evoluir_base_3" asks for level 3. An ending
    // that is not a number counts as level 0. When the records have no points for the level, the
    // request is refused below.
    const int level = toNumber(column.substr(kLevelColumn.size())).value_or(0);
    if (const auto points = call.records.avatars.pointsToLeave(level)) return std::to_string(*points);
  }
  throw Refusal("unknown query");
}

/// The game sends the second column back as `idGrupo`, so despite its name, ID_PROF, it holds the class's id.
std::string selectClasses(const Call& call) {
  const auto query = classesAskedBy(call.in.text("select"));
  if (!query) throw Refusal("unknown query");
  // Each row brings its own leading "*", as in "*A|12*B|15", unlike the rankings, where "*" stands
  // only between rows. No classes give an empty text.
  std::string rows;
  for (const SchoolClass& group : call.records.rankings.classesOf(query->person, query->teaching)) {
    rows += fmt::format("*{}|{}", group.name, group.id);
  }
  return rows;
}

std::string storeText(const Call& call) {
  const std::string& key = call.in.field("vlr");
  const std::string& text = call.in.text("texto_gravar");
  // Which parameter is present, not its value, decides how the text is stored. "pontosRankCha"
  // wins if both are there, and without either the text is stored with no points.
  if (call.in.has("pontosRankCha")) {
    call.records.progress.storeResult(key, text, true, call.in.number("pontosRankCha"));
  } else if (call.in.has("pontosRankDic")) {
    call.records.progress.storeResult(key, text, false, call.in.number("pontosRankDic"));
  } else {
    call.records.progress.store(key, text);
  }
  return "1";
}

std::string fetchText(const Call& call) { return call.records.progress.fetch(call.in.field("vlr")); }

std::string fileReport(const Call& call) {
  const Target& in = call.in;
  // "nivel" is the lesson here, while createAccount reads the English level from a parameter of
  // the same name.
  call.records.progress.file(in.number("id_aluno"), {.work = in.field("trabalho"),
                                                     .book = in.field("livro"),
                                                     .lesson = in.field("nivel"),
                                                     .score = in.field("score"),
                                                     .start = in.field("hini"),
                                                     .end = in.field("hfim")});
  return "1";
}

// Each ranking function is in the table under two names, and the "_livro" ending is what tells
// them apart. Without it "idLivro" is not read at all.
Rankings::Book bookOf(const Call& call) {
  if (!call.in.text("comando").ends_with("_livro")) return std::nullopt;
  return call.in.quotedNumber("idLivro");
}

/// Rows of id|name|school|points|place. Class rankings have the class's name between name and school.
std::string rowsOf(const std::vector<Standing>& standings, const std::optional<std::string>& className = std::nullopt) {
  std::vector<std::string> rows;
  rows.reserve(standings.size());
  for (const Standing& row : standings) {
    // The class name carries its own "|", so that rows without a class have five fields and not an
    // empty sixth.
    rows.push_back(fmt::format("{}|{}|{}{}|{}|{}", row.student, row.name, className ? *className + "|" : "", row.school,
                               row.points, row.place));
  }
  return fmt::format("{}", fmt::join(rows, "*"));
}

std::string nationalRanking(const Call& call) {
  return rowsOf(call.records.rankings.national(call.in.number("categoria"), bookOf(call), call.in.number("idAluno")));
}

std::string schoolRanking(const Call& call) {
  return rowsOf(call.records.rankings.ofSchool(call.in.number("idEscola"), bookOf(call), call.in.number("idAluno")));
}

std::string classRanking(const Call& call) {
  const int classId = call.in.number("idGrupo");
  return rowsOf(call.records.rankings.ofClass(classId, bookOf(call)), call.records.rankings.className(classId));
}

/// The game names audio folders by where the schools' platform keeps them.
std::string listFolder(const Call& call) {
  // Ends in the middle of a folder's name, so what follows "modulo" is kept: a folder ending in
  // "sounds/modulo3/a" is looked up as "sounds/modulo3/a" under the static files.
  constexpr std::string_view kAudioFolders = "D:/inetpub/wwwroot/vuvidizod/sounds/modulo";
  const std::string& folder = call.in.text("pasta");
  if (!folder.starts_with(kAudioFolders)) throw Refusal::notFound();
  // "S" asks for sub-folders, and any other value for files. The listing leaves out names
  // containing "*", so the joined text can be split again without doubt.
  const auto names = call.files.list("sounds/modulo" + folder.substr(kAudioFolders.size()), call.in.text("dir") == "S");
  return fmt::format("{}", fmt::join(names, "*"));
}

}  // namespace

std::string runCommand(const Target& request, Records& records, const StaticFiles& files) {
  // Built once, at the first call, and only read afterwards, so overlapping requests can share it.
  // The keys are views of literals, which last as long as the program.
  static const std::map<std::string_view, std::string (*)(const Call&)> kCommands{
      {"login", logIn},
      {"envia_email", recoverPassword},
      {"existe", checkUserName},
      {"veja_codigo", checkCode},
      {"cadastra", createAccount},
      {"cadastra_avatar", createAvatar},
      {"pega_avatar", avatar},
      {"pega_rank", experience},
      {"select", selectValue},
      {"select_lista", selectClasses},
      {"gravaDados", storeText},
      {"pegaDados", fetchText},
      {"trabalho_aluno", fileReport},
      {"ranking_nacional", nationalRanking},
      {"ranking_nacional_livro", nationalRanking},
      {"ranking_escola", schoolRanking},
      {"ranking_escola_livro", schoolRanking},
      {"ranking_grupo", classRanking},
      {"ranking_grupo_livro", classRanking},
      {"pega_pasta", listFolder},
  };
  const auto command = kCommands.find(request.text("comando"));
  if (command == kCommands.end()) throw Refusal("unknown command");
  return command->second({request, records, files});
}

}  // namespace school
