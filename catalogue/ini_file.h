// An INI file on disk with the behaviour of the Windows profile functions: every read looks at the
// file as it is now, and every write changes the file at once.
#pragma once

#include "ini_document.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostravo {

// A write the system refused: "Unable to write to <full path>". The file is left as it was.
class EWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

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

    // Reads the file once, lets `change` edit it and writes it back once, atomically: many values
    // changed in one write. Raises EWriteError, leaving the file as it was, when the file cannot be
    // read back, `change` answers false, or the file or its folder refuse the write.
    void Update(const std::function<bool(TIniDocument&)>& change);

    // The file as it is now, for reading many values from one look at it.
    TIniDocument Read() const;

  private:
    [[noreturn]] void raiseWriteError() const;

    std::string fileName_;
};

} // namespace ostravo
