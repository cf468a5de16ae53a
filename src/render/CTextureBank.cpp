// The texture bank: loading and creating textures, lookup by name, pixel copies between
// textures, top-level locks, particle ids, and release.
#include "render/CTextureBank.h"

#include <cstdio>

#include "platform/FileSystem.h"
#include "render/DdsDecoder.h"

namespace {

// Owns the textures and finds them by name. Loading a file and creating a blank texture both end
// in AddEntry, which makes the device texture and records the entry in a linked list and a name
// map; the two must always agree. Pixels are changed through LockTopLevel and sent to the device
// by UnlockTopLevel, and CopyPixels is built on that pair. Particle ids form a separate layer that
// leads to a name, not to an entry, so they outlast the textures. Entry pointers end with the
// release of their texture.
constexpr uint32_t kColourKey = 0xFF000000u;  // opaque black

// The error is written only on failure, so the caller sets it beforehand. The content of the file,
// not its extension, decides which decoder is used.
bool LoadPixels(const std::string& fileName, bool colourKey, platform::ImageData& image, int& error) {
  const std::optional<std::string> bytes = platform::fs::ReadFile(fileName);
  if (!bytes) {
    error = kTextureFileMissing;
    return false;
  }
  std::string reason;
  const bool decoded = IsDdsFile(*bytes) ? DecodeDds(*bytes, image, reason) : platform::DecodeImage(*bytes, image, reason);
  if (!decoded) {
    error = kTextureBadImage;
    return false;
  }
  if (colourKey) {
    for (uint32_t& p : image.argb) {
      // Only an exact match becomes transparent; a nearly black 0xFF000001 stays opaque.
      if (p == kColourKey) p = 0;
    }
  }
  return true;
}


}  // namespace

CTextureBank::~CTextureBank() { ReleaseAll(); }

// The caller must have checked that the name is free, since a second entry would replace the first
// in the map but not in the list. The pixels are moved out of the image, so it is not to be used
// for them afterwards. If the device refuses, nothing is recorded.
CTextureEntry* CTextureBank::AddEntry(const std::string& name, platform::ImageData& image) {
  const platform::TextureHandle handle =
      platform::GraphicsDevice().CreateTexture(image.width, image.height, image.argb.data(), name);
  if (handle == 0) return nullptr;
  auto* entry = new CTextureEntry;
  entry->name = name;
  entry->texture = handle;
  entry->imageWidth = image.width;
  entry->imageHeight = image.height;
  // Textures are made at the image's own size.
  entry->textureWidth = image.width;
  entry->textureHeight = image.height;
  entry->pixels = std::move(image.argb);
  entry->next = entries_;
  entries_ = entry;
  byName_[name] = entry;
  return entry;
}

int CTextureBank::LoadTextureFile(const std::string& fileName, bool colourKey, int& imageWidth,
                                  int& imageHeight) {
  imageWidth = 0;
  imageHeight = 0;
  // A known name succeeds at once but leaves both sizes at 0, as they are filled only by a fresh
  // load. The colourKey of the first load stays in force.
  if (byName_.count(fileName)) return kTextureOk;
  platform::ImageData image;
  int error = kTextureOk;
  if (!LoadPixels(fileName, colourKey, image, error)) return error;
  CTextureEntry* entry = AddEntry(fileName, image);
  if (!entry) return kTextureDeviceFailed;
  // RestorePixels depends on these two values: they tell that the file can be read again, and
  // whether black must be cleared again.
  entry->fromFile = true;
  entry->colourKey = colourKey;
  // Pictures from files are drawn, seldom read: the device's copy is the only one until a
  // lock asks for the pixels (read again from the file then).
  std::vector<uint32_t>().swap(entry->pixels);
  imageWidth = entry->imageWidth;
  imageHeight = entry->imageHeight;
  return kTextureOk;
}

int CTextureBank::CreateBlankTexture(const std::string& name, int width, int height) {
  // An existing texture is accepted whatever its size, so a caller that needs certain dimensions
  // has to look at the entry.
  if (byName_.count(name)) return kTextureOk;
  if (width <= 0 || height <= 0 || width > platform::kMaxTextureSide ||
      height > platform::kMaxTextureSide)
    return kTextureBadSize;
  platform::ImageData image;
  image.width = width;
  image.height = height;
  // The sides are widened before multiplying, so the product is not formed in int. Zero pixels are
  // fully transparent. This copy is kept, because there is no file to restore it from.
  image.argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
  return AddEntry(name, image) ? kTextureOk : kTextureDeviceFailed;
}

CTextureEntry* CTextureBank::FindTexture(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void CTextureBank::Unlink(CTextureEntry* entry) {
  // Walks over the links instead of the entries, so removing the head needs no special case: the
  // link is then entries_ itself.
  for (CTextureEntry** link = &entries_; *link; link = &(*link)->next) {
    if (*link == entry) {
      *link = entry->next;
      return;
    }
  }
}

// Particle ids given out for this name remain, but TextureById returns null for them until the
// name is loaded again.
void CTextureBank::ReleaseTexture(const std::string& name) {
  CTextureEntry* entry = FindTexture(name);
  if (!entry) return;
  platform::GraphicsDevice().DestroyTexture(entry->texture);
  Unlink(entry);
  // Done before the delete, so that a caller may pass the entry's own name string.
  byName_.erase(name);
  delete entry;
}

bool CTextureBank::RestorePixels(CTextureEntry& entry) {
  platform::ImageData image;
  int error = kTextureOk;
  // A file whose size has changed is turned down: the device texture keeps its old size, and the
  // later upload must match it.
  if (!LoadPixels(entry.name, entry.colourKey, image, error) || image.width != entry.textureWidth ||
      image.height != entry.textureHeight)
    return false;
  entry.pixels = std::move(image.argb);
  return true;
}

uint32_t* CTextureBank::LockTopLevel(CTextureEntry* entry) {
  if (!entry || entry->locked) return nullptr;
  // Pixels restored here stay in memory after the unlock, so only the first lock of a file texture
  // reads the disk. A blank texture without pixels cannot be restored.
  if (entry->pixels.empty() && (!entry->fromFile || !RestorePixels(*entry))) return nullptr;
  entry->locked = true;
  return entry->pixels.data();
}

void CTextureBank::UnlockTopLevel(CTextureEntry* entry) {
  if (!entry || !entry->locked) return;
  entry->locked = false;
  // Uploads the whole image however little was changed, so it pays to make several changes under
  // one lock.
  platform::GraphicsDevice().UpdateTexture(entry->texture, entry->pixels.data());
}

int CTextureBank::CopyPixels(const std::string& destination, const std::string& source, int destX,
                             int destY, int srcX, int srcY, int width, int height) {
  CTextureEntry* dst = FindTexture(destination);
  CTextureEntry* src = FindTexture(source);
  if (!dst || !src) return kTextureCopyFailed;
  // Locking the destination first also rules out copying a texture onto itself: the source lock
  // then finds it already locked and the copy fails.
  uint32_t* out = LockTopLevel(dst);
  if (!out) return kTextureCopyFailed;
  // The source is only read: it is locked like the destination but needs no upload.
  const uint32_t* in = LockTopLevel(src);
  if (!in) {
    // The flag is cleared directly instead of through UnlockTopLevel, because nothing was changed
    // and an upload would be wasted.
    dst->locked = false;
    return kTextureCopyFailed;
  }
  // Negative coordinates or sizes would read outside the source; they fail like a rectangle
  // past the source's edge.
  const bool fits =
      dst->textureWidth >= destX && dst->textureHeight >= destY && srcX >= 0 && srcY >= 0 &&
      width >= 0 && height >= 0 &&
      static_cast<long long>(src->textureWidth) >= static_cast<long long>(srcX) + width &&
      static_cast<long long>(src->textureHeight) >= static_cast<long long>(srcY) + height;
  // The pointer to the source pixels stays valid after this, since unlocking does not free them.
  src->locked = false;
  if (!fits) {
    dst->locked = false;
    return kTextureCopyFailed;
  }
  for (int row = 0; row < height; ++row) {
    const int y = destY + row;
    // The destination is clipped, unlike the source, which must fit. With destY at -2 the first
    // two rows are skipped and source row 2 lands on row 0.
    if (y < 0 || y >= dst->textureHeight) continue;
    for (int col = 0; col < width; ++col) {
      const int x = destX + col;
      if (x < 0 || x >= dst->textureWidth) continue;
      const uint32_t pixel =
          in[static_cast<size_t>(srcY + row) * static_cast<size_t>(src->textureWidth) +
             static_cast<size_t>(srcX + col)];
      // Fully transparent pixels leave the destination as it was. All others replace it, alpha
      // included, with no blending.
      if ((pixel >> 24) == 0) continue;
      out[static_cast<size_t>(y) * static_cast<size_t>(dst->textureWidth) +
          static_cast<size_t>(x)] = pixel;
    }
  }
  UnlockTopLevel(dst);
  return kTextureOk;
}

int CTextureBank::ParticleTextureId(const std::string& name) {
  std::string effective;
  if (!name.empty()) {
    const size_t slash = name.rfind('/');
    // Only the part after the last slash counts, so "a/fire.png" and "b/fire.png" share one
    // texture and one id.
    effective = "./pic/particles/" + (slash == std::string::npos ? name : name.substr(slash + 1));
  }
  auto it = particleIds_.find(effective);
  if (it != particleIds_.end()) return it->second;
  // The id is recorded before the load and kept if that fails. Later calls return it at once and
  // do not try the file again.
  const int id = ++lastId_;
  particleIds_[effective] = id;
  particleNames_[id] = effective;
  if (!FindTexture(effective)) {
    int w = 0, h = 0;
    if (LoadTextureFile(effective, false, w, h) != kTextureOk) {
      // The message is built and dropped: particles of this texture draw untextured.
      char message[512] = {};
      std::snprintf(message, sizeof message,
                    "QDraw : CTextureBank : Can't initialize texture : %s !", effective.c_str());
    }
  }
  return id;
}

// Returns null both for an unknown id and for one whose texture failed to load or was released.
CTextureEntry* CTextureBank::TextureById(int id) {
  auto it = particleNames_.find(id);
  return it == particleNames_.end() ? nullptr : FindTexture(it->second);
}

void CTextureBank::ReleaseAll() {
  platform::RenderDevice& device = platform::GraphicsDevice();
  while (entries_) {
    CTextureEntry* entry = entries_;
    // The next link is saved before the entry is deleted. The particle maps are left as they are,
    // so ids already handed out keep their names.
    entries_ = entry->next;
    device.DestroyTexture(entry->texture);
    delete entry;
  }
  byName_.clear();
}

CTextureBank& TextureBank() {
  // Built on first use. Its destructor releases the textures at program end, so the graphics
  // device must still be usable then.
  static CTextureBank bank;
  return bank;
}
