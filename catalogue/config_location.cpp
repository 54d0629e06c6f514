#include "catalogue/config_location.h"

#include "engine/words.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ostravo {

namespace fs = std::filesystem;

namespace {

constexpr const char* ConfigName = "config.ini";
constexpr const char* ProgramDataFolder = "ostravo";

std::optional<TConfigSearch>& SearchOverride() {
    static std::optional<TConfigSearch> search;
    return search;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A path as Qt's QDir::cleanPath gives it: no "." or ".." parts, no doubled or trailing separator.
std::string CleanPath(const std::string& path) {
    std::string clean = fs::path(path).lexically_normal().string();
    while (clean.size() > 1 && clean.back() == '/')
        clean.pop_back();
    return clean;
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

std::string ProgramFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.parent_path().string();
}

bool IsFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes;
    char buffer[65536];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        bytes.append(buffer, static_cast<std::size_t>(file.gcount()));
    // Only a read that reached the end gives the whole file.
    if (file.bad() || !file.eof())
        return std::nullopt;
    return bytes;
}

// Creates every missing folder of `folder`, private to the player as the XDG rules ask.
bool MakeFolders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error))
        return true;
    if (folder.has_parent_path() && folder.parent_path() != folder && !MakeFolders(folder.parent_path()))
        return false;
    if (::mkdir(folder.c_str(), 0700) == 0 || (errno == EEXIST && fs::is_directory(folder, error)))
        return true;
    // A file where the folder should be: say that, not that something exists.
    if (errno == EEXIST)
        errno = ENOTDIR;
    return false;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Puts `bytes` at `path` unless a file is there already: written to a temporary file beside it and
// moved into place in one step that refuses to replace anything, so two programs starting at once
// and a player's file that appeared meanwhile are both safe. 0 when a file is there afterwards, else
// the system's error number.
int CreateFileOnce(const fs::path& path, std::string_view bytes) {
    if (!MakeFolders(path.parent_path()))
        return errno;
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = written ? 0 : errno;
    written = ::close(fd) == 0 && written;
    if (!written && failure == 0)
        failure = errno;
    bool placed = false;
    int refusal = 0;
    if (written) {
        placed = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
        refusal = placed ? 0 : errno;
        // File systems without that kind of rename still offer a hard link, which never replaces.
        if (refusal == EINVAL || refusal == ENOSYS) {
            placed = ::link(temporary.c_str(), path.c_str()) == 0;
            refusal = placed ? 0 : errno;
            ::unlink(temporary.c_str());
        }
    }
    if (!placed)
        ::unlink(temporary.c_str());
    // A file that another start put there first serves just as well.
    if (placed || (refusal == EEXIST && IsFile(path.string())))
        return 0;
    return written ? refusal : failure;
}

} // namespace

TConfigSearch ConfigSearchFromEnvironment() {
    TConfigSearch search;
    search.programFolder = ProgramFolder();

    const std::string configHome = Environment("XDG_CONFIG_HOME");
    if (!configHome.empty() && configHome.front() == '/')
        search.userConfigFolder = CleanPath(configHome);
    else if (const std::string home = HomeFolder(); !home.empty())
        search.userConfigFolder = CleanPath(home + "/.config");

    const std::string dataDirs = Environment("XDG_DATA_DIRS");
    if (dataDirs.empty()) {
        search.dataFolders = {"/usr/local/share", "/usr/share"};
        return search;
    }
    std::size_t start = 0;
    while (start <= dataDirs.size()) {
        const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::string folder = dataDirs.substr(start, end - start);
        if (!folder.empty() && folder.front() == '/') {
            const std::string clean = CleanPath(folder);
            if (std::find(search.dataFolders.begin(), search.dataFolders.end(), clean) ==
                search.dataFolders.end())
                search.dataFolders.push_back(clean);
        }
        start = end + 1;
    }
    return search;
}

TConfigLocation LocateConfig(const TConfigSearch& search) {
    TConfigLocation location;
    auto lookAt = [&location](const fs::path& path) {
        location.lookedIn.push_back(path.string());
        return IsFile(path.string());
    };

    if (!search.programFolder.empty()) {
        const fs::path beside = fs::path(search.programFolder) / ConfigName;
        if (lookAt(beside)) {
            location.path = beside.string();
            return location;
        }
    }

    std::optional<fs::path> own;
    if (!search.userConfigFolder.empty()) {
        own = fs::path(search.userConfigFolder) / ProgramDataFolder / ConfigName;
        if (lookAt(*own)) {
            location.path = own->string();
            return location;
        }
    }

    for (const std::string& folder : search.dataFolders) {
        const fs::path shipped = fs::path(folder) / ProgramDataFolder / ConfigName;
        if (!lookAt(shipped))
            continue;
        // Only the first shipped catalogue counts, as in every XDG lookup; without a place of the
        // player's own it cannot become theirs.
        std::error_code error;
        if (own && !fs::exists(*own, error)) {
            const std::optional<std::string> bytes = ReadWholeFile(shipped.string());
            const int failure = bytes ? CreateFileOnce(*own, *bytes) : EIO;
            if (failure == 0)
                location.path = own->string();
            else
                location.copyFailure =
                    Say({CopyFailureWords, {shipped.string(), own->string(), std::strerror(failure)}});
        }
        break;
    }
    return location;
}

std::string LocateDataFile(const TConfigSearch& search, const std::string& name) {
    if (!search.programFolder.empty()) {
        const fs::path beside = fs::path(search.programFolder) / name;
        if (IsFile(beside.string()))
            return beside.string();
    }
    for (const std::string& folder : search.dataFolders) {
        const fs::path shipped = fs::path(folder) / ProgramDataFolder / name;
        if (IsFile(shipped.string()))
            return shipped.string();
    }
    return {};
}

void SetConfigSearch(const TConfigSearch& search) {
    SearchOverride() = search;
}

TConfigSearch CurrentConfigSearch() {
    return SearchOverride().value_or(ConfigSearchFromEnvironment());
}

} // namespace ostravo
