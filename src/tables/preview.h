// The sketch preview `view` beside the grid as plain data: its picture's
// origin and visible extent in drawing units, the zoom and pan bars, the
// press point of a drag, and a display list of what was drawn (lines and
// rotated texts in picture units, x right and y down from the top-left
// corner) that Refresh empties and the window paints with the current
// extent. LINEplot and txtplot draw to the screen list, or also write LINE
// and TEXT records to an open DXF stream (target 2).
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tables {

struct PreviewLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // picture units
    std::int32_t rgb = 0;                  // red + 256 green + 65536 blue
};

struct PreviewText {
    double x = 0, y = 0;      // the point FontStuff was given, picture units
    double left = 0, top = 0; // the text's top-left corner, about 4/3 height above it
    std::string text;
    double rotation = 0; // degrees, anticlockwise
    double height = 0;   // drawing units; the font is 2880 x height / visible height pixels
    std::int32_t rgb = 0;
};

// Target selectors of LINEplot and txtplot.
inline constexpr std::int32_t kScreen = 1;
inline constexpr std::int32_t kDxf = 2;

struct Preview {
    double OrgX = 0;    // drawing x at the picture's left edge
    double OrgY = -100; // drawing y at its top edge (picture y = OrgY - y)
    double DownX = 0;   // picture point of the last press
    double DownY = 0;
    double ScaleWidth = 40; // visible extent, drawing units
    double ScaleHeight = 60;
    std::int32_t zoom = 0; // HScroll1, 0..100
    std::int32_t panX = 0; // HScroll2, 0..32000
    std::int32_t panY = 0; // VScroll1, 0..1000
    std::vector<PreviewLine> lines;
    std::vector<PreviewText> texts;
    std::ostream* dxf = nullptr; // the open DXF stream of target 2 (not owned)
};

inline constexpr std::int32_t kZoomMax = 100;
inline constexpr std::int32_t kPanXMax = 32000;
inline constexpr std::int32_t kPanYMax = 1000;
inline constexpr std::int32_t kPanSmallStep = 10;
inline constexpr std::int32_t kPanLargeStep = 100;
// The zoom bar's value after a sizing of the control.
inline constexpr std::int32_t kSizedZoom = 10;

// Refresh: the picture cleared (the display list emptied).
void Refresh(Preview& v);

// GetRGB: the colour of a drawing colour index (model::AciColor): 1..257
// the palette (256 and 257 white), every other index 0.
[[nodiscard]] std::int32_t GetRGB(std::int32_t index);

// LINEplot: the line (x1, y1)-(x2, y2) in drawing units onto the screen in
// colour `lcol`; with target 2 also its LINE record (coordinates x 10) on
// v.dxf (nothing when none is open). `lty` becomes its upper-cased form
// without trailing blanks.
void LINEplot(Preview& v, double x1, double y1, double x2, double y2, std::int32_t plotmode,
              std::int32_t lcol, std::string& lty);

// txtplot: target 1 the text on the screen at (x1, y1) through FontStuff;
// target 2 only its TEXT record (coordinates and height x 10) on v.dxf, in
// the style `sty` upper-cased without trailing blanks ("ROMANS" when that is
// empty or holds a NUL); other targets nothing.
void txtplot(Preview& v, double x1, double y1, std::int32_t col, double l, double rot,
             std::string& sty, std::string txt, std::int32_t mode);

// FontStuff: `txt` at picture point (X, Y), rotated `rot` degrees, `l`
// drawing units high, in colour `col`, its top-left corner 4/3 l away from
// the point across the text's direction. "GR.EL" + two characters become
// "G.E", "INV.EL" becomes "I.E" (in `txt` too); a "GR.EL" text shorter than
// seven characters prints nothing.
void FontStuff(Preview& v, double X, double Y, std::string& txt, double rot, double l,
               std::int32_t col);

// set0: the pan bars to 0 and 540, the origin to (0, 540).
void set0(Preview& v);

// The zoom bar at `value`: the visible extent 40 + 5 value wide and 60 + 5
// value high.
void zoomTo(Preview& v, std::int32_t value);
// The pan bars at `value`: the origin's x, or its y.
void panXTo(Preview& v, std::int32_t value);
void panYTo(Preview& v, std::int32_t value);

// A press at picture point (X, Y) is kept; the release at (X, Y) moves the
// origin by the drag (a release without a press drags from (0, 0)).
void mouseDown(Preview& v, double X, double Y);
void mouseUp(Preview& v, double X, double Y);

// The control sized to `height` twips: taller than 700, the extent back to
// 40 x 60; the zoom bar then goes to 10. Returns true when the bar moved
// (the host then redraws and the extent follows the bar: zoomTo).
[[nodiscard]] bool previewSized(Preview& v, std::int32_t heightTwips);

} // namespace tables
