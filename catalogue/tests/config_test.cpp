/*
 * Tests TConfigInfo, which loads the pet catalogue from the PETS section of one config.ini and
 * reads system keys from the file on every call. It reports problems through the message box
 * handler, asks to end through the terminate handler, and writes edits back with SavePet and
 * SetVersion. The Config fixture records each message, its flags and each end request, and resets
 * the ConfigInfo singleton and both handlers afterwards. The cases cover files that cannot be
 * loaded and are then never written, the species rules that choose which records load, which line
 * a save changes when keys repeat, and refusals from SavePet (ERecordRefused) and from the file
 * system (EWriteError).
 */
#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/tests/temp_folder.h"
#include "engine/words.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ostravo;
using ostravo::testing::ReadBytes;
using ostravo::testing::TTempFolder;
using ostravo::testing::WriteBytes;

namespace {

// A config.ini in a folder of its own, with message boxes and the end-of-program request recorded.
class Config : public ::testing::Test {
  protected:
    // The handlers must be in place before a test constructs TConfigInfo, because the constructor
    // reports through them.
    void SetUp() override {
        SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned flags) {
            messages.push_back(text);
            lastFlags = flags;
            return IDOK;
        });
        SetTerminateHandler([this] { ++terminateRequests; });
    }
    // Clearing the singleton and handlers keeps a ConfigInfo built by one test, and this fixture's
    // captured this, out of the next test.
    void TearDown() override {
        ResetConfigInfoForTests();
        SetMessageBoxHandler(nullptr);
        SetTerminateHandler(nullptr);
    }

    std::string WriteConfig(const std::string& bytes) {
        WriteBytes(path, bytes);
        return path;
    }

    TTempFolder folder;
    // folder is declared first, so it exists when File builds this path.
    std::string path = folder.File("config.ini");
    std::vector<std::string> messages;
    unsigned lastFlags = 0;
    int terminateRequests = 0;
};

// Ids come out in list order. The expectations, such as {7, 16, 64} from a file listing 64 first,
// show the list kept in ID order.
std::vector<std::int32_t> Ids(const TAllPetList& catalogue) {
    std::vector<std::int32_t> ids;
    for (const auto& pet : catalogue.List)
        ids.push_back(pet->ID);
    return ids;
}

} // namespace

// A folder named like the file also loads nothing. The messages are then cleared so only the
// missing file's report is counted below.
TEST_F(Config, MissingFileSaysSoAsksToEndAndThenTouchesNothing) {
    std::filesystem::create_directory(folder.File("folder.ini"));
    TConfigInfo folderInstead(folder.File("folder.ini"));
    EXPECT_EQ(folderInstead.IniFile, nullptr);
    messages.clear();
    terminateRequests = 0;

    TConfigInfo config(path);
    EXPECT_EQ(messages, std::vector<std::string>{
                            "找不到設定檔案config.ini, 請確保該檔案與程式一起!\n已搜尋:\n" + path});
    EXPECT_EQ(lastFlags, MB_ICONERROR);
    EXPECT_EQ(terminateRequests, 1);
    EXPECT_EQ(config.IniFile, nullptr);
    EXPECT_EQ(config.Pets.List.Count(), 0);

    // With no file loaded, the getters fall back to their defaults, and the setters and SavePet do
    // nothing: no file appears and no further message is shown.
    EXPECT_EQ(config.GetVersion(), "1.00.000");
    EXPECT_EQ(config.GetUpdateUrl(), "http://www.quillard.example/halden/product/pet/ostravo.htm");
    EXPECT_NO_THROW(config.SetVersion("2.0.0"));
    EXPECT_NO_THROW(config.SavePet(TPetDefine{"x", 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(messages.size(), 1u);
}

// A catalogue that cannot be read is reported and left alone, never shown as an empty one that the
// next save would then replace.
TEST_F(Config, AFileThatIsNoTextIsReportedAndNeverWritten) {
    // The length is given explicitly because the literal holds NUL bytes that would otherwise end
    // the string.
    const std::string noText("[\0P\0E\0T\0S\0]\0\n\0", 14);
    WriteConfig(noText);
    TConfigInfo config(path);
    EXPECT_EQ(messages, std::vector<std::string>{UnreadableConfigText(config.Path())});
    EXPECT_EQ(lastFlags, MB_ICONERROR);
    EXPECT_EQ(terminateRequests, 1);
    EXPECT_EQ(config.IniFile, nullptr);
    // Saving on an unreadable file neither throws nor writes, so the bytes are still the original
    // ones.
    EXPECT_NO_THROW(config.SavePet(TPetDefine{"x", 1, 1, 1, 1, 1, 0, 1}));
    EXPECT_EQ(ReadBytes(path), noText);
}

// The species rules decide what loads, as they decide what the editor and an update may store; a line
// they refuse stays in the file as it is, and the player is told once, with its line and rule.
TEST_F(Config, LoadsEverySpeciesTheRulesAllowAndTellsOnceOfTheRest) {
    // 2,048 characters: read cut to 2,047 it would still parse, with magic 1 instead of 10.
    const std::string cutRecord = "17=" + std::string(2035, 'n') + ";0;1;1;1;1;10";
    // Traced: "7" and "07" both give number 7 and the later line wins, "$10" gives 16, and "64"
    // loads. The rest are refused, including 17, whose record is over the limit. "[pets]" in lower
    // case still opens PETS, and the line under [MAINFACE] is outside it.
    const std::string before = "[SYSTEM]\r\nversion=1.2.3\r\n"
                               "[pets]\r\n"
                               "64=石背狼;0;20;24;23;25;8\r\n"
                               "7=early seven;1;1;1;1;1;1\r\n"
                               "wolf=not a number;0;1;1;1;1;1\r\n"
                               "5=six fields;0;1;1;1;1;\r\n"
                               "9=negative;0;-20;24;23;25;8\r\n"
                               "07=late seven;2;2;2;2;2;2\r\n"
                               "$10=hex key;3;3;3;3;3;3\r\n"
                               "12=a;b;0;1;2;3;4;5\r\n"
                               "13=big family;10;1;1;1;1;1\r\n"
                               "14=high grade;0;61;1;1;1;1\r\n"
                               "15=\x1b[31mred;0;1;1;1;1;1\r\n" +
                               cutRecord +
                               "\r\n"
                               "18=\xA5\xDB;0;1;1;1;1;1\r\n"
                               "; a damaged comment \xFF holds no species\r\n"
                               "[MAINFACE]\r\n1=not a pet;0;1;1;1;1;1\r\n";
    WriteConfig(before);
    TConfigInfo config(path);
    EXPECT_EQ(Ids(config.Pets), (std::vector<std::int32_t>{7, 16, 64}));
    EXPECT_EQ(config.Pets.FindByID(7)->Name, "late seven");
    const TPetDefine* wolf = config.Pets.FindByID(64);
    EXPECT_EQ(wolf->Name, "石背狼");
    EXPECT_EQ((std::vector{wolf->Family, wolf->Vit, wolf->Str, wolf->Tgh, wolf->Qui, wolf->Mgc}),
              (std::vector{0, 20, 24, 23, 25, 8}));

    // All refusals come in one warning, and no end request is made, because loading carries on.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastFlags, MB_ICONWARNING);
    EXPECT_EQ(terminateRequests, 0);
    // The common rule text for records whose fields do not fit the seven-field pattern.
    const std::string record = "不是「名稱;系列;體力;力量;強度;速度;魔法」的寵物資料";
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"第 6 行: wolf=not a number;0;1;1;1;1;1", "「=」前面的圖鑑編號不是整數"},
        {"第 7 行: 5=six fields;0;1;1;1;1;", record},
        {"第 8 行: 9=negative;0;-20;24;23;25;8", record},
        {"第 11 行: 12=a;b;0;1;2;3;4;5", record},
        {"第 12 行: 13=big family;10;1;1;1;1;1", "「系列」必須是 0 到 9 的整數"},
        {"第 13 行: 14=high grade;0;61;1;1;1;1", "「體力」必須是 0 到 60 的整數"},
        {"第 14 行: 15=\\u001B[31mred;0;1;1;1;1;1", "「寵物名稱」不可含有控制字元 U+001B"},
        {"第 15 行: " + cutRecord, "超過 2047 個字, 讀取時會被截斷"},
        {"第 16 行: 18=\\xA5\\xDB;0;1;1;1;1;1", "不是設定檔編碼的文字"},
    };
    // Each refused line is followed by a newline, four spaces and its rule.
    for (const auto& [line, rule] : refused)
        EXPECT_NE(messages[0].find(line + "\n    " + rule), std::string::npos) << line;
    // Loaded records and comment lines never appear in the message.
    EXPECT_EQ(messages[0].find("石背狼"), std::string::npos);
    EXPECT_EQ(messages[0].find("comment"), std::string::npos);

    // A save leaves every refused line as it was.
    config.SavePet(TPetDefine{"new", 1, 1, 1, 1, 1, 0, 30});
    // TPetDefine fields run name, vit, str, tgh, qui, mgc, family, ID, so {"new",1,1,1,1,1,0,30}
    // is written as "30=new;0;1;1;1;1;1". It goes in at the end of the PETS section, before
    // [MAINFACE], with CRLF.
    std::string expected = before;
    expected.insert(expected.find("[MAINFACE]"), "30=new;0;1;1;1;1;1\r\n");
    EXPECT_EQ(ReadBytes(path), expected);
}

// Both PETS sections load. The edit to 12, which lives in the second section, lands there and
// survives a restart.
TEST_F(Config, SpeciesOfASecondPetsSectionLoadAndTheirEditsComeBack) {
    // Two shared catalogues pasted into one file.
    WriteConfig("[PETS]\n64=石背狼;0;20;24;23;25;8\n\n[SYSTEM]\nversion=1.00.000\n\n"
                "[PETS]\n12=赤紋山貓;0;22;27;18;30;10\n");
    {
        TConfigInfo config(path);
        EXPECT_EQ(Ids(config.Pets), (std::vector<std::int32_t>{12, 64}));
        TPetDefine& cat = *config.Pets.FindByID(12);
        cat.Mgc = 11;
        config.SavePet(cat);
    }
    TConfigInfo restarted(path);
    EXPECT_EQ(Ids(restarted.Pets), (std::vector<std::int32_t>{12, 64}));
    EXPECT_EQ(restarted.Pets.FindByID(12)->Mgc, 11);
}

// A missing version key gives the default, but a present empty one gives "". Since every call
// rereads the file, the second write is seen without a new TConfigInfo.
TEST_F(Config, VersionReadsItsDefaultOnlyWhenTheKeyIsMissing) {
    WriteConfig("[SYSTEM]\nupdate=http://elsewhere.example/\n");
    TConfigInfo config(path);
    EXPECT_EQ(config.GetVersion(), "1.00.000");
    EXPECT_EQ(config.GetUpdateUrl(), "http://elsewhere.example/");
    WriteConfig("[SYSTEM]\nversion=\n");
    EXPECT_EQ(config.GetVersion(), "") << "every read looks at the file anew";
    EXPECT_EQ(config.GetUpdateUrl(), DefaultProductPageUrl);
}

// The edited 64 is replaced in place. The new 901 is appended after the last PETS record, before
// the blank line. The version line changes in place, and LF line endings are kept.
TEST_F(Config, SavePetReplacesItsLineOrAddsOneAndComesBackOnTheNextStart) {
    WriteConfig(
        "[SYSTEM]\nversion=1.00.000\n\n[PETS]\n64=石背狼;0;20;24;23;25;8\n12=赤紋山貓;0;22;27;18;30;10\n\n"
        "[MAINFACE]\nE_HP=1,2,3,4\n");
    {
        TConfigInfo config(path);
        TPetDefine& wolf = *config.Pets.FindByID(64);
        wolf.Name = "灰背狼";
        wolf.Mgc = 9;
        config.SavePet(wolf);
        config.SavePet(TPetDefine{"新物種", 1, 2, 3, 4, 5, 9, 901});
        config.SetVersion("1.00.001");
    }
    EXPECT_EQ(ReadBytes(path), "[SYSTEM]\nversion=1.00.001\n\n[PETS]\n64=灰背狼;0;20;24;23;25;9\n"
                               "12=赤紋山貓;0;22;27;18;30;10\n901=新物種;9;1;2;3;4;5\n\n"
                               "[MAINFACE]\nE_HP=1,2,3,4\n");
    TConfigInfo restarted(path);
    EXPECT_EQ(Ids(restarted.Pets), (std::vector<std::int32_t>{12, 64, 901}));
    EXPECT_EQ(restarted.Pets.FindByID(64)->Name, "灰背狼");
    EXPECT_EQ(restarted.GetVersion(), "1.00.001");
}

// Two keys of one number load as the later one; an edit must change that one, or the next start
// brings the old values back. The earlier line stays as it was: nothing in the file is lost.
TEST_F(Config, AnEditOfASpeciesReadFromAnotherKeyComesBackAfterARestart) {
    // Traced: 7 was loaded from "07", so its edit goes there, and 16 goes to "$10". "09" was
    // refused, so 9 came from "9" and its edit goes there. The "7=" and "09=" lines keep their
    // bytes.
    WriteConfig("[PETS]\n7=early seven;1;1;1;1;1;1\n07=late seven;2;2;2;2;2;2\n$10=hex;3;3;3;3;3;3\n"
                "9=nine;0;9;9;9;9;9\n09=broken;0;-9;9;9;9;9\n");
    {
        TConfigInfo config(path);
        for (std::int32_t id : {7, 16, 9}) {
            TPetDefine edited = *config.Pets.FindByID(id);
            edited.Name += " edited";
            edited.Mgc = 40;
            config.SavePet(edited);
        }
    }
    EXPECT_EQ(ReadBytes(path),
              "[PETS]\n7=early seven;1;1;1;1;1;1\n07=late seven edited;2;2;2;2;2;40\n"
              "$10=hex edited;3;3;3;3;3;40\n9=nine edited;0;9;9;9;9;40\n09=broken;0;-9;9;9;9;9\n");
    TConfigInfo restarted(path);
    EXPECT_EQ(restarted.Pets.FindByID(7)->Name, "late seven edited");
    EXPECT_EQ(restarted.Pets.FindByID(16)->Name, "hex edited");
    EXPECT_EQ(restarted.Pets.FindByID(9)->Name, "nine edited");
}

// SavePet itself refuses what the next start would not load as it is, whoever calls it, and
// leaves the file alone.
TEST_F(Config, SavePetRefusesASpeciesTheNextStartWouldNotGetBack) {
    const std::string before = "[PETS]\n64=石背狼;0;20;24;23;25;8\n";
    const std::string big5 = "[PETS]\n64=\xA5\xDB\xAD\x49\xAF\x54;0;20;24;23;25;8\n"; // 石背狼 in Big5
    const std::string tooLong(2048, 'x');
    struct Case {
        const char* what;
        const std::string* file;
        TPetDefine pet;
        TSpeciesRule rule;
    };
    // Each case breaks one rule. SaveFault names the rule without writing, and SavePet throws
    // ERecordRefused carrying the same rule. The emoji case uses the Big5 file, whose encoding
    // cannot hold that character.
    const Case cases[] = {
        {"grade 61", &before, {"狼", 61, 2, 3, 4, 5, 0, 13}, TSpeciesRule::OutOfRange},
        {"negative family", &before, {"狼", 1, 2, 3, 4, 5, -1, 13}, TSpeciesRule::OutOfRange},
        {"number 100000", &before, {"狼", 1, 2, 3, 4, 5, 0, 100000}, TSpeciesRule::OutOfRange},
        {"';' in the name", &before, {"a;b", 1, 2, 3, 4, 5, 0, 13}, TSpeciesRule::SeparatorInName},
        {"line break in the name", &before, {"a\n65=b", 1, 2, 3, 4, 5, 0, 13}, TSpeciesRule::LineBreakInName},
        {"escape in the name", &before, {"\x1b[31ma", 1, 2, 3, 4, 5, 0, 13}, TSpeciesRule::ControlInName},
        {"blank before the name", &before, {" a", 1, 2, 3, 4, 5, 0, 13}, TSpeciesRule::BlanksAroundName},
        {"name too long", &before, {tooLong, 1, 2, 3, 4, 5, 0, 13}, TSpeciesRule::RecordTooLong},
        {"not in Big5", &big5, {"狼😀", 1, 2, 3, 4, 5, 0, 64}, TSpeciesRule::NameNotInEncoding},
    };
    for (const auto& c : cases) {
        WriteConfig(*c.file);
        TConfigInfo config(path);
        EXPECT_EQ(config.SaveFault(c.pet).Rule, c.rule) << c.what;
        try {
            config.SavePet(c.pet);
            ADD_FAILURE() << c.what << ": saved";
        } catch (const ERecordRefused& refusal) {
            EXPECT_EQ(refusal.Fault().Rule, c.rule) << c.what;
            // rfind at position 0 returning 0 is a prefix check on the message, which begins with
            // the write-failure text naming the path.
            EXPECT_EQ(std::string(refusal.what()).rfind("無法寫入 " + path + "：", 0), 0u) << refusal.what();
        }
        EXPECT_EQ(ReadBytes(path), *c.file) << c.what;
    }
    // A later key of the same number, written by another program meanwhile, is where the save goes.
    WriteConfig(before);
    TConfigInfo config(path);
    // Another writer adds "064" after loading. SavePet writes the loaded values to that later key,
    // because the next start would load 064 from it, and the "64=" line stays as it was.
    WriteConfig(before + "064=another;0;1;1;1;1;1\n");
    config.SavePet(*config.Pets.FindByID(64));
    EXPECT_EQ(ReadBytes(path), before + "064=石背狼;0;20;24;23;25;8\n");
}

TEST_F(Config, RefusedWriteRaisesAndLeavesTheFileAlone) {
    const std::string before = "[PETS]\n64=石背狼;0;20;24;23;25;8\n";
    WriteConfig(before);
    // Mode 0444 makes the file read-only, so both SavePet and SetVersion throw EWriteError with
    // the read-only reason.
    TConfigInfo config(path);
    ::chmod(path.c_str(), 0444);
    TPetDefine wolf = *config.Pets.FindByID(64);
    wolf.Vit = 21;
    const std::string readOnly = "無法寫入 " + path + "：檔案是唯讀的";
    try {
        config.SavePet(wolf);
        ADD_FAILURE() << "saved";
    } catch (const EWriteError& error) {
        EXPECT_EQ(std::string(error.what()), readOnly);
    }
    EXPECT_THROW(config.SetVersion("9.9.9"), EWriteError);
    EXPECT_EQ(ReadBytes(path), before);
}

// ConfigInfo is built once from the path given to SetConfigPath, and a second call returns the
// same object.
TEST_F(Config, ConfigInfoIsCreatedOnceFromTheChosenPath) {
    WriteConfig("[PETS]\n64=石背狼;0;20;24;23;25;8\n");
    SetConfigPath(path);
    TConfigInfo& config = ConfigInfo();
    EXPECT_EQ(&ConfigInfo(), &config);
    EXPECT_EQ(config.Path(), path);
    EXPECT_NE(config.Pets.FindByID(64), nullptr);
}

// The current folder is changed and then put back, showing DefaultConfigPath does not depend on
// it. Restoring it before the check keeps later tests in the original folder.
TEST(ConfigDefaultPath, IsBesideTheRunningProgramWhateverTheCurrentFolder) {
    const std::string beside = DefaultConfigPath();
    TTempFolder elsewhere;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_EQ(DefaultConfigPath(), beside);
    std::filesystem::current_path(previous);
    // The build places the sample config.ini beside the programs, this test program included.
    EXPECT_TRUE(std::filesystem::exists(beside)) << beside;
}

// Every PETS key must load, so the two counts match. Walking each family 0 to 9 with FirstOfFamily
// and NextOfFamily must find at least three species in each.
TEST(SampleConfig, EveryRecordLoadsAndEveryFamilyHasSpecies) {
    TConfigInfo config(OSTRAVO_SAMPLE_CONFIG);
    ASSERT_NE(config.IniFile, nullptr);
    EXPECT_EQ(config.Pets.List.Count(), static_cast<int>(config.IniFile->ReadSection("PETS").size()));
    EXPECT_EQ(config.GetVersion(), "1.00.000");
    EXPECT_EQ(config.GetUpdateUrl(), DefaultProductPageUrl);
    const TPetDefine* wolf = config.Pets.FindByID(64);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ((std::vector{wolf->Family, wolf->Vit, wolf->Str, wolf->Tgh, wolf->Qui, wolf->Mgc}),
              (std::vector{0, 20, 24, 23, 25, 8}));
    for (std::int32_t family = 0; family <= 9; ++family) {
        int count = 0;
        for (TPetDefine* pet = config.Pets.FirstOfFamily(family); pet; pet = config.Pets.NextOfFamily(*pet))
            ++count;
        EXPECT_GE(count, 3) << "family " << family;
    }
}
