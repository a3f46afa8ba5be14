/*
 * Keeps the audio tracks of one book in folders on the device, and judges by content whether a
 * file is a sound. A new track arrives as a draft: `keep` looks at its first bytes, tries to open
 * it, and then renames it into its folder, so a file that fails these checks never gets a track's
 * name. Looking a track up repeats the same test, while the listings go by file type and ending
 * alone.
 */
#include "frontend/book_audio/audio_library.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <tuple>

#include "engine/video/video_player.h"

namespace moxa {
namespace {

namespace fs = std::filesystem;

List<std::string> namesIn(const fs::path& folder, fs::file_type type) {
  List<std::string> names;
  std::error_code unreadable;
  // With the error code, a folder that is missing or cannot be opened gives an empty list and does
  // not throw.
  for (const fs::directory_entry& entry : fs::directory_iterator{folder, unreadable}) {
    if (entry.status(unreadable).type() == type) names.push_back(entry.path().filename());
  }
  // The file system promises no order, so sorting keeps the lists the same from one call to the
  // next.
  std::ranges::sort(names);
  return names;
}

enum class Content { sound, otherFile, page };

struct Sniffed {
  Content content;
  std::string_view format;  ///< Of another kind of file, if it is known.
};

/// Recordings and films that the player does not open, by a mark at the beginning.
constexpr std::array<std::tuple<size_t, std::string_view, std::string_view>, 7> kOtherFormats{{
    {4, "ftyp", "MP4 ou M4A"},
    {0, "fLaC", "FLAC"},
    {0, "FORM", "AIFF"},
    {0, "\x30\x26\xb2\x75", "WMA"},
    {0, "\x1a\x45\xdf\xa3", "WebM ou MKV"},
    {0, "#!AMR", "AMR"},
    {0, "RIFF", "RIFF sem som WAVE"},
}};

/// A page is text, and a recording never is: it has bytes that no text has within its first few.
bool isText(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  constexpr std::string_view kSpaces = "\t\n\f\r";
  return std::ranges::all_of(bytes, [&](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up count as text, so accented UTF-8 letters pass. The cast matters: a plain
    // `char` may be signed, and would make them negative.
    return (byte >= ' ' && byte != 0x7f) || kSpaces.find(c) != std::string_view::npos;
  });
}

Sniffed sniff(std::string_view bytes) {
  const auto has = [&](size_t at, std::string_view mark) {
    // `substr` throws when it starts past the end, hence the test of the size first.
    return bytes.size() >= at && bytes.substr(at).starts_with(mark);
  };
  const auto byte = [&](size_t at) { return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0; };
  // An MPEG frame begins with eleven set bits: 0xff 0xfb passes, since 0xfb & 0xe0 is 0xe0. Bytes
  // past the end read as 0 and cannot match.
  const bool isMpegSync = byte(0) == 0xff && (byte(1) & 0xe0) == 0xe0;
  const bool isWave = (has(0, "RIFF") || has(0, "RF64")) && has(8, "WAVE");
  if (has(0, "OggS") || has(0, "ID3") || isMpegSync || isWave) return {Content::sound, ""};
  for (const auto& [at, mark, format] : kOtherFormats) {
    if (has(at, mark)) return {Content::otherFile, format};
  }
  // Reached when no mark matched. An empty input counts as a page.
  return {bytes.empty() || isText(bytes) ? Content::page : Content::otherFile, ""};
}

Sniffed sniff(const fs::path& file) {
  std::array<char, kBeginningLength> head{};
  std::ifstream bytes{file, std::ios::binary};
  bytes.read(head.data(), head.size());
  // Takes just the bytes that were read, so the zeros after a short file are not judged. A file
  // that does not open gives none.
  return sniff(std::string_view{head.data(), static_cast<size_t>(bytes.gcount())});
}

/// What is no page may still open as a sound, such as an MP3 that some silence of nothing but zeros begins.
bool isPlayable(const fs::path& file) { return sniff(file).content != Content::page && loadClip(file); }

/// Makes the folder's list of names, as it is now, outlast a power cut.
bool syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool isSynced = fsync(descriptor) == 0;
  // `close` comes first, so the descriptor is released even when the sync has failed.
  return close(descriptor) == 0 && isSynced;
}

}  // namespace

AudioLibrary::AudioLibrary(int book) : root_(device().dataFolder / fmt::format("modulo{}", book)) {}

bool AudioLibrary::accepts(const std::string& name) {
  // The length is given because the third character is a zero, where a plain literal would end.
  constexpr std::string_view kSeparators{"/\\\0", 3};
  // No file system takes a longer name, and the track would be asked for again at every opening.
  constexpr size_t kLongestName = 255;
  return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
         name.find_first_of(kSeparators) == std::string::npos;
}

bool AudioLibrary::isTrackName(std::string_view name) {
  // `A.MP3` passes. `.mp3` alone does not, since its leading dot begins a name and not an
  // extension.
  const std::string ending = toLower(fs::path{name}.extension().string());
  return ending == ".ogg" || ending == ".mp3" || ending == ".wav";
}

List<std::string> AudioLibrary::folders() const {
  List<std::string> folders = namesIn(root_, fs::file_type::directory);
  std::erase_if(folders, [&](const std::string& folder) { return tracks(folder).empty(); });
  return folders;
}

List<std::string> AudioLibrary::tracks(const std::string& folder) const {
  List<std::string> tracks = namesIn(root_ / folder, fs::file_type::regular);
  std::erase_if(tracks, [](const std::string& track) { return !isTrackName(track); });
  return tracks;
}

bool AudioLibrary::has(const std::string& folder, const std::string& track) const {
  const fs::path file = pathOf(folder, track);
  std::error_code unreadable;
  // A file that exists but does not open as a sound counts as missing.
  return fs::exists(file, unreadable) && isPlayable(file);
}

bool AudioLibrary::mayBeATrack(std::string_view firstBytes) { return sniff(firstBytes).content != Content::page; }

AudioLibrary::Verdict AudioLibrary::keep(const std::string& folder, const std::string& track) const {
  std::error_code error;
  // `why` is a string of its own by the time `remove` overwrites `error`, so the message of a
  // failed write survives.
  const auto dropped = [&](Kept kept, std::string why) {
    fs::remove(draft(), error);
    return Verdict{kept, std::move(why)};
  };
  const Sniffed sniffed = sniff(draft());
  if (sniffed.content == Content::page) return dropped(Kept::notATrack, "não é um arquivo de som");
  if (!isPlayable(draft())) {
    std::string why = sniffed.content == Content::sound ? "não abre como som" : "não é Ogg, MP3 nem WAV";
    // A known format replaces the general reason: a FLAC file gives "é FLAC, que o player não
    // abre".
    if (!sniffed.format.empty()) why = fmt::format("é {}, que o player não abre", sniffed.format);
    return dropped(Kept::notPlayable, std::move(why));
  }

  // The result is false for a folder that was already there and for a failure, so `error` has to
  // tell them apart.
  const bool isNewFolder = fs::create_directories(root_ / folder, error);
  if (!error) fs::rename(draft(), pathOf(folder, track), error);
  if (error) return dropped(Kept::notWritten, error.message());
  // The renamed file is an entry in its folder, a new folder one in `root_`, and a new `root_` one
  // in its parent, so each level needs its own sync.
  const bool isSynced =
      syncFolder(root_ / folder) && (!isNewFolder || (syncFolder(root_) && syncFolder(root_.parent_path())));
  return isSynced ? Verdict{} : Verdict{Kept::notWritten, "a pasta não chega ao disco"};
}

}  // namespace moxa
