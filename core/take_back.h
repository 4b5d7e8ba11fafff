// SPDX-License-Identifier: MIT
#pragma once
// Taking the user's last run back, as every program offers it (the window's Ctrl+Z, the command
// line's --undo): its copies that are still as it made them go to the trash, and the files it
// replaced come back under their names. What the record of the run says is all there is to go
// by; each platform keeps the record and the trash its own way.

#include <string>
#include <vector>

namespace ferrowick {

// What taking the last run back would do, looked at before anything is done.
struct TakeBackPlan {
  // Why there is nothing to take back; the plan holds where this is Refusal::None.
  enum class Refusal {
    None,
    NoRun,     // no run of the user's is on record, or the last one was taken back
    NotYours,  // the record is another user's, or in a folder others may write to
    Damaged,   // the record is cut short or holds what no run writes
    Gone,      // the run's folder is no longer where it was
  } refusal = Refusal::None;
  std::u16string folder;  // the run's
  int copies = 0;         // still as the run made them: they go to the trash
  int changed = 0;        // changed since, or other files under their names: they stay
  int replaced = 0;       // files the run replaced, kept in the trash: they come back
  int notKept = 0;        // files the run replaced that no trash could hold: they cannot
  // The copies were made by the platform shell, which keeps nothing it replaces.
  bool shellCopies = false;
  // The files the run replaced stay in the Recycle Bin, whose Restore brings them back.
  bool binKeeps = false;
};

// What taking the run back did.
struct TakenBack {
  int trashed = 0;                      // copies gone to the trash
  int restored = 0;                     // replaced files back under their names
  std::vector<std::u16string> changed;  // copies kept: changed since the run
  std::vector<std::u16string> inTrash;  // replaced files left in the trash: their names are taken
  std::vector<std::u16string> inBin;    // replaced files in the Recycle Bin, for its Restore
  // Copies or replaced files that could not be moved, with the system's code for each.
  struct Failure {
    std::u16string path;
    int code;
  };
  std::vector<Failure> failed;
  bool durable = true;  // what was moved is on the device

  // Everything was taken back and is on the device: nothing stays to be named.
  bool Whole() const {
    return changed.empty() && inTrash.empty() && inBin.empty() && failed.empty() && durable;
  }
};

class RunUndo {
 public:
  virtual ~RunUndo() = default;
  virtual TakeBackPlan Plan() = 0;
  // Takes back the run Plan() looked at; a run taken back is not offered again.
  virtual TakenBack TakeBack() = 0;
};

}  // namespace ferrowick
