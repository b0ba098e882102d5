/*
 * Sizes the line tables for a capture, empties every row and sets the line counts back to 0.
 */
#include "model/tables.h"

namespace model {

void sizeForCapture(Tables& t, std::int32_t n, std::int32_t m)
{
    resizeEmpty(t.Ent, n);
    resizeEmpty(t.EntHandle, n);
    resizeEmpty(t.Lines, m + 10);
    resizeEmpty(t.Calc, m + 10);
    resizeEmpty(t.Links, m + 20);
    // If m exceeds n, resizeEmpty treats the negative last row as 0 and keeps only blank row 0.
    resizeEmpty(t.OuterLines, n - m);
    t.nL = 0;
    t.nOuter = 0;
}

} // namespace model
