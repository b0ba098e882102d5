// The pipe sketch of a grid row in the as-built layout: the display list of
// a falling pipe to the unit, rows whose levels are not numbers, a missing
// slope column, and a negative invert's level base.
#include "tables/pipe_sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using tables::GridModel;
using tables::Preview;
using tables::SketchEnd;

// Row 2 of an as-built grid holding `cells` in columns 1 onwards.
GridModel asBuiltRow(const std::vector<std::string>& cells)
{
    // The grid has three rows and one more column than there are cells. Row 2 is filled from
    // column 1 on, while column 0 and rows 0 and 1 stay empty.
    GridModel g;
    g.resize(3, static_cast<std::int32_t>(cells.size()) + 1);
    for (std::size_t j = 0; j < cells.size(); ++j)
        g.setText(2, static_cast<std::int32_t>(j) + 1, cells[j]);
    return g;
}

// The preview with its origin at (0, 0), so that picture y is -y.
Preview atOrigin()
{
    Preview v;
    // The preview draws at picture y = OrgY - y, so with OrgY 0 the picture y is minus the drawn
    // y.
    v.OrgY = 0;
    return v;
}

struct Seg {
    double x1, y1, x2, y2;
    std::int32_t colour;
};

// Compares in drawn coordinates within 1e-4, with the colour given as a palette index passed
// through GetRGB.
void expectLine(const tables::PreviewLine& l, const Seg& s, const char* what)
{
    EXPECT_NEAR(l.x1, s.x1, 1e-4) << what;
    EXPECT_NEAR(-l.y1, s.y1, 1e-4) << what;
    EXPECT_NEAR(l.x2, s.x2, 1e-4) << what;
    EXPECT_NEAR(-l.y2, s.y2, 1e-4) << what;
    EXPECT_EQ(l.rgb, tables::GetRGB(s.colour)) << what;
}

struct Txt {
    double x, y, rotation;
    std::string text;
    std::int32_t colour = 3;
    double height = 0.5;
};

TEST(PipeSketch, aFallingPipeGivesItsDisplayListToTheUnit)
{
    const GridModel g = asBuiltRow(
        {"MH1", "MH2", "101.20", "100.80", "40", "99.35", "98.90", "300", "0.0113", "L1", "PVC"});
    Preview v = atOrigin();
    ASSERT_EQ(tables::pipeSketch(v, g, 2), SketchEnd::Drawn);

    // A length of 40 draws as sqrt(2 * 40 * 40) = 56.5685 across, which puts the downstream
    // manhole at x = 30 + 56.5685.
    const double lp = std::sqrt(2.0 * 40 * 40); // 56.5685
    const double down = 30 + lp;                // 86.5685
    // Levels draw at y = 500 + 10 * (level - 99), where 99 is the upstream invert truncated.
    // Ground 101.2 lands at 522, invert 98.9 at 499, and the crown sits 0.3 m (D=300) above the
    // invert: 503.5 + 3 = 506.5.
    const std::vector<Seg> lines{
        {10, 560, 2 * lp + 50, 560, 5}, {10, 540, 2 * lp + 50, 540, 5},
        {10, 520, 2 * lp + 50, 520, 5}, {10, 500, 2 * lp + 50, 500, 5},
        {30, 600, 30, 468, 4},          {down, 600, down, 468, 4},
        {30, 503.5, down, 499, 6},      {30, 522, down, 518, 2},
        {30, 506.5, down, 502, 6},
    };
    ASSERT_EQ(v.lines.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        expectLine(v.lines[i], lines[i], std::to_string(i).c_str());

    const double mid = 24 + lp / 2;
    // The level lines are labelled 99 to 105 every 2 m, and the line number 2 is in colour 1 at
    // height 0.8. The level values are rotated 90, with a leading blank and no trailing zero
    // (98.9).
    const std::vector<Txt> texts{
        {10, 567, 0, "105"},        {10, 547, 0, "103"},          {10, 527, 0, "101"},
        {10, 507, 0, "99"},         {24, 570, 90, "MH1"},         {24 + lp, 570, 90, "MH2"},
        {mid, 600, 0, "2", 1, 0.8}, {mid, 570, 0, "D=300"},       {mid, 580, 0, "L=40"},
        {mid, 560, 0, "S=0.0113"},  {30, 468, 90, " 99.35"},      {down, 468, 90, " 98.9"},
        {24, 468, 90, " 101.2"},    {24 + lp, 468, 90, " 100.8"},
    };
    ASSERT_EQ(v.texts.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const tables::PreviewText& t = v.texts[i];
        EXPECT_EQ(t.text, texts[i].text) << i;
        EXPECT_NEAR(t.x, texts[i].x, 1e-4) << i;
        EXPECT_NEAR(-t.y, texts[i].y, 1e-4) << i;
        EXPECT_EQ(t.rotation, texts[i].rotation) << i;
        EXPECT_EQ(t.height, texts[i].height) << i;
        EXPECT_EQ(t.rgb, tables::GetRGB(texts[i].colour)) << i;
    }
}

TEST(PipeSketch, levelsThatAreNoNumbersDrawNothingAndAMissingSlopeStopsBeforeIt)
{
    Preview v = atOrigin();
    const std::vector<std::string> row{"A", "B", "101", "100", "30", "99", "98", "250", "0.01"};
    std::vector<std::string> emptyInvert = row;
    emptyInvert[6].clear();
    // An empty invert is not a number, so nothing is drawn.
    EXPECT_EQ(tables::pipeSketch(v, asBuiltRow(emptyInvert), 2), SketchEnd::NotNumbers);
    EXPECT_TRUE(v.lines.empty());
    EXPECT_TRUE(v.texts.empty());
    // Row 1 holds no cells, and row 3 lies past the grid's three rows.
    EXPECT_EQ(tables::pipeSketch(v, asBuiltRow(row), 1), SketchEnd::NotNumbers) << "a title row";
    EXPECT_EQ(tables::pipeSketch(v, asBuiltRow(row), 3), SketchEnd::NotNumbers)
        << "beyond the grid";
    EXPECT_TRUE(v.lines.empty());

    std::vector<std::string> noSlope = row;
    noSlope[8].clear();
    // An empty slope still draws. Its text is a bare "S=", fifth from the end, before the four
    // level values.
    EXPECT_EQ(tables::pipeSketch(v, asBuiltRow(noSlope), 2), SketchEnd::Drawn);
    EXPECT_EQ(v.texts[v.texts.size() - 5].text, "S=");

    // Refresh empties the display list, so the partial sketch's texts are the only ones left in
    // it.
    tables::Refresh(v);
    // Eight cells give a grid of nine columns, with none for the slope.
    const std::vector<std::string> nine(row.begin(), row.begin() + 8); // columns 1 .. 8
    EXPECT_EQ(tables::pipeSketch(v, asBuiltRow(nine), 2), SketchEnd::Partial);
    EXPECT_EQ(v.texts.back().text, "L=30") << "nothing after the slope text";
}

TEST(PipeSketch, aNegativeInvertTruncatesItsLevelBaseTowardZero)
{
    Preview v = atOrigin();
    const GridModel g = asBuiltRow({"A", "B", "1", "0.5", "10", "-2.4", "-2.5", "200", "0.01"});
    ASSERT_EQ(tables::pipeSketch(v, g, 2), SketchEnd::Drawn);
    // The base -2.4 truncates to -2, giving a top label of -2 + 6 = 4. Invert -2.4 draws at 500 +
    // 10 * (-0.4) = 496 and -2.5 at 495, over a run of sqrt(2 * 10 * 10) = sqrt(200).
    EXPECT_EQ(v.texts.front().text, "4") << "B = -2, the first level line 6 m above it";
    expectLine(v.lines[6], {30, 496, 30 + std::sqrt(200.0), 495, 6}, "invert");
}

} // namespace
