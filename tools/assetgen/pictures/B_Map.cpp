// The map of episodes: sky, clouds, the floating island with its trail and ten landmarks,
// the hero marker, the freed birds, the castle with its glow and the road arrows.
#include <cmath>

#include "Generators.h"
#include "pictures/B_Figures.h"

namespace assetgen::b {
namespace {

// Zone points of the shipped map file; the trail passes through them in order.
const double kZones[10][2] = {{90, 520}, {200, 455}, {330, 500}, {455, 430}, {580, 450},
                              {690, 360}, {560, 300}, {410, 310}, {260, 240}, {420, 150}};

// Paints an 800 x 600 backdrop. The gradient runs from blue at the top through pale blue at 60% (y
// 360) to peach at the bottom, and the sun goes over it: halo first, then the disc, so the disc
// stays crisp.
void Sky(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.66, 0.93);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.76, 0.86, 0.96);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.84, 0.7);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  // Drops this function's reference. cairo_set_source took its own, so the pattern stays alive for
  // as long as the context uses it.
  cairo_pattern_destroy(p);
  Glow(cr, 130, 110, 120, Hex(0xfff6d0), 0.7);
  cairo_arc(cr, 130, 110, 42, 0, 2 * M_PI);
  Source(cr, Hex(0xfff4c8), 0.95);
  cairo_fill(cr);
  c.Save(out, "map_sky");
}

void Clouds(Output& out) {
  SaveFrames(out, "map_clouds", 180, 80, 1, 3, 3, [](cairo_t* cr, int f) {
    // The cloud's height is 0.56 of its width; keep it 4 px inside the frame.
    const double widths[3] = {130, 115, 100};
    // Worked for the widest cloud: 130 wide is 72.8 high, so from the 4 px margin it ends at 76.8
    // in the 80 px frame. The centre passed is 4 + 41.6 = 45.6; for width 100 it is 36.
    Cloud(cr, 90, 4 + 0.32 * widths[f], widths[f], 0.95);
  });
}

// Stands a conifer with its foot at (x, y). Three triangles, each 0.4 h high, start 0.25 h above
// one another, so neighbours overlap by 0.15 h. The tip ends 1.1 h above the foot, so a tree with
// h = 34 reaches 37.4 px up.
void PineTree(cairo_t* cr, double x, double y, double h, bool snow) {
  cairo_rectangle(cr, x - 2, y - h * 0.2, 4, h * 0.2);
  Source(cr, Hex(0x6a4428));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // For h = 34 the tiers start 6.8, 15.3 and 23.8 px above the foot, with half-widths 14.28,
    // 10.88 and 7.48.
    const double ty = y - h * 0.2 - i * h * 0.25, w = h * (0.42 - i * 0.1);
    cairo_move_to(cr, x - w, ty);
    cairo_line_to(cr, x, ty - h * 0.4);
    cairo_line_to(cr, x + w, ty);
    cairo_close_path(cr);
    ShadeFill(cr, snow ? Hex(0xe8f4fa) : Hex(0x2f7a3a), x - w, ty - h * 0.4, 2 * w, h * 0.4, 1.2);
  }
}

// Plants a tree with its foot at (x, y) and sizes everything by the crown radius r. The trunk is
// 1.6 r high and the crown's centre sits 1.8 r up, so the crown, drawn second, hides the trunk's
// top end.
void Trunked(cairo_t* cr, double x, double y, double r, Rgb crown, Rgb trunk, unsigned seed) {
  cairo_rectangle(cr, x - 2.5, y - r * 1.6, 5, r * 1.6);
  ShadeFill(cr, trunk, x - 2.5, y - r * 1.6, 5, r * 1.6, 1);
  Crown(cr, x, y - r * 1.8, r, crown, seed);
}

// A landmark beside zone i fitting its episode's scenery.
void Landmark(cairo_t* cr, int i, double x, double y) {
  const Rgb bark = Hex(0x7a4e2c);
  // Offsets are measured from the zone's centre. Island calls this after painting the 22 x 10
  // clearing there, so whatever reaches inwards lies on top of the clearing.
  switch (i) {
    case 0:
      Trunked(cr, x + 30, y - 4, 12, Hex(0x5ab844), bark, 1);
      for (int k = 0; k < 6; ++k) {
        // Even flowers are pink at y + 14, odd ones yellow and 4 px lower, which makes a zigzag
        // from x - 26 to x + 19.
        cairo_arc(cr, x - 26 + k * 9, y + 14 + (k % 2) * 4, 2.2, 0, 2 * M_PI);
        Source(cr, k % 2 ? Hex(0xf7cf2a) : Hex(0xf08aba));
        cairo_fill(cr);
      }
      break;
    case 1:
      Trunked(cr, x - 30, y - 2, 11, Hex(0xf5a8cc), bark, 2);
      Trunked(cr, x + 30, y, 10, Hex(0xf8c0dc), bark, 3);
      break;
    case 2:
      Trunked(cr, x - 30, y, 11, Hex(0xe8781e), bark, 4);
      Trunked(cr, x + 28, y - 4, 10, Hex(0xd0481a), bark, 5);
      break;
    case 3:
      PineTree(cr, x - 28, y + 4, 34, true);
      PineTree(cr, x + 28, y, 30, true);
      break;
    case 4:
      EllipsePath(cr, x + 32, y + 8, 20, 8);
      Source(cr, Hex(0x5ab8e8));
      cairo_fill(cr);
      // The sand goes over the water: the pool spans x + 12 to x + 52 and the beach ends at x +
      // 20, so the beach covers the pool's near edge.
      EllipsePath(cr, x - 6, y + 10, 26, 7);
      Source(cr, Hex(0xf4dc98));
      cairo_fill(cr);
      Trunked(cr, x - 30, y + 2, 9, Hex(0x4aa83a), Hex(0xb08050), 6);
      break;
    case 5:
      Trunked(cr, x - 28, y, 11, Hex(0x2f7a3a), bark, 7);
      Cloud(cr, x - 28, y - 46, 40, 0.95);
      // Colour and line width are set after the cloud is drawn, for the rain strokes. The four
      // strokes gather in one path, each leaning 3 px left over 8 px of fall, and are stroked
      // together below.
      Source(cr, Hex(0x6aa8e8), 0.8);
      cairo_set_line_width(cr, 1.2);
      for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, x - 40 + k * 8, y - 38);
        cairo_line_to(cr, x - 43 + k * 8, y - 30);
      }
      cairo_stroke(cr);
      break;
    case 6:
      for (int k = 0; k < 2; ++k) {
        const double bx = x + 24 + k * 16;
        cairo_rectangle(cr, bx - 2, y - 22, 4, 24);
        ShadeFill(cr, Hex(0xf4f0e8), bx - 2, y - 22, 4, 24, 1);
        Crown(cr, bx, y - 28, 8, Hex(0xc8d84a), 8 + k);
      }
      break;
    case 7:
      // A cubic curve whose two controls share a height reaches three quarters of the way to them.
      // The dome therefore peaks at y - 24, not y - 34, and the doorway below at y - 9.
      cairo_move_to(cr, x + 14, y + 6);
      cairo_curve_to(cr, x + 14, y - 34, x + 56, y - 34, x + 56, y + 6);
      cairo_close_path(cr);
      ShadeFill(cr, Hex(0xa8dcf0), x + 14, y - 34, 42, 40, 1.5);
      cairo_move_to(cr, x + 26, y + 6);
      cairo_curve_to(cr, x + 26, y - 14, x + 44, y - 14, x + 44, y + 6);
      cairo_close_path(cr);
      Source(cr, Hex(0x1e3a5a));
      cairo_fill(cr);
      break;
    case 8:
      for (int k = 0; k < 2; ++k) {
        // The trees stand at x - 34 and x + 30, on either side of the clearing, each with four red
        // fruits set across its crown.
        const double tx = x - 34 + k * 64;
        Trunked(cr, tx, y + 2, 10, Hex(0x4aa83a), bark, 9 + k);
        for (int a = 0; a < 4; ++a) {
          cairo_arc(cr, tx - 6 + a * 4, y - 18 + (a % 2) * 5, 1.8, 0, 2 * M_PI);
          Source(cr, Hex(0xe5392f));
          cairo_fill(cr);
        }
      }
      break;
    // Island passes 0 to 9, so this branch serves zone 9. The crater ellipse is centred on the
    // cone's flat top, which runs from x - 42 to x - 32, and is drawn after the cone to show on
    // it.
    default:
      cairo_move_to(cr, x - 60, y + 6);
      cairo_line_to(cr, x - 42, y - 30);
      cairo_line_to(cr, x - 32, y - 30);
      cairo_line_to(cr, x - 16, y + 6);
      cairo_close_path(cr);
      ShadeFill(cr, Hex(0x8a5a3a), x - 60, y - 30, 44, 36, 1.5);
      EllipsePath(cr, x - 37, y - 30, 6, 2.5);
      Source(cr, Hex(0xf6561e));
      cairo_fill(cr);
      Glow(cr, x - 37, y - 40, 12, Hex(0xd0c8c8), 0.8);
  }
}

// Adds the island's closed outline to the current path and paints nothing. Island calls it twice,
// so the rock and the meadow share one shape; a change here moves both.
void IslandPath(cairo_t* cr) {
  cairo_move_to(cr, 40, 520);
  cairo_curve_to(cr, 20, 440, 120, 380, 170, 330);
  cairo_curve_to(cr, 200, 260, 180, 180, 300, 150);
  cairo_curve_to(cr, 360, 100, 450, 90, 520, 120);
  cairo_curve_to(cr, 600, 150, 720, 180, 760, 250);
  cairo_curve_to(cr, 800, 330, 770, 420, 720, 480);
  cairo_curve_to(cr, 660, 550, 520, 560, 400, 556);
  cairo_curve_to(cr, 260, 580, 80, 590, 40, 520);
  cairo_close_path(cr);
}

void Island(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.Cr();
  // The rocky underside shows below the meadow's edge.
  cairo_save(cr);
  // The shift applies while the points are added. The path is not part of the state that
  // cairo_save keeps, so the restore below returns the matrix but leaves the outline 16 px lower,
  // and ShadeFill's box can be given in canvas coordinates.
  cairo_translate(cr, 0, 16);
  IslandPath(cr);
  cairo_restore(cr);
  ShadeFill(cr, Hex(0x8a6a48), 20, 100, 780, 500, 2);
  IslandPath(cr);
  // The last colour is reached 420 px from (400, 330). The island's lower left corner at (40, 520)
  // is about 407 px away, so the sandy tone shows near the far shores.
  cairo_pattern_t* p = cairo_pattern_create_radial(400, 330, 40, 400, 330, 420);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.86, 0.9, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 0.6, 0.62, 0.8, 0.44);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.82, 0.6);
  cairo_set_source(cr, p);
  // Keeps the path, so the stroke below outlines the same meadow.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Source(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Castle hill at the top right, under the castle picture's place.
  cairo_move_to(cr, 560, 200);
  cairo_curve_to(cr, 590, 150, 720, 140, 760, 220);
  cairo_close_path(cr);
  ShadeFill(cr, Hex(0x7ab85a), 560, 150, 200, 70, 2);
  // The dotted trail, then clearings and landmarks at every zone.
  cairo_move_to(cr, kZones[0][0], kZones[0][1]);
  for (int i = 1; i < 10; ++i) {
    const double* a = kZones[i - 1];
    const double* b = kZones[i];
    // The controls sit at 30% and 70% of the way in x, one 20 px above the start and the other 20
    // px below the end, so the trail climbs out of one zone and climbs into the next. From (90,
    // 520) to (200, 455) they are (123, 500) and (167, 475).
    cairo_curve_to(cr, a[0] + (b[0] - a[0]) * 0.3, a[1] - 20, a[0] + (b[0] - a[0]) * 0.7,
                   b[1] + 20, b[0], b[1]);
  }
  // Continues from the last zone at (420, 150), still in the same path, up to the castle hill.
  cairo_curve_to(cr, 480, 120, 560, 150, 640, 175);
  const double dash[2] = {0.1, 9};
  cairo_set_dash(cr, dash, 2, 0);
  Source(cr, Hex(0x8a5428));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The dash pattern belongs to the context's state. Without this reset the clearings' outlines
  // would come out dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Clearings come after the trail so that they cover it where it passes through a zone, and each
  // landmark follows its own clearing.
  for (int i = 0; i < 10; ++i) {
    EllipsePath(cr, kZones[i][0], kZones[i][1], 22, 10);
    Source(cr, Hex(0xf4e8b8), 0.9);
    cairo_fill_preserve(cr);
    Source(cr, kOutline, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    Landmark(cr, i, kZones[i][0], kZones[i][1]);
  }
  c.Save(out, "map");
}

void Marker(Output& out) {
  Canvas c(40, 48);
  cairo_t* cr = c.Cr();
  // The ground shadow goes first, so the bird stands on it.
  EllipsePath(cr, 20, 44, 10, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  HeroBird(cr, 22, 28, 0.3, Mood::Smile);
  c.Save(out, "map_vell");
}

void Nests(Output& out) {
  // Nine freed songbirds on little nests, in the first nine colours of the birds sheet.
  SaveFrames(out, "map_bird", 40, 40, 3, 3, 9, [](cairo_t* cr, int f) {
    // The nest is painted after the bird. It spans y 27.5 to 38.5 around the bird's base at y 33,
    // so the bird seems to sit in it.
    Songbird(cr, 19, 33, 0.5, kSongbirds[f]);
    EllipsePath(cr, 20, 33, 15, 5.5);
    ShadeFill(cr, Hex(0xb08048), 5, 28, 30, 11, 1.2);
    Source(cr, Hex(0x7a5028), 0.8);
    cairo_set_line_width(cr, 1);
    // Four slanted twigs, 7 px apart, from x 8 to x 34 across the nest's front.
    for (int i = 0; i < 4; ++i) {
      cairo_move_to(cr, 8 + i * 7, 31);
      cairo_line_to(cr, 13 + i * 7, 36);
    }
    cairo_stroke(cr);
  });
}

void CastlePictures(Output& out) {
  Canvas castle(140, 150);
  Castle(castle.Cr(), 0, 22, 1.0);
  castle.Save(out, "map_castle");
  // The glow follows the castle's outline: the castle drawn again, blurred into gold.
  Canvas shape(140, 150);
  // Must use the same position and scale as the castle above, on a canvas of the same size.
  // Otherwise the glow would not line up when both pictures are placed at one point.
  Castle(shape.Cr(), 0, 22, 1.0);
  Canvas glow(140, 150);
  cairo_t* cr = glow.Cr();
  for (int i = 0; i < 12; ++i) {
    // Twelve copies, 30 degrees apart on a circle of radius 5, spread the silhouette evenly
    // outwards.
    const double a = i * M_PI / 6, d = 5;
    cairo_set_source_rgba(cr, 1, 0.82, 0.35, 0.22);
    // Paints gold through the silhouette's alpha. Where all twelve copies overlap the cover builds
    // up to 1 - 0.78^12, about 95%; towards the rim fewer copies overlap, which gives the soft
    // edge.
    cairo_mask_surface(cr, shape.Surface(), d * std::cos(a), d * std::sin(a));
  }
  Glow(cr, 70, 90, 70, Hex(0xffd86a), 0.35);
  glow.Save(out, "map_castle_glow");
}

// Draws one right-pointing arrow and saves it under the given name. All variants share the
// outline, so they can replace one another in place. With outlineOnly set, fill is not read, which
// is why the caller can pass an empty colour.
void ArrowPicture(Output& out, const char* name, Rgb fill, bool outlineOnly) {
  Canvas c(44, 26);
  cairo_t* cr = c.Cr();
  cairo_move_to(cr, 3, 9);
  cairo_line_to(cr, 26, 9);
  cairo_line_to(cr, 26, 3);
  cairo_line_to(cr, 41, 13);
  cairo_line_to(cr, 26, 23);
  cairo_line_to(cr, 26, 17);
  cairo_line_to(cr, 3, 17);
  cairo_close_path(cr);
  if (outlineOnly) {
    Source(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 3.5);
    // The path is kept for a second, narrower stroke. White at 2 px over dark at 3.5 px leaves a
    // dark rim of 0.75 px on each side.
    cairo_stroke_preserve(cr);
    Source(cr, {1, 1, 1});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    ShadeFill(cr, fill, 3, 3, 38, 20, 1.6);
  }
  c.Save(out, name);
}

// Each call works on canvases of its own and shares nothing with the others but out.
void MapPictures(Output& out) {
  Sky(out);
  Clouds(out);
  Island(out);
  Marker(out);
  Nests(out);
  CastlePictures(out);
  ArrowPicture(out, "arrow_green", Hex(0x3dbb45), false);
  ArrowPicture(out, "arrow_kontur", {}, true);
  ArrowPicture(out, "arrow_red", Hex(0xe5392f), false);
  ArrowPicture(out, "arrow_yellow", Hex(0xf7cf2a), false);
}

}  // namespace
// The functions above have internal linkage, so this registration is how the rest of the program
// reaches MapPictures.
ASSETGEN_REGISTER("pictures/B_map", MapPictures);
}  // namespace assetgen::b
