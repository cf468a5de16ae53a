// Strict readers of the shipped data files used by the data tests.
#include "DataFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/SourcePaths.h"

namespace datafiles {
namespace {

// Section and key names pass through here both when stored and when looked up, which is what makes
// the lookups case-insensitive.
std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, so bytes above 127 have to go in as unsigned
  // char.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// '\r' counts as blank because ReadAll() opens files in binary mode and leaves Windows line
// endings in the text. '\n' is not listed since Lines() has already split on it.
std::string Trim(const std::string& s) {
  const char* ws = " \t\r";
  size_t b = s.find_first_not_of(ws);
  // Without this exit a blank string would reach substr() with npos as its start, which throws.
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// Blank lines are kept as empty strings, so a line's position in the result matches its place in
// the file. A final newline adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

}  // namespace

std::string DataDir() { return SourceDataDir(); }

// Gives "" for a file that cannot be opened as well as for an empty one; callers that must tell
// them apart ask FileExists() first.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

// Never fails outright: a missing file or a bad line goes into problems_ and the object stays
// usable with whatever was read.
IniFile::IniFile(const std::string& path) {
  if (!FileExists(path)) {
    problems_.push_back("missing file " + path);
    return;
  }
  // Stays null until the first heading, which is how a key above every section is caught. Later it
  // points into sections_; std::map does not move its elements, so adding sections leaves it
  // valid.
  Section* current = nullptr;
  int number = 0;
  for (const std::string& raw : Lines(ReadAll(path))) {
    // Counted before anything is skipped, so the reported number is the real line in the file.
    ++number;
    std::string line = Trim(raw);
    std::string where = path + ":" + std::to_string(number) + ": ";
    if (line.empty()) continue;
    // A reader that does not know comments takes such a line for a key.
    if (line[0] == ';') {
      // Only a ';' at the start of the trimmed line makes a comment; further along it stays part
      // of the value.
      if (line.find('=') != std::string::npos) problems_.push_back(where + "'=' in a comment");
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      std::string name = Lower(line.substr(1, line.size() - 2));
      if (sections_.count(name) != 0) problems_.push_back(where + "section again: " + line);
      current = &sections_[name];
      continue;
    }
    size_t eq = line.find('=');
    // The line is already trimmed, so eq == 0 means there is no key at all, and any other position
    // leaves a key that is not empty.
    if (eq == std::string::npos || eq == 0 || current == nullptr) {
      problems_.push_back(where + "not key=value: " + line);
      continue;
    }
    std::string key = Lower(Trim(line.substr(0, eq)));
    if (current->values.count(key) != 0) {
      problems_.push_back(where + "key again: " + key);
      // The first value wins, and skipping here keeps order and values holding the same keys.
      continue;
    }
    current->order.push_back(key);
    // Split at the first '=' only: "a = b=c" gives key "a" and value "b=c". "a=" stores an empty
    // value, which Get() returns as present.
    current->values[key] = Trim(line.substr(eq + 1));
  }
}

bool IniFile::HasSection(const std::string& section) const {
  return sections_.count(Lower(section)) != 0;
}

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
  auto s = sections_.find(Lower(section));
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.values.find(Lower(key));
  if (k == s->second.values.end()) return std::nullopt;
  return k->second;
}

// EXPECT_TRUE records the failure but does not stop the test, so callers must cope with the ""
// that follows.
std::string IniFile::Require(const std::string& section, const std::string& key) const {
  std::optional<std::string> value = Get(section, key);
  EXPECT_TRUE(value.has_value()) << "[" << section << "] " << key << " is missing";
  return value.value_or("");
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
  auto s = sections_.find(Lower(section));
  return s == sections_.end() ? std::vector<std::string>{} : s->second.order;
}

std::optional<std::vector<double>> Numbers(const std::string& text) {
  std::vector<double> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The first check catches a word with no number in it, the second one with leftovers, such as
    // "12px". Empty text has no words and yields an empty list, not nullopt.
    if (end == word.c_str() || *end != '\0') return std::nullopt;
    out.push_back(v);
  }
  return out;
}

std::vector<int> IntList(const IniFile& ini, const std::string& section, const std::string& key,
                         size_t n) {
  std::string text = ini.Require(section, key);
  std::optional<std::vector<double>> nums = Numbers(text);
  std::vector<int> out;
  // A missing key arrives as "" and so as zero numbers, which fails the size check here in
  // addition to the failure from Require().
  bool whole = nums.has_value() && nums->size() == n;
  for (size_t i = 0; whole && i < n; ++i) {
    // "3 4.5 6" stops at the second number, because 4.5 cast to int is 4.
    whole = (*nums)[i] == static_cast<int>((*nums)[i]);
    out.push_back(static_cast<int>((*nums)[i]));
  }
  EXPECT_TRUE(whole) << "[" << section << "] " << key << "=" << text << " is not " << n
                     << " integers";
  // The result has n elements even after a failure, so callers such as Int() can index it without
  // checking.
  if (!whole) out.assign(n, 0);
  return out;
}

int Int(const IniFile& ini, const std::string& section, const std::string& key) {
  return IntList(ini, section, key, 1)[0];
}

std::vector<LocEntry> ReadLocalisation(const std::string& path) {
  std::vector<LocEntry> out;
  std::string text = ReadAll(path);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  // Tabs become spaces first, so either can separate key from value; tabs inside a value turn into
  // spaces too.
  std::replace(text.begin(), text.end(), '\t', ' ');
  for (const std::string& line : Lines(text)) {
    size_t space = line.find(' ');
    // A line with no space, or starting with one, is not an entry and is skipped without a report.
    if (space == std::string::npos || space == 0) continue;
    size_t value = line.find_first_not_of(' ', space);
    // The run of spaces after the key is dropped, but trailing spaces stay in the value. A key
    // followed only by spaces gets "".
    out.push_back({line.substr(0, space), value == std::string::npos ? "" : line.substr(value)});
  }
  return out;
}

namespace {

// Values after each key: a fixed count, or a curve (count n, then n groups of 2 or 5).
constexpr int kCurve = -2;
// The negative sign marks a curve and the magnitude is its group size, which ReadEffect()
// multiplies by the point count.
constexpr int kColourCurve = -5;
const std::map<std::string, int>& EffectKeys() {
  static const std::map<std::string, int> keys = {{"EmitInterval", 1},
                                                  {"ParticlesPerEmit", 1},
                                                  {"CycleInterval", 1},
                                                  {"CycleVariation", 1},
                                                  {"EmitsPerCycle", 1},
                                                  {"UseCycle", 1},
                                                  {"SingleEmit", 1},
                                                  {"ScatterAngle", 2},
                                                  {"EmitterType", 1},
                                                  {"Point", 2},
                                                  {"Radius", 1},
                                                  {"PartLifeTime", 1},
                                                  {"PartRandomness", 1},
                                                  {"BurstSize", 1},
                                                  {"BurstDelay", 1},
                                                  {"BindToEmitter", 1},
                                                  {"ShiftX", 1},
                                                  {"ShiftY", 1},
                                                  {"Velocity", 1},
                                                  {"VelocityDir", 2},
                                                  {"VelocityVariation", 1},
                                                  {"MotionVariation", 1},
                                                  {"SpinVariation", 1},
                                                  {"SizeVariation", 1},
                                                  {"Force", 2},
                                                  {"ReColor", 1},
                                                  {"IsUseDarkShading", 1},
                                                  {"VelocityOverLife", kCurve},
                                                  {"MotionOverLife", kCurve},
                                                  {"SpinOverLife", kCurve},
                                                  {"SizeOverLife", kCurve},
                                                  {"PartMass", kCurve},
                                                  {"PartColor", kColourCurve}};
  return keys;
}

// The word is consumed even when it is not a number, so the caller carries on with the word after
// it.
bool NextNumber(std::istringstream& in, double& v) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  v = std::strtod(word.c_str(), &end);
  return end != word.c_str() && *end == '\0';
}

}  // namespace

// Reads word by word, so line breaks carry no meaning. After an error it keeps going and collects
// the rest. A missing file gives no emitters and no errors, just like an empty one.
EffectFile ReadEffect(const std::string& path) {
  EffectFile fx;
  std::istringstream in(ReadAll(path));
  std::string word;
  while (in >> word) {
    if (word == "Emitter") {
      fx.emitters.emplace_back();
      continue;
    }
    if (fx.emitters.empty()) {
      fx.errors.push_back("word before any Emitter: " + word);
      continue;
    }
    // Fetched anew for each word, since adding an emitter can move the vector's elements.
    Emitter& e = fx.emitters.back();
    if (word == "Texture") {
      if (!(in >> e.texture)) fx.errors.push_back("Texture without a name");
      continue;
    }
    auto key = EffectKeys().find(word);
    if (key == EffectKeys().end()) {
      fx.errors.push_back("unknown word: " + word);
      // Only the word itself is skipped, so any numbers after it are reported as unknown words as
      // well.
      continue;
    }
    std::vector<double> values;
    double v = 0;
    int count = key->second;
    if (count < 0) {
      if (!NextNumber(in, v) || v < 1) {
        fx.errors.push_back(word + ": bad point count");
        continue;
      }
      // The point count is kept as element 0, so the curve's groups start at index 1.
      values.push_back(v);
      // "SizeOverLife 3" calls for 3 * 2 = 6 more numbers, and "PartColor 2" for 2 * 5 = 10.
      count = static_cast<int>(v) * -key->second;
    }
    for (int i = 0; i < count; ++i) {
      if (!NextNumber(in, v)) {
        fx.errors.push_back(word + ": too few numbers");
        // The numbers read so far are still stored below, so Has() can be true while At() throws
        // for a later index; check errors first.
        break;
      }
      values.push_back(v);
    }
    // Tested before the assignment, which would make it true every time. Unlike in IniFile, the
    // later values replace the earlier ones.
    if (e.values.count(word) != 0) fx.errors.push_back(word + " set twice");
    e.values[word] = values;
  }
  return fx;
}

}  // namespace datafiles
