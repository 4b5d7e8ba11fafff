// SPDX-License-Identifier: MIT
#include "run_log.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace ferrowick::runlog {
namespace {

// Every record begins with exactly this line: Started writes it and Parse refuses any text that
// does not begin with it.
constexpr std::string_view kFirstLine = "ferrowick run 1\n";

// Writes each byte as two lowercase hex digits, high half first, so byte 0x2F becomes "2f". Empty
// input gives "-", so the field is still there for Fields::Bytes to read back as empty.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex.empty() ? "-" : hex;
}

// The fields of a line, split at its spaces.
struct Fields {
  std::string_view rest;

  // Skips leading spaces, then takes everything up to the next space or the line's end, leaving
  // `rest` at that space. Once the line is used up it returns an empty word.
  std::string_view Word() {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    const auto end = std::min(rest.find(' '), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
  }
  template <typename Number>
  bool Read(Number& value) {
    // A number is read only when a word is there and from_chars stops exactly at its end, so "12x"
    // and an absent field both fail.
    const std::string_view word = Word();
    return !word.empty() && std::from_chars(word.data(), word.data() + word.size(), value).ptr ==
                                word.data() + word.size();
  }
  // Reverses Hex: "-" gives an empty string, and otherwise each pair of hex digits is one byte, so
  // "2f41" gives "/A". An odd length or a pair that is not hex fails.
  bool Bytes(std::string& value) {
    const std::string_view word = Word();
    value.clear();
    if (word == "-") return true;
    if (word.empty() || word.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < word.size(); i += 2) {
      unsigned byte = 0;
      if (std::from_chars(word.data() + i, word.data() + i + 2, byte, 16).ptr !=
          word.data() + i + 2) {
        return false;
      }
      value += static_cast<char>(byte);
    }
    return true;
  }
  // True when only spaces remain, so a line with one field too many fails Parse.
  bool Done() const { return rest.find_first_not_of(' ') == std::string_view::npos; }
};

// Whether `name` is one name in a folder, with no separator in it.
bool OneName(const std::string& name, bool wide) {
  if (name.empty()) return false;
  if (!wide) return name.find('/') == std::string::npos;
  // In UTF-16LE a unit is two bytes, low byte first. A separator is therefore a pair whose second
  // byte is zero, and '\\' and ':' count as separators too. An odd byte count cannot be UTF-16 and
  // is refused.
  if (name.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < name.size(); i += 2) {
    if (name[i + 1] == 0 && (name[i] == '/' || name[i] == '\\' || name[i] == ':')) return false;
  }
  return true;
}

// Splits the wall clock into whole seconds since the epoch and the nanoseconds past that second;
// 1.25 s gives {1, 250000000}.
std::pair<long long, long long> Now() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now);
  return {seconds.count(),
          std::chrono::duration_cast<std::chrono::nanoseconds>(now - seconds).count()};
}

std::string Time(std::string_view key) {
  const auto [seconds, nanoseconds] = Now();
  return std::string(key) + " " + std::to_string(seconds) + " " + std::to_string(nanoseconds) +
         "\n";
}

}  // namespace

// Each tag is start+i, left-padded with '0' to `width`; a longer tag stays as it is. For example,
// start 7 and width 3 give "007", which becomes "007"+base+extension with `prefix` and
// base+"007"+extension without it. `wide` turns each digit into its UTF-16LE unit, the digit then
// a zero byte, and expects base and extension to be in that encoding already.
std::vector<std::string> RunOnRecord::Names(bool wide) const {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    std::string tag = std::to_string(start + i);
    if (static_cast<int>(tag.size()) < width) tag.insert(0, width - tag.size(), '0');
    if (wide) {
      std::string units;
      for (const char digit : tag) units += {digit, '\0'};
      tag = units;
    }
    names.push_back(prefix ? tag + base + extension : base + tag + extension);
  }
  return names;
}

std::optional<Named> RecordName(std::string_view name) {
  for (const std::string_view state : {kRunning, kDone, kUndone}) {
    // Once a state suffix matches, the other suffixes are not tried, and a bad stem ends the
    // search. ".undone" does not end in ".done", so the three suffixes cannot both match.
    if (name.size() <= state.size() || name.substr(name.size() - state.size()) != state) continue;
    const std::string_view stem = name.substr(0, name.size() - state.size());
    const auto first = stem.find('-');
    const auto second = first == std::string_view::npos ? first : stem.find('-', first + 1);
    // The stamp "S.N" holds no dash, so the first dash opens the machine part. That part must be
    // exactly 8 bytes, the distance between the two dashes minus one. Whatever follows the second
    // dash must be a positive pid.
    if (second == std::string_view::npos || second - first != 9) return std::nullopt;
    Named named{std::string(name), std::string(stem.substr(first + 1, 8)), 0, state};
    const std::string_view pid = stem.substr(second + 1);
    if (std::from_chars(pid.data(), pid.data() + pid.size(), named.pid).ptr !=
            pid.data() + pid.size() ||
        named.pid <= 0) {
      return std::nullopt;
    }
    return named;
  }
  return std::nullopt;
}

std::string Renamed(const Named& name, std::string_view to) {
  return name.name.substr(0, name.name.size() - name.state.size()) + std::string(to);
}

// Names that do not parse, or that name another machine, are dropped. Started pads the seconds to
// ten digits and the nanoseconds to nine, so sorting the full names by bytes puts them in time
// order, oldest first.
std::vector<Named> Listed(const std::vector<std::string>& names, const std::string& machine) {
  std::vector<Named> found;
  for (const std::string& name : names) {
    if (auto named = RecordName(name); named && named->machine == machine) {
      found.push_back(std::move(*named));
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Named& a, const Named& b) { return a.name < b.name; });
  return found;
}

// Running records are never returned. Of the rest, all but the newest kRuns are: 13 finished
// records give the oldest 3, and 10 or fewer give none.
std::vector<std::string> PastKeeping(const std::vector<Named>& listed) {
  std::vector<std::string> over;
  for (const Named& named : listed) {
    if (named.state != kRunning) over.push_back(named.name);
  }
  if (over.size() <= static_cast<std::size_t>(kRuns)) return {};
  over.resize(over.size() - kRuns);
  return over;
}

std::optional<RunOnRecord> Parse(std::string_view text, bool wide,
                                 unsigned long long* temporaries) {
  // Empty text fails the prefix test before back() is read. The final '\n' guarantees that every
  // line below finds its own end, so `end` is never npos.
  if (text.substr(0, kFirstLine.size()) != kFirstLine || text.back() != '\n') return std::nullopt;
  RunOnRecord run;
  bool folder = false, names = false, started = false;
  text.remove_prefix(kFirstLine.size());
  while (!text.empty()) {
    const auto end = text.find('\n');
    Fields line{text.substr(0, end)};
    text.remove_prefix(end + 1);
    // A key the loop does not know leaves `good` false, so a line no run writes rejects the whole
    // record.
    const std::string_view key = line.Word();
    bool good = false;
    // "started", "folder" and "names" may each appear once. Their flag is set even when the line
    // fails, so a second copy of the line is refused.
    if (key == "started") {
      long nanoseconds = 0;
      good = !started && line.Read(run.started) && line.Read(nanoseconds);
      started = true;
    } else if (key == "folder") {
      good = !folder && line.Read(run.device) && line.Read(run.inode) && line.Bytes(run.folder) &&
             !run.folder.empty();
      folder = true;
    } else if (key == "names") {
      int prefix = 0;
      good = !names && line.Read(run.start) && line.Read(run.count) && line.Read(run.width) &&
             line.Read(prefix) && line.Bytes(run.base) && line.Bytes(run.extension) &&
             run.count > 0 && run.count <= 32767 && run.width > 0 && run.width <= 5 &&
             (!wide || (run.base.size() % 2 == 0 && run.extension.size() % 2 == 0));
      run.prefix = prefix != 0;
      names = true;
    } else if (key == "source") {
      Identity source;
      good = line.Read(source.size) && line.Read(source.seconds) && line.Read(source.nanoseconds);
      run.sources.push_back(source);
    } else if (key == "temporaries") {
      unsigned long long ahead = 0;
      good = line.Read(ahead);
      if (temporaries != nullptr) *temporaries = ahead;
    } else if (key == "kept") {
      RunOnRecord::Kept kept;
      good = line.Bytes(kept.name) && line.Bytes(kept.entry) && line.Bytes(kept.trash) &&
             line.Bytes(kept.top) && OneName(kept.name, wide) &&
             // A trash of the desktop's is a full path, with the entry in it; the Recycle Bin
             // keeps its own.
             (kept.trash.empty() ? kept.entry.empty()
                                 : kept.trash[0] == '/' && OneName(kept.entry, wide));
      run.kept.push_back(std::move(kept));
    } else if (key == "notkept") {
      std::string name;
      good = line.Bytes(name) && OneName(name, wide);
      run.notKept.push_back(std::move(name));
    } else if (key == "ended") {
      long nanoseconds = 0;
      good = line.Read(run.endedAt) && line.Read(nanoseconds);
      run.ended = true;
    } else if (key == "undone") {
      long long seconds = 0;
      good = line.Read(seconds);
      run.undone = true;
    }
    // Any line that fails, or that holds a field too many, rejects the whole record rather than
    // yielding part of it.
    if (!good || !line.Done()) return std::nullopt;
  }
  // A record needs its folder and start time. The names' rule is optional, and whether it was
  // there is kept in `named`.
  if (!folder || !started) return std::nullopt;
  run.named = names;
  return run;
}

std::string Lines::Started(const std::string& machine, long pid, std::string& name) {
  const auto [seconds, nanoseconds] = Now();
  char stamp[32];
  // Seconds are padded to ten digits and nanoseconds to nine, so 5 s and 7 ns give
  // "0000000005.000000007", which keeps record names in time order.
  std::snprintf(stamp, sizeof stamp, "%010lld.%09lld", seconds, nanoseconds);
  name = std::string(stamp) + "-" + machine + "-" + std::to_string(pid) + std::string(kRunning);
  return std::string(kFirstLine) + "started " + std::to_string(seconds) + " " +
         std::to_string(nanoseconds) + "\n";
}

std::string Lines::Names(int start, int count, int width, bool prefix, std::string_view base,
                         std::string_view extension) {
  // The fields come in the order Parse reads them, with prefix written as 1 or 0.
  return "names " + std::to_string(start) + " " + std::to_string(count) + " " +
         std::to_string(width) + " " + (prefix ? "1 " : "0 ") + Hex(base) + " " + Hex(extension) +
         "\n";
}

std::string Lines::Folder(std::uint64_t device, std::uint64_t inode, std::string_view path) {
  return "folder " + std::to_string(device) + " " + std::to_string(inode) + " " + Hex(path) + "\n";
}

std::string Lines::Source(const Identity& source) {
  return "source " + std::to_string(source.size) + " " + std::to_string(source.seconds) + " " +
         std::to_string(source.nanoseconds) + "\n";
}

std::string Lines::Temporaries(unsigned long long ahead) {
  return "temporaries " + std::to_string(ahead) + "\n";
}

std::string Lines::Kept(std::string_view name, std::string_view entry, std::string_view trash,
                        std::string_view top) {
  // An empty entry, trash or top is written as "-", which Bytes reads back as empty.
  return "kept " + Hex(name) + " " + Hex(entry) + " " + Hex(trash) + " " + Hex(top) + "\n";
}

std::string Lines::NotKept(std::string_view name) { return "notkept " + Hex(name) + "\n"; }

std::string Lines::Ended() { return Time("ended"); }

// Only the seconds are written; Parse checks them and then drops them.
std::string Lines::Undone() { return "undone " + std::to_string(Now().first) + "\n"; }

}  // namespace ferrowick::runlog
