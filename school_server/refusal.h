#pragma once

#include <stdexcept>
#include <string>

namespace school {

/// Ends a request with an HTTP error. The reason is sent to the client, so it never repeats a value received.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& reason, int status = 400) : std::runtime_error(reason), status_(status) {}
  static Refusal notFound() { return Refusal("not found", 404); }

  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace school
