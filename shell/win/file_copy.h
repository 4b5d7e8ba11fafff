// SPDX-License-Identifier: MIT
#pragma once
// The copy a run without a window makes on Windows: the file API, which shows no dialog. Each
// copy is written under a temporary name of its own in the target folder (made only where that
// name is free), flushed to the drive, and then renamed to its own name, which fails if a file
// of that name appeared meanwhile; it replaces a file only where the user agreed to that, and
// keeps the file it replaces in the Recycle Bin where its drive has one. It asks and reports
// through the run's answers, as every copier does, and keeps a record of the run to take it
// back by.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "module1.h"
#include "run_answers.h"
#include "run_record.h"

namespace ferrowick {

class FileCopy : public FileCopier {
 public:
  // `records`: where the runs' records go; "" keeps none.
  explicit FileCopy(RunHost& host, std::wstring records = RecordFolder());

  void BeginRun(const RunPlan& plan) override;
  bool CopyOneFile(const std::u16string& source, const std::u16string& target) override;
  bool EndRun() override;
  bool Stopped() const override { return answers_.Stopped(); }

  // `path` as the file API takes it at any length: a full path past MAX_PATH carries the
  // \\?\ prefix (\\?\UNC\ for a share); a short one is left as it is.
  static std::wstring ApiPath(const std::u16string& path);

 private:
  // Reports the copy not made by `call`'s `code`, its reason found where the code leaves it open,
  // after removing what was written under the temporary name.
  void Fail(NotMade& copy, const std::wstring& source, const std::wstring& target,
            const std::wstring& temporary, DWORD code, std::string_view call);
  // A name of this run's own in `folder`, hidden, that no other run takes.
  std::wstring Hidden(const std::wstring& folder, const wchar_t* ending);
  // True once the folder `target` goes to is there, made where the user agreed.
  bool FolderReady(NotMade& copy, const std::wstring& folder);
  // Gives the whole copy under `temporary` the name `target` (`path` as the run gave it), where
  // a file the user agreed to replace stands: that file goes to the Recycle Bin first, where its
  // drive has one. The code and the call that failed, where one did.
  std::pair<DWORD, std::string_view> Replace(const std::wstring& temporary,
                                             const std::wstring& target,
                                             const std::u16string& path);

  RunAnswers answers_;
  unsigned serial_ = 0;
  // Decided once a run: whether the copies' folder is there, and whether its drive has a
  // Recycle Bin.
  std::optional<bool> folderMade_;
  std::optional<bool> recycles_;
  RunRecord record_;
  std::vector<std::u16string> notKept_;  // files replaced with no Recycle Bin to keep them
};

}  // namespace ferrowick
