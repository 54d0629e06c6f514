// config.ini beside the program: the version, the product page and the whole species catalogue.
// There is one configuration object per process; it loads the catalogue once when it is created and
// from then on reads every setting from the file and writes every change straight into it.
#pragma once

#include "catalogue/ini_file.h"
#include "catalogue/pet_catalogue.h"
#include "catalogue/species_rules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostravo {

// The product page on the maker's web server, used while config.ini names none.
inline constexpr const char* DefaultProductPageUrl =
    "http://www.quillard.example/halden/product/pet/ostravo.htm";
inline constexpr const char* DefaultVersion = "1.00.000";
// The section of config.ini that holds the catalogue's version and the product page.
inline constexpr const char* SystemSection = "SYSTEM";

// SavePet refused a species that the next start would not load as it is.
class ERecordRefused : public EWriteError {
  public:
    ERecordRefused(const std::string& path, const TPetDefine& pet, TSpeciesFault fault);
    const TSpeciesFault& Fault() const { return fault_; }

  private:
    TSpeciesFault fault_;
};

class TConfigInfo {
  public:
    TAllPetList Pets;
    std::unique_ptr<TIniFile> IniFile; // null when config.ini was missing

    // Opens the file at `path` and loads the catalogue, telling the player once of the lines of
    // section PETS it does not load (RefusedLinesText). When the file is missing it tells the player
    // why (`copyFailure`: the player's own copy could not be made) or where it looked (`lookedIn`,
    // else `path`), asks the program to end, and stays usable: reads answer their defaults, writes do
    // nothing. A file that cannot be read, or is no text file, is reported the same way and never
    // touched.
    explicit TConfigInfo(const std::string& path, const std::vector<std::string>& lookedIn = {},
                         const std::string& copyFailure = {});
    TConfigInfo(const TConfigInfo&) = delete;
    TConfigInfo& operator=(const TConfigInfo&) = delete;

    std::string GetVersion();
    std::string GetUpdateUrl();
    // The writes raise EWriteError when the file refuses them, leaving the file as it was.
    void SetVersion(const std::string& version);
    // Writes the record of `pet` under the key the next start reads for its number (two keys of
    // one number, "7" and "07", load as the later one; see StoredKey), so that the edit comes back. Raises
    // ERecordRefused, writing nothing, for a species that breaks a rule or that start would not get back.
    void SavePet(const TPetDefine& pet);
    // Why SavePet would refuse `pet` with the file as it is now; no rule when it would write it.
    TSpeciesFault SaveFault(const TPetDefine& pet) const;
    // The file's text as it is now (empty without a file), for checks against its encoding.
    TIniDocument FileText() const;
    // Brings the catalogue to `written`, config.ini's text as a write left it (which may hold what
    // other writers added meanwhile): every species it loads enters or changes in place, since
    // windows hold references to entries; none leaves.
    void Refresh(const TIniDocument& written);

    const std::string& Path() const { return path_; }

  private:
    // Fills Pets from section PETS as LoadCatalogue reads it; answers the lines it did not load.
    std::vector<TRefusedLine> LoadPets(const TIniDocument& file);

    std::string path_;
};

// The missing-file message followed by the places looked in, one a line.
std::string MissingConfigText(const std::vector<std::string>& lookedIn);
// The unreadable-file message followed by the file's path.
std::string UnreadableConfigText(const std::string& path);
// The message on the lines of section PETS a start did not load: the file's path, then each line
// with its number and the rule it breaks.
std::string RefusedLinesText(const std::string& path, const std::vector<TRefusedLine>& refused);

// The process-wide configuration object, created on the first call from the path SetConfigPath
// gave, else from the first config.ini that LocateConfig finds or makes.
TConfigInfo& ConfigInfo();

// config.ini in the folder of the running executable; the current directory plays no part.
std::string DefaultConfigPath();

// The one config.ini ConfigInfo() opens, instead of looking for one. Must be called before the
// first ConfigInfo(); for tests and both programs' --config.
void SetConfigPath(const std::string& fullPath);

// What ending the program means after the missing-file message: the windows quit their event loop,
// the command line exits. The default exits the process with a failure status. It runs while the
// first windows are being built, before any event loop, so a handler that only quits a loop must
// make the quit take effect once the loop starts.
void SetTerminateHandler(std::function<void()> handler);

// Forgets the process-wide object so that the next ConfigInfo() creates it anew.
void ResetConfigInfoForTests();

} // namespace ostravo
