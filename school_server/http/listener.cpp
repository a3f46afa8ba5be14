/*
 * Keeps a loopback port for its whole life and, between open and close, gives each accepted
 * connection a thread. Two sockets share the port: one is only bound and holds the number, the
 * other listens and is replaced at each open. The accepting thread has the connection list to
 * itself while it runs, and close touches the list only after joining it, so the list needs no
 * lock. Nothing guards open and close against each other, so callers must not run them at the same
 * time.
 */
#include "school_server/http/listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace school {
namespace {

constexpr std::size_t kMostConnections = 512;
// Limits one blocking read or write, not the life of a connection.
constexpr timeval kLongestSilence{.tv_sec = 120, .tv_usec = 0};
// Without a pause, a lasting failure such as running out of descriptors would make the accepting
// loop spin.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{10};

template <typename Value>
void setOption(int socket, int level, int name, const Value& value) {
  setsockopt(socket, level, name, &value, sizeof value);
}

/// With sharing on, a port can be bound again while nothing listens on it: after a restart, or by our own listener.
void allowSharing(int socket, bool allow) { setOption(socket, SOL_SOCKET, SO_REUSEADDR, allow ? 1 : 0); }

[[noreturn]] void failOn(int port) {
  // Saved first, because formatting the message may change errno.
  const int error = errno;
  if (error == EADDRINUSE) {
    throw std::runtime_error(fmt::format("port {} of 127.0.0.1 is taken; is another school server running?", port));
  }
  throw std::system_error(error, std::generic_category(), fmt::format("cannot listen on port {} of 127.0.0.1", port));
}

// Needed for port 0, where the kernel picks the number at bind and only the socket knows it.
int portOf(int socket) {
  sockaddr_in address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

}  // namespace

Listener::Socket::~Socket() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Listener::Listener(int port, std::function<void(int)> serve)
    : serve_(std::move(serve)), reservation_(boundTo(port)), port_(portOf(reservation_.get())) {}

Listener::~Listener() { close(); }

Listener::Socket Listener::boundTo(int port) {
  Socket bound(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (bound.get() < 0) failOn(port);
  allowSharing(bound.get(), true);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(bound.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) failOn(port);
  return bound;
}

void Listener::open() {
  if (acceptor_.joinable()) return;
  // An earlier open turned sharing off, and boundTo would then fail beside the reservation.
  allowSharing(reservation_.get(), true);
  listening_ = boundTo(port_);
  if (listen(listening_.get(), SOMAXCONN) != 0) failOn(port_);
  // Left on, it would let another program bind the port once close has ended the listening.
  allowSharing(reservation_.get(), false);
  acceptor_ = std::jthread([this](const std::stop_token& stop) { acceptConnections(stop); });
}

void Listener::close() {
  if (!acceptor_.joinable()) return;
  acceptor_.request_stop();
  shutdown(listening_.get(), SHUT_RDWR);  // Wakes the thread that waits on it.
  acceptor_.join();
  listening_ = Socket();
  // All are cut before any is waited for, so the threads wind down together instead of one after
  // another.
  for (const Connection& connection : connections_) shutdown(connection.socket.get(), SHUT_RDWR);
  // Members are destroyed in reverse order, so each thread is joined before its socket is closed.
  connections_.clear();
}

void Listener::acceptConnections(const std::stop_token& stop) {
  for (;;) {
    Socket accepted(accept4(listening_.get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (stop.stop_requested()) return;
    // A finished thread cannot remove itself, as the removal joins it, so the sweep happens here
    // whenever accept returns.
    connections_.remove_if([](const Connection& connection) { return connection.finished.load(); });
    if (accepted.get() < 0) std::this_thread::sleep_for(kPauseAfterFailedAccept);
    // With 512 connections held, a new one is closed at once by the destructor of `accepted`.
    if (accepted.get() < 0 || connections_.size() >= kMostConnections) continue;

    setOption(accepted.get(), IPPROTO_TCP, TCP_NODELAY, 1);
    setOption(accepted.get(), SOL_SOCKET, SO_RCVTIMEO, kLongestSilence);
    setOption(accepted.get(), SOL_SOCKET, SO_SNDTIMEO, kLongestSilence);
    // The thread keeps a reference to this element, which a list never moves when others come and
    // go.
    Connection& connection = connections_.emplace_back();
    connection.socket = std::move(accepted);
    connection.thread = std::jthread([this, &connection] {
      serve_(connection.socket.get());
      // Tells the client right away, since the descriptor itself stays open until the sweep or
      // close.
      shutdown(connection.socket.get(), SHUT_RDWR);
      // Has to be the last step: from here on the accepting thread may destroy this connection.
      connection.finished = true;
    });
  }
}

}  // namespace school
