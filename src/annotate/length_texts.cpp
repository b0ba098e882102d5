/*
 * Labels each sewer line with its plan length, sums the lengths for the log, and marks the lines
 * beyond a typed limit. lengthCheck parses the value box once into a kind, a limit and a message.
 * setLength then clears the old texts and error markers and walks the sewer lines, calling
 * cancelled between steps. A line that throws cad::Error while being read or labelled is logged
 * and passed over.
 */
#include "annotate/length_texts.h"

#include "annotate/messages.h"
#include "annotate/placing.h"
#include "cad/markers.h"
#include "model/numtext.h"
#include "platform/cad/application.h"
#include "platform/cad/document.h"
#include "platform/cad/errors.h"

namespace annotate {

namespace {

constexpr const char* kCommand = "Set Length";
constexpr const char* kLayer = "out-text";
constexpr double kTextHeight = 3;
constexpr std::int32_t kLengthMarker = 8;

bool cancelled(network::DrawnNet& net, long long done, long long total)
{
    // step reports Esc; passing false to reportCancel leaves out the cancel entry.
    if (!net.progress.step(done, total))
        return false;
    model::reportCancel(net.out, net.progress, false);
    return true;
}

} // namespace

LengthCheck lengthCheck(const std::string& valueBox)
{
    LengthCheck c;
    // Empty text or any other first character gives Kind::None with limit 0, so no line is marked.
    if (valueBox.empty() || (valueBox[0] != '>' && valueBox[0] != '<'))
        return c;
    const std::string rest = valueBox.substr(1);
    // ">80 m" gives rest "80 m" and limit 80; the message keeps the rest as typed.
    c.limit = model::leadingNumber(rest);
    if (valueBox[0] == '>') {
        c.kind = LengthCheck::Kind::Longer;
        c.message = kLongLine + rest;
    } else {
        c.kind = LengthCheck::Kind::Shorter;
        c.message = kShortLine + rest;
    }
    return c;
}

network::Outcome setLength(network::DrawnNet& net, const LengthCheck& check)
{
    net.doc.Layers().Add(kLayer);
    net.out.log(kSetLenLog);
    net.out.status(kClearText);
    net.doc.application().ZoomExtents();
    cad::SelectionSet set = net.freshSet("temp");
    set.Select(cad::kSelectAll, {{0, "TEXT"}, {8, kLayer}});
    net.progress.begin();
    const std::vector<cad::Entity> old = set.items();
    const auto m = static_cast<long long>(old.size());
    for (long long k = 1; k <= m; ++k) {
        cad::Entity e = old[static_cast<std::size_t>(k - 1)];
        if (!e.erased())
            e.Erase();
        if (cancelled(net, k, m))
            return network::Outcome::Cancelled;
    }
    cad::ClearErr(net.doc, net.t.P0);

    const std::vector<cad::Entity> lines = net.sewerLines();
    const auto n = static_cast<long long>(lines.size());
    double total = 0;
    const OnLayer on(net.doc, kLayer);
    for (long long k = 1; k <= n; ++k) {
        if (cancelled(net, k, n))
            return network::Outcome::Cancelled;
        const cad::Entity& line = lines[static_cast<std::size_t>(k - 1)];
        try {
            const cad::Point s = line.StartPoint();
            const cad::Point e = line.EndPoint();
            const double length = model::dist(s, e);
            // The length is added before the text is written, so a line whose text fails still
            // counts toward the total.
            total += length;
            net.space.AddText(model::numText(model::roundTo(length, 2)), midpoint(s, e),
                              kTextHeight);
            // Both tests include the limit: with ">80", a line of 80.004 is marked and labelled
            // "80".
            if ((check.kind == LengthCheck::Kind::Longer && length >= check.limit)
                || (check.kind == LengthCheck::Kind::Shorter && length <= check.limit))
                net.out.marker(s, kLengthMarker, check.message, 0, model::sewerLineWhere(line, k));
        } catch (const cad::Error& e) {
            net.out.log(skipped(kCommand, e.description()), 0, entityWhere(line));
        }
    }
    net.progress.clear();
    net.out.log(totalLength(total));
    return network::Outcome::Completed;
}

} // namespace annotate
