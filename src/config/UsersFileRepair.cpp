// Cleaning a damaged users file and keeping a copy of it as it was.
#include "config/UsersFileRepair.h"

#include <cctype>
#include <charconv>
#include <ctime>
#include <unordered_map>
#include <unordered_set>

#include "framework/IniFile.h"
#include "platform/FileSystem.h"

namespace {
// Rebuilds damaged INI text into well-formed sections, parses whole numbers strictly, and copies a
// file aside before it is changed. CleanUsersText walks the text line by line, sorts each line
// into header, comment, entry or junk, collects the keepers per section and writes the sections
// out in order of first appearance. It only reports problems and returns text; writing the result
// is up to the caller.
struct Section {
  std::string name;
  std::vector<std::string> lines;  // entries, comments and blank lines as written
  std::unordered_set<std::string> keys;  // folded
};

// A line starting with '=' has no key and is not an entry; "Name=" with an empty value is one.
bool IsEntry(const std::string& trimmed) {
  return !trimmed.empty() && trimmed.front() != '=' && trimmed.find('=') != std::string::npos;
}
bool IsComment(const std::string& trimmed) { return !trimmed.empty() && (trimmed.front() == ';' || trimmed.front() == '#'); }

// A header "[Name]" alone on its line (white space aside).
std::optional<std::string> HeaderName(const std::string& trimmed) {
  if (trimmed.size() < 3 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
  const std::string name = TrimIni(trimmed.substr(1, trimmed.size() - 2));
  if (name.empty() || name.find_first_of("[]") != std::string::npos) return std::nullopt;
  return name;
}

// A header with junk before it on the same line ("\x01\x02[User]"): the header counts.
std::optional<std::string> TrailingHeader(const std::string& trimmed) {
  const size_t open = trimmed.rfind('[');
  if (open == std::string::npos || open == 0) return std::nullopt;
  return HeaderName(trimmed.substr(open));
}

std::string KeyOf(const std::string& line) { return TrimIni(line.substr(0, line.find('='))); }
}  // namespace

std::string CleanUsersText(const std::string& text, std::vector<std::string>& problems) {
  std::string body = text;
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) {
    body.erase(0, 3);
    problems.push_back("a byte-order mark at its start");
  }
  // One CRLF anywhere makes every line of the result end in CRLF, so mixed endings come out
  // uniform.
  const std::string newline = body.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  std::vector<Section> sections;
  std::unordered_map<std::string, size_t> sectionAt;  // folded name -> index in sections
  Section* current = nullptr;
  int junk = 0;
  int repeated = 0;
  auto open = [&](const std::string& name) {
    // Names are folded for the lookup, so a repeated section continues the first one, which keeps
    // its own spelling.
    const auto [it, added] = sectionAt.emplace(FoldIniName(name), sections.size());
    if (added) {
      sections.push_back(Section{name, {}, {}});
    } else {
      ++repeated;
    }
    // Taken anew on each header, because push_back may move the sections and leave an older
    // pointer dangling.
    current = &sections[it->second];
  };
  size_t pos = 0;
  while (pos < body.size()) {
    size_t end = body.find('\n', pos);
    if (end == std::string::npos) end = body.size();
    std::string raw = body.substr(pos, end - pos);
    pos = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string t = TrimIni(raw);
    if (auto name = HeaderName(t)) {
      open(*name);
      continue;
    }
    if (auto name = TrailingHeader(t)) {
      ++junk;
      open(*name);
      continue;
    }
    const bool blank = t.empty();
    if (blank || IsComment(t)) {
      // Comments and blank lines before the first header have no section to go to and are left
      // out, without counting as junk.
      if (current) current->lines.push_back(raw);
      continue;
    }
    bool printable = true;
    for (unsigned char c : raw)
      if (c < 0x20 && c != '\t') printable = false;
    // Junk is an entry before any header, a line without a key, or one holding control characters
    // other than tab.
    if (!current || !IsEntry(t) || !printable) {
      ++junk;
      continue;
    }
    // The first value of a key is the one read.
    if (!current->keys.insert(FoldIniName(KeyOf(raw))).second) continue;
    // Later duplicates were skipped without being reported, so they alone do not make the caller
    // rewrite the file.
    current->lines.push_back(raw);
  }
  if (junk > 0) problems.push_back(std::to_string(junk) + " unreadable line(s)");
  if (repeated > 0) problems.push_back(std::to_string(repeated) + " repeated section(s)");
  std::string out;
  for (const Section& s : sections) {
    out += "[" + s.name + "]" + newline;
    for (const std::string& l : s.lines) out += l + newline;
  }
  return out;
}

// The whole text must be one number: "12abc", an empty text and a value too big for long long all
// give nothing. A large one that fits, such as 3000000000, is returned for the caller to clamp.
std::optional<long long> ParseWholeInt(const std::string& text) {
  const std::string t = TrimIni(text);
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // std::from_chars does not accept a leading plus sign.
  if (first != last && *first == '+') ++first;
  long long n = 0;
  const auto [ptr, ec] = std::from_chars(first, last, n);
  if (ptr == first || ptr != last || ec != std::errc()) return std::nullopt;
  return n;
}

std::string KeepBackupCopy(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16] = {};
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  const std::string base = path + ".bak-" + date;
  // Copies from the same day get "-2", "-3" and so on up to "-999", so an existing one is not
  // overwritten.
  for (int n = 1; n < 1000; ++n) {
    const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
    if (platform::fs::Exists(candidate)) continue;
    // A failed copy ends the search with an empty path, on which CleanUsersFile leaves the damaged
    // file as it is.
    return platform::fs::CopyFile(path, candidate) ? candidate : std::string();
  }
  return {};
}
