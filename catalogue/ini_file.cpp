#include "catalogue/ini_file.h"

#include "engine/words.h"

#include "catalogue/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace ostravo {

namespace {

// The file's bytes; "" when it does not exist, nothing when it exists but cannot be read.
std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return errno == ENOENT ? std::optional<std::string>("") : std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

// Holds the advisory lock that writers of `path` take on "<path>.lock" for as long as it lives. Every
// holder opens the lock file anew, so the lock also keeps apart two threads of one program. Without a
// lock file (a folder that takes no new file) there is nothing to wait for: the write that follows
// fails there too, with its reason.
class TWriterLock {
  public:
    explicit TWriterLock(const std::string& path)
        : fd_(::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~TWriterLock() {
        if (fd_ >= 0)
            ::close(fd_); // lets the lock go
    }
    TWriterLock(const TWriterLock&) = delete;
    TWriterLock& operator=(const TWriterLock&) = delete;

  private:
    int fd_;
};

// The folder resolved, the file name kept, so that a message names the file the player knows.
std::string FullPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    std::filesystem::path folder = std::filesystem::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute.string() : (folder / absolute.filename()).string();
}

} // namespace

EWriteError::EWriteError(const std::string& path, const std::string& reason)
    : std::runtime_error(Say({WriteFailedWords, {path, reason}})), path_(path), reason_(reason) {}

std::string WriteFailureReason(const TWriteOutcome& outcome) {
    switch (outcome.Failure) {
    case TWriteFailure::ReadOnlyFile:
        return Say({ReadOnlyFileReason});
    case TWriteFailure::NotAFile:
        return Say({NotAFileReason});
    case TWriteFailure::MissingFolder:
        return Say({MissingFolderReason});
    case TWriteFailure::ReadOnlyFolder:
        return Say({ReadOnlyFolderReason});
    case TWriteFailure::ReadOnlyDisk:
        return Say({ReadOnlyDiskReason});
    case TWriteFailure::DiskFull:
        return Say({DiskFullReason});
    default:
        // Rare enough that the system's own words, with the number to look up, will do.
        return Say({SystemErrorReason, {std::to_string(outcome.Error), std::strerror(outcome.Error)}});
    }
}

TIniFile::TIniFile(const std::string& path) : fileName_(FullPath(path)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    return Read().ReadString(section, key, defaultValue);
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
    return Read().ReadSection(section);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    Update([&](TIniDocument& document) {
        if (!document.WriteString(section, key, value))
            raiseWriteError(NotStorableReason);
    });
}

TIniDocument TIniFile::Read() const {
    return TIniDocument::FromBytes(ReadFileBytes(fileName_).value_or(""));
}

TIniDocument TIniFile::ReadForWrite() const {
    // A file that cannot be read back is never rewritten: that would lose everything else in it.
    std::optional<std::string> current = ReadFileBytes(fileName_);
    if (!current)
        raiseWriteError(UnreadableReason);
    TIniDocument document = TIniDocument::FromBytes(*current);
    if (!document.Readable())
        raiseWriteError(UnreadableReason);
    return document;
}

TIniDocument TIniFile::Update(const std::function<void(TIniDocument&)>& change) {
    const TWriterLock lock(fileName_);
    TIniDocument document = ReadForWrite();
    change(document);
    std::optional<std::string> bytes = document.ToBytes();
    if (!bytes)
        raiseWriteError(NotStorableReason);
    if (TWriteOutcome outcome = ReplaceFileContents(fileName_, *bytes); !outcome)
        raiseWriteError(WriteFailureReason(outcome));
    return TIniDocument::FromBytes(*bytes);
}

void TIniFile::RemoveLeftoverTemporaries() {
    // A start that finds nothing to remove takes no lock, and so makes no lock file beside a
    // config.ini it only reads.
    if (LeftoverTemporaries(fileName_).empty())
        return;
    const TWriterLock lock(fileName_);
    std::error_code error;
    for (const std::string& leftover : LeftoverTemporaries(fileName_))
        std::filesystem::remove(leftover, error); // one that cannot go stays for the next start
}

void TIniFile::raiseWriteError(const std::string& reason) const {
    throw EWriteError(fileName_, reason);
}

} // namespace ostravo
