// The structure findings of drawings the host opens, as the message log shows them.
#include "cad/drawing_findings.h"
#include "model/state.h"
#include "platform/cad/application.h"
#include "support/fixtures.h"
#include "support/recorder.h"

#include <gtest/gtest.h>

namespace {

struct OpenedDrawings : ::testing::Test {
    cad::Application host;
    model::State st;
    testsupport::RecorderPanel panel;
    void SetUp() override
    {
        st.panel = &panel;
        cad::logFindingsOnOpen(st, host);
    }
};

TEST_F(OpenedDrawings, aDrawingWithFaultsLogsItsNameThenEachFindingWithItsHandle)
{
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    EXPECT_EQ(panel.logLines(),
              (std::vector<std::string>{
                  "Drawing audit_findings.dxf, structure check:",
                  "  Error - handle 2A: handle used twice",
                  "  Error - block MH-MISSING: block referenced but not defined (insert 2B)"}));
}

TEST_F(OpenedDrawings, aSoundDrawingANewOneAndOneOpenedAgainLogNothing)
{
    host.Documents().Open(testsupport::fixture("capture.dxf"));
    host.Documents().Add();
    EXPECT_EQ(panel.logLines(), std::vector<std::string>{});
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    const auto logged = panel.logLines().size();
    host.Documents().Open(testsupport::fixture("dxf/audit_findings.dxf"));
    EXPECT_EQ(panel.logLines().size(), logged) << "already open: only made active";
}

} // namespace
