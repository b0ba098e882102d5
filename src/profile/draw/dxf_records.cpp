/*
 * Builds the profile's TEXT records with the model's record builder, always in the "STANDARD"
 * style.
 */
#include "profile/draw/dxf_records.h"

namespace profile {

std::vector<std::string> textRecord(double x, double y, double colour, double height,
                                    double rotation, const std::string& text)
{
    return model::textRecord(x, y, colour, height, rotation, "STANDARD", text);
}

} // namespace profile
