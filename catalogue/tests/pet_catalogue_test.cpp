/*
 * Tests the pet catalogue: reading and writing stored records of the form
 * Name;Family;Vit;Str;Tgh;Qui;Mgc, choosing which ini key holds a species, and how TAllPetList
 * keeps its species. The species are sorted by ID, replaced in place when an ID repeats, and
 * walked one family at a time through FirstOfFamily and NextOfFamily. The helpers build a species
 * from ID, family and name alone. They also list the IDs in catalogue order or in one family's
 * walk, so each test compares plain ID vectors.
 */
#include "catalogue/pet_catalogue.h"
#include "engine/errors.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using ostravo::EConvertError;
using ostravo::TAllPetList;
using ostravo::TPetDefine;

namespace {

TPetDefine Species(std::int32_t id, std::int32_t family, const char* name = "") {
    TPetDefine pet;
    pet.ID = id;
    pet.Family = family;
    pet.Name = name;
    return pet;
}

// Reads List in its stored order, so a test can check that the catalogue sorts by ID.
std::vector<std::int32_t> Ids(const TAllPetList& catalogue) {
    std::vector<std::int32_t> ids;
    for (const auto& pet : catalogue.List)
        ids.push_back(pet->ID);
    return ids;
}

std::vector<std::int32_t> FamilyIds(const TAllPetList& catalogue, std::int32_t family) {
    std::vector<std::int32_t> ids;
    // The walk ends when NextOfFamily returns null after the family's last species.
    for (TPetDefine* pet = catalogue.FirstOfFamily(family); pet; pet = catalogue.NextOfFamily(*pet))
        ids.push_back(pet->ID);
    return ids;
}

} // namespace

TEST(PetRecord, ReadsStoredRecordsByTheirFieldRules) {
    struct Case {
        const char* record;
        std::optional<TPetDefine> expected; // Name, Vit, Str, Tgh, Qui, Mgc, Family; none: invalid
    };
    // Empty middle fields read as 0, and fields after the seventh are ignored. A leading "x" reads
    // hex ("x1F" gives 31), and "007" gives 7. A record is refused for fewer than seven fields, a
    // sign, spaces around digits, "0x" or "$" prefixes, or a value past 2147483647. A ';' inside
    // the name shifts every field, so "semi;colon" puts "colon" in the family field.
    const Case cases[] = {
        {"石背狼;0;20;24;23;25;8", TPetDefine{"石背狼", 20, 24, 23, 25, 8, 0, 0}},
        {";3;1;2;3;4;5", TPetDefine{"", 1, 2, 3, 4, 5, 3, 0}},
        {"middle;;1;;3;;5", TPetDefine{"middle", 1, 0, 3, 0, 5, 0, 0}},
        {"eight;1;2;3;4;5;6;junk", TPetDefine{"eight", 2, 3, 4, 5, 6, 1, 0}},
        {"trailing;1;2;3;4;5;6;", TPetDefine{"trailing", 2, 3, 4, 5, 6, 1, 0}},
        {"hex;x1F;1;1;1;1;1", TPetDefine{"hex", 1, 1, 1, 1, 1, 31, 0}},
        {"leading zeros;007;1;1;1;1;1", TPetDefine{"leading zeros", 1, 1, 1, 1, 1, 7, 0}},
        {"outside families;12;1;1;1;1;1", TPetDefine{"outside families", 1, 1, 1, 1, 1, 12, 0}},
        {" blank name ;1;1;1;1;1;1", TPetDefine{" blank name ", 1, 1, 1, 1, 1, 1, 0}},
        {"six fields;1;2;3;4;5;", std::nullopt},
        {"six fields;1;2;3;4;5", std::nullopt},
        {"", std::nullopt},
        {";;;;;;", std::nullopt},
        {"negative;0;-1;2;3;4;5", std::nullopt},
        {"plus;+1;1;2;3;4;5", std::nullopt},
        {"blank;0; 1;2;3;4;5", std::nullopt},
        {"trailing blank;0;1 ;2;3;4;5", std::nullopt},
        {"prefixed hex;0x10;1;2;3;4;5", std::nullopt},
        {"dollar hex;$10;1;2;3;4;5", std::nullopt},
        {"letters;a;1;2;3;4;5", std::nullopt},
        {"too big;0;2147483648;1;1;1;1", std::nullopt},
        {"semi;colon;0;1;2;3;4;5", std::nullopt},
    };
    for (const auto& c : cases) {
        TAllPetList catalogue;
        if (!c.expected) {
            // A refused record must throw EConvertError and must not add anything to the list.
            EXPECT_THROW(catalogue.AddFromText(5, c.record), EConvertError) << c.record;
            EXPECT_EQ(catalogue.List.Count(), 0) << c.record;
            continue;
        }
        ASSERT_NO_THROW(catalogue.AddFromText(5, c.record)) << c.record;
        ASSERT_EQ(catalogue.List.Count(), 1);
        const TPetDefine& pet = catalogue.List.Items(0);
        const TPetDefine& want = *c.expected;
        EXPECT_EQ(pet.ID, 5);
        EXPECT_EQ(pet.Name, want.Name) << c.record;
        // Compared as vectors, so one failure prints all six numbers together.
        EXPECT_EQ((std::vector{pet.Family, pet.Vit, pet.Str, pet.Tgh, pet.Qui, pet.Mgc}),
                  (std::vector{want.Family, want.Vit, want.Str, want.Tgh, want.Qui, want.Mgc}))
            << c.record;
    }
}

TEST(PetRecord, FormatsTheStoredForm) {
    TPetDefine pet{"石背狼", 20, 24, 23, 25, 8, 0, 64};
    // The ID (64) is not part of the stored form.
    EXPECT_EQ(ostravo::FormatPetRecord(pet), "石背狼;0;20;24;23;25;8");
    pet = TPetDefine{"a;b", -1, 2, 3, 4, 5, -6, 9};
    // A name holding ';' and negative numbers are written as they stand; formatting does not check
    // them.
    EXPECT_EQ(ostravo::FormatPetRecord(pet), "a;b;-6;-1;2;3;4;5");
}

// Of two keys of one number the next start reads the later, and a save goes where it reads.
TEST(PetRecord, StoredUnderTheKeyTheNextStartReads) {
    // Keys "7" and "07" both number species 7, and the later one is expected. For 8, "8" comes
    // later but its record is invalid (Vit -1), so "08" is expected. Species 9 has no key and is
    // expected under its plain decimal "9".
    const auto twoKeys = ostravo::TIniDocument::FromBytes("[PETS]\n7=early;1;1;1;1;1;1\n07=late;1;1;1;1;1;1\n"
                                                          "08=eight;1;1;1;1;1;1\n8=broken;-1;1;1;1;1;1\n");
    EXPECT_EQ(ostravo::StoredKey(twoKeys, 7), "07");
    EXPECT_EQ(ostravo::StoredKey(twoKeys, 8), "08") << "a key whose record is invalid is not read";
    EXPECT_EQ(ostravo::StoredKey(twoKeys, 9), "9");
    EXPECT_EQ(ostravo::LoadedSpecies(twoKeys, 7)->Name, "late");
    EXPECT_EQ(ostravo::LoadedSpecies(twoKeys, 9), std::nullopt);
}

TEST(AllPetList, KeepsSpeciesSortedAndReplacesByNumber) {
    TAllPetList catalogue;
    TPetDefine& first = catalogue.AddOrReplace(Species(50, 0, "fifty"));
    catalogue.AddOrReplace(Species(70, 1));
    catalogue.AddOrReplace(Species(10, 2));
    catalogue.AddOrReplace(Species(60, 0));
    // Added in the order 50, 70, 10, 60, they come out as 10, 50, 60, 70.
    EXPECT_EQ(Ids(catalogue), (std::vector<std::int32_t>{10, 50, 60, 70}));

    TPetDefine& replaced = catalogue.AddOrReplace(TPetDefine{"new fifty", 1, 2, 3, 4, 5, 7, 50});
    // The same object is updated, so references and pointers taken before the replacement stay
    // valid.
    EXPECT_EQ(&replaced, &first) << "a replaced species keeps its identity";
    EXPECT_EQ(catalogue.List.Count(), 4);
    EXPECT_EQ(first.Name, "new fifty");
    EXPECT_EQ((std::vector{first.Vit, first.Str, first.Tgh, first.Qui, first.Mgc, first.Family}),
              (std::vector{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(catalogue.FindByID(50), &first);
    EXPECT_EQ(catalogue.FindByID(51), nullptr);
}

TEST(AllPetList, WalksAFamilyInAscendingNumber) {
    TAllPetList catalogue;
    for (auto [id, family] : {std::pair{30, 0}, {5, 1}, {20, 0}, {64, 0}, {8, 1}, {99, 12}})
        catalogue.AddOrReplace(Species(id, family));
    EXPECT_EQ(FamilyIds(catalogue, 0), (std::vector<std::int32_t>{20, 30, 64}));
    EXPECT_EQ(FamilyIds(catalogue, 1), (std::vector<std::int32_t>{5, 8}));
    EXPECT_EQ(FamilyIds(catalogue, 12), (std::vector<std::int32_t>{99}));
    EXPECT_TRUE(FamilyIds(catalogue, 3).empty());

    // A changed family moves the species out of its old family's walk.
    catalogue.AddOrReplace(Species(20, 1));
    EXPECT_EQ(FamilyIds(catalogue, 0), (std::vector<std::int32_t>{30, 64}));
    EXPECT_EQ(FamilyIds(catalogue, 1), (std::vector<std::int32_t>{5, 8, 20}));

    // A species outside the catalogue walks from the start.
    TPetDefine stranger = Species(1000, 0);
    // ID 1000 is not in the catalogue, so its next is expected to be family 0's first species, now
    // 30.
    EXPECT_EQ(catalogue.NextOfFamily(stranger), catalogue.FindByID(30));
}

TEST(AllPetList, InvalidRecordLeavesTheSpeciesAsItWas) {
    TAllPetList catalogue;
    catalogue.AddFromText(7, "seven;0;1;1;1;1;1");
    TPetDefine* seven = catalogue.FindByID(7);
    // The refused record leaves species 7 as it was, and the next valid record replaces the same
    // object.
    EXPECT_THROW(catalogue.AddFromText(7, "broken;0;-1;1;1;1;1"), EConvertError);
    catalogue.AddFromText(7, "seven again;2;9;9;9;9;9");
    ASSERT_EQ(catalogue.List.Count(), 1);
    EXPECT_EQ(catalogue.FindByID(7), seven);
    EXPECT_EQ(seven->Name, "seven again");
    EXPECT_EQ(seven->Family, 2);
}
