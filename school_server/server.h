#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "school_server/work_report.h"

namespace school {

struct Options {
  std::filesystem::path data;   ///< Database, key, certificate and outgoing mail. Made if missing.
  std::filesystem::path demo;   ///< The folder holding demo.yaml, which fills a new database.
  std::filesystem::path files;  ///< Static files: sounds/, videos/ and Images/.
  int port = 0;                 ///< 0 takes a free one.
  bool quickHashes = false;     ///< The cheapest password hashing, for throw-away data only.
  Today today;                  ///< The day on which a request is received. Empty for this machine's own date.
};

/// An answer that a test sends in the server's place.
struct Reply {
  int status = 200;
  std::string body;
  bool cutShort = false;  ///< Promises more than `body`, then drops the connection.
  /// Sends `body` this many times over as the client reads it, so that a huge answer costs the server nothing.
  std::uintmax_t repeats = 1;
  bool endless = false;  ///< Sends `body` again and again, chunked, until the client hangs up.
  /// Closes the connection without a byte of answer, as a server does with a kept-alive one that it has let go.
  bool hangUp = false;
};

/// What becomes of a request that comes on a connection which carried one before.
enum class OnReuse {
  answer,       ///< As a server that keeps connections alive.
  dropUnfiled,  ///< The connection closes before the request is carried out, as a proxy's may.
  dropFiled,    ///< The request is carried out, and the connection closes before the answer.
};

/// Stands in for the schools' web platform: HTTPS on 127.0.0.1, on threads of its own, until it is destroyed.
class Server {
 public:
  using Options = school::Options;
  using Reply = school::Reply;
  using Interceptor = std::function<std::optional<Reply>(const std::string& target)>;

  /// Throws std::runtime_error when the port is taken or the data cannot be opened.
  explicit Server(Options options);
  ~Server();

  int port() const;
  /// The file that a client has to trust.
  std::filesystem::path certificate() const;

  /// Drops open connections and refuses new ones. The port stays reserved.
  void goOffline();
  void goOnline();

  /// The path and query of each request since the last call, passwords masked. Only the latest few thousand are kept.
  std::vector<std::string> takeRequests();
  /// Oldest first.
  std::vector<WorkReport> workReports(int studentId) const;

  /// Shows `hook` each request's path and query; when it gives a reply, the request is not carried out. It runs on the
  /// connection's thread, so calls may overlap, and going offline or stopping waits for it. An empty hook removes it.
  void intercept(Interceptor hook);
  /// For the requests received from now on. The interceptor is not shown those that are dropped unfiled.
  void onReusedConnection(OnReuse what);

 private:
  class Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace school
