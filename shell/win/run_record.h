// SPDX-License-Identifier: MIT
#pragma once
// What a run keeps of itself as it goes on Windows, in the user's local application data
// folder (Ferrowick\runs): its folder, the rule its copies' names follow and its source as it
// copied it, which tell its copies apart from every other file, and each file it replaced, put
// down before it goes to the Recycle Bin. Appended as the run goes, so that a run stopped or
// killed at any moment can be taken back; the last few runs are kept. A record that is not a
// plain file of the user's own, or holds what no run writes, is never trusted.

#include <windows.h>

#include <optional>
#include <string>

#include "run_log.h"
#include "take_back.h"
#include "window_services.h"

namespace ferrowick {

using runlog::Identity;
using runlog::RunOnRecord;

// %LOCALAPPDATA%\Ferrowick\runs; "" where the system names no such folder.
std::wstring RecordFolder();

// The folder's volume and file id, by which it is known as the same folder later; nothing where
// the system gives neither.
std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderId(const std::wstring& folder);
// The facts of a file by which a copy of it is known.
Identity IdentityOf(const FILETIME& modified, std::uint64_t size);
// A UTF-16 name as the record holds it, and back.
std::string RecordBytes(std::u16string_view text);
std::wstring FromRecord(const std::string& bytes);

class RunRecord {
 public:
  explicit RunRecord(std::wstring folder = RecordFolder());
  ~RunRecord() { End(); }
  RunRecord(const RunRecord&) = delete;
  RunRecord& operator=(const RunRecord&) = delete;

  // A run begins; nothing is written until it makes or replaces something.
  void Begin(const RunPlan& plan);
  // The run's source as a copy is made from it.
  void Source(const Identity& source);
  // A copy was made.
  void Made() { Write(""); }
  // The file under `name` goes to the Recycle Bin for the copy that replaces it, or is replaced
  // with nothing to keep it. False where the record could not say so.
  bool Kept(std::u16string_view name) {
    return Write(runlog::Lines::Kept(RecordBytes(name), {}, {}, {}));
  }
  void NotKept(std::u16string_view name) { Write(runlog::Lines::NotKept(RecordBytes(name))); }
  // The run is over.
  void End();

  // The user's last run on this computer that is over, read back; or why none can be trusted.
  std::optional<RunOnRecord> Last(TakeBackPlan::Refusal& refusal);
  // Marks a run as taken back. True once that is on the drive.
  bool Undone(const RunOnRecord& run);

 private:
  bool Write(const std::string& line);

  std::wstring folder_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::string name_;
  std::string header_;  // the record's first lines, written with the first it needs
  std::string sources_;
  std::u16string pendingFolder_;  // the run's, named with the record's first line
  bool failed_ = false;           // the record could not be made
};

}  // namespace ferrowick
