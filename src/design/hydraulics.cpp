#include "design/hydraulics.h"

#include "model/numtext.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace design {

std::string upperStatus(std::string_view status)
{
    std::string s(status);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::size_t findLetter(std::string_view status, char letter)
{
    for (std::size_t i = 0; i < status.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(status[i])) == letter)
            return i + 1;
    return 0;
}

double statusNumber(std::string_view status, std::size_t pos, std::size_t count)
{
    if (pos < 1 || pos > status.size())
        return 0.0;
    return model::leadingNumber(status.substr(pos - 1, count));
}

float ownN(std::string_view status)
{
    return static_cast<float>(statusNumber(status, findLetter(status, 'N') + 1, 7));
}

float manningN(const model::Tables& t, std::string_view status, std::int32_t row)
{
    if (hasLetter(status, 'N')) {
        const float own = ownN(status);
        if (nWithin(own, 0.01F, 0.04F))
            return own;
    }
    return t.DiaTab[static_cast<std::size_t>(row)].n;
}

bool validLine(const model::Tables& t, std::int32_t line)
{
    const auto n = static_cast<std::size_t>(line);
    return line > 0 && n < t.Lines.size() && n < t.Links.size() && n < t.Calc.size();
}

std::int32_t linkOrNone(const model::Tables& t, std::int32_t link)
{
    return validLine(t, link) ? link : 0;
}

std::int32_t rowsInUse(const model::Tables& t) { return std::clamp(t.nDia, 0, model::kMaxDia); }

bool nVariableOn(const std::string& nVariable) { return upperStatus(nVariable) == "Y"; }

double depthFactor(double y)
{
    static constexpr std::array<double, 9> c{0.82997542705,  -0.184986211517, 0.488764745884,
                                             -12.3042623535, 81.04860072,     -225.346147974,
                                             316.595718096,  -221.478942978,  61.3512950339};
    double f = 0.0;
    for (auto it = c.rbegin(); it != c.rend(); ++it)
        f = f * y + *it;
    return f;
}

} // namespace design
