#include "school_server/http/https.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <fstream>

namespace school {
namespace {

/// The parser refuses an over-long line only after it has read it all, so the reading needs a limit too.
constexpr std::size_t kLargestRequest = std::size_t{1} << 20;
constexpr std::size_t kChunkSize = std::size_t{16} << 10;

/// Set while the request on this thread's connection is to get no answer at all.
thread_local bool isHangingUp = false;
/// Set from the second request on this thread's connection on.
thread_local bool isReused = false;

class TlsStream final : public httplib::Stream {
 public:
  explicit TlsStream(SSL* tls) : tls_(tls) {
    isHangingUp = false;
    isReused = false;
  }

  void beginRequest() {
    received_ = 0;
    isHangingUp = false;
    isReused = true;
  }

  ssize_t read(char* data, size_t size) override {
    received_ += size;
    return received_ > kLargestRequest ? -1 : SSL_read(tls_, data, static_cast<int>(size));
  }
  ssize_t write(const char* data, size_t size) override {
    if (isHangingUp) return -1;
    const int written = SSL_write(tls_, data, static_cast<int>(size));
    return written > 0 ? written : -1;
  }
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
  socket_t socket() const override { return SSL_get_fd(tls_); }

 private:
  SSL* tls_;
  std::size_t received_ = 0;
};

httplib::ContentProvider streamOf(const FileSlice& slice) {
  auto file = std::make_shared<std::ifstream>(slice.file, std::ios::binary);
  return [file, start = slice.offset](size_t offset, size_t length, httplib::DataSink& sink) {
    std::array<char, kChunkSize> chunk;
    const std::size_t size = std::min(length, chunk.size());
    file->seekg(static_cast<std::streamoff>(start + offset));
    return file->read(chunk.data(), static_cast<std::streamsize>(size)) && sink.write(chunk.data(), size);
  };
}

/// Enough copies of `body` to fill a chunk, so that a long answer is not sent a few bytes at a time.
std::shared_ptr<const std::string> copiesOf(const std::string& body) {
  auto block = std::make_shared<std::string>();
  while (block->size() < kChunkSize) *block += body;
  return block;
}

void sendRepeated(const Response& response, httplib::Response& out) {
  const auto block = copiesOf(response.body);
  const std::size_t period = response.body.size();
  if (response.endless) {
    return out.set_chunked_content_provider(response.contentType, [block](size_t, httplib::DataSink& sink) {
      return sink.write(block->data(), block->size());
    });
  }
  out.set_content_provider(period * response.repeats, response.contentType,
                           [block, period](size_t offset, size_t length, httplib::DataSink& sink) {
                             const std::size_t start = offset % period;
                             return sink.write(block->data() + start, std::min(length, block->size() - start));
                           });
}

void send(const Response& response, httplib::Response& out) {
  out.status = response.status;
  if (!response.contentRange.empty()) out.set_header("Content-Range", response.contentRange);
  if (response.slice && response.slice->length > 0) {
    out.set_header("Accept-Ranges", "bytes");
    out.set_content_provider(response.slice->length, response.contentType, streamOf(*response.slice));
  } else if ((response.endless || response.repeats > 1) && !response.body.empty()) {
    sendRepeated(response, out);
  } else if (response.cutShort) {
    const auto sendAndDrop = [body = response.body](size_t, size_t, httplib::DataSink& sink) {
      sink.write(body.data(), body.size());
      return false;
    };
    out.set_content_provider(response.body.size() + 1, response.contentType, sendAndDrop);
  } else {
    out.set_content(response.body, response.contentType);
  }
}

bool isRead(const httplib::Request& request) { return request.method == "GET" || request.method == "HEAD"; }

}  // namespace

/// Uses the library's parser but not its listening loop, which queues only five connections, cannot cut an open one
/// and waits for the idle ones when it stops.
class Https::Protocol : httplib::Server {
 public:
  Protocol(const Certificate& certificate, Https::Handler handler) {
    SSL_CTX* tls = context_.get();
    if (!tls || SSL_CTX_use_certificate_file(tls, certificate.file.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls, certificate.key.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error(
          fmt::format("cannot use {} with its key; delete it to get a new one", certificate.file.string()));
    }
    SSL_CTX_set_min_proto_version(tls, TLS1_2_VERSION);

    svr_sock_ = std::numeric_limits<socket_t>::max();  // Never used, but with none the library streams no content.
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    set_pre_routing_handler([handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
      const Response response =
          isRead(in) ? handler({in.target, in.get_header_value("Range"), isReused}) : Response{.status = 405};
      // The library writes whatever it is given and goes on, so its writes fail and the connection ends after it.
      isHangingUp = response.hangUp;
      send(response, out);
      return HandlerResponse::Handled;
    });
  }

  void serve(int socket) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context_.get()), SSL_free);
    if (!tls || SSL_set_fd(tls.get(), socket) != 1 || SSL_accept(tls.get()) != 1) return;
    TlsStream stream(tls.get());
    while (answerOne(stream)) stream.beginRequest();
    SSL_shutdown(tls.get());
  }

 private:
  /// True when the connection can carry another request.
  bool answerOne(TlsStream& stream) {
    bool understood = false;
    bool lastOne = false;
    const bool answered = process_request(stream, false, lastOne, [&](httplib::Request& request) {
      understood = isRead(request);
      request.ranges.clear();  // The library would apply them unchecked, and to every kind of answer.
      request.headers.erase("Accept-Encoding");
    });
    return answered && understood && !lastOne && !isHangingUp;
  }

  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
};

Https::Https(const Certificate& certificate, Handler handler)
    : protocol_(std::make_unique<Protocol>(certificate, std::move(handler))) {}
Https::~Https() = default;

void Https::serve(int socket) { protocol_->serve(socket); }

}  // namespace school
