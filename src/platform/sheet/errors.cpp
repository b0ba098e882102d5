/*
 * Builds a sheet::Error whose text is the file path, a colon and the cause.
 */
#include "platform/sheet/errors.h"

namespace sheet {

Error fileError(Error::Kind kind, const std::filesystem::path& file, const std::string& cause)
{
    return Error(kind, file.string() + ": " + cause);
}

} // namespace sheet
