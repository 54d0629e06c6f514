#include "catalogue/update_page.h"

#include "catalogue/config.h"
#include "catalogue/ini_file.h"
#include "catalogue/message_boxes.h"
#include "catalogue/pet_catalogue.h"
#include "catalogue/tests/temp_folder.h"
#include "catalogue/tests/update_page_builder.h"
#include "engine/errors.h"
#include "engine/tests/thread_clock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace ostravo {
namespace {

using testing::Document;
using testing::Group;
using testing::Page;
using testing::ReadBytes;
using testing::Species;
using testing::TPage;
using testing::TTempFolder;
using testing::WriteBytes;

std::string Text(const TPetDefine& pet) {
    return pet.Name + "[" + std::to_string(pet.ID) + "," + std::to_string(pet.Family) + "](" +
           std::to_string(pet.Vit) + " " + std::to_string(pet.Str) + " " + std::to_string(pet.Tgh) + " " +
           std::to_string(pet.Qui) + " " + std::to_string(pet.Mgc) + ")";
}

std::vector<std::string> Texts(const TUpdateOffer& offer) {
    std::vector<std::string> texts;
    for (const auto& pet : offer.Species)
        texts.push_back(Text(*pet));
    return texts;
}

const TPage twoPatchGroups =
    Page({Group(0, "1.2.4", {Species(0, 0, "64", "0", "石背狼", "21.24.23.25.8")}),
          Group(1, "1.2.5", {Species(1, 0, "501", "5", "焰鬃狐", "24.30.18.31.15")})});

TEST(UpdatePage, ReadsTheOfferedSpecies) {
    struct TCase {
        const char* name;
        TPage page;
        TUpdateOffer::TKind kind;
        std::string newVersion;
        std::vector<std::string> texts;
    };
    const std::vector<TCase> cases = {
        {"no groups", Page({}), TUpdateOffer::TKind::Nothing, "1.2.3", {}},
        {"groups without species", Page({Group(0, "1.2.4", {})}), TUpdateOffer::TKind::Nothing, "1.2.4", {}},
        {"two patch groups",
         twoPatchGroups,
         TUpdateOffer::TKind::Species,
         "1.2.5",
         {"石背狼[64,0](21 24 23 25 8)", "焰鬃狐[501,5](24 30 18 31 15)"}},
        {"groups of the catalogue's own version or older are had already",
         Page({Group(0, "1.2.0", {Species(0, 0, "12", "3", "A", "30.25.20.15.10")}),
               Group(1, "1.2.3", {Species(1, 0, "13", "3", "B", "30.25.20.15.10")})}),
         TUpdateOffer::TKind::Nothing,
         "1.2.3",
         {}},
        {"an older group after a newer one",
         Page({Group(0, "1.2.4", {Species(0, 0, "501", "5", "B", "1.2.3.4.5")}),
               Group(1, "1.1.9", {Species(1, 0, "12", "3", "A", "30.25.20.15.10")})}),
         TUpdateOffer::TKind::Species,
         "1.2.4",
         {"B[501,5](1 2 3 4 5)"}},
        {"ID 12 offered twice",
         Page({Group(0, "1.2.4",
                     {Species(0, 0, "12", "3", "A", "30.25.20.15.10"),
                      Species(0, 1, "501", "5", "B", "1.2.3.4.5")}),
               Group(1, "1.2.5", {Species(1, 0, "12", "4", "C", "31.26.21.16.11")})}),
         TUpdateOffer::TKind::Species,
         "1.2.5",
         {"C[12,4](31 26 21 16 11)", "B[501,5](1 2 3 4 5)"}},
        {"extra grades and a final point",
         Page({Group(0, "1.2.4", {Species(0, 0, "$1F", "1", "D", "1.2.3.4.5.6.")})}),
         TUpdateOffer::TKind::Species,
         "1.2.4",
         {"D[31,1](1 2 3 4 5)"}},
        {"the editor's limits",
         Page({Group(0, "1.2.4", {Species(0, 0, "99999", "9", "E", "60.0.60.0.60")})}),
         TUpdateOffer::TKind::Species,
         "1.2.4",
         {"E[99999,9](60 0 60 0 60)"}},
        {"a newer minor version",
         Page({Group(0, "1.2.4", {Species(0, 0, "501", "5", "B", "1.2.3.4.5")}), Group(1, "1.3.0", {})}),
         TUpdateOffer::TKind::Reinstall,
         "1.2.4",
         {}},
        {"a newer major version", Page({Group(0, "2.0.0", {})}), TUpdateOffer::TKind::Reinstall, "1.2.3", {}},
    };
    for (const TCase& c : cases) {
        const TUpdateOffer offer = ReadUpdatePage(Document(c.page), "1.2.3", TIniDocument());
        EXPECT_EQ(offer.Kind, c.kind) << c.name;
        EXPECT_EQ(offer.NewVersion, c.newVersion) << c.name;
        EXPECT_EQ(Texts(offer), c.texts) << c.name;
    }
}

// Anything the page offers that the program could not check, keep as it is, or let a player type
// makes the whole page unreadable, so that nothing of it is written. A species is judged by the
// species editor's rules, and the refusal names the rule; the rest is a page that does not read.
TEST(UpdatePage, RefusesPagesItCannotReadOrKeep) {
    const auto one = [](const std::string& id, const std::string& type, const std::string& name,
                        const std::string& size, const std::string& version = "1.2.4") {
        return Page(
            {Group(0, version,
                   {Species(0, 0, "64", "0", "fine", "1.2.3.4.5"), Species(0, 1, id, type, name, size)})});
    };
    TPage missingCount = one("501", "5", "B", "1.2.3.4.5");
    missingCount.erase(missingCount.begin() + 2); // count_0
    using R = TSpeciesRule;
    const std::optional<TSpeciesRule> unreadable;
    struct TCase {
        const char* name;
        TPage page;
        std::optional<TSpeciesRule> rule; // none: refused as a page that does not read
    };
    const std::vector<TCase> cases = {
        {"four grades", one("501", "5", "B", "30.25.20.15"), unreadable},
        {"an empty grade", one("501", "5", "B", "30..20.15.10"), unreadable},
        {"a grade that is not a number", one("501", "5", "B", "30.25.x.15.10"), unreadable},
        {"an ID that is not a number", one("5O1", "5", "B", "1.2.3.4.5"), unreadable},
        {"a missing element", missingCount, unreadable},
        {"a count that is not a number", TPage{{"count", "one"}}, unreadable},
        {"a version with a line break", one("501", "5", "B", "1.2.3.4.5", "1.2.4\n[PETS]"), unreadable},
        {"a version with markup after it", one("501", "5", "B", "1.2.3.4.5", "1.00.003.<b>HTML</b>"),
         unreadable},
        {"a version with blanks", one("501", "5", "B", "1.2.3.4.5", " 1.2.4"), unreadable},
        {"a version with blanks inside", one("501", "5", "B", "1.2.3.4.5", "1. 2. 5"), unreadable},
        {"a version with signs", one("501", "5", "B", "1.2.3.4.5", "+1.+2.+7"), unreadable},
        {"a version in hexadecimal", one("501", "5", "B", "1.2.3.4.5", "1.2.0x10"), unreadable},
        {"a version of four numbers", one("501", "5", "B", "1.2.3.4.5", "1.2.4.1"), unreadable},
        {"a version of 2004 characters", one("501", "5", "B", "1.2.3.4.5", "1.2." + std::string(2000, '4')),
         unreadable},
        {"a version of two numbers", one("501", "5", "B", "1.2.3.4.5", "1.2"), unreadable},
        {"a name with a semicolon", one("501", "5", "B;0;1;1;1;1;1", "1.2.3.4.5"), R::SeparatorInName},
        {"a name with a line break", one("501", "5", "B\n[SYSTEM]", "1.2.3.4.5"), R::LineBreakInName},
        {"a name with U+2028", one("501", "5", "B\u2028C", "1.2.3.4.5"), R::LineBreakInName},
        {"a name with U+0085", one("501", "5", "B\u0085C", "1.2.3.4.5"), R::LineBreakInName},
        {"a name with 0x01, ESC and DEL", one("501", "5", "B\x01\x1b[31m\x7f", "1.2.3.4.5"),
         R::ControlInName},
        {"a name with a right-to-left override", one("501", "5", "B\u202eC", "1.2.3.4.5"), R::ControlInName},
        {"a name with leading blanks", one("501", "5", " B", "1.2.3.4.5"), R::BlanksAroundName},
        {"a name with a trailing blank", one("501", "5", "B ", "1.2.3.4.5"), R::BlanksAroundName},
        {"a name after U+00A0", one("501", "5", "\u00a0B", "1.2.3.4.5"), R::BlanksAroundName},
        {"a name after U+3000", one("501", "5", "\u3000B", "1.2.3.4.5"), R::BlanksAroundName},
        {"a name too long to be read whole", one("501", "5", std::string(2100, 'B'), "1.2.3.4.5"),
         R::RecordTooLong},
        {"a negative grade", one("501", "5", "B", "1.2.-3.4.5"), R::OutOfRange},
        {"a grade above the growth model's", one("501", "5", "B", "1.2.61.4.5"), R::OutOfRange},
        {"a grade of 2147483647", one("501", "5", "B", "1.2.2147483647.4.5"), R::OutOfRange},
        {"a negative family", one("501", "-1", "B", "1.2.3.4.5"), R::OutOfRange},
        {"a family without a button", one("501", "10", "B", "1.2.3.4.5"), R::OutOfRange},
        {"a negative ID", one("-5", "5", "B", "1.2.3.4.5"), R::OutOfRange},
        {"ID 100000", one("100000", "5", "B", "1.2.3.4.5"), R::OutOfRange},
    };
    for (const TCase& c : cases) {
        try {
            ReadUpdatePage(Document(c.page), "1.2.3", TIniDocument());
            ADD_FAILURE() << c.name << ": read";
        } catch (const ESpeciesRefused& refusal) {
            EXPECT_EQ(std::optional(refusal.Fault().Rule), c.rule) << c.name << ": " << refusal.what();
        } catch (const std::exception& failure) {
            EXPECT_EQ(c.rule, unreadable) << c.name << ": " << failure.what();
        }
    }

    // An element without a value fails like a missing one.
    TDocumentElements nullCount;
    nullCount.Add("count", {true, std::nullopt});
    EXPECT_THROW(ReadUpdatePage(nullCount, "1.2.3", TIniDocument()), EDocumentError);

    // A Big5 catalogue cannot hold every name a UTF-8 one can.
    const TIniDocument big5 =
        TIniDocument::FromBytes("[PETS]\n64=\xA5\xDB\xAD\x49\xAF\xB5;0;20;24;23;25;8\n");
    ASSERT_EQ(big5.Encoding(), TTextEncoding::Cp950);
    EXPECT_NO_THROW(ReadUpdatePage(Document(one("501", "5", "石背狼", "1.2.3.4.5")), "1.2.3", big5));
    try {
        ReadUpdatePage(Document(one("501", "5", "B😀", "1.2.3.4.5")), "1.2.3", big5);
        ADD_FAILURE() << "an emoji went into a Big5 catalogue";
    } catch (const ESpeciesRefused& refusal) {
        EXPECT_EQ(refusal.Fault().Rule, TSpeciesRule::NameNotInEncoding);
    }
}

// config.ini in a folder of its own, loaded as the program's configuration.
class Merge : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
        WriteBytes(path, "[SYSTEM]\r\nversion=1.2.3\r\n\r\n[PETS]\r\n64=石背狼;0;20;24;23;25;8\r\n"
                         "77=褐角野牛;0;33;28;27;14;6\r\n");
        config = std::make_unique<TConfigInfo>(path);
    }
    void TearDown() override { SetMessageBoxHandler(nullptr); }

    TTempFolder folder;
    std::string path = folder.File("config.ini");
    std::unique_ptr<TConfigInfo> config;
};

TEST_F(Merge, WritesTheChosenSpeciesAndTheVersionAndTheCatalogueFollows) {
    TPetDefine* wolf = config->Pets.FindByID(64);
    const TPetDefine newWolf{"石背狼", 21, 24, 23, 25, 8, 0, 64};
    const TPetDefine fox{"焰鬃狐", 24, 30, 18, 31, 15, 5, 501};
    const TPetDefine early{"A", 1, 2, 3, 4, 5, 1, 12};
    MergeOfferedSpecies(*config, {&newWolf, &fox, &early}, "1.2.5");

    EXPECT_EQ(ReadBytes(path),
              "[SYSTEM]\r\nversion=1.2.5\r\n\r\n[PETS]\r\n64=石背狼;0;21;24;23;25;8\r\n"
              "77=褐角野牛;0;33;28;27;14;6\r\n501=焰鬃狐;5;24;30;18;31;15\r\n12=A;1;1;2;3;4;5\r\n");
    // The existing species changed in place; the new ones stand in ID order.
    EXPECT_EQ(config->Pets.FindByID(64), wolf);
    EXPECT_EQ(*wolf, newWolf);
    std::vector<std::int32_t> ids;
    for (const auto& pet : config->Pets.List)
        ids.push_back(pet->ID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{12, 64, 77, 501}));
    // The next start reads the same catalogue.
    TConfigInfo again(path);
    ASSERT_EQ(again.Pets.List.Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(again.Pets.List.Items(i), config->Pets.List.Items(i));
}

// A file listing "64=" and a later "064=" is read from "064=": the merge writes there, so that the
// next start loads the update instead of the old species under a version that no longer offers it.
TEST_F(Merge, WritesUnderTheKeyTheNextStartReads) {
    WriteBytes(path, "[SYSTEM]\r\nversion=1.2.3\r\n\r\n[PETS]\r\n64=石背狼;0;20;24;23;25;8\r\n"
                     "064=舊石背狼;0;19;24;23;25;8\r\n");
    config = std::make_unique<TConfigInfo>(path);
    ASSERT_EQ(config->Pets.FindByID(64)->Name, "舊石背狼");
    const TUpdateOffer offer = ReadUpdatePage(
        Document(Page({Group(0, "1.2.4", {Species(0, 0, "64", "0", "新石背狼", "21.24.23.25.8")})})), "1.2.3",
        config->IniFile->Read());
    ASSERT_EQ(offer.Species.size(), 1u);
    MergeOfferedSpecies(*config, {offer.Species[0].get()}, offer.NewVersion);

    EXPECT_EQ(ReadBytes(path), "[SYSTEM]\r\nversion=1.2.4\r\n\r\n[PETS]\r\n64=石背狼;0;20;24;23;25;8\r\n"
                               "064=新石背狼;0;21;24;23;25;8\r\n");
    const TConfigInfo restarted(path);
    EXPECT_EQ(*restarted.Pets.FindByID(64), *offer.Species[0]);
    EXPECT_EQ(*config->Pets.FindByID(64), *offer.Species[0]);
}

// Two windows (or two copies of the program) merging into one config.ini at once: every merge lands,
// whichever finishes first, and each catalogue then holds what the file holds, the other's species
// included. Without the writers' lock both read the old file and the later rename drops the other's
// species. A catalogue of 20,000 species makes each write take long enough to overlap.
TEST_F(Merge, WritersAtTheSameTimeKeepEachOthersSpecies) {
    std::string big = ReadBytes(path);
    for (int id = 1000; id < 21000; ++id)
        big += std::to_string(id) + "=種" + std::to_string(id) + ";1;20;21;22;23;24\r\n";
    WriteBytes(path, big);
    constexpr int writers = 4;
    std::vector<std::unique_ptr<TConfigInfo>> configs;
    configs.reserve(writers);
    for (int i = 0; i < writers; ++i)
        configs.push_back(std::make_unique<TConfigInfo>(path));
    std::vector<TPetDefine> offered;
    offered.reserve(writers);
    for (int i = 0; i < writers; ++i)
        offered.push_back(TPetDefine{"新種" + std::to_string(i), 1, 2, 3, 4, 5, 2, 500 + i});
    std::vector<std::thread> threads;
    threads.reserve(writers);
    for (int i = 0; i < writers; ++i)
        threads.emplace_back(
            [&, i] { MergeOfferedSpecies(*configs[i], {&offered[i]}, "1.2." + std::to_string(4 + i)); });
    for (std::thread& thread : threads)
        thread.join();

    TConfigInfo restarted(path);
    for (const TPetDefine& pet : offered)
        EXPECT_EQ(restarted.Pets.FindByID(pet.ID) ? *restarted.Pets.FindByID(pet.ID) : TPetDefine{}, pet)
            << pet.Name;
    EXPECT_EQ(restarted.GetVersion(), "1.2." + std::to_string(4 + writers - 1));
    // The last writer's catalogue holds every merge; each holds its own and what came before it.
    int holdingAll = 0;
    for (const auto& writer : configs) {
        int held = 0;
        for (const TPetDefine& pet : offered)
            held += writer->Pets.FindByID(pet.ID) != nullptr;
        holdingAll += held == writers;
    }
    EXPECT_GE(holdingAll, 1);
}

// A later merge of an older update (a window opened before another took the newer one) adds its
// species but never records its older version over the newer one.
TEST_F(Merge, AnOlderVersionIsNeverRecordedOverANewerOne) {
    const TPetDefine fox{"焰鬃狐", 24, 30, 18, 31, 15, 5, 501};
    MergeOfferedSpecies(*config, {&fox}, "1.3.0");
    const TPetDefine cat{"赤紋山貓", 22, 27, 18, 30, 10, 0, 12};
    MergeOfferedSpecies(*config, {&cat}, "1.2.5");
    EXPECT_EQ(config->GetVersion(), "1.3.0");
    EXPECT_EQ(TConfigInfo(path).Pets.FindByID(12) != nullptr, true);
}

TEST_F(Merge, ARefusedWriteChangesNeitherTheFileNorTheCatalogue) {
    const std::string before = ReadBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const TPetDefine newWolf{"石背狼", 21, 24, 23, 25, 8, 0, 64};
    const TPetDefine fox{"焰鬃狐", 24, 30, 18, 31, 15, 5, 501};
    EXPECT_THROW(MergeOfferedSpecies(*config, {&newWolf, &fox}, "1.2.5"), EWriteError);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(config->Pets.FindByID(64)->Vit, 20);
    EXPECT_EQ(config->Pets.FindByID(501), nullptr);
    EXPECT_EQ(config->GetVersion(), "1.2.3");
}

// A hundred thousand offered species, every number there is, listed from the highest down: read and
// checked, merged, and loaded at the next start, each in well under a second of this thread's time (the
// read in a few). Looking each species up or inserting each on its own grows with the square of the
// count: minutes here.
#ifdef OSTRAVO_SANITIZED_BUILD
constexpr double BigPageSeconds = 10.0;
#else
constexpr double BigPageSeconds = 1.0;
#endif

TEST_F(Merge, AHundredThousandSpeciesReadMergeAndLoadQuickly) {
    constexpr int count = 100000; // every number a species may have, 0 to 99999
    std::vector<TPage> species;
    species.reserve(count);
    for (int i = 0; i < count; ++i)
        species.push_back(Species(0, i, std::to_string(count - 1 - i), std::to_string(i % 10),
                                  "種" + std::to_string(i), "20.21.22.23.24"));
    const TDocumentElements page = Document(Page({Group(0, "1.2.4", species)}));

    double start = ostravo::testing::ThreadSeconds();
    const TUpdateOffer offer = ReadUpdatePage(page, "1.2.3", config->IniFile->Read());
    const double read = ostravo::testing::ThreadSeconds() - start;
    ASSERT_EQ(offer.Species.size(), std::size_t(count));

    std::vector<const TPetDefine*> chosen;
    for (const auto& pet : offer.Species)
        chosen.push_back(pet.get());
    start = ostravo::testing::ThreadSeconds();
    MergeOfferedSpecies(*config, chosen, offer.NewVersion);
    const double merged = ostravo::testing::ThreadSeconds() - start;
    EXPECT_EQ(config->Pets.List.Count(), count);

    start = ostravo::testing::ThreadSeconds();
    const TConfigInfo restarted(path);
    const double loaded = ostravo::testing::ThreadSeconds() - start;
    std::printf("%d offered species: read and checked in %.3f s, merged in %.3f s, loaded in %.3f s\n", count,
                read, merged, loaded);
    EXPECT_LT(read, 4 * BigPageSeconds);
    EXPECT_LT(merged, BigPageSeconds);
    EXPECT_LT(loaded, BigPageSeconds);
    ASSERT_EQ(restarted.Pets.List.Count(), count);
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(restarted.Pets.List.Items(i), config->Pets.List.Items(i)) << i;
    EXPECT_EQ(restarted.Pets.List.Items(0).Name, "種99999");
}

} // namespace
} // namespace ostravo
