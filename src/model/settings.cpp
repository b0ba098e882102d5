/*
 * Resets the project settings for a new "Get Data" and maps the calculation-mode text to the mode
 * the engines take.
 */
#include "model/settings.h"

#include "model/fixed_text.h"
#include "model/tables.h"

namespace model {

void newproject(Settings& s, RunState& run, Tables& t)
{
    run.SheetOpt = 1;
    s.ProjTitle.clear();
    s.Designer.clear();
    s.ProjDate.clear();
    s.CostK2 = 1;
    s.CostK1 = 1;
    s.CostK3 = 1;
    s.CostDepth1 = 1;
    // Both population groups start fully connected, at 100 percent.
    s.Connect1 = 100;
    s.Connect2 = 100;
    // A single "N" leaves the Manning n option off, since it is on only for "Y".
    s.nVariable.assign(1, 'N');
    s.Pop1Option = 1;
    s.Pop2Option = 1;
    s.Title4.clear();
    s.GWL = 0;
    s.Inflow = 0;
    s.MinCover = 0;
    s.MhHeadloss = 0;
    s.MinVel = 0.6;
    s.C1Coef = 0;
    s.C2Coef = 0;
    s.MinHD = 0.3;
    s.CostDepth2 = 1;
    s.ReturnPeriod = 0;
    s.A1Coef = 0;
    s.B1Coef = 0;
    s.CValu = 0;
    s.MinConTime = 0;
    s.InletTime = 0;
    s.AreaCoef = 0;
    s.InterConTime = 0;
    s.A2Coef = 0;
    s.B2Coef = 0;
    // nL 1 leaves one line in use; Lines itself is not cleared here.
    t.nL = 1;
}

Calculation calculationOf(const std::string& calcMode)
{
    // Blanks around the letter are ignored, but the test is case-sensitive: "d" or "s" gives
    // Other.
    const std::string mode = trimBlanks(calcMode);
    if (mode == "D")
        return Calculation::Design;
    if (mode == "S")
        return Calculation::Simulate;
    return Calculation::Other;
}

} // namespace model
