#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace school {

struct Request {
  std::string target;                 ///< Path and query, as they came.
  std::string range;                  ///< The Range header, or empty.
  bool isOnReusedConnection = false;  ///< The connection carried a request before this one.
};

struct FileSlice {
  std::filesystem::path file;
  std::uintmax_t offset = 0;
  std::uintmax_t length = 0;
};

struct Response {
  int status = 200;
  std::string contentType = "text/html; charset=utf-8";
  std::string contentRange{};
  std::string body{};
  std::optional<FileSlice> slice{};  ///< Streamed in place of `body`.
  bool cutShort = false;             ///< Promises more than `body`, then drops the connection.
  std::uintmax_t repeats = 1;        ///< `body` so many times over, never held whole.
  bool endless = false;              ///< `body` over and over, chunked, until the client hangs up.
  bool hangUp = false;               ///< Nothing at all: the connection is closed.
};

}  // namespace school
