// The texture bank: every texture of the program, found by name, created from image files or
// blank, and small ids for particle textures. Blank textures keep a pixel copy of their top
// level (they are composed); pictures from files keep none once the device has them, and get
// theirs back from the file when first locked.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/RenderDevice.h"

// One texture. Pixels are 0xAARRGGBB, row by row with textureWidth pixels per row.
struct CTextureEntry {
  std::string name;
  platform::TextureHandle texture = 0;
  int imageWidth = 0;
  int imageHeight = 0;
  int textureWidth = 1;
  int textureHeight = 1;
  // Pictures from files keep no copy once on the device (empty until locked: then read
  // again from the file and kept).
  std::vector<uint32_t> pixels;
  bool fromFile = false;
  bool colourKey = false;
  bool locked = false;
  CTextureEntry* next = nullptr;
};

// Result codes of the bank's creating operations.
constexpr int kTextureOk = 0;
constexpr int kTextureFileMissing = -1;   // the file cannot be read
constexpr int kTextureBadImage = -2;      // not an image we can decode
constexpr int kTextureBadSize = -3;       // a blank texture of no or too large a size
constexpr int kTextureDeviceFailed = -4;  // the device refused the texture
constexpr int kTextureCopyFailed = -5;    // CopyPixels: missing texture, lock or range check

class CTextureBank {
 public:
  CTextureBank() = default;
  ~CTextureBank();
  CTextureBank(const CTextureBank&) = delete;
  CTextureBank& operator=(const CTextureBank&) = delete;

  // Loads an image file (DDS, PNG, JPEG, TGA) as a texture named by the file name. Sizes are
  // 0 x 0 when the name was already loaded (success at once), the image's size otherwise.
  // With colourKey, opaque black pixels become transparent.
  int LoadTextureFile(const std::string& fileName, bool colourKey, int& imageWidth,
                      int& imageHeight);
  // A transparent black texture of the given size; success at once when the name exists.
  int CreateBlankTexture(const std::string& name, int width, int height);
  CTextureEntry* FindTexture(const std::string& name);
  void ReleaseTexture(const std::string& name);
  // Copies a rectangle of source pixels over the destination, skipping fully transparent
  // source pixels and clipping to the destination; fails with nothing changed when a texture
  // is missing or the rectangle is outside the source.
  int CopyPixels(const std::string& destination, const std::string& source, int destX, int destY,
                 int srcX, int srcY, int width, int height);
  // The top level's pixels for reading and writing (textureWidth per row); null when the entry
  // is missing or already locked. UnlockTopLevel sends changed pixels to the device.
  uint32_t* LockTopLevel(CTextureEntry* entry);
  void UnlockTopLevel(CTextureEntry* entry);
  // Id of a particle texture by the file part of its name (loaded on first use; ids from 1).
  int ParticleTextureId(const std::string& name);
  CTextureEntry* TextureById(int id);
  void ReleaseAll();

  // Newest first, as created.
  const CTextureEntry* FirstEntry() const { return entries_; }

 private:
  CTextureEntry* AddEntry(const std::string& name, platform::ImageData& image);
  // Reads the pixels of a large picture from its file again; false when it cannot.
  bool RestorePixels(CTextureEntry& entry);
  void Unlink(CTextureEntry* entry);

  CTextureEntry* entries_ = nullptr;
  std::map<std::string, CTextureEntry*> byName_;
  std::map<std::string, int> particleIds_;
  std::map<int, std::string> particleNames_;
  int lastId_ = 0;
};

// The program's one texture bank.
CTextureBank& TextureBank();
