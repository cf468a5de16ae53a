// The effect cache and the two loading-screen steps that fill it.
#include "particles/EffectCache.h"

#include <map>

#include "framework/Files.h"
#include "framework/Process.h"
#include "particles/EffectFile.h"
#include "particles/FXSprite.h"

namespace {

// Keeps parsed effect files in one shared map from bare file name to emitter definitions.
// LoadEffectCache fills it, and PreloadEffectTextures runs the stored names through a temporary
// sprite. EffectDefinitions only looks names up and never fills the map, so loading has to come
// first unless live reload is on.
struct Cache {
  bool loaded = false;
  std::map<std::string, std::vector<EmitterDefinition>> effects;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Cuts after the last slash of either kind, so "fx/a.fx" is stored as "a.fx".
std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Folder() {
  std::string folder = FxPath();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

void LoadEffectCache() {
  Cache& cache = TheCache();
  if (cache.loaded) return;
  // Set before the scan, so an empty folder is not scanned again until ClearEffectCache.
  cache.loaded = true;
  for (const std::string& path : ListFiles(Folder(), ".fx"))
    cache.effects[BaseName(path)] = ReadEffectFile(path);
}

std::vector<EmitterDefinition> EffectDefinitions(const std::string& fileName) {
  if (FxLiveReload()) return ReadEffectFile(Folder() + fileName);
  const Cache& cache = TheCache();
  auto it = cache.effects.find(fileName);
  return it == cache.effects.end() ? std::vector<EmitterDefinition>{} : it->second;
}

void PreloadEffectTextures() {
  LoadEffectCache();
  FXSprite sprite;
  for (const auto& [name, definitions] : TheCache().effects) sprite.LoadFX(name);
  sprite.ClearEffect();
}

void ClearEffectCache() {
  TheCache().loaded = false;
  TheCache().effects.clear();
}
