// What an engine has to say while it runs, in the order it says it: log lines,
// message boxes, error markers in the drawing and status texts. Engines write
// into a Sink and never touch the panel, the dialogs or the drawing's marker
// layer themselves; the command that runs them decides where the reports go
// (cad/command_sink.h plays them into the panel, the dialogs and the drawing
// as they come; a Recorder keeps them for a caller or a test to read).
#pragma once

#include "model/numtext.h"
#include "platform/cad/entity.h"
#include "platform/cad/point.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {

struct Report {
    enum class Kind {
        Log,    // a line in the message log
        Box,    // a message box with OK
        Marker, // an error marker from the reference point to `at`; its text is logged
        Status, // status panel 1
    };
    Kind kind = Kind::Log;
    std::string text;
    std::int32_t number = 0; // Marker: the marker number (its colour)
    // The line of Lines the report is about, named after it by the command
    // (cad/command_sink.h); 0 when none, or when the text names it already.
    std::int32_t line = 0;
    cad::Point at; // Marker: where it points
    // Where the user finds what the report is about, when its text does not
    // say ("sewer line 12 (MH4 - MH5)", "circle 2F at 100.00,200.00"): the
    // command logs it right after the report.
    std::string where;
    // Box and Marker: the kind of report a run may make for line after line,
    // pass after pass, and gathers to show once at its end
    // (design/run_reports.h); 0 for a report shown as it comes. A sink that
    // does not gather shows it as it comes.
    std::int32_t gather = 0;
};

class Sink {
public:
    virtual ~Sink() = default;
    virtual void report(Report r) = 0;

    void log(std::string text, std::int32_t line = 0, std::string where = {});
    void box(std::string text, std::int32_t line = 0, std::string where = {});
    void marker(const cad::Point& at, std::int32_t number, std::string text, std::int32_t line = 0,
                std::string where = {});
    void status(std::string text);
};

// A sink that keeps every report in order.
class Recorder : public Sink {
public:
    void report(Report r) override { m_items.push_back(std::move(r)); }

    const std::vector<Report>& items() const { return m_items; }
    // The texts of the reports of one kind, in order.
    std::vector<std::string> texts(Report::Kind kind) const;
    std::vector<std::string> logs() const { return texts(Report::Kind::Log); }
    std::vector<std::string> boxes() const { return texts(Report::Kind::Box); }
    std::vector<std::string> statuses() const { return texts(Report::Kind::Status); }
    std::vector<Report> markers() const;
    // The last status text; empty when none was reported.
    std::string lastStatus() const;

    // Hands every report kept so far to `sink`, in order, and forgets them.
    void playInto(Sink& sink);

private:
    std::vector<Report> m_items;
};

// The place of a sewer line for the user: "sewer line 12 (MH4 - MH5)", the
// names trimmed; without names "sewer line 12"; a line without a number (0)
// "sewer line (MH4 - MH5)".
std::string lineWhere(std::int64_t number, const std::string& from, const std::string& to);

// A point of the drawing for the user to zoom to: "3512000.00,5406000.00".
std::string pointWhere(const cad::Point& at);

// "sewer line 12 (MH4 - MH5) at 3512000.00,5406000.00".
std::string lineAtWhere(std::int64_t number, const std::string& from, const std::string& to,
                        const cad::Point& at);

// What the log says of a text of the drawing read as a number
// (numtext.h drawnNumber) that was not read whole, at its place: `what` names
// the text, `command` the command that read it.
//   no number:  level text "6O.71" at 10.05,20.00 is no number: Gelv skipped it
//   with words: level text "102.35 m" at 10.05,20.00 is read as 102.35: "m" is not read
//   a comma before three digits: density text "1,250" at 10.05,20.00 is read as
//   1.25: its comma is taken as the decimal point
// Empty for a text read whole with a point or a comma before other than three digits.
std::string drawnNumberNote(const std::string& what, const std::string& text, const cad::Point& at,
                            const DrawnNumber& read, const std::string& command);

// The place of a sewer line of the drawing for the user, as the commands on
// the drawn lines name a line they mark, stop at or pass over: its position
// in the sewer-line selection (none for 0), its manhole names ("SEWER" items
// 1 and 2, when it has them) and its start point, "sewer line 3 (MH1 - MH2)
// at 20.00,10.00".
std::string sewerLineWhere(const cad::Entity& line, std::int64_t position);
// The same without the point: "sewer line 3 (MH1 - MH2)".
std::string sewerLineName(const cad::Entity& line, std::int64_t position);

} // namespace model
