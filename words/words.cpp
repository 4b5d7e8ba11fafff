// SPDX-License-Identifier: MIT
#include "words.h"

#include <string>

#include "catalogue.h"
#include "duplicator.h"
#include "utf.h"

namespace ferrowick::words {
namespace {

using catalogue::Arg;
using catalogue::translate;

// Renders the value in base ten through std::to_string and converts it from UTF-8, so it has no
// digit grouping: 32767 gives "32767", while catalogue::Number is used where a size is shown to
// the user.
std::u16string Decimal(std::uint64_t value) { return FromUtf8(std::to_string(value)); }

// Fills the RunWord::Facts pattern with the file's size as catalogue::Number gives it and its
// modification time as local time, in that order as %1 and %2.
std::u16string Facts(const FileFacts& facts) {
  return Arg(Of(RunWord::Facts),
             {catalogue::Number(facts.size), catalogue::LocalTime(facts.modified)});
}

// Rounds to the nearest unit before picking one: 42.4 s gives "42 s"; 125 s is 2.08 + 0.5 minutes,
// truncated to "2 min"; 7290 s is 121.5 + 0.5 = 122 minutes, split into "2 h 2 min".
std::u16string Duration(double seconds) {
  if (seconds < 60) {
    return Arg(translate("ferrowick::Wording", "%1 s"),
               {Decimal(static_cast<std::uint64_t>(seconds + 0.5))});
  }
  // Rounding happens before the hour test, so 3599 s becomes 60 minutes and takes the hour form,
  // "1 h 0 min".
  const auto minutes = static_cast<std::uint64_t>(seconds / 60 + 0.5);
  if (minutes < 60) return Arg(translate("ferrowick::Wording", "%1 min"), {Decimal(minutes)});
  return Arg(translate("ferrowick::Wording", "%1 h %2 min"),
             {Decimal(minutes / 60), Decimal(minutes % 60)});
}

// The last component of a path, whichever separator its platform writes.
std::u16string_view NameOf(std::u16string_view path) {
  // Either separator ends the parent part: "D:\\out\\a.txt" and "/home/out/a.txt" both give
  // "a.txt", a path with neither is returned whole, and one that ends in a separator gives an
  // empty name.
  const auto slash = path.find_last_of(u"/\\");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

// Builds the message in up to three sentences: what the name broke, which characters the drive's
// or share's rules forbid, and what to do. A character-set fault returns its own complete text and
// names nothing.
std::u16string NameRefused(const NotMade& failure) {
  const NameFault& fault = failure.name;
  const std::u16string name = Shown(NameOf(failure.target));
  if (fault.what == NameFault::What::CharacterSet) {
    return translate(
        "ferrowick::Wording",
        "The drive cannot store a character of this name: its file system takes only the "
        "characters of its own character set. Choose another name or folder.");
  }
  // Only NameRules::Share picks the shared-folder wording; every other rule set gets the drive
  // wording.
  const bool share = fault.rules == NameRules::Share;
  std::u16string text;
  if (fault.what == NameFault::What::Character) {
    // The offending character is shown as a single UTF-16 unit, as %1, with the shown name as %2.
    const std::u16string character(1, static_cast<char16_t>(fault.character));
    text = Arg(share ? translate("ferrowick::Wording",
                                 "The shared folder does not allow the character %1 in the name "
                                 "\"%2\".")
                     : translate("ferrowick::Wording",
                                 "The drive does not allow the character %1 in the name \"%2\"."),
               {character, name});
  } else {
    text = Arg(share ? translate("ferrowick::Wording",
                                 "The shared folder does not allow the name \"%1\": it ends in a "
                                 "dot or a space.")
                     : translate("ferrowick::Wording",
                                 "The drive does not allow the name \"%1\": it ends in a dot or a "
                                 "space."),
               {name});
  }
  // The rules sentence follows the fault sentence after one space, and the closing advice after
  // another.
  text += u' ';
  text += share ? translate("ferrowick::Wording",
                            "Windows shares read \\ as a folder separator and forbid \" * : < > ? "
                            "| in names, and a dot or a space at their end.")
                : translate("ferrowick::Wording",
                            "FAT, exFAT and NTFS drives forbid \" * : < > ? \\ | in names, and a "
                            "dot or a space at their end.");
  return text + u' ' + translate("ferrowick::Wording", "Choose another name or folder.");
}

// Why, without what the copy left behind.
std::u16string Why(const NotMade& failure) {
  // Each reason maps to one translated sentence or clause. Lowercase entries read as the tail of
  // "target: " or "Not made: " lines, and the whole-sentence ones stand alone. Reason() below adds
  // what the copy left behind.
  switch (failure.why) {
    case Reason::System:
      return catalogue::SystemReason(failure.code);
    case Reason::NotRegular:
      return NotRegular(Shown(failure.path), failure.kind);
    case Reason::FolderHasName:
      return translate("ferrowick::ShellCopy", "a folder has its name.");
    case Reason::NameTooLong:
      return Arg(failure.name.rules == NameRules::Linux
                     ? translate("ferrowick::Wording",
                                 "its name is longer than the %1 bytes its drive takes in a name.")
                     : translate("ferrowick::Wording",
                                 "its name is longer than the %1 characters its drive takes in a "
                                 "name."),
                 {Decimal(failure.longest)});
    case Reason::NameRefused:
      return NameRefused(failure);
    case Reason::NotText:
      return translate(
          "ferrowick::Wording",
          "The name holds characters that are not UTF-8 text, and such a name cannot pass "
          "through this program's text boxes. Rename the file or folder and try again.");
    case Reason::NameNotShown:
      return Arg(translate("ferrowick::Wording",
                           "The server took the copy, but its folder does not show it under this "
                           "name (%1). It may have been stored under another name or in another "
                           "folder."),
                 {failure.code != 0 ? catalogue::SystemText(failure.code)
                                    : translate("ferrowick::Wording", "not a file")});
    case Reason::Unreachable:
      return Arg(translate("ferrowick::Wording",
                           "The folder or its server can no longer be reached (%1)."),
                 {catalogue::SystemText(failure.code)});
    case Reason::SourceChanged:
      return translate("ferrowick::Wording",
                       "It changed while it was copied, so the copy was not kept. Copy it again "
                       "once nothing writes to it.");
    case Reason::SourceGone:
      return translate("ferrowick::ShellCopy", "the source file is no longer there.");
    case Reason::Device:
      return Arg(translate("ferrowick::ShellCopy",
                           "its name is that of the device %1, which Windows would have written "
                           "to instead."),
                 {failure.device});
    case Reason::NoRoom:
      return translate("ferrowick::ShellCopy", "there is not enough room on the drive.");
    case Reason::TooLarge:
      return translate("ferrowick::ShellCopy", "the drive's file system takes no file this large.");
    case Reason::WriteProtected:
      return translate("ferrowick::ShellCopy", "the drive is write-protected.");
    case Reason::Denied:
      return translate("ferrowick::ShellCopy",
                       "writing there was refused: the drive or the folder is read-only, or not "
                       "yours to write to.");
    // Names the other file only when the failure is at the source and a path is known; otherwise
    // the sentence stays generic, since the line already names the copy.
    case Reason::InUse:
      // The copy's own name is the one its line names; another file is named here.
      if (failure.at != NotMade::Party::Source || failure.path.empty()) {
        return translate("ferrowick::ShellCopy", "another program is using the file.");
      }
      return Arg(translate("ferrowick::ShellCopy", "another program is using \"%1\"."),
                 {Shown(failure.path)});
    case Reason::Cancelled:
      return translate("ferrowick::ShellCopy", "it was cancelled.");
    case Reason::NotThere:
      return translate("ferrowick::ShellCopy", "it is not there after the copy.");
    case Reason::Short:
      return Arg(translate("ferrowick::ShellCopy", "it holds %1 of %2 bytes."),
                 {Decimal(failure.have), Decimal(failure.want)});
    case Reason::ShellFailed:
      // The code is printed as an unsigned decimal number, not through the system's message text.
      return Arg(translate("ferrowick::ShellCopy", "the Windows shell reported error %1."),
                 {Decimal(static_cast<unsigned>(failure.code))});
    case Reason::NoFolder:
      return translate("ferrowick::ShellCopy", "its folder does not exist.");
    case Reason::Appeared:
      return translate("ferrowick::ShellCopy",
                       "a file took its name while the copy was being made, and is left as it "
                       "is.");
    case Reason::Stopped:
      return translate("ferrowick::ShellCopy", "the run was stopped while it was being made.");
    case Reason::Unconfirmed:
      // An unconfirmed copy with code 0 yields an empty string, which Reason() then joins with no
      // period.
      return failure.code != 0 ? catalogue::SystemText(failure.code) : std::u16string();
  }
  // A value outside the cases above yields an empty reason.
  return {};
}

}  // namespace

// Passes the text through AppendVisible into a fresh string. Every path or name put into a message
// here goes through it first.
std::u16string Shown(std::u16string_view text) {
  std::u16string shown;
  AppendVisible(shown, text);
  return shown;
}

// Each overload looks the English up under its own context. Phrase uses "ferrowick::Form1", the
// same context Form1's captions are translated in, so one catalogue entry serves both.
std::u16string Of(Phrase phrase) { return translate("ferrowick::Form1", English(phrase)); }
std::u16string Of(RunWord word) { return translate(kRunWordsContext, English(word)); }
std::u16string Of(TerminalWord word) { return translate(kTerminalContext, English(word)); }

// Picks the substitution by argument count: three or two arguments fill %1 to %3 or %1 and %2, and
// any other count returns the translated text unchanged.
std::u16string Said(const Announcement& announcement) {
  const std::u16string text = translate(kRefusalContext, English(announcement.what));
  const std::vector<std::u16string>& args = announcement.args;
  if (args.size() == 3) return Arg(text, {args[0], args[1], args[2]});
  return args.size() == 2 ? Arg(text, {args[0], args[1]}) : text;
}

// The refusal's pattern takes the path as its only argument, %1.
std::u16string Refused(Refusal refusal, const std::u16string& path) {
  return Arg(translate(kRefusalContext, English(refusal)), {path});
}

// A name that held bytes that are not UTF-8 is shown with U+FFFD in their place, and a file of
// exactly that name may be there too (another user may have made it): whichever the user meant,
// it is refused.
std::u16string NotText(const std::u16string& path) {
  return Arg(translate("ferrowick::Form1",
                       "\"%1\" holds bytes that are not UTF-8 text, and such a name cannot pass "
                       "through the window's boxes. Rename it, or make the copies on the command "
                       "line: ferrowick --copies N FILE."),
             {path});
}

std::u16string NotLocal() {
  return translate("ferrowick::Form1",
                   "Only a file or a folder on this computer can be dropped here.");
}

// Folder, FIFO, socket and the two device kinds have their own phrase; Other and any unlisted kind
// fall through to "a special file".
std::u16string KindOf(FileKind kind) {
  switch (kind) {
    case FileKind::Folder:
      return translate("ferrowick::Wording", "a folder");
    case FileKind::Fifo:
      return translate("ferrowick::Wording", "a named pipe (FIFO)");
    case FileKind::Socket:
      return translate("ferrowick::Wording", "a socket");
    case FileKind::CharacterDevice:
      return translate("ferrowick::Wording", "a character device");
    case FileKind::BlockDevice:
      return translate("ferrowick::Wording", "a block device");
    case FileKind::Other:
      break;
  }
  return translate("ferrowick::Wording", "a special file");
}

std::u16string NotRegular(const std::u16string& path, FileKind kind) {
  return Arg(translate("ferrowick::Wording",
                       "\"%1\" is %2, not a regular file. Only regular files can be copied."),
             {path, KindOf(kind)});
}

std::u16string Device(const std::u16string& path, const std::u16string& device) {
  return Arg(translate("ferrowick::Form1",
                       "\"%1\" names the device %2, not a file: Windows reads such a name as the "
                       "device itself. Rename the file to copy it."),
             {path, device});
}

std::u16string NoFolderOnDisk() {
  return translate("ferrowick::Form1",
                   "The item you chose is not a folder on a disk. Choose a folder.");
}

std::u16string Usage() {
  return translate("ferrowick::Form1",
                   "Ferrowick.exe [FILE]\n\nOpens the Ferrowick window, with FILE as the file to "
                   "duplicate where one is given.\n\n--help, /?\tShows this.");
}

std::u16string UnknownOption(const std::u16string& option) {
  return Arg(translate("ferrowick::Form1",
                       "Ferrowick.exe does not know the option \"%1\". Ferrowick.exe --help says "
                       "what it takes."),
             {option});
}

// The four arguments are the shown target, its facts, the shown source and its facts. After a
// blank line comes one sentence on where the replaced file goes: the Recycle Bin wins over a
// keeping trash, and neither means it is lost.
std::u16string ReplaceQuestion(const ferrowick::ReplaceQuestion& question) {
  return Arg(Of(RunWord::ReplaceQuestion), {Shown(question.target), Facts(question.existing),
                                            Shown(question.source), Facts(question.replacement)}) +
         u"\n\n" +
         (question.inBin ? translate("ferrowick::Wording",
                                     "The file replaced goes to the Recycle Bin, whose Restore "
                                     "brings it back.")
          : question.kept
              ? translate("ferrowick::Wording",
                          "The file replaced goes to the trash, and taking the run back brings it "
                          "back.")
              : translate("ferrowick::Wording",
                          "No trash on its drive can keep the file replaced: it would be gone for "
                          "good."));
}

std::u16string FolderQuestion(const std::u16string& folder) {
  return Arg(Of(RunWord::FolderQuestion), {Shown(folder)});
}

// The folder is %1 and the copy count %2; the count is widened to 64 bits only to print it.
std::u16string StallingFolder(const std::u16string& folder, int count) {
  return Arg(translate("ferrowick::Wording",
                       "\"%1\" is a WebDAV folder of GNOME's, and such folders stop answering "
                       "after about 30 renamed files: the %2 copies, each renamed into place, and "
                       "every program using the folder would wait until you log out. Make the "
                       "copies in a local folder and move them in one go, or mount the folder "
                       "with davfs2 or rclone."),
             {Shown(folder), Decimal(static_cast<std::uint64_t>(count))});
}

// Joins why the copy failed with what it left behind, as one text for the status line, a list item
// or a report.
std::u16string Reason(const NotMade& failure) {
  std::u16string reason = Why(failure);
  using Left = NotMade::Left;
  // With nothing left behind the reason is returned as is, with no period added.
  if (failure.left == Left::Nothing) return reason;
  // Ensures a sentence break before the leftover sentence: a system text without a final period
  // gets one, while an empty reason gets none and the result starts with the space.
  if (!reason.empty() && reason.back() != u'.') reason += u'.';
  reason += u' ';
  switch (failure.left) {
    case Left::Nothing:
      break;
    case Left::Removed:
      reason += translate("ferrowick::ShellCopy", "The unfinished copy was removed.");
      break;
    case Left::NotRemoved:
      reason += failure.leftover.empty()
                    ? translate("ferrowick::ShellCopy",
                                "The unfinished copy could not be removed: delete it by hand.")
                    : Arg(translate("ferrowick::Wording",
                                    "The unfinished copy \"%1\" could not be removed: delete it "
                                    "by hand."),
                          {Shown(failure.leftover)});
      break;
    case Left::Earlier:
      reason +=
          translate("ferrowick::ShellCopy", "The file that was already there is left as it is.");
      break;
  }
  return reason;
}

// Copies-level failures concern a whole folder, whose path is in failure.path, and get three
// wordings. Any reason other than Unconfirmed gives "may not be on the device" with the system's
// text. Unconfirmed with code 0 means no copy could be held open. Any other code means they could
// not be written out.
std::u16string Report(const NotMade& failure) {
  if (failure.of == NotMade::Of::Copies) {
    const std::u16string folder = Shown(failure.path);
    if (failure.why != ferrowick::Reason::Unconfirmed) {
      return Arg(translate("ferrowick::Wording",
                           "The copies in \"%1\" may not be on the device: it did not take "
                           "them.\n\n%2"),
                 {folder, catalogue::SystemText(failure.code)});
    }
    if (failure.code == 0) {
      return Arg(translate("ferrowick::Wording",
                           "The copies in \"%1\" are not confirmed on the device: none of them "
                           "could be held open to write them out."),
                 {folder});
    }
    return Arg(translate("ferrowick::Wording",
                         "The copies in \"%1\" are not confirmed on the device: they could not be "
                         "written out to it.\n\n%2"),
               {folder, catalogue::SystemText(failure.code)});
  }
  // A failure of one copy names source and target, then after a blank line the path it concerns,
  // then its Reason.
  return Arg(translate("ferrowick::Wording", "Cannot copy \"%1\" to \"%2\".\n\n%3: %4"),
             {Shown(failure.source), Shown(failure.target), Shown(failure.path), Reason(failure)});
}

// One entry of the end-of-run list: "target: reason". Copies-level failures use their full Report
// instead, since they have no single target.
std::u16string Item(const NotMade& failure) {
  if (failure.of == NotMade::Of::Copies) return Report(failure);
  std::u16string item = Shown(failure.target) + u": ";
  // The system's words do not say which file they are of, where it is not the copy.
  const bool system =
      failure.why == ferrowick::Reason::System || failure.why == ferrowick::Reason::Unreachable;
  // System and Unreachable texts do not say which file they are about, so a path other than the
  // copy's is put in between, e.g. "D:\\out\\1 a.txt: D:\\out: " followed by the reason.
  if (system && !failure.path.empty() && failure.path != failure.target) {
    item += Shown(failure.path) + u": ";
  }
  return item + Reason(failure);
}

// The line Form1::ReportError appends to the status box for each copy that fails during a run.
std::u16string StatusLine(const NotMade& failure) {
  return Arg(translate("ferrowick::ShellCopy", "Not made: %1"), {Reason(failure)});
}

// Turns a note about a run that succeeded into the text shown for it. A NotKept note with neither
// a time code nor attributes gives an empty string.
std::u16string Report(const RunNote& note) {
  switch (note.kind) {
    case RunNote::Kind::NotKept: {
      std::u16string text;
      // A nonzero times value is a system code saying the modification time was not kept.
      if (note.times != 0) {
        text = Arg(translate("ferrowick::Wording",
                             "The copies were made, but their drive did not keep the source's "
                             "modification time (%1)."),
                   {catalogue::SystemText(note.times)});
      }
      std::u16string names;
      // Attributes are listed comma-separated, each followed by its system text in parentheses. An
      // attribute with an empty name stands for the whole set, which could not be read.
      for (const RunNote::Attribute& attribute : note.attributes) {
        if (!names.empty()) names += u", ";
        names += attribute.name.empty()
                     ? translate("ferrowick::Wording", "all of them, which could not be read")
                     : Shown(attribute.name);
        names += u" (" + catalogue::SystemText(attribute.code) + u")";
      }
      // When both the time and the attribute parts are present, a blank line separates them.
      if (!names.empty()) {
        if (!text.empty()) text += u"\n\n";
        text += Arg(translate("ferrowick::Wording",
                              "The copies were made, but their drive did not keep these extended "
                              "attributes of the source:\n\n%1"),
                    {names});
      }
      return text;
    }
    case RunNote::Kind::Deferred:
      return Arg(translate("ferrowick::Wording",
                           "The copies in \"%1\" are made, but %2 keeps them on this computer and "
                           "uploads them to the server later: they are not on the server yet. "
                           "Should the server be away, they go there once it is back."),
                 {Shown(note.path), note.client});
    // Each name gets a newline before it. After the pattern's own "\n" this leaves a blank line
    // above the first name and puts one name per line.
    case RunNote::Kind::NotInTrash: {
      std::u16string names;
      for (const std::u16string& name : note.names) {
        names += u'\n';
        names += Shown(name);
      }
      return Arg(translate("ferrowick::Wording",
                           "These files were replaced, and no trash on their drive could keep "
                           "them: they cannot be brought back.\n%1"),
                 {names});
    }
    case RunNote::Kind::Unchecked:
      return Arg(translate("ferrowick::Wording",
                           "The copies of \"%1\" were made, but whether it changed while it was "
                           "copied could not be checked: %2 moves a file's times on its own, so "
                           "that only a change of its size shows. If something was writing to "
                           "it, copy it again."),
                 {Shown(note.path), note.client});
  }
  return {};
}

// Heads the end-of-run box. "more" picks the wording for failures beyond those already reported,
// and a count of 1 takes the singular. The list holds only first, and the rest are counted.
std::u16string Unmade(std::size_t count, const std::vector<NotMade>& first, bool more) {
  const std::u16string number = Decimal(count);
  std::u16string text;
  if (more) {
    text = count == 1
               ? translate("ferrowick::Wording", "One more copy was not made:")
               : Arg(translate("ferrowick::Wording", "%1 more copies were not made:"), {number});
  } else {
    text = count == 1
               ? translate("ferrowick::ShellCopy", "One copy was not made:")
               : Arg(translate("ferrowick::ShellCopy", "%1 copies were not made:"), {number});
  }
  // This newline plus the one before each item leaves a blank line under the heading. Form1 turns
  // every "\n" into "\r\n" before showing the box.
  text += u'\n';
  for (const NotMade& failure : first) text += u'\n' + Item(failure);
  // With count 12 and ten listed items, the AndMore line gets "2". Nothing is added when every
  // failure is listed.
  if (count > first.size()) {
    text += u'\n' + Arg(Of(RunWord::AndMore), {Decimal(count - first.size())});
  }
  return text;
}

// Says why there is nothing to take back. None and NoRun both fall through to the plain "no run"
// sentence, and the other refusals explain why the run's record is not used.
std::u16string NothingToTakeBack(const TakeBackPlan& plan) {
  using Refusal = TakeBackPlan::Refusal;
  switch (plan.refusal) {
    case Refusal::None:
    case Refusal::NoRun:
      break;
    case Refusal::NotYours:
      return translate("ferrowick::Wording",
                       "The record of the last run is not yours alone, and is not trusted: "
                       "nothing is taken back.");
    case Refusal::Damaged:
      return translate("ferrowick::Wording",
                       "The record of the last run is cut short or damaged, and is not trusted: "
                       "nothing is taken back.");
    case Refusal::Gone:
      return Arg(translate("ferrowick::Wording",
                           "The folder of the last run, \"%1\", is no longer where it was: "
                           "nothing is taken back."),
                 {Shown(plan.folder)});
  }
  return translate("ferrowick::Wording", "There is no run to take back.");
}

// Builds the confirmation text: a question, a blank line, the copies count with its folder, then
// one line per further fact. The line helper puts a newline before each, so the copies sentence
// starts right after the blank line.
std::u16string TakeBackQuestion(const TakeBackPlan& plan) {
  const auto number = [](int n) { return Decimal(static_cast<std::uint64_t>(n)); };
  std::u16string text = translate("ferrowick::Wording", "Take back the last run?") + u"\n\n";
  const auto line = [&](const std::u16string& words) {
    text += u'\n';
    text += words;
  };
  text += Arg(translate("ferrowick::Wording", "Copies that go to the trash: %1, from \"%2\"."),
              {number(plan.copies), Shown(plan.folder)});
  // Exactly one sentence about replaced files. Shell copies kept none, the Recycle Bin keeps its
  // own, and otherwise the number that come back from the trash is given.
  if (plan.shellCopies) {
    line(translate("ferrowick::Wording",
                   "Files the run replaced are not brought back: the Windows shell "
                   "kept none of them."));
  } else if (plan.binKeeps) {
    line(Arg(translate("ferrowick::Wording",
                       "Files the run replaced, which stay in the Recycle Bin for its "
                       "Restore: %1."),
             {number(plan.replaced)}));
  } else {
    line(Arg(translate("ferrowick::Wording",
                       "Files the run replaced that come back from the trash: %1."),
             {number(plan.replaced)}));
  }
  // Changed copies and lost replaced files are mentioned only when their count is above zero.
  if (plan.changed > 0) {
    line(Arg(translate("ferrowick::Wording",
                       "Copies changed since the run, which stay as they are: %1."),
             {number(plan.changed)}));
  }
  if (plan.notKept > 0) {
    line(Arg(translate("ferrowick::Wording",
                       "Files the run replaced that no trash kept, which cannot come "
                       "back: %1."),
             {number(plan.notKept)}));
  }
  return text;
}

// Both counts are widened only to be printed, as %1 copies trashed and %2 files restored.
std::u16string TakenBackSummary(const TakenBack& taken) {
  return Arg(translate("ferrowick::Wording",
                       "Taken back: %1 copies to the trash, %2 replaced files back."),
             {Decimal(static_cast<std::uint64_t>(taken.trashed)),
              Decimal(static_cast<std::uint64_t>(taken.restored))});
}

std::u16string KeptChanged(const std::u16string& path) {
  return Arg(translate("ferrowick::Wording", "kept, changed since the run: \"%1\""), {Shown(path)});
}

std::u16string LeftInTrash(const std::u16string& path) {
  return Arg(translate("ferrowick::Wording", "left in the trash, as its name is taken: \"%1\""),
             {Shown(path)});
}

std::u16string InRecycleBin(const std::u16string& path) {
  return Arg(
      translate("ferrowick::Wording", "in the Recycle Bin, whose Restore brings it back: \"%1\""),
      {Shown(path)});
}

// Starts from the one-line summary and then lists, in order, changed copies kept, copies left in
// the trash and files in the Recycle Bin. Each list is capped like the end-of-run box, and each
// failure gets a line of its own.
std::u16string TakenBackReport(const TakenBack& taken) {
  std::u16string text = TakenBackSummary(taken);
  // A box names the first few of each, as the end of a run does.
  const auto list = [&](const std::vector<std::u16string>& paths,
                        std::u16string (*line)(const std::u16string&)) {
    // Lists at most kNotMadeListed paths from each group. If a group has three more paths than
    // that, its AndMore line gets "3".
    for (std::size_t i = 0; i < paths.size() && i < kNotMadeListed; ++i) {
      text += u'\n' + line(paths[i]);
    }
    if (paths.size() > kNotMadeListed) {
      text += u'\n' + Arg(Of(RunWord::AndMore), {Decimal(paths.size() - kNotMadeListed)});
    }
  };
  list(taken.changed, KeptChanged);
  list(taken.inTrash, LeftInTrash);
  list(taken.inBin, InRecycleBin);
  // Failures are not capped: every one is listed with its path and system text.
  for (const TakenBack::Failure& failure : taken.failed) {
    text += u'\n' + Shown(failure.path) + u": " + catalogue::SystemText(failure.code);
  }
  // An unconfirmed write to the device adds one more line after all the lists.
  if (!taken.durable) {
    text += u'\n' +
            translate("ferrowick::Wording", "What was taken back is not confirmed on the device.");
  }
  return text;
}

std::u16string Writing() {
  return translate("ferrowick::Wording", "Writing the copies to the device...");
}

// Copy number and total are printed as unsigned decimals, as "%1 of %2 copies made".
std::u16string Made(const RunProgress& p) {
  return Arg(translate("ferrowick::Wording", "%1 of %2 copies made"),
             {Decimal(static_cast<unsigned>(p.copy)), Decimal(static_cast<unsigned>(p.count))});
}

// Besides the copy number and total, gives the bytes done and the total bytes of the current copy,
// both through catalogue::DataSize.
std::u16string Count(const RunProgress& p) {
  return Arg(translate("ferrowick::Wording", "Copy %1 of %2: %3 of %4"),
             {Decimal(static_cast<unsigned>(p.copy)), Decimal(static_cast<unsigned>(p.count)),
              catalogue::DataSize(p.done), catalogue::DataSize(p.total)});
}

// Speed is bytes done per second of elapsed time, and the time left is the bytes still to go at
// that speed. 50 MB done in 10 s of a 200 MB copy gives 5 MB/s and 150 / 5 = 30 s left, "30 s".
std::u16string Pace(const RunProgress& p) {
  // Zero elapsed seconds or zero bytes done give a rate of 0, and the function returns an empty
  // string instead of dividing by it.
  const double rate = p.seconds > 0 ? static_cast<double>(p.done) / p.seconds : 0;
  if (rate <= 0) return {};
  return Arg(translate("ferrowick::Wording", "%1/s, %2 left"),
             {catalogue::DataSize(static_cast<std::uint64_t>(rate)),
              Duration(static_cast<double>(p.total - p.done) / rate)});
}

// Each choice pairs its label with the answer enum's value as an int, in the order the buttons are
// listed. The folder choices map "no folder to all" onto Answer::NoToAll.
std::vector<Choice> ReplaceChoices() {
  return {{Of(RunWord::Yes), int(Answer::Yes)},
          {Of(RunWord::YesToAll), int(Answer::YesToAll)},
          {Of(RunWord::No), int(Answer::No)},
          {Of(RunWord::NoToAll), int(Answer::NoToAll)},
          {Of(RunWord::Stop), int(Answer::Stop)}};
}

std::vector<Choice> FolderChoices() {
  return {{Of(RunWord::Yes), int(Answer::Yes)},
          {Of(RunWord::No), int(Answer::No)},
          {Of(RunWord::NoFolderToAll), int(Answer::NoToAll)},
          {Of(RunWord::Stop), int(Answer::Stop)}};
}

// The & in each label marks its access key letter: S, A and t.
std::vector<Choice> ErrorChoices() {
  return {{translate("ferrowick::Wording", "&Skip"), int(ErrorAnswer::Skip)},
          {translate("ferrowick::Wording", "Skip &All"), int(ErrorAnswer::SkipAll)},
          {translate("ferrowick::Wording", "S&top"), int(ErrorAnswer::Stop)}};
}

}  // namespace ferrowick::words

namespace ferrowick {

// Chooses the spoken summary of a run. Fewer tried than asked means it was stopped; fewer made
// than asked names the shortfall; otherwise it is done, and the folder is named. For count 5,
// tried 5, made 3 the result is NotAll with "3", "5" and "2", which Said fills into its pattern.
Announcement RunEnded(int count, int tried, int made, const std::u16string& folder) {
  const auto number = [](int value) { return FromUtf8(std::to_string(value)); };
  if (tried < count) return {Spoken::Stopped, {number(made), number(count)}};
  if (made < count) return {Spoken::NotAll, {number(made), number(count), number(count - made)}};
  return {Spoken::Done, {number(made), number(count), folder}};
}

// The spoken progress takes made as %1 and count as %2, printed as plain decimals.
Announcement RunSoFar(int made, int count) {
  return {Spoken::Progress, {FromUtf8(std::to_string(made)), FromUtf8(std::to_string(count))}};
}

}  // namespace ferrowick

namespace ferrowick::catalogue {

// Replaces %1 to %9 with the arguments in one pass: "%1 of %2" with {"3", "5"} gives "3 of 5".
// Substituted text is not scanned again, so an argument containing "%1" stays literal.
std::u16string Arg(std::u16string_view text, std::initializer_list<std::u16string_view> args) {
  std::u16string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Reads the character after the current one as a digit. A character below '0' wraps the
    // unsigned difference to a huge value and fails the range test, so "%%" and a final "%" are
    // copied as they are.
    const std::size_t number = i + 1 < text.size() ? text[i + 1] - u'0' : 0;
    // Only one digit is read: "%10" gives the first argument followed by "0". A number above the
    // argument count, such as "%3" with two arguments, stays in the text.
    if (text[i] == u'%' && number >= 1 && number <= args.size() && number <= 9) {
      result += args.begin()[number - 1];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

}  // namespace ferrowick::catalogue
