// What a view script of the tests printed about a saved drawing (one entry a
// line, its kind first: "line ...", "text ...", "record ..."), read by
// words; the fixtures of the command tests build their views on it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

struct ViewEntries {
    std::vector<std::string> entries;

    // The entries of one kind ("line", "text", "insert", "record"), in order.
    std::vector<std::string> of(const std::string& kind) const;
    // Word k (from 0) of an entry; empty past its end.
    static std::string word(const std::string& entry, std::size_t k);
};

// Runs the python3 view script `script` (a path from the source root) on
// the saved drawing `file`: its lines.
ViewEntries viewEntries(const std::string& script, const std::filesystem::path& file);

} // namespace testsupport
