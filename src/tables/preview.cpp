/*
 * Keeps the preview's display list and view state as plain data. LINEplot and FontStuff turn
 * drawing coordinates into picture coordinates against the current origin (x - OrgX, OrgY - y) and
 * append them to the lists. With the DXF target the same geometry is also written to the open
 * stream, scaled by 10. The zoom, pan and drag handlers only move the origin and extent, so listed
 * items keep the origin they were drawn with until a Refresh and redraw.
 */
#include "tables/preview.h"

#include "model/dxf_records.h"
#include "model/numtext.h"

#include <cmath>

namespace tables {

namespace {

constexpr double kDxfScale = 10;        // file units per drawing unit
constexpr double kTextLift = 0.4 / 0.3; // the text's corner above its point, in heights
constexpr double kPiRough = 3.14;       // degrees to radians in the text offset, as drawn
constexpr double kBaseHeight = 60;      // the visible extent of zoom 0 and after a sizing
constexpr double kBaseWidth = 40;
constexpr double kZoomStep = 5;
constexpr std::int32_t kTallEnough = 700; // twips
constexpr double kSet0Y = 540;

void write(std::ostream* out, const std::vector<std::string>& record)
{
    // Without an open DXF stream the record is dropped; the screen list still gets the item.
    if (out == nullptr)
        return;
    for (const std::string& line : record)
        *out << line << "\r\n";
}

std::string upperTrimmed(std::string& s)
{
    s = model::dxfLinetype(s);
    return s;
}

} // namespace

void Refresh(Preview& v)
{
    v.lines.clear();
    v.texts.clear();
}

std::int32_t GetRGB(std::int32_t index) { return model::AciColor(index); }

void LINEplot(Preview& v, double x1, double y1, double x2, double y2, std::int32_t plotmode,
              std::int32_t lcol, std::string& lty)
{
    upperTrimmed(lty);
    // Picture y grows downward: a point 10 units below OrgY lands at picture y 10.
    v.lines.push_back({x1 - v.OrgX, v.OrgY - y1, x2 - v.OrgX, v.OrgY - y2, GetRGB(lcol)});
    if (plotmode == kDxf)
        write(v.dxf, model::lineRecord(x1 * kDxfScale, y1 * kDxfScale, x2 * kDxfScale,
                                       y2 * kDxfScale, lcol, lty));
}

void txtplot(Preview& v, double x1, double y1, std::int32_t col, double l, double rot,
             std::string& sty, std::string txt, std::int32_t mode)
{
    if (mode == kScreen) {
        FontStuff(v, x1 - v.OrgX, v.OrgY - y1, txt, rot, l, col);
        return;
    }
    if (mode != kDxf)
        return;
    // The blank check follows the normalising, so a style of only spaces also falls back to
    // ROMANS.
    if (upperTrimmed(sty).empty() || sty.find('\0') != std::string::npos)
        sty = "ROMANS";
    write(v.dxf,
          model::textRecord(x1 * kDxfScale, y1 * kDxfScale, col, l * kDxfScale, rot, sty, txt));
}

void FontStuff(Preview& v, double X, double Y, std::string& txt, double rot, double l,
               std::int32_t col)
{
    // "GR.EL" and its next two characters are cut, so "GR.EL: 100.12" prints as "G.E100.12"; the
    // size check keeps substr(7) within the text.
    if (txt.starts_with("GR.EL")) {
        if (txt.size() < 7)
            return;
        txt = "G.E" + txt.substr(7);
    }
    if (txt.starts_with("INV.EL"))
        txt = "I.E" + txt.substr(6);
    // With rot 0 the corner sits straight above the point: a height of 0.5 puts it about 0.667
    // higher in picture y.
    const double theta = rot * kPiRough / 180;
    v.texts.push_back({X, Y, X - l * std::sin(theta) * kTextLift,
                       Y - l * std::cos(theta) * kTextLift, txt, rot, l, GetRGB(col)});
}

void set0(Preview& v)
{
    v.panX = 0;
    v.panY = static_cast<std::int32_t>(kSet0Y);
    v.OrgX = 0;
    v.OrgY = kSet0Y;
}

void zoomTo(Preview& v, std::int32_t value)
{
    v.zoom = value;
    v.ScaleHeight = kBaseHeight + kZoomStep * value;
    v.ScaleWidth = kBaseWidth + kZoomStep * value;
}

void panXTo(Preview& v, std::int32_t value)
{
    v.panX = value;
    v.OrgX = value;
}

void panYTo(Preview& v, std::int32_t value)
{
    v.panY = value;
    v.OrgY = value;
}

void mouseDown(Preview& v, double X, double Y)
{
    v.DownX = X;
    v.DownY = Y;
}

void mouseUp(Preview& v, double X, double Y)
{
    // A drag to the right lowers OrgX by the same amount and a drag down raises OrgY, so the
    // drawing follows the pointer.
    v.OrgY += Y - v.DownY;
    v.OrgX -= X - v.DownX;
}

bool previewSized(Preview& v, std::int32_t heightTwips)
{
    if (heightTwips > kTallEnough) {
        v.ScaleHeight = kBaseHeight;
        v.ScaleWidth = kBaseWidth;
    }
    return v.zoom != kSizedZoom;
}

} // namespace tables
