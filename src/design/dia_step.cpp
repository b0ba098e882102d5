/*
 * Moves one pipe's diameter along the diameter table for a key. The table row is looked up again
 * after every change, so the closing SysType 3 step starts from the diameter the key left.
 */
#include "design/dia_step.h"

#include "design/min_slope.h"
#include "model/rows.h"

namespace design {

namespace {
constexpr double kAboveFit = 0.001;
}

void DiaStep(const Context& d, DiaKey key, std::int32_t line)
{
    model::Tables& t = d.t;
    if (!model::isLine(t, line))
        return;
    model::SewerLine& l = model::row(t.Lines, line);
    const std::int32_t rows = model::diaRowsInUse(t);
    // Re-reads the row each call because l.Dia changes between the steps below.
    auto rowOf = [&t, &l] { return model::finddia(t, l.Dia); };

    if (key == DiaKey::Larger) {
        if (const std::int32_t k = rowOf(); k < rows)
            l.Dia = model::row(t.DiaTab, k + 1).Dia;
    } else if (key == DiaKey::Smaller) {
        double fitted = 0.0;
        // With no smaller row, fitted stays 0, so a positive slope is left as it is.
        if (rowOf() > 1) {
            const SlopeFit fit = MinSlopeFit(d, line);
            l.Dia = static_cast<float>(fit.dia);
            fitted = fit.slope.value_or(0.0);
        }
        if (l.Slope < fitted)
            l.Slope = static_cast<float>(fitted + kAboveFit);
    }
    if (d.settings.SysType == 3.0) {
        const std::int32_t k = rowOf();
        // Wraps to row 1 past the last row.
        l.Dia = model::row(t.DiaTab, k < rows ? k + 1 : 1).Dia;
    }
}

} // namespace design
