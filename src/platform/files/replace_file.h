// Replacing a file safely, for every file the program writes: the new bytes go
// into a temporary file under a name no other file has, in the folder of the
// real target (a symbolic link is followed to the file it names, and the link
// stays), with the old file's mode, owner and group; the file is written,
// synced and renamed over the target, then the folder is synced. Whatever
// fails, the old file stays as it was and no temporary file is left behind.
// Failures come back as the system's cause ("No space left on device"); the
// callers name the file in their own messages. A file grown past the
// process's file-size limit fails as a full disk does ("File too large"),
// never ending the program. The temporary file's name stays within what the
// folder takes, however long the target's.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace files {

// Has a write past the process's file-size limit fail with EFBIG instead of
// ending the program (the system's SIGXFSZ is ignored unless the program
// handles it otherwise). Every Replacement does so before it writes; the
// program does at its start, for what others write for it.
void failWritesPastFileSizeLimit();

// A replacement being written. Nothing reaches the target before `commit`;
// a replacement dropped without it leaves the target as it was.
class Replacement {
public:
    // Makes the temporary file beside the target `file` names. A failure is
    // kept: every later write is refused and `commit` returns it.
    explicit Replacement(const std::filesystem::path& file);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    Replacement(Replacement&&) = delete;
    Replacement& operator=(Replacement&&) = delete;

    // Appends `bytes`. False, writing nothing more, once anything failed.
    bool write(std::string_view bytes);
    // Puts what was written in place of the target. Empty on success, else
    // the cause; the target is then as it was before.
    [[nodiscard]] std::string commit();
    // The cause of the first failure, empty while all is well.
    const std::string& failure() const { return m_failure; }

private:
    bool fail(int err);
    bool flush();
    void discard();

    std::filesystem::path m_target; // the real file, links followed
    std::filesystem::path m_temp;
    int m_fd = -1;
    std::string m_buffer;
    std::string m_failure;
    bool m_done = false;
};

// Replaces the file `file` by `bytes` as a Replacement does. Empty on
// success, else the system's cause.
[[nodiscard]] std::string replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace files
