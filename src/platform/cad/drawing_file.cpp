/*
 * Reads a drawing file whole with POSIX calls: the first 4096 bytes are read and checked by
 * dxf::checkStart before the rest is read in growing steps. Writing streams dxf::writeDxf's output
 * into a files::Replacement and commits it, turning any failure text into kFileFailed.
 */
#include "platform/cad/drawing_file.h"

#include "platform/cad/dxf/reader.h"
#include "platform/cad/dxf/tags.h"
#include "platform/cad/errors.h"
#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace cad {

namespace {

// Enough for the first line of any DXF file, whatever its padding.
constexpr std::size_t kProbeBytes = 4096;

// A file descriptor closed when it goes out of scope.
struct Fd {
    // -1 stands for no descriptor, and the destructor then closes nothing.
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    // Neither copying nor moving is allowed, so each descriptor is closed exactly once.
    Fd(Fd&&) = delete;
    Fd& operator=(Fd&&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string cause(int err) { return std::generic_category().message(err); }

// Reads until `buf` is full or the file ends; the bytes read, -1 on error.
std::ptrdiff_t readSome(int fd, char* buf, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size - got);
        // An interrupted read is retried, not reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file stops the loop early, so a short count means the file ended.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<std::ptrdiff_t>(got);
}

} // namespace

std::string readDrawingFile(const std::filesystem::path& file)
{
    Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0)
        throw Error(kFileFailed, "Cannot open " + file.string() + ": " + cause(errno));
    struct stat st {};
    // A directory can be opened read-only, so it is refused here with EISDIR's message; when fstat
    // fails, the zeroed `st` is no directory and errno is reported.
    if (::fstat(in.fd, &st) != 0 || S_ISDIR(st.st_mode))
        throw Error(kFileFailed, "Cannot open " + file.string() + ": "
                                     + cause(S_ISDIR(st.st_mode) ? EISDIR : errno));
    std::string text(kProbeBytes, '\0');
    const auto head = readSome(in.fd, text.data(), kProbeBytes);
    if (head < 0)
        throw Error(kFileFailed, "Cannot read " + file.string() + ": " + cause(errno));
    text.resize(static_cast<std::size_t>(head));
    // The second argument tells checkStart whether the probe already holds the whole file.
    dxf::checkStart(text, text.size() < kProbeBytes);
    // A file shorter than the probe has been read whole.
    if (text.size() < kProbeBytes)
        return text;
    // The rest, in steps that grow with it (the size is a hint only).
    std::size_t have = text.size();
    // The buffer grows to the stat size plus one or twice what was read, whichever is larger; for
    // a 10000-byte file, want is 10001, the read returns 5904 more, and have (10000) < want ends
    // the loop in one step.
    std::size_t want = std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 2 * have);
    for (;;) {
        text.reserve(want);
        dxf::preferLargePages(text.data(), want);
        text.resize(want);
        const auto n = readSome(in.fd, text.data() + have, want - have);
        if (n < 0)
            throw Error(kFileFailed, "Cannot read " + file.string() + ": " + cause(errno));
        have += static_cast<std::size_t>(n);
        // A full buffer means the file may be longer than stat said, so the buffer doubles and
        // reading goes on.
        if (have < want)
            break;
        want *= 2;
    }
    // The bytes past the last read are cut off.
    text.resize(have);
    return text;
}

void replaceDrawingFile(const std::filesystem::path& file, const Database& db)
{
    files::Replacement out(file);
    dxf::writeDxf(db, [&out](std::string_view bytes) { out.write(bytes); });
    // commit returns an empty string on success and the cause otherwise.
    if (const std::string failure = out.commit(); !failure.empty())
        throw Error(kFileFailed, "Cannot save the drawing " + std::filesystem::absolute(file).string()
                                     + ": " + failure);
}

} // namespace cad
