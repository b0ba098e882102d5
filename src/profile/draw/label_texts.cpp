#include "profile/draw/label_texts.h"

#include "model/numtext.h"
#include "model/rows.h"
#include "platform/cad/block.h"
#include "platform/cad/geometry/text_box.h"
#include "profile/draw/driver.h"
#include "profile/draw/items.h"
#include "profile/draw/primitives.h"
#include "profile/draw/run_errors.h"

#include <string_view>

namespace profile {

double slopePerMille(const model::SewerLine& l)
{
    return model::roundHalfEven(l.Slope * 10000.0) / 10;
}

std::string bareNumber(double x) { return model::trimBlanks(model::printNum(x)); }

std::string slopeText(const ProfileState& ps, const model::SewerLine& l)
{
    return bareNumber(slopePerMille(l)) + ps.SlopeSuffix;
}

std::string diaText(const ProfileState& ps, const model::SewerLine& l)
{
    return ps.DiaPrefix + bareNumber(l.Dia);
}

double textLength(const std::string& text, double h)
{
    constexpr double kAdvance = 0.8; // a character's advance, in text heights
    const std::size_t end = text.find_last_not_of(' ') + 1; // 0 for blanks only
    const std::size_t shown = cad::geom::textCharCount(std::string_view(text).substr(0, end));
    return static_cast<double>(shown) * h * kAdvance;
}

double printedSheet(const Run& r, std::int32_t line)
{
    return r.ps.SheetBase + static_cast<double>(model::row(r.st.tables.Calc, line).Sheet);
}

void connectionLine(Run& r, double x1, double y1, double x2, double y2)
{
    const model::CfgItem& item = r.st.cfg.Cfg[kPipeItem];
    if (isShown(item))
        LINEplot(r, x1, y1, x2, y2, r.ps.DrawMode, item.Color, lineType(item));
}

cad::Entity connectionBlock(Run& r, const std::string& name, double x, double crownY)
{
    cad::Entity block;
    guard(r, [&] {
        block = r.st.cad.PSpace.InsertBlock({x + r.ps.InsPt.x, 10 * crownY + r.ps.InsPt.y, 0}, name,
                                            1, 10, 1, 0);
    });
    escAfterBlock(r);
    return block;
}

std::string entityPackage(const Run& r, std::int32_t ent, const std::string& app)
{
    const auto& table = r.st.tables.Ent;
    if (ent < 1 || static_cast<std::size_t>(ent) >= table.size())
        return {};
    const cad::Entity& e = table[static_cast<std::size_t>(ent)];
    if (e.isNull() || e.erased())
        return {};
    const auto group = e.GetXData(app);
    if (!group || group->size() < 2)
        return {};
    return (*group)[1].text();
}

} // namespace profile
