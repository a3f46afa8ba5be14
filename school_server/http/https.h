#pragma once

#include <functional>
#include <memory>

#include "school_server/http/certificate.h"
#include "school_server/http/message.h"

namespace school {

/// Speaks HTTP over TLS on sockets that somebody else accepted.
class Https {
 public:
  using Handler = std::function<Response(const Request&)>;

  Https(const Certificate& certificate, Handler handler);
  ~Https();

  /// Answers requests until the connection ends. Safe to call from many threads.
  void serve(int socket);

 private:
  class Protocol;
  std::unique_ptr<Protocol> protocol_;
};

}  // namespace school
