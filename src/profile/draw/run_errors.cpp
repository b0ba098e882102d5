/*
 * Maps drawing host errors to the run's own numbers and runs each drawing call under guard. A skip
 * error returns at once. The first other failure goes through recover and the call runs again, and
 * a second failure ends the run through endRun, which logs and shows one "Err#" message and throws
 * StopRun.
 */
#include "profile/draw/run_errors.h"

#include <stdexcept>

namespace profile {

std::int32_t runErrorNumber(std::int32_t hostNumber)
{
    switch (hostNumber) {
    case cad::kKeyNotFound: return kBlockNotDefined;
    case cad::kInvalidArgument:
    case cad::kCallFailed: return kSkipError;
    case cad::kDisconnected: return kServerGone;
    default: return hostNumber;
    }
}

void reportRunError(Run& r, const std::string& description)
{
    const std::string text = "Err#" + description;
    r.out.log(text);
    r.out.box(text);
}

void endRun(Run& r, const std::string& description)
{
    reportRunError(r, description);
    throw StopRun{RunEnd::Failed};
}

namespace {

// What the handler does before it tries a failed operation once more; ends
// the run for the errors that end it.
void recover(Run& r, std::int32_t number, const std::string& description)
{
    switch (number) {
    case kServerGone:
    // endRun throws, so neither case falls through into kBlockNotDefined.
    case kOutOfRange: endRun(r, description);
    case kBlockNotDefined:
        if (r.cfgplot) {
            try {
                r.cfgplot();
            } catch (const cad::Error& e) {
                endRun(r, e.description());
            }
        }
        return;
    case cad::kObjectNotSet: r.ps.DrawMode = kCadBlocks; return;
    default: return;
    }
}

} // namespace

void guard(Run& r, const std::function<void()>& op)
{
    // attempt counts tries of the same call: a failure on try 0 is recovered and retried, and any
    // later failure ends the run. kServerGone and kOutOfRange already end it on try 0 through
    // recover.
    for (int attempt = 0;; ++attempt) {
        std::int32_t number = 0;
        std::string description;
        try {
            op();
            return;
        } catch (const cad::Error& e) {
            number = runErrorNumber(e.number());
            description = e.description();
        } catch (const std::logic_error& e) {
            number = kOutOfRange;
            description = e.what();
        }
        if (number == kSkipError)
            return;
        if (attempt > 0)
            endRun(r, description);
        recover(r, number, description);
    }
}

} // namespace profile
