// The localisation table: parsing the key/value file and looking texts up.
#include "scene/Localisation.h"

#include "framework/Settings.h"
#include "platform/FileSystem.h"

namespace {

std::map<std::string, std::string> g_texts;
bool g_loaded = false;

// Only the run of spaces after the key is skipped; later ones belong to the text, so "KEY   Play
// now" stores "Play  now". A key followed by nothing but spaces gets an empty text.
void AddLine(const std::string& line, std::map<std::string, std::string>& texts) {
  const size_t space = line.find(' ');
  if (space == std::string::npos || space == 0) return;
  const size_t value = line.find_first_not_of(' ', space);
  texts[line.substr(0, space)] = value == std::string::npos ? std::string() : line.substr(value);
}

}  // namespace

std::map<std::string, std::string> ParseLocalisation(const std::string& bytes) {
  std::map<std::string, std::string> texts;
  std::string line;
  for (char c : bytes) {
    if (c == '\r') continue;
    if (c == '\n') {
      AddLine(line, texts);
      line.clear();
      continue;
    }
    line.push_back(c == '\t' ? ' ' : c);
  }
  // The last line may lack a line feed. If the file ends with one, the line here is empty and
  // AddLine ignores it.
  AddLine(line, texts);
  return texts;
}

bool LoadLocalisation(const std::string& fileName) {
  const std::optional<std::string> bytes = platform::fs::ReadFile(fileName);
  // The new table replaces the old one entirely; texts of an earlier file are not merged in.
  g_texts = bytes ? ParseLocalisation(*bytes) : std::map<std::string, std::string>{};
  g_loaded = true;
  return true;
}

bool LoadLocalisationFromSettings() {
  return LoadLocalisation(
      NormalisePath(ReadText("Game", "Localization", kDefaultLocalisationFile)));
}

std::string Localise(const std::string& key) {
  if (!g_loaded) return std::string();
  return g_texts[key];
}

std::string LocaliseOr(const std::string& key, const std::string& fallback) {
  // A key whose text is present but empty also gets the fallback, since the two cases look alike
  // here.
  std::string text = Localise(key);
  return text.empty() ? fallback : text;
}

void ResetLocalisation() {
  g_texts.clear();
  g_loaded = false;
}
