// SPDX-License-Identifier: MIT
#include "run_record.h"

#include <aclapi.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "path_look.h"

namespace ferrowick {
namespace {

using namespace runlog;

// This computer's name, as a record names it: eight hex digits of a hash of its name, so that
// records copied in from another computer are not taken for this one's.
const std::string& ThisMachine() {
  // Computed once, on the first call, and shared by every record this process writes.
  static const std::string machine = [] {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    // Where the name cannot be read, a size of 0 makes the loop below run no times, so the hash
    // keeps its starting value.
    if (!GetComputerNameW(name, &size)) size = 0;
    std::uint32_t hash = 2166136261u;
    // Each UTF-16 unit is XORed in and then multiplied; unsigned 32-bit arithmetic wraps, so the
    // overflow here is defined.
    for (DWORD i = 0; i < size; ++i) hash = (hash ^ name[i]) * 16777619u;
    char hex[9];
    // %08x pads with zeros to eight digits (a hash of 0x1a2b gives "00001a2b"), and `hex` holds
    // those eight plus the NUL.
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(hash));
    return std::string(hex);
  }();
  return machine;
}

// Widens byte by byte, which leaves an ASCII name such as a record's file name unchanged.
std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// Whether the object behind `handle` is owned by the user this program runs as.
bool OwnedByUs(HANDLE handle) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // `owner` points into `descriptor`, so it stays valid only until the LocalFree below; any
  // failure here reads as not ours.
  if (GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                      nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  bool ours = false;
  HANDLE token = nullptr;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    DWORD size = 0;
    // This first call has no buffer and only reports the size TokenUser needs; a size of 0 means
    // even that failed.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size != 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size)) {
      ours = EqualSid(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, owner) != FALSE;
    }
    CloseHandle(token);
  }
  // Freed only after EqualSid, because the owner SID lives inside the descriptor.
  LocalFree(descriptor);
  return ours;
}

// The record as its owner wrote it: a plain file of this user's, no link to another.
std::optional<std::string> ReadOwn(const std::wstring& path) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than what it points to, so the
  // attribute test below can refuse it. Sharing only reading makes the open fail while another
  // handle writes the file, and blocks writers during the read.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> text;
  BY_HANDLE_FILE_INFORMATION info{};
  // Refuses folders, links, anything of 4 GiB or more or longer than kLongest, and files another
  // user owns.
  if (GetFileInformationByHandle(file, &info) &&
      (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
      info.nFileSizeHigh == 0 && info.nFileSizeLow <= kLongest && OwnedByUs(file)) {
    std::string read(info.nFileSizeLow, '\0');
    DWORD got = 0;
    // The size is known beforehand, so one ReadFile must return all of it; a short read leaves
    // `text` empty.
    if (ReadFile(file, read.data(), info.nFileSizeLow, &got, nullptr) && got == info.nFileSizeLow) {
      text = std::move(read);
    }
  }
  CloseHandle(file);
  return text;
}

std::vector<Named> Listed(const std::wstring& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  // A folder that is missing or cannot be searched lists nothing.
  if (search == INVALID_HANDLE_VALUE) return {};
  do {
    std::string name;
    for (const wchar_t* c = found.cFileName; *c != 0; ++c) {
      // Only names a run gives, which are ASCII.
      name += *c < 0x80 ? static_cast<char>(*c) : '\x7f';
    }
    names.push_back(std::move(name));
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // Every entry found, including "." and "..", goes to runlog::Listed together with this
  // computer's id.
  return runlog::Listed(names, ThisMachine());
}

// Whether process `pid` is this program, still running.
bool Running(long pid) {
  // This process counts as running without opening it.
  if (static_cast<DWORD>(pid) == GetCurrentProcessId()) return true;
  const HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  // A process that is gone or cannot be opened counts as not running.
  if (process == nullptr) return false;
  DWORD code = 0;
  wchar_t theirs[MAX_PATH] = {}, ours[MAX_PATH] = {};
  DWORD size = MAX_PATH;
  // The pid may since belong to another program. It counts only if it is still active and its
  // image path matches this program's, compared case-insensitively.
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
                       QueryFullProcessImageNameW(process, 0, theirs, &size) &&
                       GetModuleFileNameW(nullptr, ours, MAX_PATH) != 0 &&
                       lstrcmpiW(theirs, ours) == 0;
  CloseHandle(process);
  return running;
}

}  // namespace

std::wstring RecordFolder() {
  wchar_t base[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", base, MAX_PATH);
  // 0 means the variable is unset. A length of MAX_PATH or more is the size a larger buffer would
  // need, so the value was not read, and no folder is named.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(base, length) + L"\\Ferrowick\\runs";
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> FolderId(const std::wstring& folder) {
  const HANDLE handle =
      CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool got = GetFileInformationByHandle(handle, &info) &&
                   (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(handle);
  if (!got) return std::nullopt;
  return std::pair{std::uint64_t{info.dwVolumeSerialNumber},
                   (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

Identity IdentityOf(const FILETIME& modified, std::uint64_t size) {
  const std::uint64_t ticks =
      (std::uint64_t{modified.dwHighDateTime} << 32) | modified.dwLowDateTime;
  // FILETIME counts 100 ns from 1601.
  return {static_cast<long long>(size), static_cast<long long>(ticks / 10000000ULL) - 11644473600LL,
          static_cast<long>(ticks % 10000000ULL) * 100};
}

std::string RecordBytes(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    // Low byte first, so u"A" becomes the two bytes 'A' and 0.
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

std::wstring FromRecord(const std::string& bytes) {
  std::wstring text;
  // Reads the bytes back in pairs, low byte first; an odd last byte is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                 (static_cast<unsigned char>(bytes[i + 1]) << 8));
  }
  return text;
}

RunRecord::RunRecord(std::wstring folder) : folder_(std::move(folder)) {}

void RunRecord::Begin(const RunPlan& plan) {
  // Closes any record an earlier Begin left open. With no folder, `header_` stays empty, so Source
  // and Write do nothing for the whole run.
  End();
  if (folder_.empty()) return;
  // The folder as the copies' names give it, made whole: the current folder changes.
  std::wstring directory =
      FullPath(plan.directory.empty() ? std::wstring(L".")
                                      : std::wstring(plan.directory.begin(), plan.directory.end()));
  // The trailing separator lets a copy's name be appended directly: C:\out becomes C:\out\.
  if (directory.empty() || (directory.back() != L'\\' && directory.back() != L'/')) {
    directory += L'\\';
  }
  header_ = Lines::Started(ThisMachine(), static_cast<long>(GetCurrentProcessId()), name_) +
            Lines::Names(plan.start, plan.count, plan.width, plan.prefix, RecordBytes(plan.base),
                         RecordBytes(plan.extension));
  // Each run gets one fresh try at creating its record.
  failed_ = false;
  // A folder not made yet is named as the first copy goes into it.
  pendingFolder_ = std::u16string(directory.begin(), directory.end());
}

void RunRecord::Source(const Identity& source) {
  if (header_.empty()) return;
  const std::string line = Lines::Source(source);
  // `sources_` holds every Source line already recorded, so a source seen again adds nothing.
  if (sources_.find(line) != std::string::npos) return;
  sources_ += line;
  if (file_ == INVALID_HANDLE_VALUE) {
    // Before the record exists, the line rides in the header and is written with it.
    header_ += line;
  } else {
    Write(line);
  }
}

bool RunRecord::Write(const std::string& line) {
  if (header_.empty()) return false;
  if (file_ == INVALID_HANDLE_VALUE) {
    // Tried once a run: a record that cannot be made costs the copies nothing.
    if (failed_) return false;
    // Set before any step that can fail, so every early return below counts as the one try; it is
    // cleared only once the file is open.
    failed_ = true;
    const std::wstring directory(pendingFolder_.begin(), pendingFolder_.end());
    // The record names its folder by id, so the folder must exist by now; without an id, the run
    // keeps no record.
    const auto id = FolderId(directory);
    if (!id) return false;
    // Creates the parent and then the runs folder. A failure, such as the folder already existing,
    // is left for CreateFileW to settle.
    CreateDirectoryW(folder_.substr(0, folder_.rfind(L'\\')).c_str(), nullptr);
    CreateDirectoryW(folder_.c_str(), nullptr);
    // CREATE_NEW fails where a file of that name exists, so an existing file is never appended to.
    file_ = CreateFileW((folder_ + L"\\" + Wide(name_)).c_str(), FILE_APPEND_DATA, FILE_SHARE_READ,
                        nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file_ == INVALID_HANDLE_VALUE) return false;
    failed_ = false;
    const std::string first =
        header_ + Lines::Folder(id->first, id->second, RecordBytes(pendingFolder_)) + line;
    DWORD wrote = 0;
    return WriteFile(file_, first.data(), static_cast<DWORD>(first.size()), &wrote, nullptr) &&
           wrote == first.size();
  }
  // Made() passes "": its only effect is creating the record on the first copy.
  if (line.empty()) return true;
  // Each line in one write: a record never holds half of one, however its run ends.
  DWORD wrote = 0;
  return WriteFile(file_, line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr) &&
         wrote == line.size();
}

void RunRecord::End() {
  if (file_ != INVALID_HANDLE_VALUE) {
    Write(Lines::Ended());
    // Flushed before the rename, so a record renamed as finished already holds its last line on
    // the drive.
    FlushFileBuffers(file_);
    CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
    if (const std::optional<Named> named = RecordName(name_)) {
      MoveFileExW((folder_ + L"\\" + Wide(name_)).c_str(),
                  (folder_ + L"\\" + Wide(Renamed(*named, kDone))).c_str(), MOVEFILE_WRITE_THROUGH);
    }
    // The record is renamed before the listing, so the one just finished is listed under its new
    // name.
    for (const std::string& over : PastKeeping(Listed(folder_))) {
      DeleteFileW((folder_ + L"\\" + Wide(over)).c_str());
    }
  }
  // Cleared even when no file was opened, so Source and Write stay silent until the next Begin.
  header_.clear();
  sources_.clear();
}

std::optional<RunOnRecord> RunRecord::Last(TakeBackPlan::Refusal& refusal) {
  // Every way out leaves a refusal; NoRun stands where no record qualifies.
  refusal = TakeBackPlan::Refusal::NoRun;
  if (folder_.empty()) return std::nullopt;
  const std::vector<Named> listed = Listed(folder_);
  // Walks the listing from its end.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    // A run still going cannot be taken back yet; one killed is over.
    if (it->state == kRunning && Running(it->pid)) continue;
    // A run already taken back stops the search, so no run listed before it is offered.
    if (it->state == kUndone) return std::nullopt;
    const std::wstring path = folder_ + L"\\" + Wide(it->name);
    const std::optional<std::string> text = ReadOwn(path);
    if (!text) {
      // A record that is there but failed ReadOwn's checks is NotYours; one that vanished
      // meanwhile is Damaged.
      refusal = Look(path).there ? TakeBackPlan::Refusal::NotYours : TakeBackPlan::Refusal::Damaged;
      return std::nullopt;
    }
    std::optional<RunOnRecord> run = Parse(*text, true);
    if (!run) {
      refusal = TakeBackPlan::Refusal::Damaged;
      return std::nullopt;
    }
    // A run whose record says it was taken back, whatever its file name says, ends the search like
    // one named undone.
    if (run->undone) return std::nullopt;
    // A run whose record has no naming rule is passed over for the next one in the listing.
    if (!run->named) continue;
    run->file = it->name;
    refusal = TakeBackPlan::Refusal::None;
    return run;
  }
  return std::nullopt;
}

bool RunRecord::Undone(const RunOnRecord& run) {
  const std::wstring path = folder_ + L"\\" + Wide(run.file);
  // OPEN_EXISTING keeps a missing record from being created, and the reparse flag keeps a link
  // from being followed.
  const HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::string line = Lines::Undone();
  DWORD wrote = 0;
  const bool written =
      WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr) &&
      wrote == line.size() && FlushFileBuffers(file);
  CloseHandle(file);
  if (!written) return false;
  const std::optional<Named> named = RecordName(run.file);
  // The rename is skipped where the name already says undone. The result is then true once the
  // line is flushed.
  if (named && named->state != kUndone) {
    return MoveFileExW(path.c_str(), (folder_ + L"\\" + Wide(Renamed(*named, kUndone))).c_str(),
                       MOVEFILE_WRITE_THROUGH) != FALSE;
  }
  return true;
}

}  // namespace ferrowick
