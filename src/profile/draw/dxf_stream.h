// The profile DXF file: a stream of group-code and value lines, each ended
// by CR LF, texts in Windows-1252 with \U+XXXX for the characters it lacks
// (those beyond U+FFFF as their two UTF-16 surrogates).
// The export commands open it and finish it; a drawing run writes its entity
// records in between. The records wait in a scratch file until `finish`
// writes the tables (the linetypes, and the layers the records name, so
// that a reader finds each layer declared), the ENTITIES section and the
// end markers, and puts the whole export in the file's place
// (platform/files): an export that fails leaves the old file as it was. A
// record is refused while the stream is not open or once a write has failed
// (disk full ...), and the stream says why.
#pragma once

#include "platform/cad/dxf/codepage.h"
#include "platform/files/replace_file.h"
#include "profile/draw/sheet_span.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace profile {

class DxfStream {
public:
    enum class State { NotOpen, Open, WriteFailed };

    DxfStream();

    // Starts the replacement of the file and the scratch file of its
    // records. False when it cannot (the stream is then not open).
    [[nodiscard]] bool open(const std::filesystem::path& file);
    // Writes the TABLES section (the linetypes, the layers the records
    // named), group 0 "SECTION", group 2 "ENTITIES", the records, group 0
    // "ENDSEC", group 0 "EOF", and puts the export in place of the file.
    // False, the old file left as it was, when the stream was not open or
    // any write of it failed.
    [[nodiscard]] bool finish();
    // Writes the lines of one record. False, writing nothing more, when the
    // stream is not open or the write fails.
    [[nodiscard]] bool write(const std::vector<std::string>& lines);

    // Opens no file: records are taken and dropped (finish ends it), so that
    // a sheet can be drawn to learn how high it reaches before it is placed.
    void measure();
    // Widens the span of y (file units) the records reach by a record
    // reaching from `low` to `high`.
    void reach(double low, double high);
    // The span reached since the stream was opened or measuring, or since
    // the last call; then starts a new one.
    [[nodiscard]] Span takeSpan();

    State state() const { return m_state; }
    // Whether the stream only measures (measure): no file is written.
    bool measuring() const { return m_measuring; }
    // Why the last refusal happened: "" while all is well.
    const std::string& error() const { return m_error; }
    // A text value as the file stores it.
    std::string encode(std::string_view utf8) { return m_codec.encode(utf8); }

private:
    bool fail(const std::string& why);

    // Writes the records held in the scratch file into the replacement.
    bool copyRecords();

    std::unique_ptr<files::Replacement> m_out;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_records{nullptr, &std::fclose};
    std::vector<std::string> m_layers;       // named by the records, in their order, any case once
    std::unordered_set<std::string> m_named; // every spelling met
    std::filesystem::path m_file;
    State m_state = State::NotOpen;
    bool m_measuring = false;
    Span m_span;
    std::string m_error;
    cad::dxf::TextCodec m_codec;
};

} // namespace profile
