// Closing the grid window on the diameter table: the grid stored into
// DiaTab and the drawing's diameter carriers rewritten (read back with
// python3-ezdxf), twice, after a failure, and with more rows than the table
// keeps.
#include "app/grid_commands.h"
#include "tables/dia_carriers.h"
#include "tables/grid_fixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::GridDrawing;

struct Diameters : GridDrawing {
    cad::Document* doc = nullptr;

    Diameters()
    {
        doc = &startAndGetData();
        st.settings.SysType = 0; // every column of the table
    }

    // "Diameter" clicked, its grid given these rows (Dia, Mins, Maxvel,
    // HdMax, n, Pipeprice, PipeCons, MhCons, BaseDepth, CostFactor), then
    // the window closed.
    void editAndClose(const std::vector<std::vector<std::string>>& rows)
    {
        click("Command15");
        tables::GridModel& g = form().FLEX11.MSFlexGrid1;
        g.setRows(static_cast<std::int32_t>(rows.size()) + 2);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.setText(static_cast<std::int32_t>(r) + 2, static_cast<std::int32_t>(c) + 1,
                          rows[r][c]);
        EXPECT_NE(app::Form3_Unload(st), nullptr);
    }

    std::vector<std::string> kuldo(const std::string& name)
    {
        doc->SaveAs(dir / name);
        return testsupport::gridView("kuldo", dir / name);
    }
};

std::vector<std::string> row(const std::string& dia)
{
    return {dia, "0.003", "2.5", "0.8", "0.013", "10", "20", "30", "1.5", "1.2"};
}

TEST(StoreBack, closingOnASevenRowDiameterGridWritesFiveCarriersOnTheReferencePoint)
{
    Diameters p;
    const std::vector<std::string> before = p.kuldo("before.dxf");
    for (int time = 0; time < 2; ++time) {
        p.editAndClose({row("150"), row("250"), row("350"), row("450"), row("0")});
        EXPECT_TRUE(p.dialogs.messages.empty());
        EXPECT_EQ(p.st.tables.nDia, 5);
        EXPECT_EQ(p.st.tables.DiaTab[4].Dia, 450.0F);
        EXPECT_EQ(p.st.tables.DiaTab[4].MhCons, 30.0F);
        EXPECT_EQ(p.st.tables.DiaTab[5].Dia, 0.0F);
        // The settings texts stay; one circle per row with a positive
        // diameter, in row order, on P0 (which "Get Data" raised to the
        // lines' highest y, 30), items Dia, Mins, Maxvel, HdMax, n,
        // Pipeprice, PipeCons, MhCons, BaseDepth, CostFactor.
        EXPECT_EQ(p.st.tables.P0.x, 500.0);
        EXPECT_EQ(p.st.tables.P0.y, 30.0);
        EXPECT_EQ(p.kuldo("after.dxf"),
                  (std::vector<std::string>{
                      "text KULDO",
                      "text Town sewer",
                      "circle 500,30 7.5 150 0.003 2.5 0.8 0.013 10 20 30 1.5 1.2",
                      "circle 500,30 12.5 250 0.003 2.5 0.8 0.013 10 20 30 1.5 1.2",
                      "circle 500,30 17.5 350 0.003 2.5 0.8 0.013 10 20 30 1.5 1.2",
                      "circle 500,30 22.5 450 0.003 2.5 0.8 0.013 10 20 30 1.5 1.2",
                  }))
            << "time " << time;
    }
    EXPECT_EQ(before.size(), 5U) << "three carriers and two texts at first";
}

TEST(StoreBack, aFailedCarrierLeavesTheOldCarriersOnly)
{
    // Before, the old circles were erased first: a failure after them left
    // the drawing with part of the new table or none at all.
    Diameters p;
    const std::vector<std::string> before = p.kuldo("before.dxf");
    // 1e39 is beyond single precision: a diameter without end, no circle can
    // carry it, and the second new carrier fails.
    p.editAndClose({row("150"), row("1e39"), row("350")});
    EXPECT_EQ(p.dialogs.messages,
              std::vector<std::string>{"Diameter carriers not written: Invalid radius"});
    EXPECT_TRUE(p.logged("Diameter carriers not written: Invalid radius"));
    EXPECT_EQ(p.kuldo("after.dxf"), before);
    EXPECT_EQ(p.st.tables.nDia, 3) << "the table itself keeps what was stored";
}

TEST(StoreBack, theDiameterTableKeepsTwentyRowsAndSaysSo)
{
    // Before, nDia followed the grid past the table's 20 rows.
    Diameters p;
    std::vector<std::vector<std::string>> rows;
    for (int k = 1; k <= 23; ++k)
        rows.push_back(row(std::to_string(100 + 10 * k)));
    p.editAndClose(rows);
    EXPECT_EQ(p.st.tables.nDia, 20);
    EXPECT_EQ(p.st.tables.DiaTab[20].Dia, 300.0F);
    const std::string said = "The diameter table keeps 20 rows: rows 21 to 23 of the grid were "
                             "not stored";
    EXPECT_EQ(p.dialogs.messages, std::vector<std::string>{said});
    EXPECT_TRUE(p.logged(said));
    const std::vector<std::string> kuldo = p.kuldo("after.dxf");
    EXPECT_EQ(kuldo.size(), 2U + 20);
}

TEST(StoreBack, aDiameterTableWithoutPositiveRowsLeavesNoCarrier)
{
    Diameters p;
    p.editAndClose({row("0"), row("-5"), row("abc")});
    EXPECT_EQ(p.st.tables.nDia, 3);
    EXPECT_EQ(p.kuldo("after.dxf"), (std::vector<std::string>{"text KULDO", "text Town sewer"}));
}

} // namespace
