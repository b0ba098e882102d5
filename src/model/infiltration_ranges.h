// The infiltration table of the area ranges as the program ships it: for each
// of 20 ranges of accumulated catchment area (ha) its caption and the texts
// of the coefficient B (l/s per ha) and the constant C (l/s) of
// "Infilt=B *Area + C". The infiltration table window starts from these
// texts, and the coefficients the design reads (Tables::InfB, InfC) start
// from their values, so that the area-range method never runs on zeros.
#pragma once

#include <array>

namespace model {

constexpr int kInfRanges = 20; // area ranges of the infiltration table

struct InfRange {
    const char* caption; // the range in ha
    const char* b;       // B as the table shows it
    const char* c;       // C as the table shows it
};

inline constexpr std::array<InfRange, kInfRanges> kInfDesign{{
    {" 0-2", "1.25", "0"},
    {"2-3", ".4", ".9"},
    {"3-4", ".7", "1.2"},
    {"4-5", ".5", "1"},
    {"5-6", ".7", "1"},
    {"6-10", ".5", "2.2"},
    {"10-20", ".58", "2.4"},
    {"20-40", ".5", "3"},
    {"40-50", ".45", "5"},
    {"50-60", ".4", "7.5"},
    {"60-70", ".25", "16.5"},
    {"70-100", ".2", "20"},
    {"100-150", ".12", "28"},
    {"150-200", ".246", "9.1"},
    {"200-300", ".137", "30.9"},
    {"300-400", ".157", "24.9"},
    {"400-500", ".123", "38.5"},
    {"500-1000", ".087", "57.9"},
    {"1000-5000", ".087", "57.79"},
    {">5000", "0.087", "57.79"},
}};

// The shipped coefficients B and C of the 20 ranges in single precision.
[[nodiscard]] std::array<float, kInfRanges> designInfB();
[[nodiscard]] std::array<float, kInfRanges> designInfC();

} // namespace model
