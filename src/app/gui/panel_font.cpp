// Panel font (fitPanelFont): the panel's font sized from the font metrics so
// that every caption fits its control.
#include "app/gui/panel_font.h"

#include "app/gui/caption_fit.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace app::gui {

namespace {

constexpr double kDesignPt = 8;
constexpr double kSmallestPt = 6.5;

int pixels(double points, double dpi)
{
    return static_cast<int>(std::nearbyint(points * dpi / 72));
}

// A narrow sans serif first: the captions were sized for one. Families that
// are not installed are passed over.
QFont panelFamily()
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans Condensed")});
    return f;
}

bool readable(const FontedControl& c)
{
    return fits(*c.control, shownText(*c.control), c.control->font());
}

} // namespace

int fitPanelFont(QWidget& panel, std::span<const FontedControl> controls)
{
    const double dpi = panel.logicalDpiY();
    const int design = pixels(kDesignPt, dpi);
    const int smallest = pixels(kSmallestPt, dpi);
    const auto apply = [&](int px) {
        QFont f = panelFamily();
        f.setPixelSize(px);
        panel.setFont(f);
        for (const FontedControl& c : controls) {
            if (c.boldPt <= 0)
                continue;
            QFont bold = f;
            bold.setBold(true);
            bold.setPixelSize(std::max(
                1, static_cast<int>(std::nearbyint(pixels(c.boldPt, dpi) * double(px) / design))));
            c.control->setFont(bold);
        }
    };
    apply(smallest);
    std::vector<const FontedControl*> fitting;
    for (const FontedControl& c : controls)
        if (readable(c))
            fitting.push_back(&c);
    for (int px = design; px > smallest; --px) {
        apply(px);
        if (std::all_of(fitting.begin(), fitting.end(),
                        [](const FontedControl* c) { return readable(*c); }))
            return px;
    }
    apply(smallest);
    return smallest;
}

} // namespace app::gui
