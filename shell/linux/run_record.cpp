// SPDX-License-Identifier: MIT
#include "run_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "engine_parts.h"
#include "temporary_name.h"

namespace ferrowick {
namespace {

using namespace runlog;

// The record as its owner wrote it, or nothing where it is not this user's own.
std::optional<std::string> ReadOwn(int records, const std::string& name) {
  const engine::Fd file(::openat(records, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (file.get() < 0 || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
      st.st_uid != ::geteuid() || (st.st_mode & 022) != 0 ||
      static_cast<std::size_t>(st.st_size) > kLongest) {
    return std::nullopt;
  }
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  if (::pread(file.get(), text.data(), text.size(), 0) != st.st_size) return std::nullopt;
  return text;
}

// The records in `records` that name this computer, oldest first.
std::vector<Named> Listed(int records) {
  std::vector<std::string> names;
  const int listing = ::openat(records, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* folder = listing < 0 ? nullptr : ::fdopendir(listing);
  if (folder == nullptr) {
    if (listing >= 0) ::close(listing);
    return {};
  }
  while (const dirent* entry = ::readdir(folder)) names.emplace_back(entry->d_name);
  ::closedir(folder);
  return runlog::Listed(names, TemporaryName::ThisMachine());
}

// Whether process `pid` is one of this program's, and still running: a zombie that nobody has
// reaped yet is over.
bool Running(long pid, const std::string& comm) {
  if (pid == ::getpid()) return true;
  const std::string stat = engine::FirstLine("/proc/" + std::to_string(pid) + "/stat");
  const auto open = stat.find('(');
  const auto close = stat.rfind(')');
  if (open == std::string::npos || close == std::string::npos || close + 2 >= stat.size()) {
    return false;
  }
  const char state = stat[close + 2];
  return stat.substr(open + 1, close - open - 1) == comm && state != 'Z' && state != 'X';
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

int RunRecord::Records() {
  if (looked_ || folder_.empty()) return records_.get();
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
  records_ = std::move(fd);
  return records_.get();
}

void RunRecord::Begin(int start, int count, int width, bool prefix, const std::string& base,
                      const std::string& extension) {
  End();
  header_ = Lines::Started(TemporaryName::ThisMachine(), ::getpid(), name_) +
            Lines::Names(start, count, width, prefix, base, extension);
}

void RunRecord::Folder(dev_t device, ino_t inode, const std::string& path) {
  if (file_.get() >= 0) return;
  // An engine's copies without a run of its own are on record too, for what they leave.
  if (header_.empty()) header_ = Lines::Started(TemporaryName::ThisMachine(), ::getpid(), name_);
  // Whole, so that the run can be taken back from any folder.
  std::string whole = path;
  if (whole.empty() || whole[0] != '/') {
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) != nullptr) {
      whole = whole == "." || whole.empty() ? here : std::string(here) + "/" + whole;
    }
  }
  header_ += Lines::Folder(device, inode, whole);
}

void RunRecord::Source(const Identity& source) {
  if (header_.empty()) return;
  const std::string line = Lines::Source(source);
  if (sources_.find(line) != std::string::npos) return;
  sources_ += line;
  // Before the first copy, part of the header; after, as the source changes.
  if (file_.get() < 0) {
    header_ += line;
  } else {
    Write(line);
  }
}

bool RunRecord::Write(const std::string& line) {
  if (header_.empty()) return false;
  if (file_.get() < 0) {
    const int records = Records();
    if (records < 0) return false;
    file_.Reset(::openat(records, name_.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file_.get() < 0) return false;
    const std::string first = header_ + line;
    return ::write(file_.get(), first.data(), first.size()) == static_cast<ssize_t>(first.size());
  }
  // Each line in one write: a record never holds half of one, however its run ends.
  return ::write(file_.get(), line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

void RunRecord::Temporary(unsigned long long serial) {
  if (serial <= ahead_) return;
  ahead_ = serial + kAhead - 1;
  Write(Lines::Temporaries(ahead_));
}

bool RunRecord::Kept(const std::string& name, const std::string& entry, const std::string& trash,
                     const std::string& top) {
  return Write(Lines::Kept(name, entry, trash, top));
}

void RunRecord::NotKept(const std::string& name) { Write(Lines::NotKept(name)); }

void RunRecord::End() {
  if (file_.get() >= 0) {
    Write(Lines::Ended());
    ::fsync(file_.get());
    file_.Close();
    if (const std::optional<Named> named = RecordName(name_)) {
      ::renameat(records_.get(), name_.c_str(), records_.get(), Renamed(*named, kDone).c_str());
    }
    // The last few runs are kept, what runs are going on besides.
    for (const std::string& over : PastKeeping(Listed(records_.get()))) {
      ::unlinkat(records_.get(), over.c_str(), 0);
    }
  }
  header_.clear();
  sources_.clear();
  ahead_ = 0;
}

std::vector<std::string> RunRecord::Leftovers(dev_t device, ino_t inode) {
  std::vector<std::string> names;
  const int records = Records();
  if (records < 0) return names;
  for (const Named& named : Listed(records)) {
    // A run still going, this one or another, keeps its temporaries.
    if (named.state != kRunning || Running(named.pid, comm_)) continue;
    unsigned long long ahead = 0;
    const std::optional<std::string> text = ReadOwn(records, named.name);
    const std::optional<RunOnRecord> run = text ? Parse(*text, false, &ahead) : std::nullopt;
    if (run && (run->device != device || run->inode != inode)) continue;
    for (unsigned long long serial = ahead >= kAhead ? ahead - kAhead + 1 : 1;
         ahead != 0 && serial <= ahead; ++serial) {
      names.push_back(TemporaryName{named.machine, named.pid, serial}.Format());
    }
    // Its temporaries looked at, the killed run is over, and can be taken back as any other.
    ::renameat(records, named.name.c_str(), records, Renamed(named, run ? kDone : kUndone).c_str());
  }
  return names;
}

std::optional<RunOnRecord> RunRecord::Last(TakeBackPlan::Refusal& refusal) {
  refusal = TakeBackPlan::Refusal::NoRun;
  struct stat st {};
  const int records = Records();
  if (records < 0) {
    // There, and not the user's alone: nothing in it is trusted.
    if (!folder_.empty() && ::lstat(folder_.c_str(), &st) == 0) {
      refusal = TakeBackPlan::Refusal::NotYours;
    }
    return std::nullopt;
  }
  std::vector<Named> listed = Listed(records);
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    // A run still going cannot be taken back yet.
    if (it->state == kRunning && Running(it->pid, comm_)) continue;
    if (it->state == kUndone) return std::nullopt;
    if (::fstatat(records, it->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0) {
      refusal = TakeBackPlan::Refusal::NotYours;
      return std::nullopt;
    }
    const std::optional<std::string> text = ReadOwn(records, it->name);
    std::optional<RunOnRecord> run = text ? Parse(*text, false) : std::nullopt;
    if (!run) {
      refusal = TakeBackPlan::Refusal::Damaged;
      return std::nullopt;
    }
    if (run->undone) return std::nullopt;
    // Copies an engine made with no run of its own to name them: nothing to take back by.
    if (!run->named) continue;
    run->file = it->name;
    refusal = TakeBackPlan::Refusal::None;
    return run;
  }
  return std::nullopt;
}

bool RunRecord::Undone(const RunOnRecord& run) {
  const int records = Records();
  if (records < 0) return false;
  const engine::Fd file(
      ::openat(records, run.file.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) return false;
  const std::string line = Lines::Undone();
  if (::write(file.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
      ::fsync(file.get()) != 0) {
    return false;
  }
  const std::optional<Named> named = RecordName(run.file);
  if (named && named->state != kUndone) {
    ::renameat(records, run.file.c_str(), records, Renamed(*named, kUndone).c_str());
  }
  return ::fsync(records) == 0;
}

}  // namespace ferrowick
