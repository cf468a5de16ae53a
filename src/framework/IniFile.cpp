// INI parsing, lookup and editing.
#include "framework/IniFile.h"

#include <cctype>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A value written in matching quotes reads back without them.
std::string Unquote(const std::string& v) {
  // The size check keeps a value that is one lone quote as it is. Only the outer pair goes, so
  // ""a"" becomes "a".
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}
}  // namespace

// A string of nothing but blanks gives an empty one, since both loops stop where b and e meet.
std::string TrimIni(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Names as they compare: ASCII letters folded to lower case.
std::string FoldIniName(const std::string& name) {
  std::string folded = name;
  // The cast to unsigned char is needed: tolower is undefined for negative values, which bytes
  // above 127 have where char is signed.
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

bool IniNamesEqual(const std::string& a, const std::string& b) {
  // Equal sizes also keep b[i] in range in the loop below.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

IniFile IniFile::Parse(const std::string& text) {
  IniFile ini;
  // A single CR LF anywhere in the text selects CR LF for every line Serialize writes.
  ini.newline_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  // Block 0 takes the lines before the first header, so blocks_.back() is valid from the start. It
  // is not entered in firstBlock_, so no section lookup returns it.
  ini.blocks_.push_back(Block{});
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a line break ends at the end of the text; pos then passes the size and
    // the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    pos = end + 1;
    const std::string t = TrimIni(raw);
    if (!t.empty() && t.front() == '[') {
      const size_t close = t.find(']');
      Block b;
      // Without a closing bracket the name runs to the end of the line. For "[ Video ] x" close is
      // 8, so 7 characters from index 1 are taken and trimmed to "Video"; the rest survives only
      // in header.
      b.name = TrimIni(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      b.hasHeader = true;
      b.header = raw;
      // The index is taken before the push, so it is the new block's own. emplace leaves an
      // existing entry alone, which makes the first of several equal sections the one that is
      // found.
      ini.firstBlock_.emplace(FoldIniName(b.name), ini.blocks_.size());
      ini.blocks_.push_back(std::move(b));
      continue;
    }
    Line line;
    line.text = raw;
    const size_t eq = raw.find('=');
    // Comments, blank lines and lines without '=' stay plain text with no key. The first '='
    // splits, so "a=b=c" has key "a".
    if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string::npos) {
      line.isEntry = true;
      line.key = TrimIni(raw.substr(0, eq));
    }
    Block& block = ini.blocks_.back();
    if (line.isEntry) block.firstEntry.emplace(FoldIniName(line.key), block.lines.size());
    block.lines.push_back(std::move(line));
  }
  return ini;
}

std::string IniFile::Serialize() const {
  std::string out;
  for (const Block& b : blocks_) {
    if (b.hasHeader) out += b.header + newline_;
    for (const Line& l : b.lines) out += l.text + newline_;
  }
  return out;
}

// Needed after any change that shifts lines, because firstEntry holds positions. Walking forward
// with emplace keeps the first of duplicate keys.
void IniFile::Block::IndexEntries() {
  firstEntry.clear();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].isEntry) firstEntry.emplace(FoldIniName(lines[i].key), i);
}

IniFile::Block* IniFile::FindBlock(const std::string& section) {
  const auto it = firstBlock_.find(FoldIniName(section));
  // The pointer goes into blocks_, so it holds only until AddBlock grows the vector.
  return it == firstBlock_.end() ? nullptr : &blocks_[it->second];
}

const IniFile::Block* IniFile::FindBlock(const std::string& section) const {
  return const_cast<IniFile*>(this)->FindBlock(section);
}

// Callers look the section up first and add it only when it is missing; for a name already
// indexed, emplace would keep pointing at the older block.
IniFile::Block& IniFile::AddBlock(const std::string& section) {
  Block b;
  b.name = section;
  b.hasHeader = true;
  b.header = "[" + section + "]";
  firstBlock_.emplace(FoldIniName(section), blocks_.size());
  blocks_.push_back(std::move(b));
  return blocks_.back();
}

const IniFile::Line* IniFile::FindEntry(const std::string& section, const std::string& key) const {
  const Block* b = FindBlock(section);
  if (!b) return nullptr;
  const auto it = b->firstEntry.find(FoldIniName(key));
  return it == b->firstEntry.end() ? nullptr : &b->lines[it->second];
}

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
  const Line* l = FindEntry(section, key);
  if (!l) return std::nullopt;
  // The value is cut from the line's text on each read, as Line stores none. An entry's text
  // contains '=', so find succeeds. Trimming comes before unquoting, so blanks inside quotes
  // survive: k = " x " gives x with a blank on each side.
  return Unquote(TrimIni(l->text.substr(l->text.find('=') + 1)));
}

bool IniFile::HasSection(const std::string& section) const { return FindBlock(section) != nullptr; }

bool IniFile::IsStorableName(const std::string& name) {
  const std::string t = TrimIni(name);
  // Parse trims names, so one with outer blanks would not be found again after a reload.
  if (t.empty() || t != name) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || c == '=' || c == '[' || c == ']') return false;
  return name.front() != ';' && name.front() != '#';
}

bool IniFile::IsStorableValue(const std::string& value) {
  // '=' and quotes are allowed, since an entry is split at its first '='.
  for (char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

bool IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  // All three checks come before AddBlock, so a refused call leaves no empty section behind.
  if (!IsStorableName(section) || !IsStorableName(key) || !IsStorableValue(value)) return false;
  Block* b = FindBlock(section);
  if (!b) b = &AddBlock(section);
  const std::string folded = FoldIniName(key);
  if (const auto it = b->firstEntry.find(folded); it != b->firstEntry.end()) {
    Line& l = b->lines[it->second];
    // The key keeps its spelling from the file, but blanks around '=' go: setting volume to 5
    // turns "Volume = 3" into "Volume=5".
    l.text = l.key + "=" + value;
    return true;
  }
  // After the last non-blank line of the section, so blank separators stay at its end. Only
  // blank lines follow it, so no entry moves.
  size_t at = b->lines.size();
  while (at > 0 && TrimIni(b->lines[at - 1].text).empty()) --at;
  b->lines.insert(b->lines.begin() + static_cast<long>(at), Line{key + "=" + value, key, true});
  b->firstEntry.emplace(folded, at);
  return true;
}

bool IniFile::RemoveKey(const std::string& section, const std::string& key) {
  Block* b = FindBlock(section);
  if (!b) return false;
  const auto it = b->firstEntry.find(FoldIniName(key));
  if (it == b->firstEntry.end()) return false;
  b->lines.erase(b->lines.begin() + static_cast<long>(it->second));
  b->IndexEntries();  // the entries after it moved up, and a later one of the key comes first
  return true;
}

std::vector<std::string> IniFile::Section(const std::string& section) const {
  std::vector<std::string> entries;
  if (const Block* b = FindBlock(section)) {
    // Values are trimmed but keep their quotes, unlike in Get, and duplicate keys are all listed.
    for (const Line& l : b->lines)
      if (l.isEntry) entries.push_back(l.key + "=" + TrimIni(l.text.substr(l.text.find('=') + 1)));
  }
  return entries;
}

bool IniFile::ReplaceSection(const std::string& section, const std::vector<std::string>& entries) {
  if (!IsStorableName(section)) return false;
  // Every entry is checked before the old lines are cleared, so a bad one leaves the section
  // untouched.
  for (const std::string& e : entries)
    if (!IsStorableValue(e) || e.find('=') == std::string::npos) return false;
  Block* b = FindBlock(section);
  if (!b) b = &AddBlock(section);
  // Comments and blank lines of the section go too.
  b->lines.clear();
  for (const std::string& e : entries) b->lines.push_back(Line{e, TrimIni(e.substr(0, e.find('='))), true});
  b->IndexEntries();
  return true;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Block& b : blocks_)
    if (b.hasHeader) names.push_back(b.name);
  return names;
}
