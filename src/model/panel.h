// The command panel as commands drive it: progress bar (PBar), percentage text
// (PLabel, status panel 3), activity text (StatusPane, status panel 1), the
// message log (LogBox), and its controls by name (buttons, lists, check boxes,
// text boxes, the guide frames). The Qt panel implements this interface;
// PlainPanel keeps the same state in memory for headless runs and tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace model {

class Panel {
public:
    virtual ~Panel() = default;

    // Progress bar, 0..100; values outside are brought into that range.
    virtual void setPBar(int percent) = 0;
    virtual int PBar() const = 0;
    virtual void setPLabel(const std::string& text) = 0;
    virtual std::string PLabel() const = 0;
    virtual void setStatusPane(const std::string& text) = 0;
    virtual std::string StatusPane() const = 0;

    // The message log text; setLogBox replaces it (taking the text over) and
    // shows its end.
    const std::string& LogBox() const { return m_log; }
    void setLogBox(std::string text);
    // Appends one entry to the log (LogMsg).
    void appendLogEntry(const std::string& entry);
    // A command starts and ends: what the outermost running command logs is
    // kept whole until the next command starts, so that its findings can be
    // read after it ended; before it the log keeps near 1500 characters
    // (logCut).
    void commandStarts();
    void commandEnds();

    // Controls by name ("Command12", "Combo2", "Check3", "Text3", "Text2" ...).
    // The Qt panel throws std::invalid_argument for a name it does not have.
    virtual void setEnabled(const std::string& control, bool enabled) = 0;
    virtual bool enabled(const std::string& control) const = 0;
    virtual void setVisible(const std::string& control, bool visible) = 0;
    virtual bool visible(const std::string& control) const = 0;
    virtual void setFocus(const std::string& control) = 0;
    // Name of the control that has (or gets, when the window is activated)
    // the keyboard focus; empty when none.
    virtual std::string focused() const = 0;
    // Text of a text box, the text shown by a list, the caption of a button.
    virtual std::string text(const std::string& control) const = 0;
    virtual void setText(const std::string& control, const std::string& text) = 0;
    // Check boxes ("Check1" "Up to Down", "Check3" "Simulate"); setting the
    // box by program runs no click handling.
    virtual bool checked(const std::string& box) const = 0;
    virtual void setChecked(const std::string& box, bool on) = 0;

    // Option lists. setEntries replaces the entries and leaves no entry
    // chosen and an empty text. choose sets the chosen entry (-1 none) and
    // the list's text; when the chosen entry changes, the list's choice
    // handling runs as for a user's choice. An index outside -1..count-1
    // throws std::out_of_range ("Invalid property value").
    virtual std::vector<std::string> entries(const std::string& list) const = 0;
    virtual void setEntries(const std::string& list, const std::vector<std::string>& entries) = 0;
    virtual int chosen(const std::string& list) const = 0;
    virtual void choose(const std::string& list, int index) = 0;

    // The guide's highlight frames Shape_2(0..20).
    virtual void setFrameVisible(int frame, bool visible) = 0;
    virtual bool frameVisible(int frame) const = 0;

    // Notifications to the panel's host: the highlighted guide step changed;
    // the height in twips the panel wants after "Text Window".
    virtual void stepChanged() = 0;
    virtual void requestHeight(float twips) = 0;

    // The value box "Value :" and the sewer-layer list.
    std::string ValBox() const { return text("Text1"); }
    std::string LayCombo() const { return text("Combo4"); }

    // What runs when a list's chosen entry changes by program (the
    // application binds the lists' choice handlers here).
    using ChoiceHook = std::function<void(const std::string& list)>;
    void setChoiceHook(ChoiceHook hook) { m_choiceHook = std::move(hook); }

protected:
    void raiseChoice(const std::string& list) const
    {
        if (m_choiceHook)
            m_choiceHook(list);
    }

    // The log changed; shown by a panel with a window. While logCuts() stays
    // as it was, the log only grew at its end since the last change.
    virtual void logChanged() {}
    std::uint64_t logCuts() const { return m_logCuts; }

private:
    ChoiceHook m_choiceHook;
    std::string m_log;
    std::size_t m_logKeptFrom = std::string::npos; // the running command's first entry
    std::uint64_t m_logCuts = 0; // times the log's start was cut or the log replaced
    int m_commands = 0;          // commands running, nested ones included
};

inline constexpr int kGuideFrames = 21; // Shape_2(0..20)

// A panel that keeps what the commands set and shows nothing: the state of a
// program without its window, and the base of the test recorder. Controls
// it has not heard of are enabled, visible, unchecked and empty.
class PlainPanel : public Panel {
public:
    void setPBar(int percent) override;
    int PBar() const override { return m_pbar; }
    void setPLabel(const std::string& text) override { m_plabel = text; }
    std::string PLabel() const override { return m_plabel; }
    void setStatusPane(const std::string& text) override { m_status = text; }
    std::string StatusPane() const override { return m_status; }
    void setEnabled(const std::string& control, bool enabled) override;
    bool enabled(const std::string& control) const override;
    void setVisible(const std::string& control, bool visible) override;
    bool visible(const std::string& control) const override;
    void setFocus(const std::string& control) override { m_focus = control; }
    std::string focused() const override { return m_focus; }
    std::string text(const std::string& control) const override;
    void setText(const std::string& control, const std::string& text) override;
    bool checked(const std::string& box) const override;
    void setChecked(const std::string& box, bool on) override;
    std::vector<std::string> entries(const std::string& list) const override;
    void setEntries(const std::string& list, const std::vector<std::string>& entries) override;
    int chosen(const std::string& list) const override;
    void choose(const std::string& list, int index) override;
    void setFrameVisible(int frame, bool visible) override;
    bool frameVisible(int frame) const override;
    void stepChanged() override {}
    void requestHeight(float) override {}

    void setValBox(const std::string& text) { setText("Text1", text); }
    void setLayCombo(const std::string& text) { setText("Combo4", text); }

private:
    struct Control {
        std::string name;
        bool enabled = true;
        bool visible = true;
        bool checked = false;
        std::string text;
        std::vector<std::string> entries;
        int chosen = -1;
    };
    const Control* find(const std::string& name) const;
    Control& at(const std::string& name);

    int m_pbar = 0;
    std::string m_plabel;
    std::string m_status;
    std::string m_focus;
    std::vector<Control> m_controls;
    std::vector<bool> m_frames = std::vector<bool>(kGuideFrames, false);
};

// How many characters at the start of `log` go before an entry of `entry`
// characters is appended, the log from `keptFrom` on being kept whole (npos:
// none of it). When the entry and the part before `keptFrom` together exceed
// 1500 characters, that part is dropped up to the first CR LF at or after
// position length(entry) + 100 (1-based) — or, of a part over 3000 characters
// before a kept part, at or after the position that leaves near 1500 — or
// only its first character when there is none.
std::size_t logCut(const std::string& log, std::size_t entry, std::size_t keptFrom);

// New log text after appending `entry` to `log`, nothing of it kept whole
// (logCut): the oldest part dropped as needed, then CR LF and the entry.
std::string appendLog(std::string log, const std::string& entry);

// Appends one entry to the panel's message log, in place: a long run of
// error lines costs no more per line than the check that logs them.
void LogMsg(Panel& panel, const std::string& entry);

} // namespace model
