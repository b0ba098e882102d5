/*
 * Checks each population group of one zone for density texts that disagree, and logs one line per
 * such group naming every text with its place and the one read last, which counts for the zone.
 */
#include "site/density_conflicts.h"

#include <cmath>

namespace site {

namespace {

constexpr double kSameDensity = 0.005; // persons per hectare

std::string placed(const DensityReading& r)
{
    return "\"" + r.text + "\" at " + model::pointWhere(r.at);
}

} // namespace

bool reportDisagreements(model::Sink& out, const std::string& where, const GroupReadings& readings)
{
    bool reported = false;
    for (std::size_t group = 0; group < readings.size(); ++group) {
        const std::vector<DensityReading>& read = readings[group];
        if (read.empty())
            continue;
        const DensityReading& last = read.back();
        bool disagree = false;
        // Each reading is compared with the last one: they disagree when one gives persons and the
        // other does not, or when the densities differ by more than 0.005, so 120 and 60 disagree
        // while 120 and 120.004 agree.
        for (const DensityReading& r : read)
            disagree = disagree || r.persons != last.persons
                       || std::fabs(r.density - last.density) > kSameDensity;
        if (!disagree)
            continue;
        std::string line = where + " holds " + std::to_string(read.size()) + " texts of density "
                           + std::to_string(group + 1) + " that disagree: ";
        for (std::size_t i = 0; i < read.size(); ++i)
            line += (i == 0 ? "" : ", ") + placed(read[i]);
        out.log(line + ": the last read, " + placed(last)
                + ", counts for the whole zone: draw a DENSITY line between zones of other "
                  "densities");
        reported = true;
    }
    return reported;
}

} // namespace site
