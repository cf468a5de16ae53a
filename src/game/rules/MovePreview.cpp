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
constexpr int32_t kUnderStonesLayer = 100;  // halos larger than the stone, around it
constexpr int32_t kOverStonesLayer = 105;   // hook glows, arrows and warnings, over the hooks
}  // namespace

// The lists hold bare pointers, so the flares must get their Kill before the lists go.
MovePreview::~MovePreview() {
  ClearHighlight();
  HideWarnings();
}

// Each glow with its flare kind, elements, layer and animation, placed where the cell's
// stone picture has its top left corner (the glow pictures are laid out like the stones').
void MovePreview::AddGlow(std::vector<CAbstractFlare*>& list, Glow glow, CellIndex cell) {
  CAbstractFlare* flare = nullptr;
  // These defaults are what HoverHook uses; the other glows override only what differs.
  int32_t elements = 1;
  int32_t layer = kOverStonesLayer;
  const char* picture = "kamen_glow_podves";
  if (glow == Glow::Arrow) {
    flare = new CSmoothFlare();
    picture = "kamen_glow_arrow";
  } else {
    flare = new CFlare();
  }
  FlareParams& p = flare->Params();
  // A glow that keeps its size and does not turn: only its alpha moves, between 128 and 255. The
  // speed range reaches equally far below and above zero.
  auto steady = [&p](float alphaSpeed, float jitter) {
    p.scaleMinOn = p.scaleMax = p.scaleMinFading = 1.0f;
    p.rotationMin = p.rotationMax = p.turnSpeedMin = p.turnSpeedMax = 0.0f;
    p.alphaMin = 128.0f;
    p.alphaMax = 255.0f;
    p.alphaSpeedMin = -alphaSpeed;
    p.alphaSpeedMax = alphaSpeed;
    p.alphaJitter = jitter;
  };
  switch (glow) {
    case Glow::HoverHook: steady(10.0f, 5.0f); break;
    case Glow::HoverStone:
      picture = "kamen_glow";
      elements = 3;
      layer = kUnderStonesLayer;
      p.scaleMinOn = 1.2f;
      p.scaleMax = 1.5f;
      p.scaleMinFading = 0.2f;
      p.alphaMin = 128.0f;
      p.alphaMax = 196.0f;
      break;
    case Glow::Hint:
      picture = "kamen_glow_hint";
      elements = 2;
      layer = kUnderStonesLayer;
      p.scaleMinOn = 1.2f;
      p.scaleMax = 1.3f;
      p.scaleMinFading = 0.2f;
      p.alphaMin = p.alphaMax = 255.0f;
      break;
    case Glow::Arrow:
      p.alphaMin = 0.0f;
      p.alphaMax = 255.0f;
      p.alphaSpeedMin = 1.0f;
      p.alphaSpeedMax = 10.0f;
      p.alphaJitter = 10.0f;
      p.xSwayMin = -10.0f;
      p.xSwayMax = 10.0f;
      p.xPhaseStart = 0.0f;
      p.xPhaseEnd = 6.28f;
      p.xPhaseStep = 0.3f;
      break;
    case Glow::Warning:
      picture = "kamen_glow_warning_podves";
      steady(7.0f, 1.0f);
      break;
    case Glow::DangerStone:
      picture = "kamen_glow_warning";
      steady(7.0f, 1.0f);
      break;
  }
  flare->Create(elements, Pic(picture), layer);
  flare->Place(static_cast<float>(CellCentreX(cell.column) + kStonePictureOffsetX),
               static_cast<float>(CellCentreY(cell.row) + kStonePictureOffsetY));
  // The cast holds because only Arrow creates a CSmoothFlare. The colour comes from the stone
  // already on the field at that cell, not from the gun's stone.
  if (glow == Glow::Hint) {
    const StoneTint t = TintOf(game_.Grid().KindAt(cell.row, cell.column));
    static_cast<CFlare*>(flare)->Tint(t.red, t.green, t.blue);
  }
  flare->Start();
  list.push_back(flare);
}

// Leaves hover_ alone; OnCellEvent and HoverAt keep that count themselves.
void MovePreview::ClearHighlight() {
  for (CAbstractFlare* flare : glows_) flare->Kill();
  glows_.clear();
}

void MovePreview::HideWarnings() {
  for (CAbstractFlare* flare : warnings_) flare->Kill();
  warnings_.clear();
  dangerStones_ = 0;
}

// The hooks near the end glow, every rope's last safe place (column 13) is marked, and the
// stones already in columns 12 to 14 glow red.
void MovePreview::ShowWarnings() {
  // Starting from nothing lets a second call replace the warnings instead of doubling them, and
  // the danger count with them.
  HideWarnings();
  PlatformGrid& grid = game_.Grid();
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t c = 12; c < kFieldColumns; ++c) {
      const StoneKind kind = grid.KindAt(row, c);
      // With 15 columns the second test means column 13. A row with its Hook in column 12
      // therefore gets two warnings: one on the Hook and one on the Empty place after it.
      if (kind == kHook || (c == kFieldColumns - 2 && kind == kEmpty)) {
        AddGlow(warnings_, Glow::Warning, grid.Cell(row, c));
      } else if (kind >= 0 && kind < kHook) {
        AddGlow(warnings_, Glow::DangerStone, grid.Cell(row, c));
        ++dangerStones_;
      }
    }
  }
}

// Counting lets the enter of a new cell come before the leave of the old one: going from A to B
// gives 1, then 2, then 1, and B's glows stay. A right button release acts as a leave followed by
// an enter, so the glows are worked out again with the stone the gun holds by then.
void MovePreview::OnCellEvent(int32_t event, int32_t cell) {
  if (event == kEventLeave || event == kEventRightUp) {
    if (hover_ > 0 && --hover_ == 0) ClearHighlight();
    if (event == kEventLeave) return;
  }
  if (event == kEventEnter || event == kEventRightUp) Highlight(cell);
}

// Enters and leaves heard while the preview was off no longer count.
void MovePreview::HoverAt(int32_t cell) {
  ClearHighlight();
  hover_ = 0;
  // A negative cell means there is nothing to light, so the call only clears.
  if (cell >= 0) Highlight(cell);
}

// Builds the preview in stages: the hover glow if a click here would place or swap, then arrows
// and hints only if the trial group would burst. Clearing first keeps the glows of one cell at a
// time.
void MovePreview::Highlight(int32_t linear) {
  ClearHighlight();
  PlatformGrid& grid = game_.Grid();
  PlatformShoot& gun = game_.Gun();
  StoneKind kind = gun.CurrentKind();
  ClickKind click = ClassifyClick(game_, linear, kind);
  CellIndex cell = CellFromLinear(linear, grid.Rows());
  Platform* platform = grid.At(cell);
  if (!platform || (click != kClickPlace && click != kClickSwap)) return;
  AddGlow(glows_, platform->Kind() == kHook ? Glow::HoverHook : Glow::HoverStone, cell);
  // Raised before the trial, because a hover glow without a burst also has to be taken away by a
  // later leave.
  ++hover_;
  // Fills trial_ for both loops below, so it has to run before them.
  if (!TrialGroup(grid, cell, kind, gun.CurrentBonus(), trial_)) return;
  if (Config().level.intellishift != 0) {
    for (int32_t row = 0; row < grid.Rows(); ++row) {
      for (int32_t c = 1; c < kFieldColumns; ++c) {
        CellIndex left = grid.Cell(row, c - 1);
        // The arrow goes on a Hook whose left neighbour has the current kind but is not in the
        // trial group. Column 0 has no left neighbour, which is why the loop starts at 1.
        if (grid.KindAt(row, c) == kHook && grid.KindAt(row, c - 1) == kind &&
            !trial_[static_cast<size_t>(left.Linear())]) {
          AddGlow(glows_, Glow::Arrow, grid.Cell(row, c));
        }
      }
    }
  }
  if (Config().level.hintmove != 0) {
    for (int32_t i = 0; i < grid.Rows() * kFieldColumns; ++i) {
      // The cell under the mouse is part of the trial group but already has its hover glow.
      if (!trial_[static_cast<size_t>(i)] || i == linear) continue;
      // The index is split back into its place: 32 is row 2, column 2.
      if (grid.KindAt(i / kFieldColumns, i % kFieldColumns) == kHook) continue;
      AddGlow(glows_, Glow::Hint, CellFromLinear(i, grid.Rows()));
    }
  }
}
