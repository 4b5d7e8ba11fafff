// SPDX-License-Identifier: MIT
#include "recycle_bin.h"

#include <shellapi.h>

#include "path_look.h"

namespace ferrowick {

bool HasRecycleBin(const std::wstring& path) {
  const std::wstring full = FullPath(path);
  // The volume the path is on, mounted folders included.
  std::wstring root(full.size() + 2, L'\0');
  if (!GetVolumePathNameW(full.c_str(), root.data(), static_cast<DWORD>(root.size()))) {
    return false;
  }
  root.resize(wcslen(root.c_str()));
  return GetDriveTypeW(root.c_str()) == DRIVE_FIXED;
}

int Recycle(const std::vector<std::wstring>& paths) {
  if (paths.empty()) return 0;
  // Each name whole (the shell takes no \\?\ form), with a NUL after it and one more at the end.
  std::wstring list;
  for (const std::wstring& path : paths) {
    if (path.rfind(L"\\\\?\\UNC\\", 0) == 0) {
      list += L"\\\\" + path.substr(8);
    } else {
      list += path.rfind(L"\\\\?\\", 0) == 0 ? path.substr(4) : path;
    }
    list += L'\0';
  }
  list += L'\0';
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  const int code = SHFileOperationW(&operation);
  return code == 0 && operation.fAnyOperationsAborted ? ERROR_CANCELLED : code;
}

}  // namespace ferrowick
