/*
 * Makes SQLite believe that the disk is full, or also unreadable, for the files of one folder. A
 * file system registered as SQLite's default forwards calls to the "unix" one and keeps a wrapper
 * around each open file. `open` decides once whether a file lies in the troubled folder; reads,
 * writes and mappings then look at the shared flags on every call. So a FullDisk must exist before
 * the store is opened, while `makeRoom` takes effect on files that are already open.
 */
#include "support/full_disk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <string>

namespace moxa {
namespace {

// A file system that SQLite reaches through this one, which passes everything on to the usual one unless the file is
// in the troubled folder.
struct Trouble {
  // Guards the folder's name only; the flags are atomic, as they are read during file operations
  // on whichever thread SQLite runs.
  std::mutex mutex;
  // Empty until the first FullDisk, which `open` has to check for, since every name starts with an
  // empty string.
  std::string folder;
  std::atomic<bool> full = false;
  std::atomic<bool> unreadable = false;
};

Trouble& trouble() {
  static Trouble shared;
  return shared;
}

// Asked for by name, because after `install` the default is the file system below, and forwarding
// to that would never end.
sqlite3_vfs* usual() { return static_cast<sqlite3_vfs*>(sqlite3_vfs_find("unix")); }

// SQLite allocates the memory and knows only a `sqlite3_file*`, so `base` must stay the first
// member for the cast in `self` to hold.
struct File {
  sqlite3_file base;
  // Points to the usual file system's own file object, which lies in the same allocation right
  // behind this struct.
  sqlite3_file* real;
  const char* name;  // SQLite keeps it until the file is closed.
  // Settled when the file is opened; naming another folder later does not change it.
  bool troubled;

  bool isFull() const { return troubled && trouble().full; }
  bool isUnreadable() const { return troubled && trouble().unreadable; }
};

File& self(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
sqlite3_file* real(sqlite3_file* file) { return self(file).real; }
const sqlite3_io_methods& methods(sqlite3_file* file) { return *real(file)->pMethods; }

int close(sqlite3_file* file) { return methods(file).xClose(real(file)); }

int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
  if (self(file).isUnreadable()) {
    // Set along with the result code, as a failed system call would leave it.
    errno = EIO;
    return SQLITE_IOERR_READ;
  }
  return methods(file).xRead(real(file), into, amount, offset);
}

int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
  // Every write is refused whole, even one that would only overwrite existing bytes, so no partial
  // data reaches the file.
  if (self(file).isFull()) {
    errno = ENOSPC;
    return SQLITE_FULL;
  }
  return methods(file).xWrite(real(file), from, amount, offset);
}

// From here to `deviceCharacteristics` calls pass through even while the disk is full, so a file
// can still be shortened, synced and locked.
int truncate(sqlite3_file* file, sqlite3_int64 size) { return methods(file).xTruncate(real(file), size); }
int sync(sqlite3_file* file, int flags) { return methods(file).xSync(real(file), flags); }
int fileSize(sqlite3_file* file, sqlite3_int64* size) { return methods(file).xFileSize(real(file), size); }
int lock(sqlite3_file* file, int level) { return methods(file).xLock(real(file), level); }
int unlock(sqlite3_file* file, int level) { return methods(file).xUnlock(real(file), level); }
int checkReservedLock(sqlite3_file* file, int* out) { return methods(file).xCheckReservedLock(real(file), out); }
int fileControl(sqlite3_file* file, int op, void* arg) { return methods(file).xFileControl(real(file), op, arg); }
int sectorSize(sqlite3_file* file) { return methods(file).xSectorSize(real(file)); }
int deviceCharacteristics(sqlite3_file* file) { return methods(file).xDeviceCharacteristics(real(file)); }

// The shared index grows by writing to the file beside the store, which a full disk refuses.
int shmMap(sqlite3_file* file, int region, int regionSize, int extends, void volatile** mapped) {
  struct stat beside {};
  // Region numbers start at 0, so region 1 with a size of 32768 needs (1 + 1) * 32768 = 65536
  // bytes. A file that is missing or shorter has to grow.
  const bool grows = stat((std::string{self(file).name} + "-shm").c_str(), &beside) != 0 ||
                     beside.st_size < static_cast<off_t>(region + 1) * regionSize;
  // Regions that the file already covers can still be mapped, and so can a request that does not
  // ask for growth.
  if (self(file).isFull() && extends && grows) {
    errno = ENOSPC;
    return SQLITE_IOERR_SHMSIZE;
  }
  return methods(file).xShmMap(real(file), region, regionSize, extends, mapped);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
  return methods(file).xShmLock(real(file), offset, count, flags);
}
void shmBarrier(sqlite3_file* file) { methods(file).xShmBarrier(real(file)); }
int shmUnmap(sqlite3_file* file, int deletes) { return methods(file).xShmUnmap(real(file), deletes); }

// Without a mapping SQLite reads through `read`, which may fail.
int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** mapped) {
  *mapped = nullptr;
  // Success with a null pointer tells SQLite that there is no mapping, which is not an error.
  return self(file).isUnreadable() ? SQLITE_OK : methods(file).xFetch(real(file), offset, amount, mapped);
}
int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* mapped) {
  return methods(file).xUnfetch(real(file), offset, mapped);
}

// Version 3 tells SQLite that the shared memory calls and the last two, for mapped reads, are
// present. The entries are matched by position, so their order must be that of the SQLite struct.
constexpr sqlite3_io_methods kMethods{3,
                                      close,
                                      read,
                                      write,
                                      truncate,
                                      sync,
                                      fileSize,
                                      lock,
                                      unlock,
                                      checkReservedLock,
                                      fileControl,
                                      sectorSize,
                                      deviceCharacteristics,
                                      shmMap,
                                      shmLock,
                                      shmBarrier,
                                      shmUnmap,
                                      fetch,
                                      unfetch};

int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  File& opened = self(file);
  // SQLite calls `xClose` after a failed open if the methods are set, so they stay null until the
  // real file has its own.
  opened.base.pMethods = nullptr;
  // The space behind the struct is there because `install` asks for both sizes in `szOsFile`.
  opened.real = reinterpret_cast<sqlite3_file*>(&opened + 1);
  // SQLite passes no name for temporary files; these are never troubled.
  opened.name = name ? name : "";
  {
    const std::lock_guard held{trouble().mutex};
    opened.troubled = name && !trouble().folder.empty() && std::string_view{name}.starts_with(trouble().folder);
  }
  const int result = usual()->xOpen(usual(), name, opened.real, flags, outFlags);
  // Follows the real file rather than the result: if a failed open still left methods there,
  // SQLite has to reach its `xClose` through the wrapper.
  if (opened.real->pMethods) opened.base.pMethods = &kMethods;
  return result;
}

int remove(sqlite3_vfs* /*vfs*/, const char* name, int syncsFolder) {
  // The usual file system is passed as the first argument, here and below, because its functions
  // may read their own fields from it.
  return usual()->xDelete(usual(), name, syncsFolder);
}
int access(sqlite3_vfs* /*vfs*/, const char* name, int flags, int* out) {
  return usual()->xAccess(usual(), name, flags, out);
}
int fullPathname(sqlite3_vfs* /*vfs*/, const char* name, int size, char* out) {
  return usual()->xFullPathname(usual(), name, size, out);
}
void* dlOpen(sqlite3_vfs* /*vfs*/, const char* name) { return usual()->xDlOpen(usual(), name); }
void dlError(sqlite3_vfs* /*vfs*/, int size, char* out) { usual()->xDlError(usual(), size, out); }
void (*dlSym(sqlite3_vfs* /*vfs*/, void* library, const char* symbol))() {
  return usual()->xDlSym(usual(), library, symbol);
}
void dlClose(sqlite3_vfs* /*vfs*/, void* library) { usual()->xDlClose(usual(), library); }
int randomness(sqlite3_vfs* /*vfs*/, int size, char* out) { return usual()->xRandomness(usual(), size, out); }
int sleep(sqlite3_vfs* /*vfs*/, int microseconds) { return usual()->xSleep(usual(), microseconds); }
int currentTime(sqlite3_vfs* /*vfs*/, double* out) { return usual()->xCurrentTime(usual(), out); }
int lastError(sqlite3_vfs* /*vfs*/, int size, char* out) { return usual()->xGetLastError(usual(), size, out); }
int currentTime64(sqlite3_vfs* /*vfs*/, sqlite3_int64* out) { return usual()->xCurrentTimeInt64(usual(), out); }

/// Made the default once, so that every store opened from then on goes through it.
void install() {
  // Static because SQLite keeps the pointer after registration. Version 2 announces
  // `xCurrentTimeInt64`, and `szOsFile` makes SQLite allocate the wrapper and the real file object
  // together.
  static sqlite3_vfs vfs{.iVersion = 2,
                         .szOsFile = static_cast<int>(sizeof(File)) + usual()->szOsFile,
                         .mxPathname = usual()->mxPathname,
                         .zName = "moxa-full-disk",
                         .xOpen = open,
                         .xDelete = remove,
                         .xAccess = access,
                         .xFullPathname = fullPathname,
                         .xDlOpen = dlOpen,
                         .xDlError = dlError,
                         .xDlSym = dlSym,
                         .xDlClose = dlClose,
                         .xRandomness = randomness,
                         .xSleep = sleep,
                         .xCurrentTime = currentTime,
                         .xGetLastError = lastError,
                         .xCurrentTimeInt64 = currentTime64};
  // The 1 makes it the default. Registration runs once; if it failed, each later call throws
  // without trying again.
  static const bool installed = sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
  if (!installed) throw std::runtime_error("cannot stand in for the disk");
}

}  // namespace

FullDisk::FullDisk(const std::filesystem::path& folder, bool unreadable) {
  install();
  {
    const std::lock_guard held{trouble().mutex};
    // `open` compares names as text with the full path that SQLite passes, so links and relative
    // parts are resolved here first.
    trouble().folder = std::filesystem::weakly_canonical(folder).string();
  }
  // The flags are raised after the folder is named, so files opened under an earlier folder are
  // affected as well, if they are still open.
  trouble().unreadable = unreadable;
  trouble().full = true;
}

// Only the flags are cleared. The folder stays named, so files opened there later are still marked
// but work normally until a flag is raised again.
void FullDisk::makeRoom() {
  trouble().full = false;
  trouble().unreadable = false;
}

}  // namespace moxa
