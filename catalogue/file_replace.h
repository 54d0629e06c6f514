// Writing a file so that it is at every moment either wholly the old or wholly the new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostravo {

// Why the system refused a write, in the terms a player can act on.
enum class TWriteFailure {
    None,
    ReadOnlyFile,   // the file allows no writing
    NotAFile,       // the path names a folder
    MissingFolder,  // the folder the file would go in does not exist
    ReadOnlyFolder, // its folder allows no new file beside it
    ReadOnlyDisk,   // the disk or partition is mounted read-only
    DiskFull,       // no room left, or the user's quota is used up
    Other,          // anything else; `Error` holds the system's error number
};

struct TWriteOutcome {
    TWriteFailure Failure = TWriteFailure::None;
    int Error = 0; // errno of the step that failed

    explicit operator bool() const { return Failure == TWriteFailure::None; }
};

// Writes `bytes` to a temporary file in the same folder and renames it over `path`, keeping the
// file's permissions (a symbolic link keeps pointing at the file it named). A file or a folder without
// any write permission counts as read-only, also for an administrator, and is refused. Answers the
// reason and leaves the file as it was when the write is refused or fails. `beforeRename` runs
// between the two steps; tests stop the process there to show that the old file survives.
//
// The temporary file is named "<file>.ostravo-write-XXXXXX", so that one a killed write left behind can be
// told from any other file and removed (RemoveLeftoverTemporaries).
[[nodiscard]] TWriteOutcome ReplaceFileContents(const std::string& path, std::string_view bytes,
                                                const std::function<void()>& beforeRename = {});

// The temporary files ReplaceFileContents left beside `path` when a write was cut off (the program
// killed between writing and renaming); nothing else looks alike. A running write's temporary looks
// the same: the caller removes them only with every writer of the file held off.
std::vector<std::string> LeftoverTemporaries(const std::string& path);

} // namespace ostravo
