// An INI document with the profile-file behaviour the game relies on: section and key names
// compare case-insensitively, the first match wins, values are trimmed, a missing key gives
// the default, and a write creates its section and key. Lines it does not touch (comments,
// blank lines, other sections) are written back exactly as they were read.
#pragma once
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class IniFile {
 public:
  IniFile() = default;
  static IniFile Parse(const std::string& text);
  std::string Serialize() const;

  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  bool HasSection(const std::string& section) const;
  // Sets key=value, creating the section (at the end) and the key (after the section's last
  // entry). False, and nothing changes, when a name or the value cannot be stored as one line.
  bool Set(const std::string& section, const std::string& key, const std::string& value);
  bool RemoveKey(const std::string& section, const std::string& key);
  // The section's "key=value" entries in file order (comments and blank lines left out).
  std::vector<std::string> Section(const std::string& section) const;
  // Replaces every entry of the section (created when missing) by the given lines.
  bool ReplaceSection(const std::string& section, const std::vector<std::string>& entries);
  std::vector<std::string> SectionNames() const;

  static bool IsStorableName(const std::string& name);
  static bool IsStorableValue(const std::string& value);

 private:
  struct Line {
    std::string text;     // the line as written, without its line break
    std::string key;      // entry key (trimmed) when this line is an entry
    bool isEntry = false;
  };
  struct Block {
    std::string name;     // section name (trimmed); empty for lines before any section
    bool hasHeader = false;
    std::string header;   // the header line as written
    std::vector<Line> lines;
    // Folded key -> index in lines of its first entry, so a lookup does not walk the section.
    std::unordered_map<std::string, size_t> firstEntry;
    void IndexEntries();
  };
  Block* FindBlock(const std::string& section);
  const Block* FindBlock(const std::string& section) const;
  Block& AddBlock(const std::string& section);
  const Line* FindEntry(const std::string& section, const std::string& key) const;

  std::vector<Block> blocks_;
  // Folded section name -> index in blocks_ of its first block with that header.
  std::unordered_map<std::string, size_t> firstBlock_;
  std::string newline_ = "\n";  // a file that used CR LF keeps it
};

// Case-insensitive (ASCII) equality, as section and key names compare.
bool IniNamesEqual(const std::string& a, const std::string& b);
// The form under which equal names are equal strings (ASCII letters in lower case).
std::string FoldIniName(const std::string& name);
std::string TrimIni(const std::string& s);
