// SPDX-License-Identifier: MIT
#pragma once
// The Recycle Bin, where what a run replaces and what taking it back removes goes, so that
// Explorer's Restore puts each back where it was.

#include <windows.h>

#include <string>
#include <vector>

namespace ferrowick {

// Whether the drive of `path` has a Recycle Bin: a fixed drive has one; a stick, a share and a
// card have none, and the shell would delete there for good.
bool HasRecycleBin(const std::wstring& path);

// Moves `paths` to the Recycle Bin in one call of the shell's, with no question and no window:
// the shell's code, 0 where it says all went. Each is looked at after, as the shell may skip
// one and still say 0.
int Recycle(const std::vector<std::wstring>& paths);

}  // namespace ferrowick
