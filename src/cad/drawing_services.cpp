/*
 * Each service fetches the application or document from the state through use(), so it needs the
 * references a connection sets. GetXRec and SetLastDate work together: each time a record has to
 * be created, the "Lastdate" stamp is renewed.
 */
#include "cad/drawing_services.h"

#include "model/state.h"
#include "platform/cad/application.h"
#include "platform/cad/errors.h"

#include <ctime>

namespace cad {

namespace {

constexpr double kHalfScale = 0.5;
constexpr std::int32_t kRelativeToView = 1;
constexpr std::size_t kTimeKept = 5; // "hh:mm" of the time
constexpr std::int32_t kStampCode = 2;

} // namespace

void ZoomPt(model::State& st, const Point& p1, const Point& p2)
{
    Application& acad = use(st.cad.acad);
    acad.ZoomWindow(p1, p2);
    acad.ZoomScaled(kHalfScale, kRelativeToView);
    acad.setVisible(true);
    acad.bringToFront();
}

void GetXRec(model::State& st, const std::string& name, const std::string& key)
{
    Document& doc = use(st.cad.doc);
    try {
        doc.Dictionaries().Item(name).GetObject(key);
        return;
    } catch (const Error& e) {
        // Only a missing dictionary or key leads on to creation; any other drawing error reaches
        // the caller unchanged.
        if (e.number() != kKeyNotFound)
            throw;
    }
    doc.Dictionaries().Add(name).AddXRecord(key);
    SetLastDate(st);
}

void SetLastDate(model::State& st)
{
    // The stamp always goes to "Lastdate", whichever dictionary the caller
    // had to make; a drawing that lacks it gets it rather than an error.
    XRecord r = use(st.cad.doc).Dictionaries().Add("Lastdate").AddXRecord("projecttag");
    const std::string stamp = lastDateStamp(nowText());
    r.SetXRecordData({xText(kStampCode, stamp)});
    st.run.LastDate = stamp;
}

std::string lastDateStamp(const std::string& dateTime)
{
    const std::size_t blank = dateTime.find(' ');
    if (blank == std::string::npos)
        return dateTime.substr(0, kTimeKept);
    // With the blank at index 10, the substring keeps 10 + 1 + 5 = 16 characters: the date, the
    // blank and "hh:mm".
    return dateTime.substr(0, blank + 1 + kTimeKept);
}

std::string nowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // The 32-byte buffer holds this format's 19 characters and the terminator.
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M:%S", &local);
    return text;
}

} // namespace cad
