// SPDX-License-Identifier: MIT
#pragma once
// The desktop's trash, as freedesktop.org's trash layout has it, so that every file manager shows
// what a run put there and its Restore puts it back: the home trash for files on the home's file
// system, else the trash at the top of the file's own mount ($topdir/.Trash/$uid where the
// administrator made .Trash, else $topdir/.Trash-$uid). A file reaches it by a link or a rename,
// on its own file system, never by a copy of its data.

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

#include "fd.h"
#include "volume.h"

namespace ferrowick {

struct TrashCan {
  std::string path;  // the trash folder, holding files/ and info/
  std::string top;   // the mount's top folder, which its entries' paths are relative to; "" for
                     // the home trash, whose entries' paths are whole
  engine::Fd files;
  engine::Fd info;
};

// The trash that can hold the files of the folder open as `folder`, of `volume`, made where it
// is missing; nothing where none can be had on the folder's file system. `home`: the home trash
// ($XDG_DATA_HOME/Trash, ~/.local/share/Trash where that is unset).
std::optional<TrashCan> TrashFor(int folder, const Volume& volume, const std::string& home);
std::string HomeTrash();

// An entry of the trash for `original` (its whole path), reserved by its .trashinfo, which is
// written first, as the layout has it: the entry's name in files/, or "" with errno where none
// could be made.
std::string Reserve(const TrashCan& can, const std::string& original, std::time_t when);
// Gives back what Reserve took, where the file never went in.
void Unreserve(const TrashCan& can, const std::string& entry);

}  // namespace ferrowick
