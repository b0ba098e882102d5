/*
 * Builds the texts of the tables code's messages by joining file names, counts and reasons into
 * fixed phrases.
 */
#include "tables/messages.h"

namespace tables {

std::string cannotWriteText(const std::string& file, const std::string& reason)
{
    return "Cannot write " + file + ": " + reason;
}

namespace {

std::string reportNames(const std::string& stem)
{
    // For a stem of `net1` this gives "net1.prn, net1.out and net1.csv".
    return stem + ".prn, " + stem + ".out and " + stem + ".csv";
}

} // namespace

std::string reportsRenamedText(const std::string& drawing, const std::string& stem,
                               const std::string& why)
{
    return "The reports of " + drawing + " are named " + reportNames(stem) + ": " + why;
}

std::string reportIsDrawingText(const std::string& file) { return file + " is the drawing itself"; }

std::string reportsOfOtherText(const std::string& stem, const std::string& owner)
{
    return reportNames(stem) + " are the reports of " + owner;
}

std::string carriersFailedText(const std::string& description)
{
    return "Diameter carriers not written: " + description;
}

std::string diameterRowsDroppedText(std::int32_t rows)
{
    // For 25 grid rows this reads "rows 21 to 25 of the grid were not stored".
    return "The diameter table keeps 20 rows: rows 21 to " + std::to_string(rows)
           + " of the grid were not stored";
}

std::string cellsNotStoredText(std::int32_t count, const std::string& first)
{
    // A count of 1 takes the singular "cell was"; any other count takes "cells were".
    return std::to_string(count) + (count == 1 ? " cell was" : " cells were")
           + " not stored in full, the first: " + first;
}

std::string shortSewerReason(std::size_t entries)
{
    // The count shown is how many entries the data holds, set against the 16 expected.
    return "its \"SEWER\" data holds " + std::to_string(entries) + " of its 16 entries";
}

std::string setSewerStoppedText(std::int32_t line, const std::string& reason)
{
    return std::string(kSetSewerStatus) + " stopped at line " + std::to_string(line) + ": "
           + reason;
}

std::string unreachedText(std::int32_t count, std::int32_t first)
{
    // `first` is the line number of the first line not reached, and `count` is their total.
    return "Out To file: " + std::to_string(count)
           + " lines are reached from no lateral head (a loop in the links); they are listed at "
             "the end in line order, the first line "
           + std::to_string(first);
}

} // namespace tables
