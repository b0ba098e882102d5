#include "platform/cad/drawing_file.h"

#include "platform/cad/dxf/tags.h"
#include "platform/cad/errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

namespace cad {

namespace {

// Enough for the first line of any DXF file, whatever its padding.
constexpr std::size_t kProbeBytes = 4096;
// Symbolic links followed from the drawing's name to its file.
constexpr int kMaxLinks = 40;

// A file descriptor closed when it goes out of scope (after a failure).
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&&) = delete;
    Fd& operator=(Fd&&) = delete;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now; the error number, 0 when it went well.
    int close()
    {
        const int r = ::close(fd);
        fd = -1;
        return r == 0 ? 0 : errno;
    }
};

std::string cause(int err) { return std::generic_category().message(err); }

// Reads until `buf` is full or the file ends; the bytes read, -1 on error.
std::ptrdiff_t readSome(int fd, char* buf, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buf + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<std::ptrdiff_t>(got);
}

// Writes all of `text`; 0 or the error number.
int writeAll(int fd, std::string_view text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file a drawing's name stands for: symbolic links followed to their end.
std::filesystem::path realFile(const std::filesystem::path& file, const std::string& drawing)
{
    std::filesystem::path p = std::filesystem::absolute(file);
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(p, ec))
            return p;
        const auto to = std::filesystem::read_symlink(p, ec);
        if (ec)
            throw Error(kFileFailed, "Cannot save the drawing " + drawing + ": " + ec.message());
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    throw Error(kFileFailed, "Cannot save the drawing " + drawing + ": " + cause(ELOOP));
}

// Creates a new file beside `target` under a name no other file has.
std::filesystem::path createTemporary(const std::filesystem::path& target, int& fd)
{
    std::random_device seed;
    std::mt19937_64 gen(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto tmp = target;
        tmp += ".kuldo-save-" + dxf::formatHandle(gen() & 0xFFFFFFFFFFull) + ".tmp";
        // The mode of a new file (0666 less the umask) until the old one's is set.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return tmp;
    }
    errno = EEXIST;
    return {};
}

} // namespace

std::string readDrawingFile(const std::filesystem::path& file)
{
    Fd in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0)
        throw Error(kFileFailed, "Cannot open " + file.string() + ": " + cause(errno));
    struct stat st {};
    if (::fstat(in.fd, &st) != 0 || S_ISDIR(st.st_mode))
        throw Error(kFileFailed, "Cannot open " + file.string() + ": "
                                     + cause(S_ISDIR(st.st_mode) ? EISDIR : errno));
    std::string text(kProbeBytes, '\0');
    const auto head = readSome(in.fd, text.data(), kProbeBytes);
    if (head < 0)
        throw Error(kFileFailed, "Cannot read " + file.string() + ": " + cause(errno));
    text.resize(static_cast<std::size_t>(head));
    dxf::checkStart(text, text.size() < kProbeBytes);
    if (text.size() < kProbeBytes)
        return text;
    // The rest, in steps that grow with it (the size is a hint only).
    std::size_t have = text.size();
    std::size_t want = std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 2 * have);
    for (;;) {
        text.reserve(want);
        dxf::preferLargePages(text.data(), want);
        text.resize(want);
        const auto n = readSome(in.fd, text.data() + have, want - have);
        if (n < 0)
            throw Error(kFileFailed, "Cannot read " + file.string() + ": " + cause(errno));
        have += static_cast<std::size_t>(n);
        if (have < want)
            break;
        want *= 2;
    }
    text.resize(have);
    return text;
}

void replaceDrawingFile(const std::filesystem::path& file, std::string_view text)
{
    const std::string drawing = std::filesystem::absolute(file).string();
    auto fail = [&](int err) {
        throw Error(kFileFailed, "Cannot save the drawing " + drawing + ": " + cause(err));
    };
    const auto target = realFile(file, drawing);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    int raw = -1;
    const auto tmp = createTemporary(target, raw);
    if (raw < 0)
        fail(errno);
    Fd out(raw);
    auto failRemoving = [&](int err) {
        out.close();
        ::unlink(tmp.c_str());
        fail(err);
    };
    if (exists) {
        // The owner where the program may set it (a user keeps the group at least).
        [[maybe_unused]] const bool owner =
            ::fchown(out.fd, old.st_uid, old.st_gid) == 0
            || ::fchown(out.fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        if (::fchmod(out.fd, old.st_mode & 07777) != 0)
            failRemoving(errno);
    }
    if (const int err = writeAll(out.fd, text))
        failRemoving(err);
    if (::fsync(out.fd) != 0)
        failRemoving(errno);
    if (const int err = out.close()) {
        ::unlink(tmp.c_str());
        fail(err);
    }
    if (::rename(tmp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail(err);
    }
    // The rename itself reaches the disk with the folder.
    Fd dir(::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || (::fsync(dir.fd) != 0 && errno != EINVAL))
        fail(errno);
}

} // namespace cad
