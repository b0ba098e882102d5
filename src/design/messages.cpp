#include "design/messages.h"

#include "model/numtext.h"

#include <array>
#include <charconv>

namespace design {

std::string floatText(float v)
{
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    double d = 0.0;
    std::from_chars(buf.data(), res.ptr, d);
    return model::numText(d);
}

std::string diaAboveTableText(float dia, float lastDia)
{
    return "Dia= " + floatText(dia) + " > Defined Dia= " + floatText(lastDia);
}

std::string estimateAboveTableText(std::int32_t line, double estimate, float lastDia)
{
    return "Calculated Dia= " + model::numText(estimate) + " > Defined Dia= " + floatText(lastDia)
           + "        Line#" + std::to_string(line);
}

std::string hdErrorText(std::int32_t line)
{
    return "error  in line" + std::to_string(line) + "  H/D calculation error ";
}

std::string overloadText(double ratio, std::int32_t line)
{
    return "Q/Qf = " + model::numText(ratio) + "        Line#" + std::to_string(line);
}

std::string calcErrorText(std::int32_t number, std::int32_t line)
{
    return "error no:" + std::to_string(number) + " in line # " + std::to_string(line)
           + "  check runoff data  press any key ";
}

std::string calcErrorLog(std::int32_t number, std::int32_t line, const std::string& description)
{
    return "error no:" + std::to_string(number) + " in line # " + std::to_string(line) + ": "
           + description;
}

std::string existingTooFastText(std::int32_t line, double velocity, float maxVel)
{
    return "Existing line " + std::to_string(line) + ": velocity " + model::FormatNum(velocity, 2)
           + " m/s above the maximum velocity " + floatText(maxVel) + " m/s";
}

std::string flowStopText(std::int32_t line)
{
    return "Qmax(end) < Qmax(beg)" + std::to_string(line);
}

std::string runStoppedText(std::int32_t line)
{
    return "Invert Calculation stopped at line " + std::to_string(line)
           + ": its design flow lies more than 1 l/s below its peak flow (Qmax(end) < "
             "Qmax(beg)); the network is not solved";
}

std::string diaBeyondTableText(std::int32_t line)
{
    return "Error:Defined or calculated  diameter is greater than diameter data"
           + std::to_string(line);
}

std::string groundSlopeText(double slope) { return "Gr-Slope= " + model::numText(slope); }

std::string groundSlopeMarkerText(double slope) { return "Error #151 :" + groundSlopeText(slope); }

std::string skippedStepText(const std::string& step, std::int32_t line, const std::string& reason)
{
    return step + " of line " + std::to_string(line) + " skipped: " + reason;
}

std::string passLimitText(const std::string& step, std::int32_t line, int passes)
{
    return step + " of line " + std::to_string(line) + " ended after " + std::to_string(passes)
           + " steps of the slope";
}

} // namespace design
