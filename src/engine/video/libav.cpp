#include "engine/video/libav.h"

#include <dlfcn.h>
#include <malloc.h>

#include <stdexcept>
#include <string>

namespace moxa::libav {

namespace {

/// A film makes and drops frames of a megabyte or more many times a second, on two threads. Left to itself, the
/// allocator soon keeps such blocks in its heaps, and holds on to tens of megabytes that are seldom used again. From
/// the first film on, they go back to the system as soon as they are freed. Smaller blocks stay in the heaps: opening a
/// scene makes a great many, and taking each fresh from the system would cost a busy scene a third more time.
void keepLargeBlocksApart() {
  constexpr int kLargeBlock = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

void* find(const char* function) {
  static const bool tuned = (keepLargeBlocksApart(), true);
  (void)tuned;
  // The versions whose headers this was built with. A search in the first also covers the libraries that it needs.
  static void* const libraries[] = {dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY),
                                    dlopen("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR), RTLD_LAZY)};
  for (void* library : libraries) {
    if (void* found = library ? dlsym(library, function) : nullptr) return found;
  }
  throw std::runtime_error(std::string{"the media libraries are missing, or lack "} + function);
}

}  // namespace moxa::libav
