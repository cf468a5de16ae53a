// The effect file reader. Unknown words are skipped with a dropped message; a key whose
// values are missing at the end of the file takes 0 for them.
#include "particles/EffectFile.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "framework/Files.h"
#include "platform/FileSystem.h"

namespace {

// Turns the text of an effect file into a list of emitter definitions, one word at a time.
// ParseEffectText takes a word from the WordReader, opens a new definition or looks the word up in
// the table of Keys, and lets the entry found there read its own values from the same reader. All
// of them share that one position in the text, so each entry must take exactly the words that
// belong to its key.
class WordReader {
 public:
  explicit WordReader(const std::string& text) : in_(text) {}
  bool Next(std::string& word) { return static_cast<bool>(in_ >> word); }
  // Gives an empty string at the end of the text, which the number readers below turn into 0.
  std::string Word() {
    std::string w;
    Next(w);
    return w;
  }
  // A word that is not a number also gives 0 and is used up: in "Radius Velocity 5" the radius
  // becomes 0, and "5" is then met as an unknown word.
  float Float() { return std::strtof(Word().c_str(), nullptr); }
  int32_t Int() { return static_cast<int32_t>(std::strtol(Word().c_str(), nullptr, 10)); }
  // Only numbers count: "1" is true, while the word "true" parses as 0 and gives false.
  bool Bool() { return Int() != 0; }
  // Skips white space first, so a trailing line break after the last word still counts as the end.
  bool AtEnd() { return (in_ >> std::ws).eof(); }

 private:
  std::istringstream in_;
};

// A count followed by that many keys; reading stops early at the end of the text, so a
// corrupt count cannot make the curve larger than the file.
void ReadCurve(WordReader& r, Curve& curve) {
  const int32_t n = r.Int();
  // Drops the default keys of the definition. A count of 0 therefore leaves the curve empty, and
  // its lookup then gives 0.
  curve.keys.clear();
  for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
    CurveKey key;
    // The value comes before the time: "2 0.2 0 0.5 1" makes the keys 0.2 at time 0 and 0.5 at
    // time 1. Keys stay in file order, and the lookup expects their times to rise.
    key.value = r.Float();
    key.time = r.Float();
    curve.keys.push_back(key);
  }
}

void ReadColourCurve(WordReader& r, ColourCurve& curve) {
  const int32_t n = r.Int();
  curve.keys.clear();
  for (int32_t i = 0; i < n && !r.AtEnd(); ++i) {
    ColourKey key;
    // Five words per key with the time last, so a count of 2 takes ten words.
    key.red = r.Float();
    key.green = r.Float();
    key.blue = r.Float();
    key.alpha = r.Float();
    key.time = r.Float();
    curve.keys.push_back(key);
  }
}

using KeyReader = std::function<void(WordReader&, EmitterDefinition&)>;

// The table is built on the first call and shared from then on. An entry that reads too few words
// leaves the rest to be taken for keys; one that reads too many swallows the next key.
const std::map<std::string, KeyReader>& Keys() {
  using D = EmitterDefinition;
  using R = WordReader;
  static const std::map<std::string, KeyReader> keys = {
      {"Texture", [](R& r, D& d) { d.texture = r.Word(); }},
      {"EmitInterval", [](R& r, D& d) { d.emitInterval = r.Float(); }},
      {"ParticlesPerEmit", [](R& r, D& d) { d.particlesPerEmit = r.Int(); }},
      {"CycleInterval", [](R& r, D& d) { d.cycleInterval = r.Float(); }},
      {"CycleVariation", [](R& r, D& d) { d.cycleVariation = r.Int(); }},
      {"EmitsPerCycle", [](R& r, D& d) { d.emitsPerCycle = r.Int(); }},
      {"UseCycle", [](R& r, D& d) { d.useCycle = r.Bool(); }},
      {"SingleEmit", [](R& r, D& d) { d.singleEmit = r.Bool(); }},
      {"ScatterAngle",
       [](R& r, D& d) {
         d.scatterAngle[0] = r.Float();
         d.scatterAngle[1] = r.Float();
       }},
      {"EmitterType", [](R& r, D& d) { d.emitterType = r.Int(); }},
      {"Point",
       [](R& r, D& d) {
         d.pointX = r.Float();
         d.pointY = r.Float();
       }},
      {"Radius", [](R& r, D& d) { d.radius = r.Float(); }},
      {"PartLifeTime", [](R& r, D& d) { d.partLifeTime = r.Float(); }},
      {"PartRandomness", [](R& r, D& d) { d.partRandomness = r.Int(); }},
      {"BurstSize", [](R& r, D& d) { d.burstSize = r.Int(); }},
      {"BurstDelay", [](R& r, D& d) { d.burstDelay = r.Float(); }},
      {"BindToEmitter", [](R& r, D& d) { d.bindToEmitter = r.Bool(); }},
      {"ShiftX", [](R& r, D& d) { d.shiftX = r.Int(); }},
      {"ShiftY", [](R& r, D& d) { d.shiftY = r.Int(); }},
      {"Velocity", [](R& r, D& d) { d.velocity = r.Float(); }},
      {"VelocityDir",
       [](R& r, D& d) {
         d.velocityDirX = r.Float();
         d.velocityDirY = r.Float();
       }},
      {"VelocityVariation", [](R& r, D& d) { d.velocityVariation = r.Int(); }},
      {"MotionVariation", [](R& r, D& d) { d.motionVariation = r.Int(); }},
      {"SpinVariation", [](R& r, D& d) { d.spinVariation = r.Int(); }},
      {"SizeVariation", [](R& r, D& d) { d.sizeVariation = r.Int(); }},
      {"Force",
       [](R& r, D& d) {
         d.forceX = r.Float();
         d.forceY = r.Float();
       }},
      {"ReColor", [](R& r, D& d) { d.reColor = r.Bool(); }},
      {"IsUseDarkShading", [](R& r, D& d) { d.isUseDarkShading = r.Bool(); }},
      {"VelocityOverLife", [](R& r, D& d) { ReadCurve(r, d.curves.velocityOverLife); }},
      {"MotionOverLife", [](R& r, D& d) { ReadCurve(r, d.curves.motionOverLife); }},
      {"SpinOverLife", [](R& r, D& d) { ReadCurve(r, d.curves.spinOverLife); }},
      {"SizeOverLife", [](R& r, D& d) { ReadCurve(r, d.curves.sizeOverLife); }},
      {"PartMass", [](R& r, D& d) { ReadCurve(r, d.curves.partMass); }},
      {"PartColor", [](R& r, D& d) { ReadColourCurve(r, d.curves.partColor); }},
  };
  return keys;
}

}  // namespace

std::vector<EmitterDefinition> ParseEffectText(const std::string& text, const std::string& name) {
  std::vector<EmitterDefinition> definitions;
  WordReader reader(text);
  std::string word;
  std::string last;
  while (reader.Next(word)) {
    // Checked before the table, since it opens a block instead of setting a value. A key that
    // comes before the first block has no definition to go to and is treated like an unknown word.
    if (word == "Emitter") {
      if (definitions.size() >= kMaxEmittersPerEffect) break;  // the rest of a damaged file
      // Starts with the defaults of EmitterDefinition, which stay for each key the block leaves
      // out.
      definitions.emplace_back();
    } else if (auto it = Keys().find(word); it != Keys().end() && !definitions.empty()) {
      // Writes to the newest definition; a key given twice in a block keeps its later value.
      it->second(reader, definitions.back());
    } else {
      // Built and dropped, as every diagnostic of the loaders.
      const std::string message =
          FormatText("Sprite: error while reading emmiter %s, string: %s, laststring:%s",
                     name.c_str(), word.c_str(), last.c_str());
      (void)message;
    }
    // Holds the last word this loop read itself, not the values taken by an entry: after "Radius
    // 50 Foo" the message for "Foo" names "Radius".
    last = word;
  }
  return definitions;
}

std::vector<EmitterDefinition> ReadEffectFile(const std::string& path) {
  const std::optional<std::string> text = platform::fs::ReadFile(path);
  if (!text) return {};
  return ParseEffectText(*text, path);
}
