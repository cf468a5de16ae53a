// Reading Catalogue.txt: one entry a line, words separated by blanks.
#include "Catalogue.h"

#include <filesystem>
#include <sstream>

#include "support/SourcePaths.h"

namespace catalogue {

namespace {

// Turns catalogue text into typed lists. ParseCatalogue splits each line into words, passes over
// blank and # lines, and hands the rest to ParseLine, which picks the form by the first word and
// fills the matching list. The helpers answer false on a malformed word, and ParseLine appends an
// entry only after its checks have passed, so a rejected line leaves the Catalogue as it was and
// appears only in errors.
bool ToInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  size_t used = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    return false;
  }
  // stoi stops at the first character it cannot use: "12ab" gives 12 with used at 2, and the
  // length of 4 then rejects the word.
  return used == word.size();
}

// "WxH" with two positive numbers.
bool ToSize(const std::string& word, int& width, int& height) {
  const size_t x = word.find('x');
  // Splits at the first x, so "64x32x2" fails because ToInt refuses "32x2".
  return x != std::string::npos && ToInt(word.substr(0, x), width) &&
         ToInt(word.substr(x + 1), height) && width > 0 && height > 0;
}

bool ParsePicture(const std::vector<std::string>& w, PictureEntry& p) {
  if (w.size() < 3 || !ToInt(w[2], p.frames) || p.frames < 1) return false;
  p.name = w[1];
  // Options may come in any order, and a plain number sets the columns: "picture a 20 5 map" means
  // 20 frames in 5 columns.
  for (size_t i = 3; i < w.size(); ++i) {
    if (w[i] == "map") {
      p.map = true;
    } else if (w[i] == "key") {
      p.colourKey = true;
    } else if (w[i].find('x') != std::string::npos) {
      if (!ToSize(w[i], p.width, p.height)) return false;
    } else if (!ToInt(w[i], p.columns) || p.columns < 1) {
      return false;
    }
  }
  return true;
}

bool ParseLine(const std::vector<std::string>& w, Catalogue& c) {
  const std::string& kind = w[0];
  if (kind == "picture") {
    PictureEntry p;
    if (!ParsePicture(w, p)) return false;
    c.pictures.push_back(p);
  } else if (kind == "font") {
    SizedEntry f{w.size() > 1 ? w[1] : "", 0, 0};
    if (w.size() != 4 || !ToInt(w[2], f.width) || !ToInt(w[3], f.height)) return false;
    c.fonts.push_back(f);
  } else if (kind == "particle") {
    SizedEntry t{w.size() > 1 ? w[1] : "", 0, 0};
    if (w.size() != 3 || !ToSize(w[2], t.width, t.height)) return false;
    c.particles.push_back(t);
  } else if (kind == "fx") {
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "empty")) return false;
    // A third word can only be "empty" here, so the word count alone gives the flag.
    c.effects.push_back({w[1], w.size() == 3});
  } else if (kind == "sound" || kind == "loop" || kind == "ini") {
    if (w.size() != 2) return false;
    (kind == "sound" ? c.sounds : kind == "loop" ? c.loops : c.iniFiles).push_back(w[1]);
  } else if (kind == "music") {
    MusicEntry m{w.size() > 1 ? w[1] : "", {}};
    for (size_t i = 2; i < w.size(); ++i) {
      int order = 0;
      if (!ToInt(w[i], order) || order < 0) return false;
      m.orders.push_back(order);
    }
    if (m.orders.empty()) return false;
    c.music.push_back(m);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Catalogue ParseCatalogue(const std::string& text, std::vector<std::string>& errors) {
  Catalogue c;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    // Skipped lines have been counted already, so reported numbers match the text.
    if (words.empty() || words[0][0] == '#') continue;
    if (!ParseLine(words, c)) errors.push_back("line " + std::to_string(number) + ": " + line);
  }
  return c;
}

std::string CatalogueFilePath() {
  return (std::filesystem::path(SourceDir()) / "tests" / "assets" / "Catalogue.txt").string();
}

}  // namespace catalogue
