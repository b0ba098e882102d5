/*
 * Edits the letters of a seven-character status field. Removing blanks a letter in place; adding
 * puts it in front of the first six characters.
 */
#include "profile/editor/status_flags.h"

#include "model/status_text.h"

#include <string>

namespace profile::editor {

bool hasFlag(const StatusField& status, char letter)
{
    return model::hasLetter(status.str(), letter);
}

bool removeFlag(StatusField& status, char letter)
{
    const std::size_t at = model::findLetter(status.str(), letter);
    // findLetter's result is one-based, with 0 meaning the letter is absent.
    if (at == 0)
        return false;
    std::string s = status.str();
    s[at - 1] = ' ';
    status = s;
    return true;
}

void addFlag(StatusField& status, char letter)
{
    // Keeping six characters leaves room for the new letter; with 'L', "  S    " becomes "LS   ".
    std::string head = status.str().substr(0, 6);
    if (letter == 'P') {
        status = "P";
        return;
    }
    if (letter != 'D')
        head.erase(0, head.find_first_not_of(' ') == std::string::npos
                          ? head.size()
                          : head.find_first_not_of(' '));
    status = std::string(1, letter) + head;
}

bool toggleFlag(StatusField& status, char letter)
{
    if (removeFlag(status, letter))
        return true;
    addFlag(status, letter);
    return false;
}

} // namespace profile::editor
