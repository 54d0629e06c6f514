// The update page's reader on arbitrary tables of named elements: pages in the page's format with
// values mostly near what a page sends, elements missing or broken now and then, and further names. A page
// either reads or raises an error the dialog reports as a failed read; a page that reads offers every species
// once, each in a form config.ini gives back unchanged.
#include "catalogue/document_elements.h"
#include "catalogue/ini_document.h"
#include "catalogue/pet_catalogue.h"
#include "catalogue/update_page.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

// Mostly small numbers, now and then any text.
std::string Number(FuzzedDataProvider& input, int low, int high) {
    return input.ConsumeIntegralInRange(0, 7) == 0 ? input.ConsumeRandomLengthString(12)
                                                   : std::to_string(input.ConsumeIntegralInRange(low, high));
}

// "major.minor.patch" near the program's own version, now and then any text.
std::string Version(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeRandomLengthString(12);
    return "1." + std::to_string(input.ConsumeIntegralInRange(0, 1)) + "." +
           std::to_string(input.ConsumeIntegralInRange(0, 3));
}

// Five grades "V.S.T.Q.M", sometimes fewer or more parts, a negative grade or any text.
std::string Grades(FuzzedDataProvider& input) {
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeRandomLengthString(20);
    std::string grades;
    const int parts = input.ConsumeIntegralInRange(0, 7) == 0 ? input.ConsumeIntegralInRange(0, 7) : 5;
    for (int i = 0; i < parts; ++i)
        grades += (i ? "." : "") + std::to_string(input.ConsumeIntegralInRange(-1, 60));
    return grades;
}

// Builds a page in the update page's format (count, then per group version_n, count_n and the fields of
// each species), with now and then an element missing, not an element, or without a value, and
// arbitrary further names after it.
class TPageBuilder {
  public:
    explicit TPageBuilder(FuzzedDataProvider& input) : input_(input) {}

    void Put(const std::string& name, const std::string& value) {
        switch (input_.ConsumeIntegralInRange(0, 31)) {
        case 0:
            return;
        case 1:
            page_.Add(name, {false, value});
            return;
        case 2:
            page_.Add(name, {true, std::nullopt});
            return;
        default:
            page_.Add(name, {true, value});
        }
    }

    ostravo::TDocumentElements Build() {
        const int groups = input_.ConsumeIntegralInRange(0, 3);
        Put("count",
            input_.ConsumeIntegralInRange(0, 15) == 0 ? Number(input_, -1, 5) : std::to_string(groups));
        for (int n = 0; n < groups; ++n) {
            const std::string group = std::to_string(n);
            Put("version_" + group, Version(input_));
            const int count = input_.ConsumeIntegralInRange(0, 3);
            Put("count_" + group, std::to_string(count));
            for (int i = 0; i < count; ++i) {
                const std::string item = group + "_" + std::to_string(i);
                Put("id_" + item, Number(input_, 1, 6));
                Put("type_" + item, Number(input_, 0, 9));
                Put("name_" + item, input_.ConsumeRandomLengthString(16));
                Put("size_" + item, Grades(input_));
            }
        }
        while (input_.remaining_bytes() > 0)
            Put(input_.ConsumeRandomLengthString(12), input_.ConsumeRandomLengthString(12));
        return std::move(page_);
    }

  private:
    FuzzedDataProvider& input_;
    ostravo::TDocumentElements page_;
};

} // namespace

// The sample catalogue the offered species are checked against.
const ostravo::TIniDocument& SampleConfig() {
    static const ostravo::TIniDocument file = [] {
        std::ifstream stream(OSTRAVO_SAMPLE_CONFIG, std::ios::binary);
        return ostravo::TIniDocument::FromBytes(
            std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()));
    }();
    return file;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FUZZ_CHECK(!SampleConfig().ReadSection("PETS").empty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string curVersion = input.ConsumeBool() ? "1.00.000" : input.ConsumeRandomLengthString(10);
    const ostravo::TDocumentElements page = TPageBuilder(input).Build();

    ostravo::TUpdateOffer offer;
    try {
        offer = ostravo::ReadUpdatePage(page, curVersion, SampleConfig());
    } catch (const std::exception&) {
        return 0; // reported to the player as a failed read
    }
    FUZZ_CHECK((offer.Kind == ostravo::TUpdateOffer::TKind::Species) == !offer.Species.empty());
    std::set<std::int32_t> ids;
    for (const auto& species : offer.Species) {
        FUZZ_CHECK(ids.insert(species->ID).second);
        FUZZ_CHECK(!ostravo::ReadBackFault(*species, SampleConfig(),
                                           ostravo::StoredKey(SampleConfig(), species->ID)));
    }
    return 0;
}
