#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <thread>
#include <utility>

namespace school {

/// Owns a port of 127.0.0.1 and gives each connection a thread.
class Listener {
 public:
  /// Reserves the port (0: a free one) without listening yet. `serve` talks on a socket and leaves it open.
  Listener(int port, std::function<void(int socket)> serve);
  ~Listener();

  int port() const { return port_; }

  void open();
  /// Refuses new connections, cuts the open ones and waits for their threads. The port stays reserved.
  void close();

 private:
  class Socket {
   public:
    explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Socket& operator=(Socket other) noexcept {
      std::swap(descriptor_, other.descriptor_);
      return *this;
    }
    ~Socket();

    int get() const { return descriptor_; }

   private:
    int descriptor_;
  };

  struct Connection {
    Socket socket;
    std::atomic<bool> finished = false;
    std::jthread thread;
  };

  static Socket boundTo(int port);
  void acceptConnections(const std::stop_token& stop);

  std::function<void(int)> serve_;
  Socket reservation_;  ///< Bound for life, never listening.
  int port_;
  Socket listening_;
  std::list<Connection> connections_;  ///< The accepting thread's, while it runs.
  std::jthread acceptor_;
};

}  // namespace school
