#include "engine/video/libav.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace moxa::libav {

void* find(const char* function) {
  // The versions whose headers this was built with. A search in the first also covers the libraries that it needs.
  static void* const libraries[] = {dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
                                    dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY)};
  for (void* library : libraries) {
    if (void* found = library ? dlsym(library, function) : nullptr) return found;
  }
  throw std::runtime_error(std::string{"the media libraries are missing, or lack "} + function);
}

}  // namespace moxa::libav
