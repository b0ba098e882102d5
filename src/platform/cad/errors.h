// Errors of the drawing host. Every failure a caller can meet is a cad::Error
// carrying an error number and a description for the message box. The
// numbers are the ones the commands' error handling dispatches on (a set name
// taken, a block or key missing, a pick cancelled, the drawing closed ...);
// all of them are here, in one place. Thrown by value, caught by const
// reference at the command's edge.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cad {

// Small numbers: failures of the program's own references and values (a
// value of the wrong kind, a reference used before it was set, no host
// running, a property the entity's kind lacks).
constexpr std::int32_t kTypeMismatch = 13;
constexpr std::int32_t kObjectNotSet = 91;
constexpr std::int32_t kNoApplication = 429;
constexpr std::int32_t kNotSupported = 438;

// Numbers of the drawing host's own failures, kept as signed 32-bit values
// (0x80200014 is negative); errorNumberText shows them in hexadecimal.
constexpr std::int32_t kDisconnected = static_cast<std::int32_t>(0x80010108u);
constexpr std::int32_t kCallFailed = static_cast<std::int32_t>(0x80020009u); // also: pick cancelled
constexpr std::int32_t kPickCancelled = kCallFailed;
constexpr std::int32_t kInvalidArgument = static_cast<std::int32_t>(0x80070057u);
constexpr std::int32_t kFileFailed = static_cast<std::int32_t>(0x80004005u);
constexpr std::int32_t kBlockMissing = static_cast<std::int32_t>(0x80200014u);
constexpr std::int32_t kKeyNotFound = static_cast<std::int32_t>(0x80200033u);
constexpr std::int32_t kObjectErased = static_cast<std::int32_t>(0x8020004Cu);
constexpr std::int32_t kBlockReferenced = static_cast<std::int32_t>(0x80200101u);
constexpr std::int32_t kBadEntityData = static_cast<std::int32_t>(0x80210015u);
constexpr std::int32_t kNoDocument = static_cast<std::int32_t>(0x8021003Cu);
constexpr std::int32_t kSetExists = static_cast<std::int32_t>(0x8021006Du);

// The description of kObjectNotSet from use(): a reference to the drawing
// host, its active drawing or a space of it used before the program's
// connection ("Start") set it. It names what is missing and what to run.
inline constexpr const char* kObjectNotSetText =
    "No drawing connected: click \"Start\" first to connect to the drawing in the drawing "
    "window";

class Error : public std::runtime_error {
public:
    Error(std::int32_t number, const std::string& description)
        : std::runtime_error(description), m_number(number)
    {
    }
    std::int32_t number() const { return m_number; }
    std::string description() const { return what(); }

private:
    std::int32_t m_number;
};

// An error number as the user reads it: the host's own numbers (negative as
// signed values) in hexadecimal, "0x80200014"; the small ones in decimal, "91".
[[nodiscard]] std::string errorNumberText(std::int32_t number);

// The object behind a reference that may be empty: a reference used before it
// was set fails with kObjectNotSet (error 91).
template <typename T> T& use(T* object)
{
    if (object == nullptr)
        throw Error(kObjectNotSet, kObjectNotSetText);
    return *object;
}

} // namespace cad
