// The command panel's displays as commands drive them: progress bar (PBar),
// percentage text (PLabel, status panel 3), activity text (StatusPane, status
// panel 1), the value box (ValBox), the message log (LogBox) and the sewer
// layer list (LayCombo). The Qt panel implements this interface; tests use a
// recorder. The log is a plain string model that the widget only shows.
#pragma once

#include <string>

namespace model {

class Panel {
public:
    virtual ~Panel() = default;

    virtual void setPBar(int percent) = 0;
    virtual int PBar() const = 0;
    virtual void setPLabel(const std::string& text) = 0;
    virtual std::string PLabel() const = 0;
    virtual void setStatusPane(const std::string& text) = 0;
    virtual std::string StatusPane() const = 0;
    virtual std::string ValBox() const = 0;
    virtual std::string LayCombo() const = 0;

    // The message log text; setLogBox replaces it and shows its end.
    virtual const std::string& LogBox() const = 0;
    virtual void setLogBox(const std::string& text) = 0;
};

// A panel that keeps what the commands set and shows nothing: the state of a
// program without its window, and the base of the test recorder.
class PlainPanel : public Panel {
public:
    void setPBar(int percent) override { m_pbar = percent; }
    int PBar() const override { return m_pbar; }
    void setPLabel(const std::string& text) override { m_plabel = text; }
    std::string PLabel() const override { return m_plabel; }
    void setStatusPane(const std::string& text) override { m_status = text; }
    std::string StatusPane() const override { return m_status; }
    std::string ValBox() const override { return m_value; }
    void setValBox(const std::string& text) { m_value = text; }
    std::string LayCombo() const override { return m_layer; }
    void setLayCombo(const std::string& text) { m_layer = text; }
    const std::string& LogBox() const override { return m_log; }
    void setLogBox(const std::string& text) override { m_log = text; }

private:
    int m_pbar = 0;
    std::string m_plabel;
    std::string m_status;
    std::string m_value;
    std::string m_layer;
    std::string m_log;
};

// New log text after appending `entry` to `log`: when both together exceed
// 1500 characters, the oldest part is dropped up to the first CR LF at or
// after position length(entry) + 100 (1-based), or only the first character
// when there is none; then CR LF and the entry are appended.
std::string appendLog(const std::string& log, const std::string& entry);

// Appends one entry to the panel's message log.
void LogMsg(Panel& panel, const std::string& entry);

} // namespace model
