// Where the texts of one drawing of a sheet stand. At a scale that leaves
// its manholes closer together than their texts need, a text that would
// stand over another is left out, so that every text drawn can be read. The
// sheet's frame (row labels, key plan, sheet references, warnings) is drawn
// as it comes; the level numbers of the strip's scales (level_places.h),
// the values at the manholes (table cells,
// the labelled profile's names, levels and stations) and then the labels of
// pipes and connection lines wait for the end of their strip, and each is
// drawn only where it stands clear of every text drawn before it. The texts
// of one data-table cell may touch, never overlap. A value of a manhole
// keeps to its manhole's column (half way to the manholes beside it), a
// value of a pipe to the pipe's span, and a data-table cell to its row:
// where its place leaves them the text moves in, toward its manhole's line
// but not across it, or, where it is too large for the room, shrinks (down
// to kLeastFitHeight; below that it is left out), so that no value ever
// reads as another manhole's. Boxes are in paper mm, as the file and the
// drawing hold the sheet.
#pragma once

#include "platform/cad/entity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace profile {

// Stations closer than this (mm) are one manhole: the x of a run is kept in
// single precision.
inline constexpr double kSameStation = 1e-3;

// How a text yields to the others of its sheet.
enum class TextRank {
    Frame,   // drawn as it comes
    Level,   // a level number of a scale: drawn first at its strip's end where it stands clear
    Manhole, // a value at a manhole: drawn at its strip's end where it stands clear
    Label,   // a label of a pipe or a connection line: drawn after the values, where clear
};

// Where a value stands across the sheet: anywhere, in the column of the
// manhole it belongs to, or in the span of the pipe it belongs to.
enum class Keep { Anywhere, Column, Span };

// A text's rank and, for a data-table cell, the cell: its row's drawing item
// (0: no cell) and its manhole's x; whether it keeps off the sloping lines
// drawn (a label along a pipe: a connection line at its manhole ran through
// it where the pipe is short); the column (the manhole at x1) or span (x1 to
// x2, paper mm) it keeps to; a data-table cell's row (rowLow to rowHigh,
// level units; none when rowHigh <= rowLow).
// `kind` names what a text shows where one left out is counted (a data-table
// cell counts by its row's name); none for a text whose value the sheet
// shows elsewhere.
struct TextPlace {
    TextRank rank = TextRank::Frame;
    std::size_t cellItem = 0;
    double cellX = 0;
    bool offLines = false;
    Keep keep = Keep::Anywhere;
    double x1 = 0, x2 = 0;
    double rowLow = 0, rowHigh = 0;
    const char* kind = nullptr;
};

inline constexpr TextPlace kLevelText{TextRank::Level};
inline constexpr TextPlace kManholeText{TextRank::Manhole};
inline constexpr TextPlace kLabelText{.rank = TextRank::Label, .kind = "labels"};
// A label along a pipe: a copy of the table's values in the profile with
// the data table, the one place of its value without it.
inline constexpr TextPlace kPipeLabelText{.rank = TextRank::Label, .offLines = true};

// What the texts of the labelled profile show, as a count of those left
// out names them.
inline constexpr const char* kNameLabels = "manhole names";
inline constexpr const char* kGroundLabels = "ground levels";
inline constexpr const char* kInvertLabels = "invert levels";
inline constexpr const char* kStationLabels = "stations";
inline constexpr const char* kSlopeLabels = "slopes";
inline constexpr const char* kDiaLabels = "diameters";

// A text of the labelled profile at a manhole: a value of the manhole.
[[nodiscard]] constexpr TextPlace manholeLabel(const char* kind)
{
    return {.rank = TextRank::Manhole, .kind = kind};
}

// A label along a pipe in the labelled profile, the one place of its value.
[[nodiscard]] constexpr TextPlace pipeLabel(const char* kind)
{
    return {.rank = TextRank::Label, .offLines = true, .kind = kind};
}

// The corners of a text's box in paper mm, anticlockwise from its insertion
// point: along its baseline as long as it reads (textLength), its height
// across.
struct TextBox {
    std::array<std::pair<double, double>, 4> corners{};
};

// The box of `text` inserted at (x, 10 y) (y in level units), `height` mm
// high, turned `degrees` anticlockwise.
[[nodiscard]] TextBox textBox(double x, double y, double height, double degrees,
                              const std::string& text);

// mm two texts stand apart at least: the file writes its numbers in single
// precision, a tenth of a mm at the heights of a long all-sheets file.
inline constexpr double kTextClear = 0.15;

// Whether the two boxes come closer than `clear` mm.
[[nodiscard]] bool crowd(const TextBox& a, const TextBox& b, double clear = kTextClear);

// mm a value keeps off its manhole's line when it moves toward it (a
// second cell of the table stands that far right of the line).
inline constexpr double kLineClear = 0.3;
// mm a manhole's values may reach beside it where no manhole stands next
// to it (the first and last manhole of a strip; the row labels stand
// beside the first).
inline constexpr double kOpenSide = 6;
// The least height (mm) a value shrinks to where its cell or column is too
// small for it; a smaller one could not be read.
inline constexpr double kLeastFitHeight = 1.5;

// A text as it is drawn: its insertion point (y in level units) and height.
struct Fitted {
    double x = 0, y = 0, height = 0;
};

// A line of the sheet in paper mm.
struct SheetLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether the line comes closer than kTextClear to the box.
[[nodiscard]] bool crowd(const TextBox& box, const SheetLine& line);

// A text that waits for the end of its strip, as txtplot took it, or a
// value waiting for the attribute of a block (attribute not null).
// A level number waits with its scale's station and, for a scale after a
// break, the x of its other place: beside the station over the profile
// that follows it, where its own place (over the profile before the break,
// among that profile's lines) is not clear.
struct WaitingText {
    double x = 0, y = 0, colour = 0, height = 0, rotation = 0;
    std::string style;
    std::string text;
    std::int16_t mode = 0;
    bool followsRun = false; // drawn in the run's mode as it is then
    TextPlace place;
    cad::Entity attribute{};
    double scaleAt = 0;
    std::optional<double> besideX{};
};

// The boxes drawn in one drawing of a sheet and the texts waiting.
class TextPlaces {
public:
    // A drawing of a sheet starts (true) or ends: texts are placed only
    // within one; outside it (a step run alone) each is drawn as it comes.
    void placing(bool on);
    [[nodiscard]] bool placing() const { return m_placing; }

    // Whether `box` stands clear of every box taken, the texts of its own
    // cell apart, and, for a text that keeps off the lines, of every sloping
    // line drawn.
    [[nodiscard]] bool clear(const TextBox& box, const TextPlace& place) const;
    void take(const TextBox& box, const TextPlace& place);
    // A line drawn from (x1, y1) to (x2, y2), y in level units: kept when it
    // slopes (level and upright lines are the grid, the walls and the axes).
    void line(double x1, double y1, double x2, double y2);
    // A manhole of the strip at x (paper mm): the columns of the manholes'
    // values lie between them.
    void station(double x);

    // Where the text (insertion point (x, y), height, turn in degrees) stands
    // kept to its place's row and column or span: moved in and shrunk as
    // far as it takes; none where it cannot be read there.
    [[nodiscard]] std::optional<Fitted> fit(double x, double y, double height, double degrees,
                                            const std::string& text, const TextPlace& place) const;

    void wait(WaitingText t) { m_waiting.push_back(std::move(t)); }
    // A scale drawn at the station x replaces the numbers waiting of the one
    // drawn there before (a break at the strip's first station).
    void dropScale(double x);
    // The texts waiting, the values at the manholes first, each rank in the
    // order it came; none wait afterwards.
    [[nodiscard]] std::vector<WaitingText> takeWaiting();
    // The manholes of the strip, from left to right.
    [[nodiscard]] const std::vector<double>& stations() const { return m_stations; }
    // The strip's texts are placed: its manholes are forgotten.
    void endStrip() { m_stations.clear(); }

private:
    struct Taken {
        TextBox box;
        TextPlace place;
    };
    using Cell = std::pair<std::int64_t, std::int64_t>;
    using Grid = std::map<Cell, std::vector<std::size_t>>; // indexes by the cells they reach
    [[nodiscard]] static std::array<std::int64_t, 4> cellsOf(const TextBox& box);
    static void enter(Grid& grid, const TextBox& reach, std::size_t k);
    // The column of the manhole at x: half way to the manholes beside it.
    [[nodiscard]] std::pair<double, double> column(double x) const;

    bool m_placing = false;
    std::vector<Taken> m_taken;
    Grid m_grid;
    std::vector<SheetLine> m_lines;
    Grid m_lineGrid;
    std::vector<WaitingText> m_waiting;
    std::vector<double> m_stations; // sorted
};

} // namespace profile
