#include "engine/net/https.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/strings.h"

namespace moxa {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr size_t kLargestAnswer = size_t{256} << 20;
// A folder of hashed names is read one certificate at a time, where the bundle would be parsed whole.
constexpr const char* kSystemAuthorities = "/etc/ssl/certs";

size_t append(char* bytes, size_t /*one*/, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

}  // namespace

class Https::Transfer {
 public:
  Transfer(Https& client, const std::string& url) : client_(client) {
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
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_multi_add_handle(client_.multi_, easy_);
    ++client_.inFlight_;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { release(); }

  bool isDone() const { return easy_ == nullptr; }

  void finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (status >= kFirstErrorStatus) {
      // HTTP/2 sends no phrase, so the one that callers test for is ours.
      response.error = fmt::format("{} {}", status, status == kFirstErrorStatus ? "Bad Request" : "HTTP error");
    } else if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    }
    release();
  }

  Response response;

 private:
  void release() {
    if (isDone()) return;
    curl_multi_remove_handle(client_.multi_, easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    --client_.inFlight_;
  }

  Https& client_;
  CURL* easy_ = nullptr;
};

Task<Response> fetch(std::string url) {
  Https::Transfer transfer{https(), url};
  co_await until([&transfer] { return transfer.isDone(); });
  co_return std::move(transfer.response);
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
  if (multi_) curl_multi_cleanup(multi_);
}

void Https::poll() {
  if (!isBusy()) return;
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
    curl_multi_poll(multi_, nullptr, 0, kSliceMs, nullptr);
  }
}

}  // namespace moxa
