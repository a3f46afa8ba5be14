#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "playtest/scratch_folder.h"
#include "school_server/server.h"

namespace school {

inline void PrintTo(const WorkReport& report, std::ostream* out) {
  *out << report.work << ", " << report.book << ", " << report.lesson << ", " << report.score << ", " << report.start
       << "-" << report.end;
}

struct Fetched {
  long status = 0;  ///< 0 when the transfer failed.
  std::string body;
  std::string headers;
};

/// An HTTPS client that trusts one certificate and keeps its connection open.
class TestClient {
 public:
  TestClient(int port, const std::filesystem::path& certificate);
  Fetched get(const std::string& target, const std::string& range = "");

 private:
  int port_;
  std::unique_ptr<void, void (*)(void*)> curl_;
};

std::string encoded(const std::string& value);
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& content);

/// A server with the demo school in a scratch folder, and a client of it.
class SchoolTest : public testing::Test {
 protected:
  static constexpr const char* kCommand = "/vurizaduzaro/ws/executa.aspx?comando=";

  SchoolTest();

  void restart();
  /// The payload of the command's answer, or "HTTP 400" and the like.
  std::string ask(const std::string& command);
  std::string logIn(const std::string& user, const std::string& password);
  std::string signUp(const std::string& code, const std::string& user, const std::string& password, int share = 1);
  std::string upload(const std::string& key, int points);

  moxa::ScratchFolder scratch;  ///< Declared first, so that it is removed after the server has stopped.
  std::filesystem::path folder;
  Options options;
  std::optional<Server> server;
  std::optional<TestClient> client;
};

}  // namespace school
