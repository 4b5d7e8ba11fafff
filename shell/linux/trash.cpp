// SPDX-License-Identifier: MIT
#include "trash.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace ferrowick {
namespace {

// Made as mkdir -p would, each folder it makes private to the user.
void MakeAll(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') ::mkdir(path.substr(0, at).c_str(), 0700);
  }
}

// `name` below `parent` as a folder that is the user's, not a link, made where it is missing.
engine::Fd OwnFolder(int parent, const char* name) {
  ::mkdirat(parent, name, 0700);
  engine::Fd fd(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (fd.get() >= 0 && (::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid())) fd.Close();
  return fd;
}

std::optional<TrashCan> Open(const std::string& path, const std::string& top, dev_t device) {
  const engine::Fd trash(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (trash.get() < 0 || ::fstat(trash.get(), &st) != 0 || st.st_uid != ::geteuid() ||
      st.st_dev != device) {
    return std::nullopt;
  }
  TrashCan can{path, top, OwnFolder(trash.get(), "files"), OwnFolder(trash.get(), "info")};
  if (can.files.get() < 0 || can.info.get() < 0) return std::nullopt;
  return can;
}

// The bytes of a path as a .trashinfo's Path writes them: escaped as in a URL, all but the
// letters, digits, - . _ ~ and the separators.
std::string Escaped(const std::string& path) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      escaped += c;
    } else {
      escaped += '%';
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 15];
    }
  }
  return escaped;
}

}  // namespace

std::string HomeTrash() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/Trash";
  return {};
}

std::optional<TrashCan> TrashFor(int folder, const Volume& volume, const std::string& home) {
  struct stat st {};
  if (::fstat(folder, &st) != 0) return std::nullopt;
  // The home trash takes what is on the home's file system, wherever it is mounted.
  if (!home.empty()) {
    struct stat at {};
    std::string above = home.substr(0, home.rfind('/'));
    if (::stat(above.c_str(), &at) != 0) {
      MakeAll(above);
      ::stat(above.c_str(), &at);
    }
    if (at.st_dev == st.st_dev) {
      ::mkdir(home.c_str(), 0700);
      return Open(home, "", st.st_dev);
    }
  }
  const std::string& top = volume.mountPoint;
  if (top.empty()) return std::nullopt;
  const std::string base = top == "/" ? "" : top;
  const std::string uid = std::to_string(::geteuid());
  // The administrator's shared trash, where it is a real folder that keeps each user's apart.
  struct stat shared {};
  if (::lstat((base + "/.Trash").c_str(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX) != 0) {
    const std::string own = base + "/.Trash/" + uid;
    ::mkdir(own.c_str(), 0700);
    if (auto can = Open(own, top, st.st_dev)) return can;
  }
  const std::string own = base + "/.Trash-" + uid;
  ::mkdir(own.c_str(), 0700);
  return Open(own, top, st.st_dev);
}

std::string Reserve(const TrashCan& can, const std::string& original, std::time_t when) {
  const std::string name = original.substr(original.rfind('/') + 1);
  std::string path = original;
  if (!can.top.empty()) {
    // Relative to the mount's top, as the layout has a mount's own trash keep them.
    const std::size_t skip = can.top == "/" ? 1 : can.top.size() + 1;
    path = original.size() > skip ? original.substr(skip) : name;
  }
  char date[32] = "";
  std::tm local{};
  if (localtime_r(&when, &local) != nullptr) {
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  }
  const std::string info = "[Trash Info]\nPath=" + Escaped(path) + "\nDeletionDate=" + date + "\n";
  // The name itself, then the first few numbers after it, then the moment and a number: however
  // many files of one name the trash holds, a free one is found in a few tries.
  for (long n = 1; n <= 1000; ++n) {
    const std::string entry =
        n == 1 ? name
               : name + "." +
                     (n <= 10 ? std::to_string(n)
                              : std::to_string(when) + "-" + std::to_string(::getpid()) + "-" +
                                    std::to_string(n));
    const std::string file = entry + ".trashinfo";
    const engine::Fd fd(::openat(can.info.get(), file.c_str(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
      if (errno == EEXIST) continue;
      return {};
    }
    // A file left in files/ without its info is no entry of ours to overwrite.
    struct stat taken {};
    if (::fstatat(can.files.get(), entry.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
      ::unlinkat(can.info.get(), file.c_str(), 0);
      continue;
    }
    if (::write(fd.get(), info.data(), info.size()) != static_cast<ssize_t>(info.size())) {
      const int error = errno != 0 ? errno : ENOSPC;
      ::unlinkat(can.info.get(), file.c_str(), 0);
      errno = error;
      return {};
    }
    return entry;
  }
  errno = EEXIST;
  return {};
}

void Unreserve(const TrashCan& can, const std::string& entry) {
  ::unlinkat(can.info.get(), (entry + ".trashinfo").c_str(), 0);
}

}  // namespace ferrowick
