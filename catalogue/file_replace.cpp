/*
 * Replaces a file's contents through a temporary file in the same folder: made by mkstemp,
 * written, given the old file's mode, synced, closed, then renamed over the target, so the rename
 * alone changes what the path holds. The target and its folder are checked first, and system
 * errors become TWriteFailure reasons. LeftoverTemporaries finds files named with the writer's
 * prefix plus exactly six characters.
 */
#include "catalogue/file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ostravo {

namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // A signal interrupted the write before any byte went out; the same bytes are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO; // no progress and no reason given
        if (written <= 0)
            return false;
        // A partial write continues with the bytes not yet taken.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

TWriteOutcome Failed(TWriteFailure failure, int error) {
    return {failure, error};
}

// A step in the folder (the temporary file, the rename) failed: say what about the folder or disk.
TWriteOutcome FolderFailure(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return Failed(TWriteFailure::ReadOnlyFolder, error);
    case EROFS:
        return Failed(TWriteFailure::ReadOnlyDisk, error);
    case ENOSPC:
    case EDQUOT:
        return Failed(TWriteFailure::DiskFull, error);
    default:
        return Failed(TWriteFailure::Other, error);
    }
}

// The file a write must replace: the target of a symbolic link rather than the link itself.
std::string ResolvedTarget(const std::string& path) {
    char resolved[PATH_MAX];
    // A path that cannot be resolved, such as a file not yet made, is used as given.
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// What every temporary of a write of `target` starts with; six random characters follow.
std::string TemporaryPrefix(const std::string& target) {
    return target + ".ostravo-write-";
}

} // namespace

TWriteOutcome ReplaceFileContents(const std::string& path, std::string_view bytes,
                                  const std::function<void()>& beforeRename) {
    constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
    const std::string target = ResolvedTarget(path);
    // A new file gets exactly 0644, since fchmod does not apply the umask.
    mode_t mode = 0644;
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return Failed(TWriteFailure::NotAFile, EISDIR);
        // Checked before access(), which answers yes for root whatever the mode bits say.
        if ((info.st_mode & anyWrite) == 0)
            return Failed(TWriteFailure::ReadOnlyFile, EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            return errno == EROFS ? Failed(TWriteFailure::ReadOnlyDisk, errno)
                                  : Failed(TWriteFailure::ReadOnlyFile, errno);
        // Setuid, setgid and sticky bits are kept along with the permissions.
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return Failed(TWriteFailure::Other, errno);
    }
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    struct stat folderInfo {};
    // A bare file name has no parent, so the current folder is checked.
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
        return Failed(TWriteFailure::MissingFolder, ENOENT);
    if ((folderInfo.st_mode & anyWrite) == 0)
        return Failed(TWriteFailure::ReadOnlyFolder, EACCES);

    std::string temporary = TemporaryPrefix(target) + "XXXXXX";
    // mkstemp rewrites the six X's in place, which is why the string's own buffer is passed.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return FolderFailure(errno);
    int error = 0;
    // The calls short-circuit, so error holds the errno of the first step that failed; fsync puts
    // the data on disk before the name can point at it.
    if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        error = errno;
    // A full disk may show only when the data is flushed at the close.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && beforeRename)
        beforeRename();
    // A rename within one folder swaps the file in a single step.
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    // Each failure after the temporary exists removes it, so only a killed process leaves one
    // behind.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return FolderFailure(error);
    }
    return {};
}

std::vector<std::string> LeftoverTemporaries(const std::string& path) {
    const std::filesystem::path prefix = TemporaryPrefix(ResolvedTarget(path));
    const std::string name = prefix.filename().string();
    std::vector<std::string> found;
    std::error_code error;
    // An unreadable folder sets error and yields no entries, so the answer is empty.
    for (const auto& entry : std::filesystem::directory_iterator(prefix.parent_path(), error)) {
        const std::string candidate = entry.path().filename().string();
        // For "config.ini" the prefix name is 25 characters, so only 31-character names match.
        if (candidate.size() == name.size() + 6 && candidate.starts_with(name) &&
            entry.is_regular_file(error) && !entry.is_symlink(error))
            found.push_back(entry.path().string());
    }
    return found;
}

} // namespace ostravo
