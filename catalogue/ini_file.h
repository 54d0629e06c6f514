// An INI file on disk with the behaviour of the Windows profile functions: every read looks at the
// file as it is now, and every write changes the file at once.
#pragma once

#include "catalogue/file_replace.h"
#include "catalogue/ini_document.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostravo {

// A write that did not happen. The file is left as it was. The message, shown to the player as it
// is, names the full path and the reason: "無法寫入 <path>：<reason>".
class EWriteError : public std::runtime_error {
  public:
    EWriteError(const std::string& path, const std::string& reason);

    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

  private:
    std::string path_;
    std::string reason_;
};

// The reasons, in the player's words.
inline constexpr const char* ReadOnlyFileReason = "檔案是唯讀的";
inline constexpr const char* NotAFileReason = "這是一個資料夾, 不是檔案";
inline constexpr const char* MissingFolderReason = "資料夾不存在";
inline constexpr const char* ReadOnlyFolderReason = "檔案所在的資料夾是唯讀的";
inline constexpr const char* ReadOnlyDiskReason = "磁碟是唯讀的";
inline constexpr const char* DiskFullReason = "磁碟空間已滿";
inline constexpr const char* UnreadableReason = "檔案無法讀取, 為免遺失其中的資料而不寫入";
inline constexpr const char* NotStorableReason =
    "內容無法原樣存入檔案 (換行, 無效的名稱, 或檔案編碼沒有的字)";

// The reason text for a refusal of the system.
std::string WriteFailureReason(const TWriteOutcome& outcome);

class TIniFile {
  public:
    explicit TIniFile(const std::string& path); // made a full path, which messages name

    const std::string& FileName() const { return fileName_; }

    // A missing or unreadable file reads as empty: every value answers its default.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    std::vector<std::string> ReadSection(const std::string& section) const;

    // Raises EWriteError when the file cannot be read back, the value holds a line break, a name
    // has no form in the file's encoding, or the file or its folder refuse the write.
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

    // The file as it is now, for reading many values from one look at it.
    TIniDocument Read() const;

    // The file as it is now, raising EWriteError when it exists but cannot be read or is no text file
    // (writing over it would lose all it holds).
    TIniDocument ReadForWrite() const;

    // Changes the file as it is at this moment: `change` edits the text read while every other writer
    // of the file (another window of this program, another copy of it) waits on an advisory lock on
    // "<file>.lock" beside it, and the result is in place before the lock is let go. So no writer
    // works on a text another has replaced meanwhile, and no write drops another's. `change` may
    // raise to write nothing. Raises EWriteError as ReadForWrite does, or when the result cannot be
    // stored or the system refuses it; answers the text as written.
    TIniDocument Update(const std::function<void(TIniDocument&)>& change);

    // Removes what writes of this file killed before their end left behind (LeftoverTemporaries),
    // with the other writers held off.
    void RemoveLeftoverTemporaries();

  private:
    [[noreturn]] void raiseWriteError(const std::string& reason) const;

    std::string fileName_;
};

} // namespace ostravo
