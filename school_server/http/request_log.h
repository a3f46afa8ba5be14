#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace school {

/// The latest requests, with their passwords masked.
class RequestLog {
 public:
  static constexpr std::size_t kCapacity = 4096;

  void add(std::string_view target);
  std::vector<std::string> take();

 private:
  std::mutex mutex_;
  std::deque<std::string> targets_;
};

}  // namespace school
