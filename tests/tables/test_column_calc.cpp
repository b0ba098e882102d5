// The column calculator on the sewer input table of the grid fixture
// drawing: a constant product stored into the saved drawing, "=" emptying a
// column, a power without a real value, the typed "-", a target that is no
// list entry, a division by 0 storing nothing, and one Undo back to where
// "Function" opened.
#include "tables/column_calc.h"
#include "tables/grid_fixture.h"
#include "tables/undo_stack.h"

#include <gtest/gtest.h>

namespace {

using tables::FunctionChoice;
using tables::FunctionEnd;

struct Calculator : testsupport::GridDrawing {
    tables::EditContext e{st.tables, st.cfg, st.run};
    tables::FunctionFrame frame;

    explicit Calculator(float area1 = 0.0F)
    {
        startAndGetData();
        if (area1 != 0.0F)
            st.tables.Lines[1].Area1 = area1;
        click("Command14");
    }
    tables::FLEX1& c() { return form().FLEX11; }
    tables::GridModel& g() { return c().MSFlexGrid1; }
    std::int32_t colOf(std::int32_t code) { return testsupport::columnOf(c(), code); }
    // "Function" opened on column `code`, then "&Ok" with `op` and the constant.
    FunctionEnd run(std::int32_t code, const std::string& op, const std::string& constant)
    {
        g().setCurrent(2, colOf(code));
        frame = tables::showFunctionFrame(c());
        return ok(op, constant);
    }
    FunctionEnd ok(const std::string& op, const std::string& constant)
    {
        return tables::Command7_Click(c(), e, frame, {frame.target, 0, constant, op});
    }
    std::vector<std::string> cells(std::int32_t code)
    {
        std::vector<std::string> out;
        for (std::int32_t r = 2; r < g().Rows(); ++r)
            out.push_back(g().text(r, colOf(code)));
        return out;
    }
};

constexpr std::int32_t kFrom = 1;
constexpr std::int32_t kArea1 = 3;
constexpr std::int32_t kDia = 31;

TEST(ColumnCalc, aConstantProductReachesEveryLineInTheSavedDrawing)
{
    Calculator p;
    ASSERT_EQ(p.run(kDia, " *", "2"), FunctionEnd::Applied);
    EXPECT_EQ(p.cells(kDia), (std::vector<std::string>{"600", "400", "600", "800", "800"}));
    p.st.cad.doc->SaveAs(p.dir / "doubled.dxf");
    const auto saved = testsupport::lineValues(p.dir / "doubled.dxf");
    for (const auto& [line, dia] :
         {std::pair{"1", "600"}, {"2", "400"}, {"3", "600"}, {"4", "800"}, {"5", "800"}})
        EXPECT_EQ(saved.at(std::string(line) + " SEWER 9"), dia) << line;
    EXPECT_EQ(p.c().EditRow, 2);
    EXPECT_EQ(p.c().EditCol, p.colOf(kDia));
    EXPECT_EQ(p.c().txtEdit.text, "600");

    // A typed "-" works as " --"; the second run shares the first's snapshot.
    ASSERT_EQ(p.ok("-", "50"), FunctionEnd::Applied);
    EXPECT_EQ(p.cells(kDia), (std::vector<std::string>{"550", "350", "550", "750", "750"}));
    EXPECT_EQ(tables::undoCaption(p.c()).caption, "Undo: Function");
    tables::undoRestore(p.c(), p.e);
    EXPECT_EQ(p.cells(kDia), (std::vector<std::string>{"300", "200", "300", "400", "400"}))
        << "back to where Function opened";
    EXPECT_EQ(p.st.tables.Lines[1].Dia, 550.0F) << "undo changes the grid only";
}

TEST(ColumnCalc, equalsWithAnEmptyOperandEmptiesAndStoresTheColumn)
{
    Calculator p;
    ASSERT_EQ(p.run(kFrom, " =", ""), FunctionEnd::Applied);
    EXPECT_EQ(p.cells(kFrom), std::vector<std::string>(5, ""));
    for (std::int32_t i = 1; i <= 5; ++i)
        EXPECT_EQ(p.st.tables.Lines[static_cast<std::size_t>(i)].From.trimmed(), "") << i;
}

TEST(ColumnCalc, aPowerWithoutARealValueLeavesItsCell)
{
    Calculator p(1.5F);
    p.g().setText(3, p.colOf(kArea1), "-4");
    ASSERT_EQ(p.run(kArea1, " ^", "0.5"), FunctionEnd::Applied);
    const std::vector<std::string> roots = p.cells(kArea1);
    EXPECT_EQ(roots[0], "1.22474487139159") << "15 digits, no blank";
    EXPECT_EQ(roots[1], "-4");
    EXPECT_EQ(roots[2], "0") << "0.000 rooted is 0";
    EXPECT_FLOAT_EQ(p.st.tables.Lines[1].Area1, 1.2247449F);
}

// A division by 0 or an operator that is not one changes no cell, and no
// cell is stored: a value shown with fewer decimals than it holds keeps them.
TEST(ColumnCalc, aRunThatChangesNoCellStoresNothing)
{
    Calculator p(1.23456F);
    ASSERT_EQ(p.g().text(2, p.colOf(kArea1)), "1.235");
    ASSERT_EQ(p.run(kArea1, " /", "0"), FunctionEnd::Applied);
    ASSERT_EQ(p.ok("+ ", "1"), FunctionEnd::Applied);
    EXPECT_EQ(p.g().text(2, p.colOf(kArea1)), "1.235");
    EXPECT_EQ(p.st.tables.Lines[1].Area1, 1.23456F);
}

// A target typed that is no entry of the list is refused: nothing is
// written, the line numbers least of all.
TEST(ColumnCalc, aTargetThatIsNoListEntryIsRefused)
{
    Calculator p;
    p.frame = tables::showFunctionFrame(p.c());
    ASSERT_EQ(p.frame.targets.size(), static_cast<std::size_t>(p.g().Cols() - 1));
    EXPECT_EQ(p.frame.operands.size(), p.frame.targets.size()) << "an empty entry, not column 1";
    EXPECT_EQ(p.frame.operands[0], "");
    EXPECT_EQ(tables::Command7_Click(p.c(), p.e, p.frame, {-1, 0, "7", " ="}),
              FunctionEnd::Refused);
    EXPECT_EQ(p.g().text(2, 0), "1");
    EXPECT_EQ(p.g().text(3, 1), p.st.tables.Lines[2].From.trimmed());
}

} // namespace
