/*
 * Replaces whole files through a temporary neighbour and reads whole files under a size limit.
 * Writing goes through create, write, flush, close, rename and folder flush in that order, and a
 * failure before the final rename removes the temporary file. Both directions report the cause as
 * text through an optional string.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
void SetError(std::string* error, std::string text)
{
    if (error)
        *error = std::move(text);
}

// Reads errno, so it must be called before any close, unlink or rename that could overwrite the
// cause.
std::string Errno(const char* what, const std::filesystem::path& path)
{
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

bool FsyncFolder(const std::filesystem::path& folder, std::string* error)
{
    // A bare name such as "save.dat" has an empty parent path, which stands for the current
    // folder.
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, Errno("cannot open the folder", dir));
        return false;
    }
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL; // some file systems cannot sync a folder
    if (!ok)
        SetError(error, Errno("cannot flush the folder", dir));
    ::close(fd);
    return ok;
}
} // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path)
{
    // One name per process: two processes saving the same file (two copies of the game on one data folder)
    // must not write into each other's temporary file or rename it away from under the other.
    std::filesystem::path tmp = path;
    // Appended to the file name itself, so "save.dat" in process 4312 becomes "save.dat.tmp.4312"
    // in the same folder; a rename works only within one file system.
    tmp += ".tmp." + std::to_string(static_cast<long>(::getpid()));
    return tmp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                         const std::filesystem::path& keepPreviousAs)
{
    const std::filesystem::path tmp = TemporaryPathFor(path);
    // Truncation clears whatever an earlier process with the same id left under this name.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, Errno("cannot create", tmp));
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    // A write may accept only part of the bytes: if 4096 of 10000 go through, the next round
    // starts at offset 4096 with 5904 left. Empty input skips the loop and yields an empty file.
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, Errno("cannot write", tmp));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The content must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at missing or partial data.
    if (::fsync(fd) != 0) {
        SetError(error, Errno("cannot flush", tmp));
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    // Some file systems report a failed write only on close, so the target is not touched until
    // this succeeds.
    if (::close(fd) != 0) {
        SetError(error, Errno("cannot close", tmp));
        ::unlink(tmp.c_str());
        return false;
    }
    bool keptPrevious = false;
    if (!keepPreviousAs.empty()) {
        // A missing target is normal on a first save and leaves nothing to keep. A file already at
        // keepPreviousAs is replaced.
        if (::rename(path.c_str(), keepPreviousAs.c_str()) == 0)
            keptPrevious = true;
        else if (errno != ENOENT) {
            SetError(error, Errno("cannot keep the previous copy of", path));
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // The message is built before the previous file is renamed back, which could change errno.
        SetError(error, Errno("cannot replace", path));
        if (keptPrevious)
            (void)::rename(keepPreviousAs.c_str(), path.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    return FsyncFolder(path.parent_path(), error);
}

ReadResult ReadFileCapped(const std::filesystem::path& path, std::size_t maxBytes, std::string& out, std::string* error)
{
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Missing is told apart from Failed and leaves the error text untouched, so a caller can
        // treat it as an ordinary first run.
        if (errno == ENOENT)
            return ReadResult::Missing;
        SetError(error, Errno("cannot open", path));
        return ReadResult::Failed;
    }
    struct stat info {};
    // Checked on the open descriptor, so the type and size belong to the very file being read even
    // if another is renamed over the path meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        SetError(error, path.string() + " is not a readable file");
        ::close(fd);
        return ReadResult::Failed;
    }
    // The limit is inclusive: with maxBytes 1024, a file of 1024 bytes is read and one of 1025 is
    // refused. The negative test comes first because the cast would turn such a size into a huge
    // one.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes) {
        SetError(error, path.string() + " holds " + std::to_string(info.st_size) + " bytes, more than the " + std::to_string(maxBytes)
                            + " allowed");
        ::close(fd);
        return ReadResult::TooLarge;
    }
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    // Reads may come back short, so they continue until the size seen at opening is filled; bytes
    // added to the file later are not read.
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the end came early and a negative value a read error; both leave got short
        // and fail below.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != out.size()) {
        // The file shrank while it was read; what was read is not the whole of anything.
        SetError(error, path.string() + " changed while it was read");
        // Emptied so a caller never sees the partly filled buffer.
        out.clear();
        return ReadResult::Failed;
    }
    return ReadResult::Ok;
}

} // namespace engine
