// SPDX-License-Identifier: MIT
#include "run_controller.h"

#include <algorithm>

#include "path_kind.h"
#include "words.h"

namespace ferrowick {

// A click while a run is in progress returns here. Otherwise the log restarts so the run's first
// line shows at once, and the first progress word is due one kProgressSpokenEvery after the start.
void RunController::Click() {
  if (duplicator_.Running()) return;
  view_.Log().Start();
  nextSpoken_ = StatusLog::Clock::now() + kProgressSpokenEvery;
  duplicator_.Run();
  // Run has returned, so any lines still waiting in the log reach the box before the window closes
  // or anything is announced.
  view_.ShowStatus();
  // The window was closed while the run kept it: it goes now, with nothing more to say.
  if (view_.Closing()) return view_.Close();
  // Said without moving the focus: the status box's last line is no news to a reader.
  if (const Duplicator::Tally& run = duplicator_.Last(); run.count > 0) {
    // Only a run with a positive count is announced.
    view_.Announce(words::Said(RunEnded(run.count, run.tried, run.made, run.folder)));
  }
}

void RunController::TakeBack() {
  if (duplicator_.Running()) return;
  const TakeBackPlan plan = undo_.Plan();
  if (plan.refusal != TakeBackPlan::Refusal::None) return view_.Say(words::NothingToTakeBack(plan));
  if (!view_.Confirm(words::TakeBackQuestion(plan))) return;
  const TakenBack taken = undo_.TakeBack();
  const std::u16string report = words::TakenBackReport(taken);
  // Splits the report at each '\n' and appends each piece with "\r\n". Because the loop runs while
  // at <= size, "a\nb" gives "a" and "b", "a\n" adds a final empty line, and an empty report still
  // appends one empty line.
  for (std::size_t at = 0; at <= report.size();) {
    const std::size_t end = std::min(report.find(u'\n', at), report.size());
    window_.AppendStatusLine(report.substr(at, end - at) + u"\r\n");
    at = end + 1;
  }
  view_.ShowStatus();
  view_.Announce(words::TakenBackSummary(taken));
  // The full report also goes to a message box, but only when the take-back was not whole.
  if (!taken.Whole()) view_.Say(report);
}

void RunController::Repaint() {
  // When no frame is due, appended lines simply wait in the log until a later Repaint or Breathe.
  if (view_.Log().Due(StatusLog::Clock::now())) Breathe();
}

void RunController::Breathe() {
  // The time is taken before drawing, so Framed measures the drawing and the events let through,
  // and progress pacing counts from this frame's start.
  const auto start = StatusLog::Clock::now();
  view_.ShowStatus();
  if (duplicator_.Running() && start >= nextSpoken_) {
    nextSpoken_ = start + kProgressSpokenEvery;
    const Duplicator::Tally& run = duplicator_.Last();
    view_.Announce(words::Said(RunSoFar(run.made, run.count)));
  }
  view_.LetEventsThrough();
  view_.Log().Framed(start, StatusLog::Clock::now());
}

RunController::Placed RunController::Place(std::vector<std::u16string> names, bool drop) {
  Placed placed;
  // OneGiven may drop a leading "--", so names is taken by value. None returns a Placed that has
  // neither a path nor a refusal, and Take then does nothing.
  const Given given = OneGiven(names);
  if (given == Given::Several) placed.refusal = words::Refused(Refusal::OneAtATime);
  if (given != Given::One) return placed;
  const PathLook look = LookAt(names.front());
  const std::u16string shown = words::Shown(look.full);
  switch (look.kind) {
    case PathLook::Kind::File:
      placed.path = look.full;
      break;
    case PathLook::Kind::Folder:
      // A folder goes to Step 4 only from a drop. Given at start, it is refused.
      if (drop) {
        placed.box = Box::Dir;
        placed.path = look.full;
      } else {
        placed.refusal = words::Refused(Refusal::Folder, shown);
      }
      break;
    case PathLook::Kind::Missing:
      placed.refusal = words::Refused(Refusal::Missing, shown);
      break;
    case PathLook::Kind::Special:
      placed.refusal = words::NotRegular(shown, look.special);
      break;
    case PathLook::Kind::NotText:
      placed.refusal = words::NotText(shown);
      break;
    case PathLook::Kind::Device:
      // As given, rather than as the system's full form of a device's name.
      placed.refusal = words::Device(words::Shown(names.front()), look.device);
      break;
  }
  return placed;
}

void RunController::Take(const Placed& placed) {
  // During a run nothing is filled, and no refusal is said either.
  if (duplicator_.Running()) return;
  if (!placed.refusal.empty()) return view_.Say(placed.refusal);
  if (!placed.path.empty()) view_.Fill(placed.box, placed.path);
}

std::u16string RunController::Refusal(const std::u16string& chosen) {
  const PathLook look = LookAt(chosen);
  // Only NotText and Device choices are refused here. Any other kind returns "" and is taken.
  if (look.kind == PathLook::Kind::NotText) return words::NotText(words::Shown(look.full));
  if (look.kind == PathLook::Kind::Device) return words::Device(words::Shown(chosen), look.device);
  return {};
}

std::u16string RunController::ChoseFile(const std::u16string& before,
                                        const std::u16string& chosen) {
  // An unchanged or empty choice is returned without looking at the path.
  if (chosen == before || chosen.empty()) return chosen;
  if (const std::u16string refusal = Refusal(chosen); !refusal.empty()) {
    view_.Say(refusal);
    return before;
  }
  return chosen;
}

std::u16string RunController::ChoseFolder(const std::u16string& before,
                                          const std::optional<std::u16string>& chosen) {
  if (!chosen) {
    view_.Say(words::NoFolderOnDisk());
    return before;
  }
  if (chosen->empty()) return {};
  if (const std::u16string refusal = Refusal(*chosen); !refusal.empty()) {
    view_.Say(refusal);
    return before;
  }
  return *chosen;
}

}  // namespace ferrowick
