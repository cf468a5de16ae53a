// The non-picture checks of the catalogue walk: particle textures, effect files, sounds,
// loops, the music module and its positions, the settings files and the names they hold.
#include <algorithm>
#include <map>
#include <set>

#include "CatalogueChecks.h"
#include "framework/Files.h"
#include "framework/Process.h"
#include "framework/Settings.h"
#include "particles/EffectCache.h"
#include "platform/AudioDevice.h"
#include "platform/FileSystem.h"
#include "render/CTextureBank.h"
#include "sound/SoundSystem.h"

namespace catalogue {

// Gathers faults by section and runs the checks for particle textures, effects, sound and settings
// files. The names to check come from the Catalogue and from the settings; ReadLevelNames collects
// what the levels file asks for and serves both the effect check and the sound check. It switches
// the current settings file while it reads and selects ./vm_game.ini again afterwards, which the
// later reads of [Sound] depend on. Each fault becomes a line in Problems, so one run can report
// many.
void Problems::Add(const std::string& section, const std::string& text) {
  // The lookup creates the section, and a new section gets its first line at once, so none stays
  // empty and Empty() can test the map alone.
  std::vector<std::string>& lines = bySection_[section];
  if (std::find(lines.begin(), lines.end(), text) == lines.end()) lines.push_back(text);
}

std::string Problems::Report() const {
  std::string out;
  // Sections come out in alphabetical order, the lines of each in the order they were added.
  for (const auto& [section, lines] : bySection_) {
    out += section + " (" + std::to_string(lines.size()) + "):\n";
    for (const std::string& line : lines) out += "  " + line + "\n";
  }
  return out;
}

namespace {

// "a/b.png" gives "b.png"; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The music positions section [Sound] names.
const char* const kMusicKeys[] = {"intro", "menu",   "story1",     "story2", "story3", "shop",
                                  "bonus", "soroka", "winepisode", "win",    "lost"};

// What the levels file asks for beyond the catalogue's own lines.
struct LevelNames {
  std::map<int, std::string> orders;  // with the key that named it
  std::set<std::string> effects;      // with the key that named them
  std::set<std::string> loops;
};

// A missing levels file is reported by the settings check; here it simply names nothing.
LevelNames ReadLevelNames() {
  LevelNames n;
  // The name has to be read before the switch below, while the main settings are still current.
  const std::string levels = NormalisePath(ReadText("Game", "IniLevels", "vm_levels.ini"));
  if (!SetSettingsFile("./" + levels, false)) return n;
  const int episodes = ReadInt("GameGlobal", "episodemax", 0);
  for (int e = 1; e <= episodes; ++e) {
    const std::string ep = FormatText("episode%d", e);
    // An episode without the key counts as position 1. emplace keeps the first key for a position,
    // so when two episodes share one, a fault names the lower episode.
    n.orders.emplace(ReadInt(ep, "music", 1), "[" + ep + "] music");
    // The default name is collected too, so an episode without this key still requires
    // fx_winepisode.fx.
    n.effects.insert(ReadText(ep, "fxwinname", "fx_winepisode.fx"));
    const std::string win = ReadText(ep, "soundwinname", "");
    if (!win.empty()) n.loops.insert(win);
    const int levelCount = ReadInt(ep, "levelmax", 0);
    for (int l = 1; l <= levelCount; ++l) {
      // Episode 2, level 3 is read from section "level2-3".
      const std::string lv = FormatText("level%d-%d", e, l);
      if (ReadInt(lv, "fxenabled", 0) != 0) n.effects.insert(ReadText(lv, "fxname", ""));
      const std::string amb = ReadText(lv, "ambientsound", "");
      if (!amb.empty()) n.loops.insert(amb);
    }
  }
  SetSettingsFile("./vm_game.ini", false);
  return n;
}

// Sets w and h to 0 when no texture entry is found; a true result means both are positive.
bool ParticleTextureLoads(const std::string& file, int& w, int& h) {
  const CTextureEntry* t = TextureBank().TextureById(TextureBank().ParticleTextureId(file));
  w = t ? t->imageWidth : 0;
  h = t ? t->imageHeight : 0;
  return t && w > 0 && h > 0;
}

void CheckEffect(const std::string& file, bool empty, const std::set<std::string>& textures,
                 Problems& p) {
  const char* const section = "effect files";
  // Tested first, because a missing file that yields no definitions would otherwise look like one
  // correctly listed as empty.
  if (!platform::fs::IsReadableFile(FxPath() + file)) {
    p.Add(section, file + ": missing");
    return;
  }
  const std::vector<EmitterDefinition> defs = EffectDefinitions(file);
  // A fault in either direction: emitters in a file listed as empty, or none in a file that should
  // have them.
  if (empty != defs.empty())
    p.Add(section, file + (empty ? ": holds emitters, expected none" : ": no emitter"));
  for (const EmitterDefinition& d : defs) {
    int w = 0, h = 0;
    const std::string tex = BaseName(d.texture);
    // The catalogue is searched by the bare file name, while the load below uses the texture name
    // as the effect gives it.
    if (!textures.count(tex))
      p.Add(section, file + ": texture " + tex + " is not in the catalogue");
    if (!ParticleTextureLoads(d.texture, w, h))
      p.Add(section, file + ": texture " + d.texture + " does not load from pic/particles/");
  }
}

}  // namespace

void CheckParticleTextures(const Catalogue& c, Problems& p) {
  for (const SizedEntry& t : c.particles) {
    int w = 0, h = 0;
    if (!ParticleTextureLoads(t.name, w, h))
      p.Add("particle textures", t.name + ": missing");
    else if (w != t.width || h != t.height)
      p.Add("particle textures", t.name + ": " + std::to_string(w) + "x" + std::to_string(h) +
                                     ", expected " + std::to_string(t.width) + "x" +
                                     std::to_string(t.height));
  }
}

void CheckEffectFiles(const Catalogue& c, Problems& p) {
  // Clearing before loading keeps entries left by earlier callers out of the result.
  ClearEffectCache();
  LoadEffectCache();
  std::set<std::string> textures, listed;
  for (const SizedEntry& t : c.particles) textures.insert(t.name);
  for (const EffectEntry& e : c.effects) {
    listed.insert(e.file);
    CheckEffect(e.file, e.empty, textures, p);
  }
  for (const std::string& file : ReadLevelNames().effects) {
    // Listed files were checked above with their own empty flag. The others are checked as not
    // empty, so they must hold an emitter.
    if (listed.count(file)) continue;
    p.Add("effect files", file + " (named by the levels file): not in the catalogue");
    CheckEffect(file, false, textures, p);
  }
}

void CheckSoundsAndMusic(const Catalogue& c, Problems& p) {
  // Read before the [Sound] keys below, since this call changes the current settings file and then
  // sets it back.
  const LevelNames levels = ReadLevelNames();
  SoundSystem sound(platform::AudioOutput());
  sound.StartSound();
  if (!sound.Enabled()) {
    p.Add("sounds", "the audio device did not open; nothing could be checked");
    return;
  }
  for (const std::string& name : c.sounds)
    if (!sound.LoadEffect(name)) p.Add("sounds", name + ": no .ogg or .wav that decodes");
  std::set<std::string> loops(c.loops.begin(), c.loops.end());
  for (const std::string& loop : levels.loops)
    if (!loops.count(loop))
      p.Add("loops", loop + " (named by the levels file): not in the catalogue");
  // Merged only after the comparison above; doing it earlier would make every loop the levels name
  // look listed. The set also loads a loop named twice only once.
  loops.insert(levels.loops.begin(), levels.loops.end());
  for (const std::string& loop : loops)
    if (!sound.LoadLoop(loop)) p.Add("loops", loop + ": missing or does not decode");

  std::map<int, std::string> orders = levels.orders;
  for (const char* key : kMusicKeys) {
    // -1 marks a missing key. It is reported, then entered as position 0 below, so the checks that
    // follow get no negative position.
    const int order = ReadInt("Sound", key, -1);
    if (order < 0) p.Add("music", std::string("[Sound] ") + key + ": missing");
    orders.emplace(order < 0 ? 0 : order, std::string("[Sound] ") + key);
  }
  for (const MusicEntry& m : c.music) {
    // Every position the settings name must start one of the module's songs.
    for (const auto& [order, key] : orders)
      if (std::find(m.orders.begin(), m.orders.end(), order) == m.orders.end())
        p.Add("music", key + " = " + std::to_string(order) + " is not the start of a song");
    if (platform::fs::Exists(sound.SoundFolder() + "/" + m.file))
      p.Add("music",
            m.file + ": a file of that name is shipped; the module must carry its own extension");
    if (!sound.LoadMusic(m.file)) {
      p.Add("music", m.file + ": no module under that name or its other extensions");
      continue;
    }
    sound.PlayMusic();
    // Joins the listed song starts with the positions from the settings, each tried once: starts 0
    // and 12 with keys at 12 and 20 give 0, 12 and 20.
    std::set<int> all(m.orders.begin(), m.orders.end());
    for (const auto& [order, key] : orders) all.insert(order);
    for (int order : all) {
      sound.SetMusicPosition(order);
      // Both start at -1, so a query that leaves them untouched counts as not reached. A position
      // passes only when it is reported back at row 0.
      int at = -1, row = -1;
      platform::AudioOutput().ModulePosition(at, row);
      if (at != order || row != 0)
        p.Add("music", m.file + ": position " + std::to_string(order) + " not reached (at " +
                           std::to_string(at) + ", row " + std::to_string(row) + ")");
    }
  }
  sound.StopSound();
}

void CheckSettingsFiles(const Catalogue& c, Problems& p) {
  // A set, so a file that is both listed and named by the main settings is checked once.
  std::set<std::string> files;
  for (const std::string& file : c.iniFiles) files.insert(file);
  // The files the main settings name (the users file is created by the program).
  for (const char* key : {"IniLevels", "IniMap", "Localization"})
    files.insert(NormalisePath(ReadText("Game", key, "")));
  // An empty name is caught first, as "./" alone would point at the folder, not a file.
  for (const std::string& file : files)
    if (file.empty() || !platform::fs::IsReadableFile("./" + file))
      p.Add("settings", (file.empty() ? std::string("a [Game] file name") : file) + ": missing");
}

}  // namespace catalogue
