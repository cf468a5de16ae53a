// The game's four phase callbacks, FrameworkStart and the game's window hook.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "app/Options.h"
#include "platform/RendererChoice.h"
#include "platform/WindowMessage.h"

namespace app {

// Registers the game's callbacks and the keyboard device with the framework.
void RegisterGameProcess(const Options& options);

int InitBeforeWindow();
int InitAfterWindow();
int FrameStep();
int Shutdown();
void FrameworkStart();
void FrameworkStop();
int GameWindowHook(const platform::WindowMessage& message, intptr_t& result);

// Draws the frame: the sprite chain from the lowest layer to the highest.
void DrawGameFrame();
// Off: no frame is drawn at all (the bot, where nobody looks).
void SetDrawFrames(bool draw);
// Off: on screen too, a frame is drawn after every tick, not when the pacer allows (the
// frame benchmark measures what one frame costs).
void SetFramePacing(bool on);
// The renderer of this run: the command line's (--renderer), else "Renderer" of [Game] in the
// settings file; auto when neither names one it knows.
platform::RendererChoice ChosenRenderer(const std::string& fromCommandLine);
// Flips window / full screen and writes "Fullscreen" once the switch has worked.
bool ToggleFullscreen();
// Writes the frame of the last tick to a PNG file (drawing it first if the pacer held it).
bool SaveCurrentScreenshot(const std::string& pngPath);
// Writes the current frame to a new PNG in the per-user folder (F12).
std::string SaveUserScreenshot();

// Called after every tick (the headless driver and the screenshot and quit options).
void SetAfterTickHook(std::function<void(int32_t tick, bool drawn)> hook);

}  // namespace app
