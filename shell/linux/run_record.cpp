// SPDX-License-Identifier: MIT
#include "run_record.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
// A record's name: when its run began, the computer and the process: "S.N-MACHINE-PID.run"
// while it runs, ".done" once it is over, ".undone" once it is taken back.
constexpr std::string_view kRunning = ".run";
constexpr std::string_view kDone = ".done";
constexpr std::string_view kUndone = ".undone";
// A record of one run is a few lines and one for each file it replaced.
constexpr std::size_t kLongest = 64u << 20;

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex.empty() ? "-" : hex;
}

// The fields of a line, split at its spaces.
struct Fields {
  std::string_view rest;

  std::string_view Word() {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
  }
  template <typename Number>
  bool Read(Number& value) {
    const std::string_view word = Word();
    return !word.empty() && std::from_chars(word.data(), word.data() + word.size(), value).ptr ==
                                word.data() + word.size();
  }
  bool Bytes(std::string& value) {
    const std::string_view word = Word();
    value.clear();
    if (word == "-") return true;
    if (word.empty() || word.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < word.size(); i += 2) {
      unsigned byte = 0;
      if (std::from_chars(word.data() + i, word.data() + i + 2, byte, 16).ptr !=
          word.data() + i + 2) {
        return false;
      }
      value += static_cast<char>(byte);
    }
    return true;
  }
  bool Done() const { return rest.find_first_not_of(' ') == std::string_view::npos; }
};

struct Named {
  std::string name;
  std::string machine;
  long pid = 0;
  std::string_view state;  // kRunning, kDone or kUndone
};

std::optional<Named> RecordName(std::string_view name) {
  for (const std::string_view state : {kRunning, kDone, kUndone}) {
    if (name.size() <= state.size() || name.substr(name.size() - state.size()) != state) continue;
    const std::string_view stem = name.substr(0, name.size() - state.size());
    const auto first = stem.find('-');
    const auto second = first == std::string_view::npos ? first : stem.find('-', first + 1);
    if (second == std::string_view::npos || second - first != 9) return std::nullopt;
    Named named{std::string(name), std::string(stem.substr(first + 1, 8)), 0, state};
    const std::string_view pid = stem.substr(second + 1);
    if (std::from_chars(pid.data(), pid.data() + pid.size(), named.pid).ptr !=
            pid.data() + pid.size() ||
        named.pid <= 0) {
      return std::nullopt;
    }
    return named;
  }
  return std::nullopt;
}

// What a record says, where every line is one a run writes; nothing where one is not.
std::optional<RunOnRecord> Parse(std::string_view text, unsigned long long* temporaries) {
  if (text.substr(0, kFirstLine.size()) != kFirstLine || text.back() != '\n') return std::nullopt;
  RunOnRecord run;
  bool folder = false, names = false, started = false;
  text.remove_prefix(kFirstLine.size());
  while (!text.empty()) {
    const auto end = text.find('\n');
    Fields line{text.substr(0, end)};
    text.remove_prefix(end + 1);
    const std::string_view key = line.Word();
    bool good = false;
    if (key == "started") {
      long nanoseconds = 0;
      good = !started && line.Read(run.started) && line.Read(nanoseconds);
      started = true;
    } else if (key == "folder") {
      unsigned long long device = 0, inode = 0;
      good = !folder && line.Read(device) && line.Read(inode) && line.Bytes(run.folder);
      run.device = static_cast<dev_t>(device);
      run.inode = static_cast<ino_t>(inode);
      folder = true;
    } else if (key == "names") {
      int prefix = 0;
      good = !names && line.Read(run.start) && line.Read(run.count) && line.Read(run.width) &&
             line.Read(prefix) && line.Bytes(run.base) && line.Bytes(run.extension) &&
             run.count > 0 && run.count <= 32767 && run.width > 0 && run.width <= 5;
      run.prefix = prefix != 0;
      names = true;
    } else if (key == "source") {
      Identity source;
      good = line.Read(source.size) && line.Read(source.seconds) && line.Read(source.nanoseconds);
      run.sources.push_back(source);
    } else if (key == "temporaries") {
      unsigned long long ahead = 0;
      good = line.Read(ahead);
      if (temporaries != nullptr) *temporaries = ahead;
    } else if (key == "kept") {
      RunOnRecord::Kept kept;
      good = line.Bytes(kept.name) && line.Bytes(kept.entry) && line.Bytes(kept.trash) &&
             line.Bytes(kept.top) && !kept.name.empty() && !kept.entry.empty() &&
             kept.name.find('/') == std::string::npos &&
             kept.entry.find('/') == std::string::npos && !kept.trash.empty() &&
             kept.trash[0] == '/';
      run.kept.push_back(std::move(kept));
    } else if (key == "notkept") {
      std::string name;
      good = line.Bytes(name) && !name.empty();
      run.notKept.push_back(std::move(name));
    } else if (key == "ended") {
      long nanoseconds = 0;
      good = line.Read(run.endedAt) && line.Read(nanoseconds);
      run.ended = true;
    } else if (key == "undone") {
      long long seconds = 0;
      good = line.Read(seconds);
      run.undone = true;
    }
    if (!good || !line.Done()) return std::nullopt;
  }
  if (!folder || !started) return std::nullopt;
  run.named = names;
  return run;
}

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
  std::vector<Named> found;
  const int listing = ::openat(records, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* folder = listing < 0 ? nullptr : ::fdopendir(listing);
  if (folder == nullptr) {
    if (listing >= 0) ::close(listing);
    return found;
  }
  while (const dirent* entry = ::readdir(folder)) {
    if (auto named = RecordName(entry->d_name);
        named && named->machine == TemporaryName::ThisMachine()) {
      found.push_back(std::move(*named));
    }
  }
  ::closedir(folder);
  std::sort(found.begin(), found.end(),
            [](const Named& a, const Named& b) { return a.name < b.name; });
  return found;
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

std::string Renamed(const std::string& name, std::string_view from, std::string_view to) {
  return name.substr(0, name.size() - from.size()) + std::string(to);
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

std::vector<std::string> RunOnRecord::Names() const {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string tag = std::to_string(start + i);
    if (static_cast<int>(tag.size()) < width) tag.insert(0, width - tag.size(), '0');
    names.push_back(prefix ? tag + base + extension : base + tag + extension);
  }
  return names;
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

namespace {

// A record's first lines: what it is, and when its run began.
std::string Header(std::string& name) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%010lld.%09lld", static_cast<long long>(seconds.count()),
                static_cast<long long>(nanoseconds.count()));
  name = std::string(stamp) + "-" + TemporaryName::ThisMachine() + "-" +
         std::to_string(::getpid()) + std::string(kRunning);
  return std::string(kFirstLine) + "started " + std::to_string(seconds.count()) + " " +
         std::to_string(nanoseconds.count()) + "\n";
}

}  // namespace

void RunRecord::Begin(int start, int count, int width, bool prefix, const std::string& base,
                      const std::string& extension) {
  End();
  header_ = Header(name_) + "names " + std::to_string(start) + " " + std::to_string(count) + " " +
            std::to_string(width) + " " + (prefix ? "1 " : "0 ") + Hex(base) + " " +
            Hex(extension) + "\n";
}

void RunRecord::Folder(dev_t device, ino_t inode, const std::string& path) {
  if (file_.get() >= 0) return;
  // An engine's copies without a run of its own are on record too, for what they leave.
  if (header_.empty()) header_ = Header(name_);
  header_ +=
      "folder " + std::to_string(device) + " " + std::to_string(inode) + " " + Hex(path) + "\n";
}

void RunRecord::Source(const Identity& source) {
  if (header_.empty()) return;
  const std::string line = "source " + std::to_string(source.size) + " " +
                           std::to_string(source.seconds) + " " +
                           std::to_string(source.nanoseconds) + "\n";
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
  Write("temporaries " + std::to_string(ahead_) + "\n");
}

bool RunRecord::Kept(const std::string& name, const std::string& entry, const std::string& trash,
                     const std::string& top) {
  return Write("kept " + Hex(name) + " " + Hex(entry) + " " + Hex(trash) + " " + Hex(top) + "\n");
}

void RunRecord::NotKept(const std::string& name) { Write("notkept " + Hex(name) + "\n"); }

void RunRecord::End() {
  if (file_.get() >= 0) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
    Write("ended " + std::to_string(seconds.count()) + " " +
          std::to_string(
              std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count()) +
          "\n");
    ::fsync(file_.get());
    file_.Close();
    ::renameat(records_.get(), name_.c_str(), records_.get(),
               Renamed(name_, kRunning, kDone).c_str());
    // The last few runs are kept, what runs are going on besides.
    std::vector<Named> over;
    for (Named& named : Listed(records_.get())) {
      if (named.state != kRunning) over.push_back(std::move(named));
    }
    for (std::size_t i = 0; i + kRuns < over.size(); ++i) {
      ::unlinkat(records_.get(), over[i].name.c_str(), 0);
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
    const std::optional<RunOnRecord> run = text ? Parse(*text, &ahead) : std::nullopt;
    if (run && (run->device != device || run->inode != inode)) continue;
    for (unsigned long long serial = ahead >= kAhead ? ahead - kAhead + 1 : 1;
         ahead != 0 && serial <= ahead; ++serial) {
      names.push_back(TemporaryName{named.machine, named.pid, serial}.Format());
    }
    // Its temporaries looked at, the killed run is over, and can be taken back as any other.
    ::renameat(records, named.name.c_str(), records,
               Renamed(named.name, kRunning, run ? kDone : kUndone).c_str());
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
    std::optional<RunOnRecord> run = text ? Parse(*text, nullptr) : std::nullopt;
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
  const std::string line = "undone " +
                           std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                              std::chrono::system_clock::now().time_since_epoch())
                                              .count()) +
                           "\n";
  if (::write(file.get(), line.data(), line.size()) != static_cast<ssize_t>(line.size()) ||
      ::fsync(file.get()) != 0) {
    return false;
  }
  const std::optional<Named> named = RecordName(run.file);
  if (named && named->state != kUndone) {
    ::renameat(records, run.file.c_str(), records,
               Renamed(run.file, named->state, kUndone).c_str());
  }
  return ::fsync(records) == 0;
}

}  // namespace ferrowick
