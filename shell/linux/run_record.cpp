// SPDX-License-Identifier: MIT
#include "run_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine_parts.h"
#include "temporary_name.h"

namespace ferrowick {
namespace {

constexpr std::string_view kFirstLine = "ferrowick run 1\n";
constexpr std::string_view kEnding = ".run";
// A record is a few lines; one longer than this is not ours as written.
constexpr std::size_t kLongest = 1 << 16;
// A record whose folder no run goes to again is let go of after this long.
constexpr auto kKept = std::chrono::hours(24 * 30);

void Put(int fd, const std::string& line) {
  // A record that cannot be written costs a killed run's sweep, never the copy.
  (void)!::write(fd, line.data(), line.size());
}

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

template <typename Number>
bool Read(std::string_view& text, Number& value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

// "MACHINE-PID-N.run", as Temporary names a record.
bool RecordOf(std::string_view name, std::string& machine, long& pid) {
  if (name.size() <= kEnding.size() || name.substr(name.size() - kEnding.size()) != kEnding) {
    return false;
  }
  const auto dash = name.find('-');
  if (dash != 8) return false;
  machine = std::string(name.substr(0, 8));
  std::string_view rest = name.substr(9);
  return std::from_chars(rest.data(), rest.data() + rest.size(), pid).ec == std::errc() && pid > 0;
}

}  // namespace

std::string RecordFolder() {
  const char* state = std::getenv("XDG_STATE_HOME");
  std::string base;
  if (state != nullptr && state[0] == '/') {
    base = state;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    base = std::string(home) + "/.local/state";
  } else {
    return {};
  }
  return base + "/ferrowick/runs";
}

RunRecord::RunRecord(std::string folder, std::string comm)
    : folder_(std::move(folder)), comm_(std::move(comm)) {}

RunRecord::~RunRecord() { End(); }

int RunRecord::Folder() {
  if (looked_ || folder_.empty()) return folderFd_.get();
  looked_ = true;
  // Made as mkdir -p would, private to the user from the first folder made.
  for (std::size_t at = 1; at <= folder_.size(); ++at) {
    if (at == folder_.size() || folder_[at] == '/') ::mkdir(folder_.substr(0, at).c_str(), 0700);
  }
  engine::Fd fd(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  // Only a folder nobody else may write to holds records worth reading.
  if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || st.st_uid != ::geteuid() ||
      (st.st_mode & 022) != 0) {
    return -1;
  }
  folderFd_ = std::move(fd);
  return folderFd_.get();
}

void RunRecord::Temporary(dev_t device, ino_t inode, const std::string& path,
                          unsigned long long serial) {
  if (serial <= ahead_ && device == device_ && inode == inode_) return;
  const int folder = Folder();
  if (folder < 0) return;
  if (file_.get() < 0) {
    name_ = TemporaryName::ThisMachine() + "-" + std::to_string(::getpid()) + "-" +
            std::to_string(serial) + std::string(kEnding);
    file_.Reset(::openat(folder, name_.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file_.get() < 0) return;
    Put(file_.get(), std::string(kFirstLine));
  }
  if (device != device_ || inode != inode_) {
    device_ = device;
    inode_ = inode;
    Put(file_.get(),
        "folder " + std::to_string(device) + " " + std::to_string(inode) + " " + Hex(path) + "\n");
  }
  ahead_ = serial + kAhead - 1;
  Put(file_.get(), "temporaries " + std::to_string(ahead_) + "\n");
}

void RunRecord::End() {
  if (file_.get() >= 0) {
    file_.Close();
    ::unlinkat(folderFd_.get(), name_.c_str(), 0);
  }
  device_ = 0;
  inode_ = 0;
  ahead_ = 0;
}

std::vector<std::string> RunRecord::Leftovers(dev_t device, ino_t inode) {
  std::vector<std::string> names;
  const int folder = Folder();
  if (folder < 0) return names;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* records = listing < 0 ? nullptr : ::fdopendir(listing);
  if (records == nullptr) {
    if (listing >= 0) ::close(listing);
    return names;
  }
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(records)) {
    std::string machine;
    long pid = 0;
    if (!RecordOf(entry->d_name, machine, pid) || machine != TemporaryName::ThisMachine()) {
      continue;
    }
    // A run still going, this one or another, keeps its record.
    if (pid == ::getpid() || engine::FirstLine("/proc/" + std::to_string(pid) + "/comm") == comm_) {
      continue;
    }
    const engine::Fd file(::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || static_cast<std::size_t>(st.st_size) > kLongest) {
      continue;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    if (::pread(file.get(), text.data(), text.size(), 0) != st.st_size ||
        text.compare(0, kFirstLine.size(), kFirstLine) != 0) {
      continue;
    }
    // The last window of serials the record named in this folder.
    bool here = false;
    unsigned long long ahead = 0;
    std::string_view rest = std::string_view(text).substr(kFirstLine.size());
    while (!rest.empty()) {
      const auto end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      unsigned long long number = 0;
      if (line.substr(0, 7) == "folder ") {
        line.remove_prefix(7);
        unsigned long long dev = 0, ino = 0;
        here = Read(line, dev) && Read(line, ino) && dev == device && ino == inode;
      } else if (line.substr(0, 12) == "temporaries ") {
        line.remove_prefix(12);
        if (here && Read(line, number)) ahead = number;
      }
    }
    const bool old = now - std::chrono::system_clock::from_time_t(st.st_mtime) > kKept;
    if (ahead == 0 && !old) continue;
    for (unsigned long long serial = ahead >= kAhead ? ahead - kAhead + 1 : 1;
         ahead != 0 && serial <= ahead; ++serial) {
      names.push_back(TemporaryName{machine, pid, serial}.Format());
    }
    ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(records);
  return names;
}

}  // namespace ferrowick
