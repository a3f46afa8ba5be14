/*
 * Writes each message, under a lock, to the next unused number.
 */
#include "school_server/records/outbox.h"

#include <fmt/format.h>

#include "school_server/private_file.h"

namespace school {

void Outbox::send(std::string_view address, std::string_view subject, std::string_view text) {
  const std::scoped_lock lock(mutex_);
  create_directories(folder_);
  std::filesystem::path file;
  // The counter starts from 0 with each Outbox, so names already on disk are skipped.
  do {
    file = folder_ / fmt::format("{:04}.eml", ++lastNumber_);
  } while (exists(file));
  writePrivateFile(
      file, fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}", address, subject, text));
}

}  // namespace school
