#include "engine/net/https.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/strings.h"

namespace moxa {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr long kFirstRedirectStatus = 300;
// A folder of hashed names is read one certificate at a time, where the bundle would be parsed whole.
constexpr const char* kSystemAuthorities = "/etc/ssl/certs";
/// How much of a file is written before the disk is asked to take it, so that the wait for it at the end is short.
constexpr size_t kWritebackStep = size_t{1} << 20;
/// Of each frame, for the answers that have come. A fast school sends tens of megabytes in the time of one frame.
constexpr std::chrono::microseconds kShareOfAFrame{3000};

Response unwritten(const std::filesystem::path& file) {
  return {.error = "cannot write " + file.string(), .isUnwritten = true};
}

/// Makes a download whole on the disk or, if it is not kept, lets its blocks go, which for a large file may take
/// longer than a frame. A file that is not kept has already lost its name.
struct Closing {
  int descriptor;
  std::filesystem::path file;
  bool isKept;

  bool operator()() const {
    bool isWritten = !isKept || fdatasync(descriptor) == 0;
    isWritten = close(descriptor) == 0 && isWritten;
    if (isKept && !isWritten) unlink(file.c_str());
    return isWritten;
  }
};

}  // namespace

class Https::Transfer {
 public:
  Transfer(Https& client, const std::string& url, size_t largestAnswer, std::filesystem::path file = {},
           Repeats repeats = Repeats::allowed)
      : client_(client), largest_(largestAnswer), file_(std::move(file)) {
    if (!file_.empty()) {
      descriptor_ = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
      if (descriptor_ < 0) {
        response = unwritten(file_);
        return;
      }
    }
    if (!client_.multi_) client_.multi_ = curl_multi_init();
    std::error_code unreadable;
    const bool hasExtra = std::filesystem::is_regular_file(client.extraCertificate_, unreadable);
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_CAPATH, kSystemAuthorities);
    curl_easy_setopt(easy_, CURLOPT_CAINFO, hasExtra ? client.extraCertificate_.c_str() : nullptr);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // A server that takes the connection and never answers would otherwise hold the request for ever.
    const long stall = static_cast<long>(client.stallLimit.count());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, stall);
    // Refuses an answer that announces its length at once; the rest are counted as they come.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largestAnswer));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (repeats != Repeats::allowed) {
      // No option turns libcurl's own retry off, but this is asked before each sending: a second one is that retry.
      curl_easy_setopt(easy_, CURLOPT_PREREQFUNCTION, beforeSending);
      curl_easy_setopt(easy_, CURLOPT_PREREQDATA, this);
      // One that died on a kept-alive connection last time would again on one that closes as it is reused. Everything
      // else keeps the connection that is open: a handshake for every request would cost most of the upload's speed.
      if (repeats == Repeats::never) sentAgainUrl_ = url;
      const bool hasDied = repeats == Repeats::never && client_.cutOnReuse_.contains(url);
      if (hasDied || repeats == Repeats::neverOnANewConnection) curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    }
    curl_multi_add_handle(client_.multi_, easy_);
    ++client_.inFlight_;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    release();
    if (descriptor_ >= 0) {
      unlink(file_.c_str());
      client_.startJob([closing = takeFile(false)] { closing(); });
    }
  }

  /// Asked once about the answer's first bytes, at the latest when it is over.
  Beginning isExpected;

  bool isDone() const { return easy_ == nullptr; }

  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_OK && isExpected && !isBeginningSeen_) seeBeginning();
    if (isTooLong_ || result == CURLE_FILESIZE_EXCEEDED) {
      // Whatever its status: no answer that the platform means is so long.
      response.error = fmt::format("the answer is longer than {} bytes", largest_);
    } else if (status >= kFirstErrorStatus) {
      // HTTP/2 sends no phrase, so the one that callers test for is ours.
      response.error = fmt::format("{} {}", status, status == kFirstErrorStatus ? "Bad Request" : "HTTP error");
    } else if (response.isUnwritten) {
      response = unwritten(file_);
    } else if (isUnexpected_) {
      response.error = "the answer is not the file that was asked for";
    } else if (isSentAgain_) {
      response.error = "the connection closed before the answer, and the request may have arrived";
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (descriptor_ >= 0 && status >= kFirstRedirectStatus) {
      // Such as a public network's log-in page, which is no file of ours.
      response.error = fmt::format("{} redirect not followed", status);
    }
    response.status = static_cast<int>(status);
    response.isCut = result == CURLE_PARTIAL_FILE;
    response.isTooLong = isTooLong_ || result == CURLE_FILESIZE_EXCEEDED;
    if (!sentAgainUrl_.empty()) {
      // Until it is answered, it goes on a connection of its own.
      if (isSentAgain_) {
        client_.cutOnReuse_.insert(sentAgainUrl_);
      } else if (status > 0) {
        client_.cutOnReuse_.erase(sentAgainUrl_);
      }
    }
    release();
    // What was written of an answer that failed can no longer be taken for the file.
    if (descriptor_ >= 0 && response.failed()) unlink(file_.c_str());
  }

  /// Once it is done: what is left to do for its file, which the caller is to run off the frame.
  Closing takeFile(bool isOver) { return {std::exchange(descriptor_, -1), file_, isOver && !response.failed()}; }
  bool hasFile() const { return descriptor_ >= 0; }

  void resume() {
    if (!isDone()) curl_easy_pause(easy_, CURLPAUSE_CONT);
  }

  Response response;

 private:
  static int beforeSending(void* self, char* /*serverIp*/, char* /*localIp*/, int /*serverPort*/, int /*localPort*/) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (!std::exchange(transfer.isSent_, true)) return CURL_PREREQFUNC_OK;
    transfer.isSentAgain_ = true;
    return CURL_PREREQFUNC_ABORT;
  }

  static size_t receive(char* bytes, size_t /*one*/, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (std::chrono::steady_clock::now() > transfer.client_.deadline_) {
      // Handed over again, whole, once the next frame resumes it.
      transfer.client_.paused_.push_back(&transfer);
      return CURL_WRITEFUNC_PAUSE;
    }
    if (transfer.received_ + count > transfer.largest_) {
      transfer.isTooLong_ = true;
      return 0;
    }
    if (transfer.isExpected && !transfer.isBeginningSeen_) {
      std::string& beginning = transfer.beginning_;
      beginning.append(bytes, std::min(count, kBeginningLength - beginning.size()));
      if (beginning.size() == kBeginningLength && !transfer.seeBeginning()) return 0;
    }
    transfer.received_ += count;
    if (transfer.descriptor_ < 0) {
      transfer.response.body.append(bytes, count);
      return count;
    }
    return transfer.writeOut(bytes, count) ? count : 0;
  }

  bool writeOut(const char* bytes, size_t count) {
    for (size_t done = 0; done < count;) {
      const ssize_t written = write(descriptor_, bytes + done, count - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        response.isUnwritten = true;
        return false;
      }
      done += static_cast<size_t>(written);
    }
    if (received_ - writtenBack_ >= kWritebackStep) {
      sync_file_range(descriptor_, static_cast<off_t>(writtenBack_), static_cast<off_t>(received_ - writtenBack_),
                      SYNC_FILE_RANGE_WRITE);
      writtenBack_ = received_;
    }
    return true;
  }

  bool seeBeginning() {
    isBeginningSeen_ = true;
    isUnexpected_ = !isExpected(beginning_);
    return !isUnexpected_;
  }

  void release() {
    if (isDone()) return;
    std::erase(client_.paused_, this);
    curl_multi_remove_handle(client_.multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    --client_.inFlight_;
  }

  Https& client_;
  CURL* easy_ = nullptr;
  size_t largest_;
  size_t received_ = 0;
  bool isTooLong_ = false;
  bool isSent_ = false;
  bool isSentAgain_ = false;
  std::string sentAgainUrl_;  ///< Of a request that its caller sends again when it has no answer.
  std::filesystem::path file_;
  int descriptor_ = -1;
  size_t writtenBack_ = 0;
  std::string beginning_;
  bool isBeginningSeen_ = false;
  bool isUnexpected_ = false;
};

Task<Response> fetch(std::string url, size_t largestAnswer, Repeats repeats) {
  Https::Transfer transfer{https(), url, largestAnswer, {}, repeats};
  co_await until([&transfer] { return transfer.isDone(); });
  co_return std::move(transfer.response);
}

Task<Response> fetchToFile(std::string url, std::filesystem::path file, size_t largestAnswer, Beginning isExpected) {
  // A sequence that was dropped may have left work on this very file, such as its removal.
  if (https().hasJobs()) co_await until([] { return !https().hasJobs(); });
  // One that a kill left may be large, and its blocks take a while to go.
  if (std::error_code unreadable; std::filesystem::exists(file, unreadable)) {
    co_await offTheFrame([file] {
      std::error_code unremovable;
      return std::filesystem::remove(file, unremovable);
    });
  }
  Https::Transfer transfer{https(), url, largestAnswer, file};
  transfer.isExpected = std::move(isExpected);
  co_await until([&transfer] { return transfer.isDone(); });
  Response response = std::move(transfer.response);
  if (!transfer.hasFile()) co_return response;
  const bool isWritten = co_await offTheFrame(transfer.takeFile(true));
  if (!isWritten && !response.failed()) response = unwritten(file);
  co_return response;
}

std::string percentEncode(std::string_view text, std::string_view keep) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const std::string_view one{&c, 1};
    const bool plain = (byte < 0x80 && std::isalnum(byte)) || contains("-._~", one) || contains(keep, one);
    encoded += plain ? std::string{one} : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

Https::Https(std::filesystem::path extraCertificate) : extraCertificate_(std::move(extraCertificate)) {}

Https::~Https() {
  for (Job& job : jobs_) job.thread.join();
  if (multi_) curl_multi_cleanup(multi_);
}

void Https::poll() {
  std::erase_if(jobs_, [](Job& job) {
    if (!*job.isOver) return false;
    job.thread.join();
    return true;
  });
  if (inFlight_ == 0) return;
  deadline_ = std::chrono::steady_clock::now() + kShareOfAFrame;
  for (Transfer* transfer : std::exchange(paused_, {})) transfer->resume();
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->finish(message->data.result);
  }
}

void Https::settle(std::chrono::milliseconds limit) {
  if (!isBusy()) return;
  constexpr int kSliceMs = 20;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (poll(); isBusy() && std::chrono::steady_clock::now() < deadline; poll()) {
    // A job wakes it when it is over.
    if (paused_.empty()) curl_multi_poll(multi_, nullptr, 0, kSliceMs, nullptr);
  }
}

void Https::startJob(std::function<void()> job) {
  if (!multi_) multi_ = curl_multi_init();
  auto isOver = std::make_shared<std::atomic<bool>>(false);
  std::thread thread{[job = std::move(job), isOver, multi = multi_] {
    job();
    *isOver = true;
    curl_multi_wakeup(multi);
  }};
  jobs_.push_back({std::move(thread), std::move(isOver)});
}

}  // namespace moxa
