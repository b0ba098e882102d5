/*
 * Builds the 22 captions of the project header from the settings and run state. Each caption is a
 * fixed prefix joined to a setting's text, which value() leaves empty for 0. The option captions
 * pass through optionText and setOption, and setOption leaves a caption untouched when its code is
 * outside 1 to 4. topofout fills the captions in one pass, so a throw while caption 20 is being
 * set leaves captions 0 to 19 already written.
 */
#include "annotate/project_header.h"

#include "model/numtext.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace annotate {

namespace {

// 0 gives an empty string rather than a digit, so an unset setting shows only its prefix, e.g.
// "LPCD1=".
std::string value(double x) { return x == 0 ? std::string() : model::numText(x); }

// The text of option `code` among the four (codes 1 to 4); none otherwise.
const char* optionText(double code, const std::array<const char*, 4>& texts)
{
    // The double code is compared with each whole number from 1 to 4, so a code such as 0 or 2.5
    // matches none and yields null.
    for (int c = 1; c <= 4; ++c)
        if (code == c)
            return texts[static_cast<std::size_t>(c - 1)];
    return nullptr;
}

void setOption(std::string& caption, double code, const std::array<const char*, 4>& units,
               const std::string& prefix)
{
    if (const char* unit = optionText(code, units))
        caption = prefix + unit;
}

} // namespace

void topofout(HeaderCaptions& Label1, const model::Settings& s, const model::RunState& run,
              const cad::Document* doc)
{
    constexpr std::array<const char*, 4> kPop{"Den", "Pop", "P=Curve", "TotalP"};
    Label1[0] = "LPCD1=" + value(s.LPCD1);
    Label1[10] = "LPCD2=" + value(s.LPCD2);
    Label1[1] = "%1=" + value(s.Connect1);
    Label1[11] = "%2=" + value(s.Connect2);
    Label1[2] = "Pf1=" + value(s.PeakFactor1);
    Label1[12] = "Pf2=" + value(s.PeakFactor2);
    setOption(Label1[3], s.Pop1Option, kPop, "");
    setOption(Label1[13], s.Pop2Option, kPop, "");
    setOption(Label1[4], s.InfiltOption, {"m3/km/d", "m3/d-km/d", "Curve", "Lpcd"},
              "I=" + value(s.InfiltFirst));
    // Option 3 puts "I=Curve" in caption 14 with no end value, while caption 4 for the same option
    // still gets "I=", the start value and "Curve".
    if (s.InfiltOption == 3)
        Label1[14] = "I=Curve";
    else
        setOption(Label1[14], s.InfiltOption, {"m3/km/d", "m3/d/km/d", "", "lpcd"},
                  "I=" + value(s.InfiltEnd));
    setOption(Label1[5], s.InflowOption, {"m3/ha", "%Avg", "Lpcd", "%Peack"},
              "If=" + value(s.InflowFirst));
    setOption(Label1[15], s.InflowOption, {"m3/ha", "%Avg", "lpcd", "%Peak"},
              "If=" + value(s.InflowEnd));
    Label1[6] = "A1=" + value(s.A1Coef);
    Label1[16] = "A2=" + value(s.A2Coef);
    Label1[7] = "B1=" + value(s.B1Coef);
    Label1[17] = "B2=" + value(s.B2Coef);
    Label1[8] = "c1=" + value(s.C1Coef);
    Label1[18] = "c2=" + value(s.C2Coef);
    Label1[9] = "C =" + value(s.CValu);
    Label1[19] = "AreaC=" + value(s.AreaCoef);
    // Caption 20 is set only while ExcelNet is 0, and cad::use is reached only then, so a null
    // document throws only in that case.
    if (run.ExcelNet == 0)
        Label1[20] = cad::use(doc).Name();
    Label1[21] = "Date=" + run.LastDate;
}

} // namespace annotate
