// SPDX-License-Identifier: MIT
#pragma once
// What a run keeps of itself as it goes, in the user's own state folder, so that what a killed
// run left is found without reading the folder it left it in: which folder its hidden temporaries
// went to, and up to which serial they were numbered. Written ahead of the temporaries it names,
// so that a run killed at any moment has recorded the one it was making. A record is this user's
// and this computer's alone: one in a folder that is not the user's, or that names another
// computer, is never read.

#include <sys/types.h>

#include <string>
#include <vector>

#include "fd.h"

namespace ferrowick {

// $XDG_STATE_HOME/ferrowick/runs, ~/.local/state/ferrowick/runs where that is unset; "" where
// neither can be told.
std::string RecordFolder();

class RunRecord {
 public:
  // `folder`: where the records are; "" keeps none. `comm`: this program's process name, by
  // which a record's process is known to be gone.
  RunRecord(std::string folder, std::string comm);
  ~RunRecord();
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

  // A temporary of `serial` is about to be made in the run's folder, `device` and `inode`, at
  // `path`: the record says so before it is.
  void Temporary(dev_t device, ino_t inode, const std::string& path, unsigned long long serial);
  // The run is over: what it kept of itself is no longer needed.
  void End();

  // The names of the temporaries that runs of this user on this computer, killed since, may have
  // left in the folder `device`, `inode`: each is for the caller to look at once. Their records
  // are gone after.
  std::vector<std::string> Leftovers(dev_t device, ino_t inode);

  // How far ahead of the temporaries in hand a record names them: a killed run leaves at most
  // this many names to look at.
  static constexpr unsigned long long kAhead = 32;

 private:
  // The records folder, opened where it is the user's alone; -1 where not.
  int Folder();

  std::string folder_;
  std::string comm_;
  engine::Fd folderFd_;
  bool looked_ = false;  // whether the folder was opened, or tried
  engine::Fd file_;      // this run's record, once it has one
  std::string name_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  unsigned long long ahead_ = 0;  // serials up to this one are recorded
};

}  // namespace ferrowick
