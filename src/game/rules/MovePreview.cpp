// The move preview's glows: which cells get which glow and when they go away.
#include "game/rules/MovePreview.h"

#include "config/GameConfig.h"
#include "framework/HitRegions.h"
#include "game/hud/Flares.h"
#include "game/states/Game.h"
#include "game/field/Geometry.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGrid.h"
#include "game/gun/PlatformShoot.h"
#include "scene/Pictures.h"

namespace {
// Over the stones and their hooks (101 to 103), so that the glows show plainly.
constexpr int32_t kPreviewGlowLayer = 104;
}  // namespace

MovePreview::~MovePreview() {
  ClearHighlight();
  HideWarnings();
}

void MovePreview::AddGlow(std::vector<CFlare*>& list, const char* picture, CellIndex cell) {
  auto* flare = new CFlare();
  flare->Create(1, Pic(picture), kPreviewGlowLayer);
  flare->Place(static_cast<float>(CellCentreX(cell.column)),
               static_cast<float>(CellCentreY(cell.row)));
  flare->Start();
  list.push_back(flare);
}

void MovePreview::ClearHighlight() {
  for (CFlare* flare : glows_) flare->Kill();
  glows_.clear();
}

void MovePreview::HideWarnings() {
  for (CFlare* flare : warnings_) flare->Kill();
  warnings_.clear();
  dangerStones_ = 0;
}

// The hooks near the end glow, every rope's last safe place (column 13) is marked, and the
// stones already in columns 12 to 14 glow red.
void MovePreview::ShowWarnings() {
  HideWarnings();
  PlatformGrid& grid = game_.Grid();
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t c = 12; c < kFieldColumns; ++c) {
      const StoneKind kind = grid.KindAt(row, c);
      if (kind == kHook || (c == kFieldColumns - 2 && kind == kEmpty)) {
        AddGlow(warnings_, "kamen_glow_warning_podves", grid.Cell(row, c));
      } else if (kind >= 0 && kind < kHook) {
        AddGlow(warnings_, "kamen_glow_warning", grid.Cell(row, c));
        ++dangerStones_;
      }
    }
  }
}

void MovePreview::OnCellEvent(int32_t event, int32_t cell) {
  if (event == kEventLeave || event == kEventRightUp) {
    if (hover_ > 0 && --hover_ == 0) ClearHighlight();
    if (event == kEventLeave) return;
  }
  if (event == kEventEnter || event == kEventRightUp) Highlight(cell);
}

void MovePreview::Highlight(int32_t linear) {
  ClearHighlight();
  PlatformGrid& grid = game_.Grid();
  PlatformShoot& gun = game_.Gun();
  StoneKind kind = gun.CurrentKind();
  ClickKind click = ClassifyClick(game_, linear, kind);
  CellIndex cell = CellFromLinear(linear, grid.Rows());
  Platform* platform = grid.At(cell);
  if (!platform || (click != kClickPlace && click != kClickSwap)) return;
  AddGlow(glows_, platform->Kind() == kHook ? "kamen_glow_podves" : "kamen_glow", cell);
  ++hover_;
  if (!TrialGroup(grid, cell, kind, gun.CurrentBonus(), trial_)) return;
  if (Config().level.intellishift != 0) {
    for (int32_t row = 0; row < grid.Rows(); ++row) {
      for (int32_t c = 1; c < kFieldColumns; ++c) {
        CellIndex left = grid.Cell(row, c - 1);
        if (grid.KindAt(row, c) == kHook && grid.KindAt(row, c - 1) == kind &&
            !trial_[static_cast<size_t>(left.Linear())]) {
          AddGlow(glows_, "kamen_glow_arrow", grid.Cell(row, c));
        }
      }
    }
  }
  if (Config().level.hintmove != 0) {
    for (int32_t i = 0; i < grid.Rows() * kFieldColumns; ++i) {
      if (!trial_[static_cast<size_t>(i)] || i == linear) continue;
      if (grid.KindAt(i / kFieldColumns, i % kFieldColumns) == kHook) continue;
      AddGlow(glows_, "kamen_glow_hint", CellFromLinear(i, grid.Rows()));
    }
  }
}
