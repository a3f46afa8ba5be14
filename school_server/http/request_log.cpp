/*
 * Keeps the latest request targets in order of arrival until take empties the log. Both methods
 * hold the mutex, so threads may add and take at the same time.
 */
#include "school_server/http/request_log.h"

#include <fmt/format.h>

#include "school_server/text.h"

namespace school {
namespace {

// Masks before anything is stored: "/a?x=1&senha=abc" is kept as "/a?x=1&senha=***".
std::string masked(std::string_view target) {
  const auto mark = target.find('?');
  if (mark == std::string_view::npos) return std::string(target);
  auto parameters = split(target.substr(mark + 1), '&');
  for (auto& parameter : parameters) {
    if (lowerCase(parameter).starts_with("senha=")) parameter = "senha=***";
  }
  return fmt::format("{}?{}", target.substr(0, mark), fmt::join(parameters, "&"));
}

}  // namespace

void RequestLog::add(std::string_view target) {
  const std::scoped_lock lock(mutex_);
  // At 4096 entries the oldest makes room for the new one.
  if (targets_.size() == kCapacity) targets_.pop_front();
  targets_.push_back(masked(target));
}

std::vector<std::string> RequestLog::take() {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> taken(std::move_iterator(targets_.begin()), std::move_iterator(targets_.end()));
  targets_.clear();
  return taken;
}

}  // namespace school
