/*
 * Tests how the config file is found: LocateConfig tries config.ini beside the program, then the
 * player's own copy under the user config folder, then each data folder's shipped copy, which it
 * copies to the player's place. It reports the chosen path, every place it looked in and any copy
 * failure. Each test builds a scratch TMachine tree, fills some of those places and checks the
 * answer and what is left on disk. Tests that go through SetConfigSearch and the ConfigInfo
 * singleton must end with ResetConfigInfoForTests and the environment's search restored, so later
 * tests do not inherit this tree. The last test checks ConfigSearchFromEnvironment against the XDG
 * variables.
 */
#include "catalogue/config.h"
#include "catalogue/config_location.h"
#include "catalogue/message_boxes.h"
#include "catalogue/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

using namespace ostravo;
using ostravo::testing::ReadBytes;
using ostravo::testing::TTempFolder;
using ostravo::testing::WriteBytes;

namespace fs = std::filesystem;

namespace {

// A scratch tree standing in for a machine: the program's folder, the player's settings folder
// ($XDG_CONFIG_HOME) and two data folders ($XDG_DATA_DIRS).
struct TMachine {
    // All four folders exist from the start, so cases differ only in which config.ini files are
    // present. The search is filled positionally as program folder, user config folder, then the
    // data folders in order.
    TMachine() {
        for (const fs::path& made : {program, userConfig, firstData, secondData})
            fs::create_directories(made);
        search = {program.string(), userConfig.string(), {firstData.string(), secondData.string()}};
    }

    // Missing parents are made first, so Put(own) also makes the "ostravo" folder, and a file can
    // be put where that folder would go.
    static void Put(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        WriteBytes(path.string(), bytes);
    }

    // Must stay declared before the paths: members are initialised in declaration order, and every
    // path below is built from root.Path().
    TTempFolder root;
    fs::path program = root.Path() / "opt" / "bin";
    fs::path userConfig = root.Path() / "home" / ".config";
    fs::path firstData = root.Path() / "usr" / "local" / "share";
    fs::path secondData = root.Path() / "usr" / "share";
    // The four candidate config.ini places, in the order LocateConfig is expected to report them
    // in lookedIn.
    fs::path beside = program / "config.ini";
    fs::path own = userConfig / "ostravo" / "config.ini";
    fs::path firstShipped = firstData / "ostravo" / "config.ini";
    fs::path secondShipped = secondData / "ostravo" / "config.ini";
    TConfigSearch search;
};

// Mixing TMachine into the fixture gives each TEST_F a fresh tree and lets it name the paths
// without a prefix.
class ConfigLookup : public ::testing::Test, protected TMachine {};

// One lookup scenario per row. A null file field means that file is absent.
struct TLookupCase {
    const char* name;
    const char* beside;        // config.ini beside the program, or null
    const char* own;           // the player's config.ini, or null
    const char* firstShipped;  // <first data folder>/ostravo/config.ini, or null
    const char* secondShipped; // <second data folder>/ostravo/config.ini, or null
    bool blockedUserFolder;    // a file stands where the player's "ostravo" folder must go
    const char* expectedPath;  // "beside", "own" or "" for none
    const char* ownAfterwards; // what the player's config.ini holds afterwards, or null for no file
};

// Example: in "seeded from a later data folder" only secondShipped exists, so the answer is the
// own path, and own then holds "shipped too". The empty first data folder is passed over. In
// "unwritable folder" a file blocks the ostravo folder, so there is no path and no copy.
const TLookupCase LookupCases[] = {
    {"beside the executable", "portable", nullptr, "shipped", nullptr, false, "beside", nullptr},
    {"beside the executable before the player's own", "portable", "mine", "shipped", nullptr, false, "beside",
     "mine"},
    {"per-user", nullptr, "mine", "shipped", "shipped too", false, "own", "mine"},
    {"seeded from the first data folder", nullptr, nullptr, "shipped", "shipped too", false, "own",
     "shipped"},
    {"seeded from a later data folder", nullptr, nullptr, nullptr, "shipped too", false, "own",
     "shipped too"},
    {"none found", nullptr, nullptr, nullptr, nullptr, false, "", nullptr},
    {"unwritable folder", nullptr, nullptr, "shipped", nullptr, true, "", nullptr},
};

} // namespace

TEST(ConfigLookupSteps, EachStepInTurn) {
    for (const TLookupCase& lookup : LookupCases) {
        SCOPED_TRACE(lookup.name);
        // A fresh machine per row keeps files from one row out of the next.
        TMachine machine;
        if (lookup.beside)
            machine.Put(machine.beside, lookup.beside);
        if (lookup.own)
            machine.Put(machine.own, lookup.own);
        if (lookup.firstShipped)
            machine.Put(machine.firstShipped, lookup.firstShipped);
        if (lookup.secondShipped)
            machine.Put(machine.secondShipped, lookup.secondShipped);
        if (lookup.blockedUserFolder)
            machine.Put(machine.userConfig / "ostravo", "not a folder");

        const TConfigLocation location = LocateConfig(machine.search);

        const std::string which = lookup.expectedPath;
        // An expectedPath of "" maps to an empty path, meaning nothing was chosen.
        EXPECT_EQ(location.path, which == "beside" ? machine.beside.string()
                                 : which == "own"  ? machine.own.string()
                                                   : std::string());
        // Whatever the outcome, the first place looked in is the one beside the program.
        EXPECT_EQ(location.lookedIn.front(), machine.beside.string());
        if (lookup.ownAfterwards) {
            EXPECT_EQ(ReadBytes(machine.own.string()), lookup.ownAfterwards);
        } else {
            // When no own copy is expected, none may exist, so a hit beside the program must not
            // seed one.
            EXPECT_FALSE(fs::is_regular_file(machine.own));
        }
        // Nothing but the player's config.ini is left behind, no half-written copy.
        if (fs::is_directory(machine.own.parent_path())) {
            // Any entry other than config.ini itself, such as a temporary left from seeding, fails
            // here.
            for (const auto& entry : fs::directory_iterator(machine.own.parent_path()))
                EXPECT_EQ(entry.path(), machine.own);
        }
        // The shipped catalogues are only read.
        if (lookup.firstShipped) {
            EXPECT_EQ(ReadBytes(machine.firstShipped.string()), lookup.firstShipped);
        }
        if (lookup.secondShipped) {
            EXPECT_EQ(ReadBytes(machine.secondShipped.string()), lookup.secondShipped);
        }
    }
}

// With no file anywhere, all four places are named in search order, and just looking must not
// create the player's folder.
TEST_F(ConfigLookup, NoneFoundNamesEveryPlaceAndMakesNoFolder) {
    const TConfigLocation location = LocateConfig(search);
    EXPECT_EQ(location.path, "");
    EXPECT_EQ(location.lookedIn, (std::vector<std::string>{beside.string(), own.string(),
                                                           firstShipped.string(), secondShipped.string()}));
    EXPECT_FALSE(fs::exists(own.parent_path()));
}

// lookedIn stops at firstShipped: the search ends at the first shipped copy it finds even when
// copying it fails, so secondShipped is never named.
TEST_F(ConfigLookup, UnwritableFolderNamesThePlayersPlaceAndTheShippedOne) {
    Put(firstShipped, "shipped");
    Put(userConfig / "ostravo", "not a folder");
    const TConfigLocation location = LocateConfig(search);
    EXPECT_EQ(location.path, "");
    EXPECT_EQ(location.lookedIn,
              (std::vector<std::string>{beside.string(), own.string(), firstShipped.string()}));
}

// Removing userConfig forces seeding to create both it and the ostravo folder. Masking with
// perms::all compares only permission bits, and both folders must come out as owner-only.
TEST_F(ConfigLookup, SeedingMakesTheMissingFoldersPrivate) {
    fs::remove_all(userConfig);
    Put(secondShipped, "shipped");
    EXPECT_EQ(LocateConfig(search).path, own.string());
    EXPECT_EQ(fs::status(userConfig).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(own.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
}

// Each Put adds a copy in a higher-priority place and the answer moves to it: second data folder,
// then first, then beside the program. Nothing found gives "".
TEST_F(ConfigLookup, DataFilesBesideTheProgramThenInTheDataFolders) {
    EXPECT_EQ(LocateDataFile(search, "bar.gif"), "");
    Put(secondData / "ostravo" / "bar.gif", "GIF89a second");
    EXPECT_EQ(LocateDataFile(search, "bar.gif"), (secondData / "ostravo" / "bar.gif").string());
    Put(firstData / "ostravo" / "bar.gif", "GIF89a first");
    EXPECT_EQ(LocateDataFile(search, "bar.gif"), (firstData / "ostravo" / "bar.gif").string());
    Put(program / "bar.gif", "GIF89a beside");
    EXPECT_EQ(LocateDataFile(search, "bar.gif"), (program / "bar.gif").string());
}

// The whole start: the player's copy is made from the shipped catalogue, and a change is written there.
TEST_F(ConfigLookup, ChangesGoToThePlayersCopyNotTheShippedOne) {
    const std::string shipped = "[SYSTEM]\r\nversion=1.00.000\r\n[PETS]\r\n64=石背狼;0;20;24;23;25;8\r\n";
    Put(secondShipped, shipped);
    // ConfigInfo builds its singleton from the search set here, so the search must be set before
    // the first ConfigInfo call.
    SetConfigSearch(search);
    TConfigInfo& config = ConfigInfo();
    EXPECT_EQ(config.Path(), own.string());
    ASSERT_NE(config.Pets.FindByID(64), nullptr);
    config.SetVersion("1.00.002");
    // The shipped file must keep its bytes after SetVersion, showing the change went to the
    // player's copy.
    EXPECT_EQ(ReadBytes(secondShipped.string()), shipped);
    EXPECT_NE(ReadBytes(own.string()).find("version=1.00.002"), std::string::npos);
    // Restores the singleton and the environment's search so later tests do not keep pointing at
    // this deleted tree.
    ResetConfigInfoForTests();
    SetConfigSearch(ConfigSearchFromEnvironment());
}

TEST_F(ConfigLookup, MissingEverywhereTellsThePlayerWhereItLooked) {
    std::vector<std::string> messages;
    int terminateRequests = 0;
    // Records each message and answers IDOK, as if the player had dismissed the box.
    SetMessageBoxHandler([&messages](const std::string& text, const std::string&, unsigned) {
        messages.push_back(text);
        return IDOK;
    });
    // Counts end requests instead of ending the test process.
    SetTerminateHandler([&terminateRequests] { ++terminateRequests; });
    SetConfigSearch(search);
    EXPECT_EQ(ConfigInfo().IniFile, nullptr);
    // The message is the not-found header followed by all four places, one per line, in search
    // order.
    EXPECT_EQ(messages,
              std::vector<std::string>{"找不到設定檔案config.ini, 請確保該檔案與程式一起!\n已搜尋:\n" +
                                       beside.string() + "\n" + own.string() + "\n" + firstShipped.string() +
                                       "\n" + secondShipped.string()});
    EXPECT_EQ(terminateRequests, 1);
    ResetConfigInfoForTests();
    SetConfigSearch(ConfigSearchFromEnvironment());
    SetMessageBoxHandler(nullptr);
    SetTerminateHandler(nullptr);
}

// A home where the player's own copy cannot be made (here ~/.config is a file, which stops even the
// administrator): the player is told that, where, and why, not that no config.ini was found.
TEST_F(ConfigLookup, AnUnwritableHomeNamesTheCopyThatCouldNotBeMade) {
    // A file at ~/.config makes creating the copy fail with ENOTDIR.
    Put(firstShipped, "[PETS]\n");
    fs::remove_all(userConfig);
    Put(userConfig, "not a folder");
    const TConfigLocation location = LocateConfig(search);
    EXPECT_EQ(location.path, "");
    // The system's own words for why, after the copy's place.
    EXPECT_EQ(location.copyFailure,
              "無法從 " + firstShipped.string() + " 建立 " + own.string() + ": " + std::strerror(ENOTDIR));

    std::vector<std::string> messages;
    SetMessageBoxHandler([&messages](const std::string& text, const std::string&, unsigned) {
        messages.push_back(text);
        return IDOK;
    });
    // A no-op end handler lets the test go on to check the message.
    SetTerminateHandler([] {});
    SetConfigSearch(search);
    EXPECT_EQ(ConfigInfo().IniFile, nullptr);
    // A different header is shown here, followed by copyFailure, instead of the not-found list.
    EXPECT_EQ(messages,
              std::vector<std::string>{"無法建立個人的設定檔案config.ini!\n" + location.copyFailure});
    ResetConfigInfoForTests();
    SetConfigSearch(ConfigSearchFromEnvironment());
    SetMessageBoxHandler(nullptr);
    SetTerminateHandler(nullptr);
}

namespace {

// Sets or clears one environment variable and puts the old value back when it goes.
class TScopedVariable {
  public:
    // The old value is kept in an optional, so an unset variable comes back unset rather than as
    // an empty string.
    TScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~TScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }
    // Copying is deleted so two objects can never both restore the same variable.
    TScopedVariable(const TScopedVariable&) = delete;
    TScopedVariable& operator=(const TScopedVariable&) = delete;

  private:
    // A null value unsets the variable; otherwise setenv overwrites it.
    void Set(const char* value) {
        if (value)
            ::setenv(name_, value, 1);
        else
            ::unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

// Third case traced: the trailing slash of "/srv/settings/" is dropped. From the data list, "/b/"
// loses its slash, "relative" and the empty entry are dropped, the second "/a" is dropped as a
// repeat, and "/c/../d" becomes "/d". Empty variables act as unset.
TEST(ConfigSearchFromEnvironment, FollowsTheBaseDirectoryRules) {
    struct TEnvironmentCase {
        const char* configHome;
        const char* dataDirs;
        std::string userConfigFolder;
        std::vector<std::string> dataFolders;
    };
    const std::vector<std::string> defaults = {"/usr/local/share", "/usr/share"};
    const TEnvironmentCase cases[] = {
        {nullptr, nullptr, "/home/player/.config", defaults},
        {"", "", "/home/player/.config", defaults},
        {"/srv/settings/", "/a:/b/:relative:/a::/c/../d", "/srv/settings", {"/a", "/b", "/d"}},
        // Relative paths are not allowed; a list of nothing else leaves no data folder at all.
        {"settings", "share", "/home/player/.config", {}},
    };
    // A fixed HOME makes the default user config folder predictable.
    const TScopedVariable home("HOME", "/home/player");
    for (const TEnvironmentCase& environment : cases) {
        SCOPED_TRACE(std::string(environment.configHome ? environment.configHome : "(unset)") + " " +
                     (environment.dataDirs ? environment.dataDirs : "(unset)"));
        // Declared inside the loop, both variables are restored at the end of each case, dataDirs
        // first.
        const TScopedVariable configHome("XDG_CONFIG_HOME", environment.configHome);
        const TScopedVariable dataDirs("XDG_DATA_DIRS", environment.dataDirs);
        const TConfigSearch search = ConfigSearchFromEnvironment();
        EXPECT_EQ(search.userConfigFolder, environment.userConfigFolder);
        EXPECT_EQ(search.dataFolders, environment.dataFolders);
        EXPECT_EQ(fs::path(search.programFolder) / "config.ini", fs::path(DefaultConfigPath()));
    }
}
