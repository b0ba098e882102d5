#include "platform/files/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// A new file beside `target` under a name no other file has; its descriptor
// in `fd`, or -1 with errno set.
std::filesystem::path createTemporary(const std::filesystem::path& target, int& fd)
{
    std::random_device seed;
    std::mt19937_64 gen(seed());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%010llX",
                      static_cast<unsigned long long>(gen() & 0xFFFFFFFFFFull));
        auto tmp = target;
        tmp += std::string(".kuldo-save-") + tag + ".tmp";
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

Replacement::Replacement(const std::filesystem::path& file)
{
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
