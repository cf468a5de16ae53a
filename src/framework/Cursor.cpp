// Cursor sprite handling.
#include "framework/Cursor.h"

#include "framework/InputHook.h"
#include "platform/Platform.h"

namespace {
// Swaps the system cursor for a sprite and back, keeping its state in file-wide variables. Until
// InstallCursor has stored a sprite, and again after UninstallCursor, UpdateCursor and MoveCursor
// do nothing. The window is told only when g_systemHidden changes, so repeated calls are cheap.
CursorTarget* g_sprite = nullptr;
int g_hotX = 0, g_hotY = 0;
bool g_systemHidden = false;
bool g_shown = false;
}  // namespace

void InstallCursor(CursorTarget* sprite, int hotX, int hotY) {
  if (!sprite) return;
  sprite->SetLayer(kCursorLayer);
  sprite->SetVisible(false);
  g_sprite = sprite;
  g_hotX = hotX;
  g_hotY = hotY;
  g_shown = true;
  // Passing the current state on shows a sprite installed while the system cursor is already
  // hidden at once.
  UpdateCursor(g_systemHidden);
}

void UninstallCursor() {
  if (g_systemHidden) platform::MainWindow().ShowSystemCursor(true);
  g_sprite = nullptr;
  g_systemHidden = false;
  g_shown = false;
}

void UpdateCursor(bool customWanted) {
  if (!g_sprite) return;
  if (customWanted) {
    if (!g_systemHidden) {
      platform::MainWindow().ShowSystemCursor(false);
      g_systemHidden = true;
    }
    g_sprite->SetVisible(true);
  } else if (g_systemHidden) {
    platform::MainWindow().ShowSystemCursor(true);
    g_systemHidden = false;
    g_sprite->SetVisible(false);
  }
}

void MoveCursor() {
  if (g_sprite) g_sprite->SetPosition(Mouse().x - g_hotX, Mouse().y - g_hotY);
}

bool SystemCursorHidden() { return g_systemHidden; }
