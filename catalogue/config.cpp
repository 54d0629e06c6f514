#include "catalogue/config.h"

#include "catalogue/config_location.h"
#include "catalogue/message_boxes.h"
#include "engine/words.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace ostravo {

namespace {

std::unique_ptr<TConfigInfo>& Instance() {
    static std::unique_ptr<TConfigInfo> instance;
    return instance;
}

std::optional<std::string>& PathOverride() {
    static std::optional<std::string> path;
    return path;
}

void ExitWithFailure() {
    std::exit(EXIT_FAILURE);
}

std::function<void()>& TerminateHandler() {
    static std::function<void()> handler = ExitWithFailure;
    return handler;
}

} // namespace

std::string MissingConfigText(const std::vector<std::string>& lookedIn) {
    std::string text = Say({MissingConfigMessage}) + "\n" + Say({SearchedWords});
    for (const std::string& place : lookedIn)
        text += "\n" + place;
    return text;
}

std::string UnreadableConfigText(const std::string& path) {
    return Say({UnreadableConfigMessage}) + "\n" + path;
}

std::string RefusedLinesText(const std::string& path, const std::vector<TRefusedLine>& refused) {
    std::string text = Say({RefusedLinesMessage}) + "\n" + path;
    // A box of its own size: a file damaged throughout shows its first lines and a count.
    constexpr std::size_t shown = 10;
    for (std::size_t i = 0; i < refused.size() && i < shown; ++i)
        text += "\n" + Say({RefusedLineWords,
                            {std::to_string(refused[i].Number), refused[i].Text, refused[i].Rule}});
    if (refused.size() > shown)
        text += "\n" + Say({MoreLinesWords, {std::to_string(refused.size() - shown)}});
    return text;
}

std::string DefaultConfigPath() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without the program's own path the answer names no file, so the file counts as missing.
    if (error)
        return {};
    return (executable.parent_path() / "config.ini").string();
}

ERecordRefused::ERecordRefused(const std::string& path, const TPetDefine& pet, TSpeciesFault fault)
    : EWriteError(path, Say({RecordRefusedWords, {std::to_string(pet.ID), fault.Text}})),
      fault_(std::move(fault)) {}

TConfigInfo::TConfigInfo(const std::string& path, const std::vector<std::string>& lookedIn,
                         const std::string& copyFailure)
    : path_(path) {
    std::error_code error;
    // A folder of that name is no configuration file either.
    if (path_.empty() || !std::filesystem::is_regular_file(path_, error)) {
        ShowError(!copyFailure.empty()
                      ? Say({CopyFailedMessage}) + "\n" + copyFailure
                      : MissingConfigText(lookedIn.empty() ? std::vector<std::string>{path_} : lookedIn));
        TerminateHandler()();
        return;
    }
    IniFile = std::make_unique<TIniFile>(path_);
    path_ = IniFile->FileName();
    IniFile->RemoveLeftoverTemporaries();
    TIniDocument file;
    try {
        file = IniFile->ReadForWrite();
    } catch (const EWriteError&) {
        // An empty catalogue would look like a file without species, and the first write would
        // replace what the player has; the file is left alone and the program ends as without it.
        IniFile.reset();
        ShowError(UnreadableConfigText(path_));
        TerminateHandler()();
        return;
    }
    const std::vector<TRefusedLine> refused = LoadPets(file);
    if (!refused.empty())
        ShowWarning(RefusedLinesText(path_, refused));
}

std::string TConfigInfo::GetVersion() {
    return IniFile ? IniFile->ReadString(SystemSection, "version", DefaultVersion) : DefaultVersion;
}

std::string TConfigInfo::GetUpdateUrl() {
    return IniFile ? IniFile->ReadString(SystemSection, "update", DefaultProductPageUrl)
                   : DefaultProductPageUrl;
}

void TConfigInfo::SetVersion(const std::string& version) {
    if (IniFile)
        IniFile->WriteString(SystemSection, "version", version);
}

void TConfigInfo::SavePet(const TPetDefine& pet) {
    if (!IniFile)
        return;
    IniFile->Update([&](TIniDocument& document) {
        const std::string key = StoredKey(document, pet.ID);
        if (TSpeciesFault fault = ReadBackFault(pet, document, key))
            throw ERecordRefused(path_, pet, std::move(fault));
        document.WriteString(PetsSection, key, FormatPetRecord(pet));
    });
}

TSpeciesFault TConfigInfo::SaveFault(const TPetDefine& pet) const {
    const TIniDocument document = FileText();
    // Without a file nothing is written, but the rules of what a species may hold still apply.
    return IniFile ? ReadBackFault(pet, document, StoredKey(document, pet.ID)) : SpeciesFault(pet, document);
}

TIniDocument TConfigInfo::FileText() const {
    return IniFile ? IniFile->Read() : TIniDocument();
}

void TConfigInfo::Refresh(const TIniDocument& written) {
    // The lines it does not load were told at the start; a write adds none.
    LoadPets(written);
}

std::vector<TRefusedLine> TConfigInfo::LoadPets(const TIniDocument& file) {
    TLoadedCatalogue loaded = LoadCatalogue(file);
    std::vector<TPetDefine> pets;
    pets.reserve(loaded.Records.size());
    for (auto& [id, record] : loaded.Records)
        pets.push_back(std::move(record.Pet));
    Pets.AddOrReplaceAll(std::move(pets));
    return std::move(loaded.Refused);
}

TConfigInfo& ConfigInfo() {
    // The commands of a batch may ask for it first from several threads at once.
    static std::mutex creating;
    const std::lock_guard<std::mutex> lock(creating);
    std::unique_ptr<TConfigInfo>& instance = Instance();
    if (!instance && PathOverride()) {
        instance = std::make_unique<TConfigInfo>(*PathOverride());
    } else if (!instance) {
        const TConfigLocation location = LocateConfig(CurrentConfigSearch());
        instance = std::make_unique<TConfigInfo>(location.path, location.lookedIn, location.copyFailure);
    }
    return *instance;
}

void SetConfigPath(const std::string& fullPath) {
    PathOverride() = fullPath;
}

void SetTerminateHandler(std::function<void()> handler) {
    TerminateHandler() = handler ? std::move(handler) : std::function<void()>(ExitWithFailure);
}

void ResetConfigInfoForTests() {
    Instance().reset();
}

} // namespace ostravo
