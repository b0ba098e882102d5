// The printed listing's pages and columns on generated tables: page breaks
// with form feeds and page headers, the closing divider, the "5
// Line-Divider" option, the lines per page, an empty network, and the columns
// a view gives.
#include "model/state.h"
#include "support/fixtures.h"
#include "tables/listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kTitle = "Town sewer";

// This builds a network of `lines` lines named MH1 onward, all on lateral L1. ColViews[0] holds
// the options: as the tests use it, T1 is the 5 line-divider switch and T2 the lines per page.
// Rows 1 onward hold the column codes of each view.
struct ListingRun {
    model::State st;
    model::Recorder out;
    model::Progress progress{nullptr, nullptr};

    explicit ListingRun(std::int32_t lines)
    {
        model::Tables& t = st.tables;
        model::resizeEmpty(t.Lines, lines);
        model::resizeEmpty(t.Links, lines);
        model::resizeEmpty(t.Calc, lines);
        t.nL = lines;
        for (std::int32_t i = 1; i <= lines; ++i) {
            t.Lines[static_cast<std::size_t>(i)].From = "MH" + std::to_string(i);
            t.Lines[static_cast<std::size_t>(i)].Latral = "L1";
        }
        st.settings.ProjTitle = kTitle;
        st.cfg.ColViews[1].T1 = 1; // view T1: the upstream manhole only
        // Fifty rows go on each page.
        st.cfg.ColViews[0].T2 = 50;
    }

    // The file's lines, without their CR LF.
    std::vector<std::string> write()
    {
        tables::Listing l = tables::listingOf(st, out, progress);
        const auto path = testsupport::scratchDir() / "t.prn";
        // The third field is the date printed on the first line of the file.
        EXPECT_EQ(tables::writeListing(l, {path, "t.prn", "05.01.2026 10:30"}),
                  tables::ListingEnd::Written);
        const std::string bytes = testsupport::readFile(path);
        std::vector<std::string> lines;
        std::size_t at = 0;
        // The text is split at each CR LF; a final piece without CR LF would be left over and fail
        // the check below.
        for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(bytes.substr(at, end - at));
        EXPECT_EQ(at, bytes.size()) << "every line ends with CR LF";
        return lines;
    }
};

// Where the row of listing position `i` is, in the first view.
std::size_t rowAt(const std::vector<std::string>& lines, std::int32_t i)
{
    const std::string number = std::to_string(i);
    // Row numbers are padded to six columns, so 1 looks for a 1 followed by five blanks and cannot
    // match 10. When no row matches, the function returns lines.size().
    const std::string head = number + std::string(6 - number.size(), ' ');
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    return static_cast<std::size_t>(it - lines.begin());
}

std::string pageLine(std::int32_t page)
{
    return "Output File: t.prn" + std::string(10, ' ') + "     Page  " + std::to_string(page) + " ";
}

// There is one dash for each column of the header's two fields: six for No. and nine for Manhole.
const std::string kDivider = "------" + std::string(9, '-');

// The seven lines of a page header of view T1 with page `page`.
std::vector<std::string> header(std::int32_t page)
{
    // The header is the title, the page line, the settings line, a rule of equals signs, two title
    // lines and the divider.
    return {kTitle,
            pageLine(page),
            " Lpcd= 0" + std::string(6, ' ') + "Connect%= 0" + std::string(3, ' ') + "Mincover= 0 ",
            "======" + std::string(9, '='),
            "No.   Manhole  ",
            " #     From    ",
            kDivider};
}

std::vector<std::string> slice(const std::vector<std::string>& lines, std::size_t from,
                               std::size_t count)
{
    // The end is clamped so a slice running past the file stops at its last line.
    return {lines.begin() + static_cast<std::ptrdiff_t>(from),
            lines.begin() + static_cast<std::ptrdiff_t>(std::min(from + count, lines.size()))};
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Listing, pageBreaksAfterEveryFiftyRowsThenTheClosingDivider)
{
    ListingRun run(120);
    const auto lines = run.write();
    EXPECT_EQ(lines[0], "Last Set date : 05.01.2026 10:30");
    EXPECT_EQ(slice(lines, 1, 7), header(1));
    EXPECT_EQ(lines[8], "1     MH1      ");
    for (const std::int32_t page : {2, 3}) {
        // Rows 50 and 100 end pages 1 and 2.
        const std::size_t row = rowAt(lines, (page - 1) * 50);
        // A page ends with the divider and a form-feed line, followed by the next header. The next
        // row then comes ten lines after the last one: 1 + 1 + 7 + 1.
        EXPECT_EQ(slice(lines, row + 1, 9), joined({kDivider, "\f"}, header(page))) << page;
        const std::string next = std::to_string((page - 1) * 50 + 1);
        EXPECT_EQ(lines[row + 10].substr(0, 6), next + std::string(6 - next.size(), ' '));
    }
    // 120 rows give pages of 50, 50 and 20 rows.
    const std::size_t last = rowAt(lines, 120);
    EXPECT_EQ(lines[last], "120   MH120    ");
    EXPECT_EQ(lines[last + 1], kDivider);
    EXPECT_EQ(lines[last + 2], kTitle) << "the next view follows without a form feed";
    EXPECT_EQ(lines[last + 3], pageLine(3)) << "on the same page number";
    EXPECT_EQ(run.out.logs(), std::vector<std::string>{"Out to file..."});
}

TEST(Listing, aLastRowOnAPageEndGetsTheNextPageHeaderBeforeTheClosingDivider)
{
    ListingRun run(100);
    const auto lines = run.write();
    const std::size_t last = rowAt(lines, 100);
    // Row 100 fills page 2, so the page 3 header comes before the closing divider, which then
    // stands alone under it.
    EXPECT_EQ(slice(lines, last + 1, 10), joined(joined({kDivider, "\f"}, header(3)), {kDivider}));
}

TEST(Listing, fiveLineDividersStandAfterRowsFiveToFortyFive)
{
    ListingRun run(50);
    run.st.cfg.ColViews[0].T1 = 1;
    const auto lines = run.write();
    // A divider follows rows 5, 10 and so on up to 45. Row 50 ends the page, so it gets the
    // page-end divider and the form feed, with no second divider.
    for (std::int32_t i = 1; i < 50; ++i)
        EXPECT_EQ(lines[rowAt(lines, i) + 1] == kDivider, i % 5 == 0) << i;
    EXPECT_EQ(slice(lines, rowAt(lines, 50) + 1, 2), (std::vector<std::string>{kDivider, "\f"}));
}

TEST(Listing, fewerThanTenLinesPerPageCountAsFifty)
{
    ListingRun run(12);
    // Five lines per page is below ten, so the page stays 50 rows long and 12 rows need no break.
    run.st.cfg.ColViews[0].T2 = 5;
    const auto lines = run.write();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 0);
}

TEST(Listing, anEmptyNetworkGivesTheDateLineAndOneHeaderPerView)
{
    ListingRun run(0);
    const auto lines = run.write();
    ASSERT_EQ(lines.size(), 1U + 5U * 7U);
    EXPECT_EQ(slice(lines, 1, 7), header(1));
    EXPECT_EQ(lines[8], kTitle);
    EXPECT_EQ(lines[9], pageLine(1));
}

TEST(Listing, aViewPrintsItsOwnCodesWithEmptyColumnsForRefusedOnes)
{
    ListingRun run(2);
    auto& v = run.st.cfg.ColViews;
    v[1].T1 = 1;
    v[2].T1 = 60; // a diameter-table column: not in the listing
    v[3].T1 = -31;
    v[4].T1 = 0;
    v[1].T4 = 40.0F;
    const auto lines = run.write();
    // The refused code 60 shows as blank space between Manhole and Dia, and code -31 gives the Dia
    // column, which prints 0 for lines with no diameter.
    EXPECT_EQ(lines[5], "No.   Manhole           Dia    ");
    EXPECT_EQ(lines[6], " #     From             (mm)   ");
    EXPECT_EQ(lines[8], "1     MH1               0      ");
    // T2 and T3 hold no code: their tables have the row numbers alone.
    const std::size_t t2 = 11;
    EXPECT_EQ(lines[t2 + 4], "No.   ");
    EXPECT_EQ(lines[t2 + 7], "1     ");
    // Each view with two rows takes 10 lines: the 7 header lines, the 2 rows and the divider. View
    // T4 therefore starts two such blocks after view T2.
    const std::size_t t4 = t2 + 10 * 2;
    // Code 40 from v[1].T4 heads the column Lenght.
    EXPECT_EQ(lines[t4 + 4], "No.   Lenght ");
}

} // namespace
