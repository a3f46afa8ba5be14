/*
 * Opens the school's database and hands that one object to the classes that work on it.
 */
#pragma once

#include "school_server/records/accounts.h"
#include "school_server/records/avatars.h"
#include "school_server/records/database.h"
#include "school_server/records/progress.h"
#include "school_server/records/rankings.h"

namespace school {

/// All that the schools keep, in one data folder.
struct Records {
  Records(const std::filesystem::path& folder, bool quickHashes, Today today)
      : database(folder / "school.db"),
        passwords(quickHashes),
        accounts(database, passwords, folder / "outbox"),
        progress(database, std::move(today)) {}

  // Members are built in this order, whatever the initializer list says, so database and passwords
  // must stay ahead of the members given references to them.
  Database database;
  Passwords passwords;
  Accounts accounts;
  Avatars avatars{database};
  Progress progress;
  Rankings rankings{database};
};

}  // namespace school
