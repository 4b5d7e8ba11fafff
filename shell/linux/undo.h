// SPDX-License-Identifier: MIT
#pragma once
// Taking the user's last run back on Linux, from its record: each copy still as the run made it
// goes to the trash, and each file the run replaced comes back from the trash under its name
// once that is free. A copy is known as the run's by its name, which the run's rule gives, and
// by what it still is: a regular file of the user's, of the source's size and modification
// time, named while the run went on. Anything else under such a name stays, and is named.

#include <optional>
#include <string>
#include <vector>

#include "run_record.h"
#include "take_back.h"
#include "trash.h"

namespace ferrowick {

class Undo : public RunUndo {
 public:
  explicit Undo(std::string records = RecordFolder(), std::string home = HomeTrash());

  TakeBackPlan Plan() override;
  TakenBack TakeBack() override;

 private:
  std::string records_;
  std::string home_;
  std::optional<RunOnRecord> run_;
  std::vector<std::string> copies_;   // as the run made them
  std::vector<std::string> changed_;  // the run's names, holding what the run did not make
};

}  // namespace ferrowick
