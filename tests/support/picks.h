// Point picks answered from a script: each pick takes the next answer (a
// point, or nullopt for Cancel) and records its prompt; an empty script
// cancels. `waiting` runs while a pick waits (a test looking at what the
// program shows meanwhile).
#pragma once

#include "platform/cad/utility.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class ScriptedPicks : public cad::PickSource {
public:
    std::optional<cad::Point> pick(cad::Document&, const std::string& prompt) override
    {
        prompts.push_back(prompt);
        if (waiting)
            waiting();
        if (answers.empty())
            return std::nullopt;
        const auto a = answers.front();
        answers.pop_front();
        return a;
    }

    std::deque<std::optional<cad::Point>> answers;
    std::vector<std::string> prompts;
    std::function<void()> waiting;
};

} // namespace testsupport
