#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/sequence.h"

namespace moxa {

struct Response {
  /// Empty on success. For an HTTP error it begins with the status and its phrase, as in "400 Bad Request".
  std::string error;
  std::string body;
  bool isUnwritten = false;  ///< Of a download to a file: the file could not be written.

  bool failed() const { return !error.empty(); }
};

/// Whether a request may reach the server more than once. libcurl sends a request again, unseen, on a new connection
/// when the kept-alive one that it went on closes before a byte of answer, though the server may have carried it out.
/// A request that must arrive at most once fails there instead, and its caller decides whether to send it again.
enum class Repeats { allowed, never };

/// GETs an HTTPS address, with no retry of its own. The request is dropped with the sequence that awaits it, and fails
/// once it has gone `Https::stallLimit` without receiving a byte, however long it takes in all. An answer longer than
/// `largestAnswer` fails as soon as it is seen to be, and nothing of it is kept.
Task<Response> fetch(std::string url, size_t largestAnswer, Repeats repeats = Repeats::allowed);
/// The same, with the answer written to `file` as it arrives, and on the disk, not only in its cache, once it is
/// over. Only the file itself counts: a redirect is not followed, and fails. A failure leaves no file.
Task<Response> fetchToFile(std::string url, std::filesystem::path file, size_t largestAnswer);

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
  bool isBusy() const { return inFlight_ > 0; }
  void poll();
  /// For a simulated clock: blocks until nothing is in flight, or the limit has passed.
  void settle(std::chrono::milliseconds limit);

 private:
  std::filesystem::path extraCertificate_;
  void* multi_ = nullptr;
  int inFlight_ = 0;
};

Https& https();

}  // namespace moxa
