// SPDX-License-Identifier: MIT
#pragma once
// The lines a run's record is written in, and read back by, on every platform; where it is kept,
// and who may trust it, is each platform's. A record is named "S.N-MACHINE-PID" for when its run
// began, the computer and the process, with ".run" while it runs, ".done" once it is over and
// ".undone" once it is taken back. Every name and path in it is its bytes in hex, as the
// platform's file system holds them (UTF-16LE on Windows), so that nothing in a name can pass
// for a field or a line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick::runlog {

inline constexpr std::string_view kRunning = ".run";
inline constexpr std::string_view kDone = ".done";
inline constexpr std::string_view kUndone = ".undone";
// Runs kept on record.
inline constexpr int kRuns = 10;
// A record of one run is a few lines and one for each file it replaced.
inline constexpr std::size_t kLongest = 64u << 20;

// The facts by which a copy of the run is known as one.
struct Identity {
  long long size = 0;
  long long seconds = 0;  // modified
  long nanoseconds = 0;
};

// What a record says of a run, read back.
struct RunOnRecord {
  std::string file;  // the record's name in its folder
  long long started = 0;
  std::uint64_t device = 0;  // the folder's: its device and inode, or volume and file id
  std::uint64_t inode = 0;
  std::string folder;  // as the copies' names gave it
  // The names' rule, in bytes.
  int start = 0;
  int count = 0;
  int width = 0;
  bool prefix = true;
  std::string base;
  std::string extension;
  std::vector<Identity> sources;  // the source as each copy of it was made
  struct Kept {
    std::string name;   // the copy's, in the folder
    std::string entry;  // the replaced file's, in the trash's files/; "" where the trash says
    std::string trash;  // that trash; "" for the Recycle Bin
    std::string top;    // its mount's top, or "" for the home trash
  };
  std::vector<Kept> kept;
  std::vector<std::string> notKept;
  bool named = false;  // the names' rule is on record
  bool ended = false;
  long long endedAt = 0;  // seconds, where it ended
  bool undone = false;

  // The names the rule gives, in the run's order; `wide`, as UTF-16LE.
  std::vector<std::string> Names(bool wide = false) const;
};

// A record's name, taken apart.
struct Named {
  std::string name;
  std::string machine;
  long pid = 0;
  std::string_view state;  // kRunning, kDone or kUndone
};
std::optional<Named> RecordName(std::string_view name);
// The name `name` takes in the state `to`.
std::string Renamed(const Named& name, std::string_view to);
// The records among `names` that name `machine`, oldest first.
std::vector<Named> Listed(const std::vector<std::string>& names, const std::string& machine);
// Those of `listed` (oldest first) that are over and past the last kRuns.
std::vector<std::string> PastKeeping(const std::vector<Named>& listed);

// What a record says, where every line is one a run writes; nothing where one is not. A name
// holds no separator (`wide`: of UTF-16LE). `temporaries`: up to which serial the run named its
// temporaries.
std::optional<RunOnRecord> Parse(std::string_view text, bool wide,
                                 unsigned long long* temporaries = nullptr);

// The lines, each with its end. A record begins with Started's, whose `name` is the record's.
struct Lines {
  static std::string Started(const std::string& machine, long pid, std::string& name);
  static std::string Names(int start, int count, int width, bool prefix, std::string_view base,
                           std::string_view extension);
  static std::string Folder(std::uint64_t device, std::uint64_t inode, std::string_view path);
  static std::string Source(const Identity& source);
  static std::string Temporaries(unsigned long long ahead);
  static std::string Kept(std::string_view name, std::string_view entry, std::string_view trash,
                          std::string_view top);
  static std::string NotKept(std::string_view name);
  static std::string Ended();
  static std::string Undone();
};

}  // namespace ferrowick::runlog
