#include "platform/files/replace_file.h"
#include "platform/unicode/utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

namespace files {

namespace {

// Symbolic links followed from the name to the file.
constexpr int kMaxLinks = 40;
// Bytes gathered before they are handed to the system.
constexpr std::size_t kBufferBytes = 1 << 16;
// Names tried for the temporary file before giving up.
constexpr int kNameAttempts = 100;
// The longest file name where the folder does not say (the usual file systems').
constexpr std::size_t kUsualNameMax = 255;
// What a temporary file's name adds to the target's: ".kuldo-save-", ten
// hexadecimal digits, ".tmp".
constexpr std::size_t kTagChars = 10;
constexpr std::string_view kTempHead = ".kuldo-save-";
constexpr std::string_view kTempTail = ".tmp";

std::string cause(int err) { return std::generic_category().message(err); }

// Writes all of `bytes`; 0 or the error number.
int writeAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// The file a name stands for: symbolic links followed to their end. Sets
// `err` when a link cannot be read or the links go round.
std::filesystem::path realFile(const std::filesystem::path& file, int& err)
{
    std::filesystem::path p = std::filesystem::absolute(file);
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(p, ec))
            return p;
        const auto to = std::filesystem::read_symlink(p, ec);
        if (ec) {
            err = ec.value();
            return {};
        }
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    err = ELOOP;
    return {};
}

// The longest file name the folder takes.
std::size_t longestName(const std::filesystem::path& folder)
{
    const long n = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return n > 0 ? static_cast<std::size_t>(n) : kUsualNameMax;
}

// A new file beside `target` under a name no other file has; its descriptor
// in `fd`, or -1 with errno set. The name is the target's with a tag added,
// the target's name cut short where the whole would be longer than the
// folder takes.
std::filesystem::path createTemporary(const std::filesystem::path& target, int& fd)
{
    const std::filesystem::path folder = target.parent_path();
    const std::size_t added = kTempHead.size() + kTagChars + kTempTail.size();
    const std::size_t longest = longestName(folder);
    const std::string own = std::string(
        unicode::firstBytes(target.filename().string(), longest > added ? longest - added : 0));
    std::random_device seed;
    std::mt19937_64 gen(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char tag[kTagChars + 1];
        std::snprintf(tag, sizeof tag, "%010llX",
                      static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFull));
        const auto tmp = folder / (own + std::string(kTempHead) + tag + std::string(kTempTail));
        // The mode of a new file (0666 less the umask) until the old one's is set.
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return tmp;
    }
    fd = -1;
    errno = EEXIST;
    return {};
}

} // namespace

void failWritesPastFileSizeLimit()
{
    struct sigaction now {};
    if (::sigaction(SIGXFSZ, nullptr, &now) != 0 || now.sa_handler != SIG_DFL)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

Replacement::Replacement(const std::filesystem::path& file)
{
    failWritesPastFileSizeLimit();
    int err = 0;
    m_target = realFile(file, err);
    if (err != 0) {
        fail(err);
        return;
    }
    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        fail(S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
        return;
    }
    m_temp = createTemporary(m_target, m_fd);
    if (m_fd < 0) {
        fail(errno);
        return;
    }
    if (exists) {
        // The owner where the program may set it (a user keeps the group at least).
        [[maybe_unused]] const bool owner =
            ::fchown(m_fd, old.st_uid, old.st_gid) == 0
            || ::fchown(m_fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        if (::fchmod(m_fd, old.st_mode & 07777) != 0)
            fail(errno);
    }
}

Replacement::~Replacement()
{
    if (!m_done)
        discard();
}

void Replacement::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
}

bool Replacement::fail(int err)
{
    if (m_failure.empty())
        m_failure = cause(err);
    discard();
    return false;
}

bool Replacement::flush()
{
    if (const int err = writeAll(m_fd, m_buffer))
        return fail(err);
    m_buffer.clear();
    return true;
}

bool Replacement::write(std::string_view bytes)
{
    if (!m_failure.empty() || m_done)
        return false;
    m_buffer.append(bytes);
    return m_buffer.size() < kBufferBytes || flush();
}

std::string Replacement::commit()
{
    if (m_done)
        return cause(EBADF);
    if (m_failure.empty() && flush()) {
        const int fd = std::exchange(m_fd, -1);
        if (::fsync(fd) != 0) {
            const int err = errno;
            ::close(fd);
            fail(err);
        } else if (::close(fd) != 0 || ::rename(m_temp.c_str(), m_target.c_str()) != 0) {
            fail(errno);
        }
    }
    if (!m_failure.empty())
        return m_failure;
    m_done = true;
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(m_target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return cause(errno);
    const int synced = ::fsync(dir) == 0 || errno == EINVAL ? 0 : errno;
    ::close(dir);
    return synced == 0 ? std::string{} : cause(synced);
}

std::string replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    Replacement r(file);
    r.write(bytes);
    return r.commit();
}

} // namespace files
