// Workbooks as .xlsx files, read and written by the program itself: the
// named sheets in tab order (names compared without regard to case), the
// active sheet, adding a sheet, and saving. A save writes anew only the
// sheets cleared or written, the workbook part and the lists that name the
// parts; every other part of the file (other sheets, styles, shared strings,
// drawings) is copied byte for byte, a stale calculation chain is dropped,
// and the file is replaced atomically. Failures are sheet::Error (errors.h)
// naming the file; nothing is written when one is thrown.
#pragma once

#include "platform/sheet/sheet.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sheet {

class Workbook {
public:
    // A workbook not yet on disk, without sheets, to be saved as `file`.
    [[nodiscard]] static Workbook create(const std::filesystem::path& file);
    // The workbook of `file`, its sheets' cells read when first asked for.
    // Throws sheet::Error: NotWorkbook, Encrypted, Damaged (also for a sheet
    // whose part is another's: the workbook part, the shared strings or
    // another sheet's), ReadFailed. A sheet whose part is no worksheet is
    // refused, naming the sheet, when its cells are first asked for.
    [[nodiscard]] static Workbook open(const std::filesystem::path& file);

    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    const std::filesystem::path& file() const;

    // The sheets in tab order (worksheets, chart sheets ...), from 0.
    [[nodiscard]] std::int32_t count() const;
    [[nodiscard]] Sheet& sheet(std::int32_t index);
    // The sheet named `name` without regard to case; null when there is none.
    [[nodiscard]] Sheet* find(std::string_view name);
    // A new empty worksheet after the last sheet. Throws sheet::Error
    // (BadName) for a name that is taken or not allowed (empty, longer than
    // 31 characters, or holding one of : \ / ? * [ ]).
    Sheet& add(const std::string& name);

    // The sheet shown when the file is opened. active() throws sheet::Error
    // (Damaged) for a workbook without sheets.
    void activate(const Sheet& sheet);
    [[nodiscard]] Sheet& active();

    // Writes the workbook to its file. Throws sheet::Error: WriteFailed with
    // the cause, Damaged when a part to be edited is malformed, NotWorksheet
    // when a chart sheet was written to; the file is then as it was.
    void save();

private:
    struct Impl;
    explicit Workbook(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m;
};

} // namespace sheet
