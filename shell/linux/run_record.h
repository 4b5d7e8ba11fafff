// SPDX-License-Identifier: MIT
#pragma once
// What a run keeps of itself as it goes, in the user's own state folder: its folder, the rule
// its copies' names follow and its source as it copied it, which tell its copies apart from
// every other file; each file it replaced and where in the trash that went, written down before
// it goes; and up to which number its hidden temporaries were named, written ahead of them. It
// is written as the run goes (appended, never rewritten), so that a run stopped or killed at any
// moment can be taken back, and what a killed run left found without reading its folder. The
// last few runs are kept.
//
// A record is this user's and this computer's alone: one in a folder that is not the user's
// alone, one that names another computer, or one that holds what no run writes is never
// trusted.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "fd.h"
#include "run_log.h"
#include "take_back.h"

namespace ferrowick {

// $XDG_STATE_HOME/ferrowick/runs, ~/.local/state/ferrowick/runs where that is unset; "" where
// neither can be told.
std::string RecordFolder();

using runlog::Identity;
using runlog::RunOnRecord;

class RunRecord {
 public:
  // `folder`: where the records are; "" keeps none. `comm`: this program's process name, by
  // which a record's process is known to be gone.
  RunRecord(std::string folder, std::string comm);
  ~RunRecord();
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

  // A run begins: its names follow this rule (bytes). Nothing is written until it makes
  // something. Copies made with no run begun are on record too, with no rule to name them by.
  void Begin(int start, int count, int width, bool prefix, const std::string& base,
             const std::string& extension);
  // The run's folder, and its source as a copy is made from it.
  void Folder(dev_t device, ino_t inode, const std::string& path);
  void Source(const Identity& source);
  // A copy was made: the run is on record from its first copy on.
  void Made() {
    if (file_.get() < 0) Write("");
  }
  // A temporary of `serial` is about to be made in the run's folder: named ahead.
  void Temporary(unsigned long long serial);
  // The file under `name` is about to go to the trash `trash` (of the mount `top`, "" for the
  // home trash) as `entry`, for a copy that replaces it; or it is replaced with nothing to keep
  // it. False where the record could not say so.
  bool Kept(const std::string& name, const std::string& entry, const std::string& trash,
            const std::string& top);
  void NotKept(const std::string& name);
  // The run is over. Its record is kept, with the last few before it.
  void End();

  // The names of the temporaries that runs of this user on this computer, killed since, may have
  // left in the folder `device`, `inode`: each is for the caller to look at once.
  std::vector<std::string> Leftovers(dev_t device, ino_t inode);

  // The user's last run on this computer that is over, read back; or why none can be trusted.
  std::optional<RunOnRecord> Last(TakeBackPlan::Refusal& refusal);
  // Marks a run as taken back: it is not offered again. True once that is on the device.
  bool Undone(const RunOnRecord& run);

  // How far ahead of the temporaries in hand a record names them: a killed run leaves at most
  // this many names to look at.
  static constexpr unsigned long long kAhead = 32;

 private:
  // The records folder, opened where it is the user's alone; -1 where not.
  int Records();
  // Writes `line` to the run's record, making the record first where the run has none yet.
  bool Write(const std::string& line);

  std::string folder_;
  std::string comm_;
  engine::Fd records_;
  bool looked_ = false;  // whether the folder was opened, or tried
  engine::Fd file_;      // this run's record, once it has one
  std::string name_;
  std::string header_;            // what the record starts with, written with its first line
  std::string sources_;           // the source's identities already written
  unsigned long long ahead_ = 0;  // serials up to this one are recorded
};

}  // namespace ferrowick
