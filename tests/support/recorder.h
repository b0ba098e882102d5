// Test stand-ins for the panel, the dialogs and the secondary windows: they
// keep every text set or shown and every window shown, in order, and answer
// questions from a script.
#pragma once

#include "model/panel.h"
#include "model/windows.h"
#include "platform/cad/errors.h"
#include "platform/keys/keyboard.h"
#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class RecorderPanel : public model::PlainPanel {
public:
    void setStatusPane(const std::string& text) override
    {
        statusHistory.push_back(text);
        PlainPanel::setStatusPane(text);
        if (onStatus)
            onStatus(text);
    }
    void setPBar(int percent) override
    {
        progressHistory.push_back(percent);
        PlainPanel::setPBar(percent);
    }
    void stepChanged() override { ++stepChanges; }
    void requestHeight(float twips) override { heightRequests.push_back(twips); }
    // The log entries in order (the log text split at CR LF, without the
    // empty first line).
    std::vector<std::string> logLines() const;
    // The same without the entry naming the drawing ("Active Document
    // =..."): the log of a run on a drawing's twin of another name.
    std::vector<std::string> logOfRun() const;
    // Every entry appended to the log, in order, also those the log has
    // dropped since to keep its size.
    std::vector<std::string> logHistory;
    void logChanged() override
    {
        const std::string& log = LogBox();
        const std::size_t at = log.rfind("\r\n");
        logHistory.push_back(at == std::string::npos ? log : log.substr(at + 2));
    }

    std::vector<std::string> statusHistory;
    // Runs after each status text is shown (a test acting while a command runs).
    std::function<void(const std::string&)> onStatus;
    std::vector<int> progressHistory;
    int stepChanges = 0;
    std::vector<float> heightRequests;
};

class ScriptedDialogs : public ui::Dialogs {
public:
    // File questions: each noted as "title|filter|start", answered by the
    // next path of `files` (cancelled when the script has run out).
    std::string openFile(const std::string& title, const std::string& filter,
                         const std::string& start) override
    {
        return answerFile("open " + title + "|" + filter + "|" + start);
    }
    std::string saveFile(const std::string& title, const std::string& filter,
                         const std::string& start) override
    {
        return answerFile("save " + title + "|" + filter + "|" + start);
    }
    void message(const std::string& text, const std::string& title) override
    {
        messages.push_back(text);
        titles.push_back(title);
    }
    bool yesNo(const std::string& text, const std::string& title) override
    {
        questions.push_back(text);
        titles.push_back(title);
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    bool okCancel(const std::string& text, const std::string& title) override
    {
        return yesNo(text, title);
    }

    std::vector<std::string> messages;
    std::vector<std::string> questions; // Yes/No and OK/Cancel questions, in order
    std::vector<std::string> titles;
    std::deque<bool> answers; // Yes or OK = true; No or Cancel when the script runs out
    std::vector<std::string> fileQuestions;
    std::deque<std::string> files; // paths chosen; "" cancels
    // Runs at each file question before it is answered: a test's fault
    // thrown from inside a command.
    std::function<void()> onFileQuestion;

private:
    std::string answerFile(const std::string& question)
    {
        fileQuestions.push_back(question);
        if (onFileQuestion)
            onFileQuestion();
        if (files.empty())
            return {};
        std::string f = files.front();
        files.pop_front();
        return f;
    }
};

class RecorderWindows : public model::Windows {
public:
    void show(const std::string& form) override { shown.push_back(form); }
    std::vector<std::string> shown;
};

// A keyboard whose Esc key goes down at the n-th read (1-based) and stays down;
// never when escAtRead is 0. With failAtRead, the n-th read fails as the
// drawing does when it is lost (cad::Error kDisconnected), once: a command
// meets a failure at the point where it reads the key.
class ScriptedKeyboard : public keys::Keyboard {
public:
    void start() override { ++starts; }
    keys::KeyStateArray read() override
    {
        ++reads;
        if (failAtRead > 0 && reads == failAtRead)
            throw cad::Error(cad::kDisconnected, "The drawing failed");
        keys::KeyStateArray k{};
        if (escAtRead > 0 && reads >= escAtRead)
            k[1] = 0x80;
        return k;
    }
    int escAtRead = 0;
    int failAtRead = 0;
    int reads = 0;
    int starts = 0;
};

} // namespace testsupport
