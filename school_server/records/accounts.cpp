/*
 * Turns enrolment codes into accounts, checks passwords and replaces forgotten ones. An account
 * row can hold two hashes, the current password's and that of a mailed one, and these carry a
 * recovery from recover to the next log-in. Both create and logIn go through authenticate, so
 * either can complete a recovery.
 */
#include "school_server/records/accounts.h"

#include <fmt/format.h>

namespace school {

// `used` is not stored but worked out: it is true once the person has an account.
std::optional<Enrolment> Accounts::enrolment(std::string_view code) {
  const auto row = database_.first(
      "SELECT id, email, teacher, id IN (SELECT person FROM accounts) FROM people WHERE enrolment = ?", {code});
  if (!row) return std::nullopt;
  return Enrolment{
      .person = row->number(0), .email = row->at(1), .teacher = row->number(2) != 0, .used = row->number(3) != 0};
}

bool Accounts::isTaken(std::string_view user) {
  return database_.first("SELECT 1 FROM accounts WHERE user = ?", {user}).has_value();
}

// A used code is not refused at once, but goes on to the password check at the end. authenticate's
// empty result equals no id, so an unknown user or a wrong password there gives usedCode.
Accounts::Outcome Accounts::create(std::string_view code, std::string_view user, std::string_view password,
                                   const Details& details) {
  const auto enrolled = enrolment(code);
  if (!enrolled) return Outcome::unknownCode;
  if (!enrolled->used) {
    // An empty password is stored as an empty hash, not as the hash of an empty text, which an
    // empty password would match.
    const std::string hash = password.empty() ? "" : passwords_.hash(password);
    // RETURNING gives a row only if the insert took place, so no row means a conflict. The
    // database thus decides between two registrations that arrive together.
    const auto inserted = database_.first(R"(
      INSERT INTO accounts (person, user, password_hash, email, birth_date, sex, english_level, shares)
      VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1)",
                                          {enrolled->person, user, hash, details.email, details.birthDate, details.sex,
                                           details.englishLevel, details.shares});
    if (inserted) return Outcome::created;
    // Tells the conflicts apart: if the person still has no account, the user name was the
    // obstacle. Otherwise another request has registered the same person since the code was looked
    // up.
    if (!database_.first("SELECT 1 FROM accounts WHERE person = ?", {enrolled->person})) return Outcome::userTaken;
  }
  // The game sends the whole form again when the avatar's name turns out to be taken.
  return authenticate(user, password) == enrolled->person ? Outcome::alreadyCreated : Outcome::usedCode;
}

std::optional<int> Accounts::authenticate(std::string_view user, std::string_view password) {
  const auto row = database_.first("SELECT person, password_hash, recovery_hash FROM accounts WHERE user = ?", {user});
  if (!row) return std::nullopt;
  const int id = row->number(0);
  // Tried first, so logging in with the old password leaves a mailed one pending.
  if (passwords_.matches(row->at(1), password)) return id;
  if (!passwords_.matches(row->at(2), password)) return std::nullopt;
  // The mailed password was used, so its hash becomes the current one. The old password stops
  // working and the recovery is over.
  database_.run("UPDATE accounts SET password_hash = ?, recovery_hash = NULL WHERE person = ?", {row->at(2), id});
  return id;
}

std::optional<Account> Accounts::logIn(std::string_view user, std::string_view password) {
  const auto id = authenticate(user, password);
  if (!id) return std::nullopt;
  // The numbers below follow the order of this SELECT, so both must change together. Index 4 is
  // the address from the account, not the one the school noted in people.
  const Database::Row row = database_
                                .run(R"(
    SELECT people.name, teacher, school, category, accounts.email, birth_date, sex, english_level, shares
    FROM accounts JOIN people ON people.id = person JOIN schools ON schools.id = school WHERE person = ?)",
                                     {*id})
                                .at(0);
  return Account{.id = *id,
                 .name = row[0],
                 .teacher = row.number(1) != 0,
                 .school = row.number(2),
                 .category = row.number(3),
                 .details = {.email = row[4],
                             .birthDate = row[5],
                             .sex = row.number(6),
                             .englishLevel = row.number(7),
                             .shares = row.number(8) != 0}};
}

// Several accounts may share an address, and each gets a password and a mail of its own. Asking
// again overwrites the recovery hash, so only the latest mailed password works beside the old one.
bool Accounts::recover(std::string_view email) {
  const auto rows = database_.run("SELECT person, user, email FROM accounts WHERE email = ?", {email});
  for (const Database::Row& row : rows) {
    const std::string password = passwords_.invent();
    database_.run("UPDATE accounts SET recovery_hash = ? WHERE person = ?", {passwords_.hash(password), row.number(0)});
    outbox_.send(row[2], "Virel Moxa Adventure: nova senha",
                 fmt::format("Usuário: {}\nNova senha: {}\n\nA senha antiga vale até você entrar com a nova.\n", row[1],
                             password));
  }
  return !rows.empty();
}

}  // namespace school
