// Small strict readers for the shipped hand-written data files, so that the tests can check
// what the game will find in them: INI files, the localisation file and effect files.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace datafiles {

// Folder of the hand-written data (the source tree's data/).
std::string DataDir();
std::string ReadAll(const std::string& path);
bool FileExists(const std::string& path);

// An INI file read the way the game reads it: case-insensitive names, values trimmed.
// Unlike the game's reader it also records what the game would silently ignore.
class IniFile {
 public:
  explicit IniFile(const std::string& path);
  bool HasSection(const std::string& section) const;
  std::optional<std::string> Get(const std::string& section, const std::string& key) const;
  // The value, or "" with a test failure naming the missing key.
  std::string Require(const std::string& section, const std::string& key) const;
  // Keys of a section in file order (lower case).
  std::vector<std::string> Keys(const std::string& section) const;
  // Lines that are neither blank, a ';' comment, a [section] nor key=value; duplicate
  // sections and keys (the game only sees the first one).
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  struct Section {
    std::vector<std::string> order;
    std::map<std::string, std::string> values;
  };
  std::map<std::string, Section> sections_;
  std::vector<std::string> problems_;
};

// Whole-token decimal numbers separated by white space; nullopt when any token is not one.
std::optional<std::vector<double>> Numbers(const std::string& text);
// Numbers() that must hold exactly n integers; a test failure names the key otherwise.
std::vector<int> IntList(const IniFile& ini, const std::string& section, const std::string& key,
                         size_t n);
// One integer value; a test failure names the key when it is missing or not a number.
int Int(const IniFile& ini, const std::string& section, const std::string& key);

// The localisation file: key -> value by its line rules, in file order.
struct LocEntry {
  std::string key;
  std::string value;
};
std::vector<LocEntry> ReadLocalisation(const std::string& path);

// One emitter of an effect file: every key it sets with its numbers, and its texture.
struct Emitter {
  std::string texture;
  std::map<std::string, std::vector<double>> values;
  bool Has(const std::string& key) const { return values.count(key) != 0; }
  double At(const std::string& key, size_t i) const { return values.at(key).at(i); }
};
struct EffectFile {
  std::vector<Emitter> emitters;
  // Words outside the format: unknown keys, missing or malformed values.
  std::vector<std::string> errors;
};
EffectFile ReadEffect(const std::string& path);

}  // namespace datafiles
