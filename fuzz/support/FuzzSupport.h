// What every fuzz target shares: the headless backend, a scratch folder the readers find
// their files in, and the per-user folder below it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzsupport {

// Selects the headless backend (quiet message boxes) and makes the scratch folder the
// working directory, with "user/" as the per-user folder. Safe to call on every input.
void Prepare();
// The scratch folder, ending in '/'.
const std::string& Scratch();
// Writes bytes to scratch + name (creating folders); the path written.
std::string Put(const std::string& name, const std::string& bytes);
inline std::string Text(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
// Forgets the settings, configuration and localisation of the previous input and selects
// the main settings file written at user/vm_game.ini.
void ResetGameState();
// Frees what ResetGameState frees, without selecting a file again, and empties the per-user
// folder. Ends every input of the settings targets (through EndOfInput), so that each input
// starts from the same files and allocates no more than it frees: libFuzzer then skips its
// costly leak scan unless the reader itself kept memory.
void ReleaseGameState();
struct EndOfInput {
  EndOfInput() = default;
  EndOfInput(const EndOfInput&) = delete;
  EndOfInput& operator=(const EndOfInput&) = delete;
  ~EndOfInput() { ReleaseGameState(); }
};
// True when a value read from fuzzed settings could lead a reader outside the scratch
// folder (a separator or a parent folder in a file name).
bool LeavesScratch(const std::string& fileName);

}  // namespace fuzzsupport

namespace fuzzsupport {
// The reads of the configuration the game makes from start-up to the end of a game: the
// start-up load, every episode and level the levels file names (capped), the tips, the
// player list and every player's record.
void ReadConfigurationLikeTheGame();
// Fixed companions of the fuzzed file: small valid main, levels and users files.
extern const char* const kMainFile;
extern const char* const kLevelsFile;
extern const char* const kUsersFile;
}  // namespace fuzzsupport
