#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

namespace school {

/// Stands in for a mail server: each message becomes a numbered .eml file in a folder.
class Outbox {
 public:
  explicit Outbox(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void send(std::string_view address, std::string_view subject, std::string_view text);

 private:
  std::filesystem::path folder_;
  std::mutex mutex_;
  int lastNumber_ = 0;
};

}  // namespace school
