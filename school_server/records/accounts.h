#pragma once

#include "school_server/records/database.h"
#include "school_server/records/outbox.h"
#include "school_server/records/passwords.h"

namespace school {

/// What a school noted when it handed out an enrolment code.
struct Enrolment {
  int person;
  std::string email;
  bool teacher;
  bool used;
};

/// What people say about themselves when they register.
struct Details {
  std::string email;
  std::string birthDate;
  int sex;  ///< 1 boy, 2 girl.
  int englishLevel;
  bool shares;  ///< May be seen in rankings outside the own class.
};

struct Account {
  int id;
  std::string name;
  bool teacher;
  int school;
  int category;  ///< Schools of one category share a national ranking.
  Details details;
};

/// Enrolment codes, registration, log-in and password recovery.
class Accounts {
 public:
  enum class Outcome { created, alreadyCreated, unknownCode, usedCode, userTaken };

  Accounts(Database& database, Passwords& passwords, std::filesystem::path outbox)
      : database_(database), passwords_(passwords), outbox_(std::move(outbox)) {}

  std::optional<Enrolment> enrolment(std::string_view code);
  bool isTaken(std::string_view user);

  /// With an empty password nobody can log in to the account until it is recovered.
  Outcome create(std::string_view code, std::string_view user, std::string_view password, const Details& details);
  std::optional<Account> logIn(std::string_view user, std::string_view password);

  /// Mails a new password for each account with this address; false if there is none. Anybody may ask, so the old
  /// password holds until the new one is used.
  bool recover(std::string_view email);

 private:
  /// The id of the account that the password opens.
  std::optional<int> authenticate(std::string_view user, std::string_view password);

  Database& database_;
  Passwords& passwords_;
  Outbox outbox_;
};

}  // namespace school
