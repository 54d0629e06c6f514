// Writing a file so that it is at every moment either wholly the old or wholly the new one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ostravo {

// Writes `bytes` to a temporary file in the same folder and renames it over `path`, keeping the
// file's permissions (a symbolic link keeps pointing at the file it named). A file without any
// write permission counts as read-only, also for an administrator, and is refused. Answers false
// and leaves the file as it was when the write is refused or fails. `beforeRename` runs between the
// two steps; tests stop the process there to show that the old file survives.
[[nodiscard]] bool ReplaceFileContents(const std::string& path, std::string_view bytes,
                                       const std::function<void()>& beforeRename = {});

} // namespace ostravo
