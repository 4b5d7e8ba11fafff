// SPDX-License-Identifier: MIT
#pragma once
// Taking the user's last run back on Windows, from its record: each copy still as the run made
// it goes to the Recycle Bin. A copy is known as the run's by its name, which the run's rule
// gives, and by what it still is: a plain file of the source's size and modification time,
// named while the run went on. Anything else under such a name stays, and is named. The files
// the console's run replaced are in the Recycle Bin from the run on, where Explorer's Restore
// brings each back once its copy is gone; the window's copies are the shell's, which keeps
// nothing it replaces.

#include <optional>
#include <string>
#include <vector>

#include "run_record.h"
#include "take_back.h"

namespace ferrowick {

class Undo : public RunUndo {
 public:
  // `shellCopies`: the window's, whose shell keeps no file it replaced.
  explicit Undo(bool shellCopies, std::wstring records = RecordFolder())
      : records_(std::move(records)), shellCopies_(shellCopies) {}

  TakeBackPlan Plan() override;
  TakenBack TakeBack() override;

 private:
  std::wstring records_;
  bool shellCopies_;
  std::optional<RunOnRecord> run_;
  std::vector<std::wstring> copies_;   // as the run made them
  std::vector<std::wstring> changed_;  // the run's names, holding what the run did not make
};

}  // namespace ferrowick
