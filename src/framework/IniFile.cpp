// INI parsing, lookup and editing.
#include "framework/IniFile.h"

#include <cctype>

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// A value written in matching quotes reads back without them.
std::string Unquote(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}
}  // namespace

std::string TrimIni(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsSpace(s[b])) ++b;
  while (e > b && IsSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

bool IniNamesEqual(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

IniFile IniFile::Parse(const std::string& text) {
  IniFile ini;
  ini.newline_ = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
  ini.blocks_.push_back(Block{});
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    pos = end + 1;
    const std::string t = TrimIni(raw);
    if (!t.empty() && t.front() == '[') {
      const size_t close = t.find(']');
      Block b;
      b.name = TrimIni(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      b.hasHeader = true;
      b.header = raw;
      ini.blocks_.push_back(std::move(b));
      continue;
    }
    Line line;
    line.text = raw;
    const size_t eq = raw.find('=');
    if (!t.empty() && t.front() != ';' && t.front() != '#' && eq != std::string::npos) {
      line.isEntry = true;
      line.key = TrimIni(raw.substr(0, eq));
    }
    ini.blocks_.back().lines.push_back(std::move(line));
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

IniFile::Block* IniFile::FindBlock(const std::string& section) {
  for (Block& b : blocks_)
    if (b.hasHeader && IniNamesEqual(b.name, section)) return &b;
  return nullptr;
}

const IniFile::Block* IniFile::FindBlock(const std::string& section) const {
  return const_cast<IniFile*>(this)->FindBlock(section);
}

IniFile::Block& IniFile::AddBlock(const std::string& section) {
  Block b;
  b.name = section;
  b.hasHeader = true;
  b.header = "[" + section + "]";
  blocks_.push_back(std::move(b));
  return blocks_.back();
}

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
  const Block* b = FindBlock(section);
  if (!b) return std::nullopt;
  for (const Line& l : b->lines) {
    if (l.isEntry && IniNamesEqual(l.key, key))
      return Unquote(TrimIni(l.text.substr(l.text.find('=') + 1)));
  }
  return std::nullopt;
}

bool IniFile::HasSection(const std::string& section) const { return FindBlock(section) != nullptr; }

bool IniFile::IsStorableName(const std::string& name) {
  const std::string t = TrimIni(name);
  if (t.empty() || t != name) return false;
  for (char c : name)
    if (c == '\r' || c == '\n' || c == '\0' || c == '=' || c == '[' || c == ']') return false;
  return name.front() != ';' && name.front() != '#';
}

bool IniFile::IsStorableValue(const std::string& value) {
  for (char c : value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

bool IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  if (!IsStorableName(section) || !IsStorableName(key) || !IsStorableValue(value)) return false;
  Block* b = FindBlock(section);
  if (!b) b = &AddBlock(section);
  for (Line& l : b->lines) {
    if (l.isEntry && IniNamesEqual(l.key, key)) {
      l.text = l.key + "=" + value;
      return true;
    }
  }
  // After the last non-blank line of the section, so blank separators stay at its end.
  size_t at = b->lines.size();
  while (at > 0 && TrimIni(b->lines[at - 1].text).empty()) --at;
  b->lines.insert(b->lines.begin() + static_cast<long>(at), Line{key + "=" + value, key, true});
  return true;
}

bool IniFile::RemoveKey(const std::string& section, const std::string& key) {
  Block* b = FindBlock(section);
  if (!b) return false;
  for (auto it = b->lines.begin(); it != b->lines.end(); ++it) {
    if (it->isEntry && IniNamesEqual(it->key, key)) {
      b->lines.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> IniFile::Section(const std::string& section) const {
  std::vector<std::string> entries;
  if (const Block* b = FindBlock(section)) {
    for (const Line& l : b->lines)
      if (l.isEntry) entries.push_back(l.key + "=" + TrimIni(l.text.substr(l.text.find('=') + 1)));
  }
  return entries;
}

bool IniFile::ReplaceSection(const std::string& section, const std::vector<std::string>& entries) {
  if (!IsStorableName(section)) return false;
  for (const std::string& e : entries)
    if (!IsStorableValue(e) || e.find('=') == std::string::npos) return false;
  Block* b = FindBlock(section);
  if (!b) b = &AddBlock(section);
  b->lines.clear();
  for (const std::string& e : entries) b->lines.push_back(Line{e, TrimIni(e.substr(0, e.find('='))), true});
  return true;
}

std::vector<std::string> IniFile::SectionNames() const {
  std::vector<std::string> names;
  for (const Block& b : blocks_)
    if (b.hasHeader) names.push_back(b.name);
  return names;
}
