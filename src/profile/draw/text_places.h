// Where the texts of one drawing of a sheet stand. At a scale that leaves
// its manholes closer together than their texts need, a text that would
// stand over another is left out, so that every text drawn can be read. The
// sheet's frame (level numbers, row labels, key plan, sheet references,
// warnings) is drawn as it comes; the values at the manholes (table cells,
// the labelled profile's names, levels and stations) and then the labels of
// pipes and connection lines wait for the end of their strip, and each is
// drawn only where it stands clear of every text drawn before it. The texts
// of one data-table cell may touch. Boxes are in paper mm, as the file and
// the drawing hold the sheet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace profile {

// How a text yields to the others of its sheet.
enum class TextRank {
    Frame,   // drawn as it comes
    Manhole, // a value at a manhole: drawn at its strip's end where it stands clear
    Label,   // a label of a pipe or a connection line: drawn after the values, where clear
};

// A text's rank and, for a data-table cell, the cell: its row's drawing item
// (0: no cell) and its manhole's x; whether it keeps off the sloping lines
// drawn (a label along a pipe: a connection line at its manhole ran through
// it where the pipe is short).
struct TextPlace {
    TextRank rank = TextRank::Frame;
    std::size_t cellItem = 0;
    double cellX = 0;
    bool offLines = false;
};

inline constexpr TextPlace kManholeText{TextRank::Manhole};
inline constexpr TextPlace kLabelText{TextRank::Label};
inline constexpr TextPlace kPipeLabelText{TextRank::Label, 0, 0, true};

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

// Whether the two boxes come closer than kTextClear.
[[nodiscard]] bool crowd(const TextBox& a, const TextBox& b);

// A line of the sheet in paper mm.
struct SheetLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Whether the line comes closer than kTextClear to the box.
[[nodiscard]] bool crowd(const TextBox& box, const SheetLine& line);

// A text that waits for the end of its strip, as txtplot took it.
struct WaitingText {
    double x = 0, y = 0, colour = 0, height = 0, rotation = 0;
    std::string style;
    std::string text;
    std::int16_t mode = 0;
    bool followsRun = false; // drawn in the run's mode as it is then
    TextPlace place;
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

    void wait(WaitingText t) { m_waiting.push_back(std::move(t)); }
    // The texts waiting, the values at the manholes first, each rank in the
    // order it came; none wait afterwards.
    [[nodiscard]] std::vector<WaitingText> takeWaiting();

private:
    struct Taken {
        TextBox box;
        TextPlace place;
    };
    using Cell = std::pair<std::int64_t, std::int64_t>;
    using Grid = std::map<Cell, std::vector<std::size_t>>; // indexes by the cells they reach
    [[nodiscard]] static std::array<std::int64_t, 4> cellsOf(const TextBox& box);
    static void enter(Grid& grid, const TextBox& reach, std::size_t k);

    bool m_placing = false;
    std::vector<Taken> m_taken;
    Grid m_grid;
    std::vector<SheetLine> m_lines;
    Grid m_lineGrid;
    std::vector<WaitingText> m_waiting;
};

} // namespace profile
