// Errors of the drawing host. Every failure a caller can meet is a cad::Error
// carrying the automation error number that the commands dispatch on and a
// description for the message box. All numbers are here, in one place.
// Thrown by value, caught by const reference at the command's edge.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace cad {

// Visual Basic run-time numbers the commands test.
constexpr std::int32_t kTypeMismatch = 13;
constexpr std::int32_t kObjectNotSet = 91;
constexpr std::int32_t kNoApplication = 429;
constexpr std::int32_t kNotSupported = 438;

// Automation numbers of the drawing host (stored as the signed 32-bit values
// the original interface returned).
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

// The object behind a reference that may be empty: a reference used before it
// was set fails as an unset object variable does (error 91).
template <typename T> T& use(T* object)
{
    if (object == nullptr)
        throw Error(kObjectNotSet, "Object variable or With block variable not set");
    return *object;
}

} // namespace cad
