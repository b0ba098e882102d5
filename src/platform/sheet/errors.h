// Failures of the workbook files: a file that is no workbook, one that is
// encrypted, one whose parts are damaged, one that cannot be read or written.
// Every failure a caller can meet is a sheet::Error whose text names the file
// and the cause, ready for the user; nothing is written when one is thrown.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace sheet {

class Error : public std::runtime_error {
public:
    enum class Kind {
        NotWorkbook,  // not a zip archive of a workbook (a text file, another format)
        Encrypted,    // password-protected, or the old binary format
        Damaged,      // a zip archive whose workbook parts are missing or malformed
        ReadFailed,   // the file cannot be read
        WriteFailed,  // the file cannot be written
        NotWorksheet, // a chart or dialog sheet asked for cells
        BadName,      // a new sheet's name is taken or not allowed
    };
    Error(Kind kind, const std::string& text) : std::runtime_error(text), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The error of `kind` about `file`: "<file>: <cause>".
[[nodiscard]] Error fileError(Error::Kind kind, const std::filesystem::path& file,
                              const std::string& cause);

} // namespace sheet
