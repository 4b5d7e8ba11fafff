// SPDX-License-Identifier: MIT
#include "undo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "engine_parts.h"
#include "utf.h"
#include "volume.h"

namespace ferrowick {
namespace {

// Whether `st`, under one of the run's names, is a copy as the run made it.
bool AsMade(const struct stat& st, const RunOnRecord& run) {
  if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_ctim.tv_sec < run.started ||
      (run.ended && st.st_ctim.tv_sec > run.endedAt)) {
    return false;
  }
  return std::any_of(run.sources.begin(), run.sources.end(), [&](const Identity& source) {
    return source.size == st.st_size && source.seconds == st.st_mtim.tv_sec &&
           source.nanoseconds == st.st_mtim.tv_nsec;
  });
}

// The run's folder, where it still is the one the run copied into.
engine::Fd OpenFolder(const RunOnRecord& run) {
  engine::Fd folder(::open(run.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat st {};
  if (folder.get() >= 0 &&
      (::fstat(folder.get(), &st) != 0 || st.st_dev != run.device || st.st_ino != run.inode)) {
    folder.Close();
  }
  return folder;
}

// Gives `entry` of the trash files/ folder `files` the name `name` in `folder`, never over a
// file: true once it has it; false with errno, EEXIST where the name is taken.
bool Restore(int files, const std::string& entry, int folder, const std::string& name) {
  if (::renameat2(files, entry.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  if (::linkat(files, entry.c_str(), folder, name.c_str(), 0) == 0) {
    ::unlinkat(files, entry.c_str(), 0);
    return true;
  }
  if (errno == EEXIST) return false;
  // Neither (FAT, exFAT): the name is looked at right before a plain rename.
  struct stat taken {};
  if (::fstatat(folder, name.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return ::renameat(files, entry.c_str(), folder, name.c_str()) == 0;
}

}  // namespace

Undo::Undo(std::string records, std::string home)
    : records_(std::move(records)), home_(std::move(home)) {}

TakeBackPlan Undo::Plan() {
  TakeBackPlan plan;
  copies_.clear();
  changed_.clear();
  RunRecord record(records_, engine::FirstLine("/proc/self/comm"));
  run_ = record.Last(plan.refusal);
  if (!run_) return plan;
  // A file the trash did not take after all is on record as not kept as well.
  std::erase_if(run_->kept, [&](const RunOnRecord::Kept& kept) {
    return std::find(run_->notKept.begin(), run_->notKept.end(), kept.name) != run_->notKept.end();
  });
  plan.folder = FromBytes(run_->folder);
  const engine::Fd folder = OpenFolder(*run_);
  if (folder.get() < 0) {
    plan.refusal = TakeBackPlan::Refusal::Gone;
    run_.reset();
    return plan;
  }
  std::vector<std::string> replaced;
  for (const RunOnRecord::Kept& kept : run_->kept) replaced.push_back(kept.name);
  for (const std::string& name : run_->Names()) {
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (AsMade(st, *run_)) {
      copies_.push_back(name);
    } else if (st.st_ctim.tv_sec >= run_->started ||
               std::find(replaced.begin(), replaced.end(), name) != replaced.end()) {
      // Named since the run began, or where the run put a copy over another file: the run's
      // copy, changed since, or another file in its place.
      changed_.push_back(name);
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
  if (!run_) return taken;
  const engine::Fd folder = OpenFolder(*run_);
  if (folder.get() < 0) return taken;
  const Volume volume = VolumeOf(folder.get());
  const std::string where = volume.realPath.empty() ? run_->folder : volume.realPath;
  const std::optional<TrashCan> can = TrashFor(folder.get(), volume, home_);
  const auto path = [&](const std::string& name) { return FromBytes(run_->folder + "/" + name); };
  for (const std::string& name : copies_) {
    // As the run made it still: it may have changed since the plan was made.
    struct stat st {};
    if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !AsMade(st, *run_)) {
      taken.changed.push_back(path(name));
      continue;
    }
    if (!can) {
      taken.failed.push_back({path(name), EXDEV});
      continue;
    }
    const std::string entry = Reserve(*can, where + "/" + name, std::time(nullptr));
    if (entry.empty() ||
        ::renameat(folder.get(), name.c_str(), can->files.get(), entry.c_str()) != 0) {
      taken.failed.push_back({path(name), errno});
      if (!entry.empty()) Unreserve(*can, entry);
      continue;
    }
    ++taken.trashed;
  }
  for (const std::string& name : changed_) taken.changed.push_back(path(name));
  // What the run replaced comes back once its name is free: its copy gone, never over a file.
  for (const RunOnRecord::Kept& kept : run_->kept) {
    const engine::Fd trash(
        ::open(kept.trash.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat own {};
    const bool ours =
        trash.get() >= 0 && ::fstat(trash.get(), &own) == 0 && own.st_uid == ::geteuid();
    const engine::Fd files(
        ours ? ::openat(trash.get(), "files", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
             : -1);
    if (files.get() < 0) {
      taken.inTrash.push_back(path(kept.name));
      continue;
    }
    if (!Restore(files.get(), kept.entry, folder.get(), kept.name)) {
      if (errno == EEXIST) {
        taken.inTrash.push_back(path(kept.name));
      } else {
        taken.failed.push_back({path(kept.name), errno});
      }
      continue;
    }
    ::unlinkat(trash.get(), ("info/" + kept.entry + ".trashinfo").c_str(), 0);
    ++taken.restored;
  }
  // Done only once it is on the device, and the record says so.
  taken.durable = ::syncfs(folder.get()) == 0;
  RunRecord record(records_, engine::FirstLine("/proc/self/comm"));
  taken.durable = record.Undone(*run_) && taken.durable;
  run_.reset();
  return taken;
}

}  // namespace ferrowick
