// The localisation file, loaded as start-up does (the name from the main settings file) and
// looked up by the keys the screens use.
#include "scene/Localisation.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzsupport;
  Prepare();
  const EndOfInput end;
  const std::string text = Text(data, size);
  Put("user/vm_game.ini", kMainFile);
  Put("vm_texts.loc", text);
  ResetGameState();
  LoadLocalisationFromSettings();
  for (const char* key : {"title", "ok", "menu_play", "", " ", "\t"}) (void)Localise(key);
  // Every key the parser found reads back as its value.
  for (const auto& [key, value] : ParseLocalisation(text)) {
    if (Localise(key) != value) __builtin_trap();
  }
  return 0;
}
