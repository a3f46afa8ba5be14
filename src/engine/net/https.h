#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/scene/sequence.h"

namespace moxa {

struct Response {
  /// Empty on success. For an HTTP error it begins with the status and its phrase, as in "400 Bad Request".
  std::string error;
  std::string body;
  bool isUnwritten = false;  ///< Of a download to a file: the file could not be written.
  /// Of an answer that began to come, even if it failed after; 0 when none did.
  int status = 0;
  bool isCut = false;      ///< It began, and the connection closed before its end.
  bool isTooLong = false;  ///< It was longer than the caller's limit.

  bool failed() const { return !error.empty(); }
};

/// Whether a request may reach the server more than once. libcurl sends a request again, unseen, on a new connection
/// when the kept-alive one that it went on closes before a byte of answer, though the server may have carried it out.
enum class Repeats {
  allowed,
  /// It fails there instead, and its caller decides whether to send it again. When it does, the request goes on a new
  /// connection: a server or a proxy may close every one that it is sent on again.
  never,
  /// It goes on a new connection, on which libcurl never sends it again: for what a tap asks for once, and whose second
  /// arrival the server would refuse, as an account for the code that the first has just used.
  neverOnANewConnection,
};

/// GETs an HTTPS address, with no retry of its own. The request is dropped with the sequence that awaits it, and fails
/// once it has gone `Https::stallLimit` without receiving a byte, however long it takes in all. An answer longer than
/// `largestAnswer` fails as soon as it is seen to be, and nothing of it is kept.
Task<Response> fetch(std::string url, size_t largestAnswer, Repeats repeats = Repeats::allowed);
/// Whether the first bytes of an answer, all of them if it is shorter, can begin the file that was asked for.
using Beginning = std::function<bool(std::string_view firstBytes)>;
inline constexpr size_t kBeginningLength = 16;
/// The same, with the answer written to `file` as it arrives, and on the disk, not only in its cache, once it is
/// over. Only the file itself counts: a redirect is not followed, and fails, and so does an answer whose beginning
/// `isExpected` refuses, as soon as it is seen. A failure leaves no file. The wait for the disk is off the frame.
Task<Response> fetchToFile(std::string url, std::filesystem::path file, size_t largestAnswer,
                           Beginning isExpected = {});

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string percentEncode(std::string_view text, std::string_view keep = "");

/// Drives the requests from the frame loop. Certificates are always verified.
class Https {
 public:
  class Transfer;

  /// Trusts the system's authorities and, if that file exists, the certificate in it.
  explicit Https(std::filesystem::path extraCertificate);
  ~Https();

  const std::filesystem::path& extraCertificate() const { return extraCertificate_; }
  /// For the requests made from now on. A slow line still sends a byte in far less.
  std::chrono::seconds stallLimit{30};
  bool isBusy() const { return inFlight_ > 0 || !jobs_.empty(); }
  /// Gives the answers a few milliseconds of the frame: a fast school could otherwise fill it.
  void poll();
  /// For a simulated clock: blocks until nothing is in flight, or the limit has passed.
  void settle(std::chrono::milliseconds limit);

  /// Runs `job` on a thread of its own. Until it is over, the client counts as busy.
  void startJob(std::function<void()> job);
  bool hasJobs() const { return !jobs_.empty(); }

 private:
  struct Job {
    std::thread thread;
    std::shared_ptr<const std::atomic<bool>> isOver;
  };

  std::filesystem::path extraCertificate_;
  void* multi_ = nullptr;
  int inFlight_ = 0;
  std::chrono::steady_clock::time_point deadline_;
  std::vector<Transfer*> paused_;
  std::vector<Job> jobs_;
  /// The addresses of requests that must arrive at most once and died, unanswered, on a kept-alive connection.
  std::unordered_set<std::string> cutOnReuse_;
};

Https& https();

namespace detail {

template <class T>
struct JobOutcome {
  std::optional<T> value;
  std::exception_ptr fault;
  std::atomic<bool> isOver = false;
};

}  // namespace detail

/// Runs `work` on a thread of the engine, for what the disk may take longer than a frame over: making a download
/// whole, checking it, naming or removing it. It may use only what it holds. The sequence goes on once it is over,
/// and a simulated clock waits for it as for a request.
template <class Work>
Task<std::invoke_result_t<Work&>> offTheFrame(Work work) {
  using Result = std::invoke_result_t<Work&>;
  auto outcome = std::make_shared<detail::JobOutcome<Result>>();
  https().startJob([work = std::move(work), outcome]() mutable {
    try {
      outcome->value.emplace(work());
    } catch (...) {
      outcome->fault = std::current_exception();
    }
    outcome->isOver = true;
  });
  co_await until([outcome] { return outcome->isOver.load(); });
  if (outcome->fault) std::rethrow_exception(outcome->fault);
  co_return std::move(*outcome->value);
}

}  // namespace moxa
