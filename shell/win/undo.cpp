// SPDX-License-Identifier: MIT
#include "undo.h"

#include <algorithm>

#include "path_look.h"
#include "recycle_bin.h"

namespace ferrowick {
namespace {

constexpr long long kFileTimeEpoch = 11644473600LL;  // 1601 to 1970, in seconds

// What a file under one of the run's names is: whether it is as the run made it, and whether it
// was named since the run began.
struct Seen {
  bool there = false;
  bool asMade = false;
  bool since = false;
};

Seen Look(const std::wstring& path, const RunOnRecord& run) {
  Seen seen;
  const HANDLE file = CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return seen;
  seen.there = true;
  FILE_BASIC_INFO basic{};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic) &&
      GetFileInformationByHandle(file, &info)) {
    // A rename changes a file's ChangeTime: the copy took its name during the run.
    const long long changed = basic.ChangeTime.QuadPart / 10000000LL - kFileTimeEpoch;
    seen.since = changed >= run.started;
    const bool plain =
        (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    const Identity is = IdentityOf(info.ftLastWriteTime,
                                   (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow);
    seen.asMade = plain && seen.since && (!run.ended || changed <= run.endedAt) &&
                  std::any_of(run.sources.begin(), run.sources.end(), [&](const Identity& source) {
                    return source.size == is.size && source.seconds == is.seconds &&
                           source.nanoseconds == is.nanoseconds;
                  });
  }
  CloseHandle(file);
  return seen;
}

// The run's folder, where it is still the one the run copied into.
bool SameFolder(const RunOnRecord& run) {
  const auto id = FolderId(FromRecord(run.folder));
  return id && id->first == run.device && id->second == run.inode;
}

std::u16string U(const std::wstring& text) { return {text.begin(), text.end()}; }

}  // namespace

TakeBackPlan Undo::Plan() {
  TakeBackPlan plan;
  copies_.clear();
  changed_.clear();
  RunRecord record(records_);
  run_ = record.Last(plan.refusal);
  if (!run_) return plan;
  const std::wstring folder = FromRecord(run_->folder);
  plan.folder = U(folder);
  plan.shellCopies = shellCopies_;
  plan.binKeeps = !shellCopies_;
  if (!SameFolder(*run_)) {
    plan.refusal = TakeBackPlan::Refusal::Gone;
    run_.reset();
    return plan;
  }
  std::vector<std::string> replaced;
  for (const RunOnRecord::Kept& kept : run_->kept) replaced.push_back(kept.name);
  for (const std::string& name : run_->Names(true)) {
    const std::wstring path = folder + FromRecord(name);
    const Seen seen = Look(path, *run_);
    if (seen.asMade) {
      copies_.push_back(path);
    } else if (seen.there && (seen.since || std::find(replaced.begin(), replaced.end(), name) !=
                                                replaced.end())) {
      changed_.push_back(path);
    }
  }
  plan.copies = static_cast<int>(copies_.size());
  plan.changed = static_cast<int>(changed_.size());
  plan.replaced = static_cast<int>(run_->kept.size());
  plan.notKept = static_cast<int>(run_->notKept.size());
  return plan;
}

TakenBack Undo::TakeBack() {
  TakenBack taken;
  if (!run_ || !SameFolder(*run_)) return taken;
  // As the run made them still: any may have changed since the plan was made.
  std::vector<std::wstring> going;
  for (const std::wstring& path : copies_) {
    if (Look(path, *run_).asMade) {
      going.push_back(path);
    } else {
      taken.changed.push_back(U(path));
    }
  }
  if (!going.empty() && !HasRecycleBin(going.front())) {
    // The shell would delete them for good: they stay, and are named.
    for (const std::wstring& path : going) taken.failed.push_back({U(path), ERROR_NOT_SUPPORTED});
    going.clear();
  }
  const int code = Recycle(going);
  for (const std::wstring& path : going) {
    if (ferrowick::Look(path).there) {
      taken.failed.push_back({U(path), code != 0 ? code : ERROR_ACCESS_DENIED});
    } else {
      ++taken.trashed;
    }
  }
  for (const std::wstring& path : changed_) taken.changed.push_back(U(path));
  const std::wstring folder = FromRecord(run_->folder);
  for (const RunOnRecord::Kept& kept : run_->kept) {
    taken.inBin.push_back(U(folder + FromRecord(kept.name)));
  }
  RunRecord record(records_);
  taken.durable = record.Undone(*run_);
  run_.reset();
  return taken;
}

}  // namespace ferrowick
