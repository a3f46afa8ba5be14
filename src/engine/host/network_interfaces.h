#pragma once

#include <string>

#include "engine/base/list.h"

namespace moxa {

struct NetworkInterface {
  std::string name;
  std::string type;
  std::string address;  ///< Of the hardware, in hexadecimal.
  bool receivesOnly = false;
  bool multicasts = false;
};

/// For the debug log. Empty if the system will not tell.
List<NetworkInterface> networkInterfaces();

}  // namespace moxa
