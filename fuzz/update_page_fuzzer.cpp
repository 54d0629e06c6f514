// The update page's reader on arbitrary tables of named elements: the names the page contract uses,
// with values mostly near what a page sends and sometimes anything. A page either reads or raises an
// error the dialog reports as a failed read; a page that reads offers every species once, each in a
// form config.ini gives back unchanged.
#include "config.h"
#include "document_elements.h"
#include "fuzz_check.h"
#include "pet_catalogue.h"
#include "update_dialog.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

std::string Name(FuzzedDataProvider& input) {
    const int group = input.ConsumeIntegralInRange(0, 2);
    const int item = input.ConsumeIntegralInRange(0, 3);
    const std::string suffix = "_" + std::to_string(group) + "_" + std::to_string(item);
    switch (input.ConsumeIntegralInRange(0, 8)) {
    case 0:
        return "count";
    case 1:
        return "version_" + std::to_string(group);
    case 2:
        return "count_" + std::to_string(group);
    case 3:
        return "id" + suffix;
    case 4:
        return "type" + suffix;
    case 5:
        return "name" + suffix;
    case 6:
        return "size" + suffix;
    case 7:
        return "version";
    default:
        return input.ConsumeRandomLengthString(12);
    }
}

std::string Value(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return std::to_string(input.ConsumeIntegralInRange(-1, 4));
    case 1:
        return "1." + std::to_string(input.ConsumeIntegralInRange(0, 2)) + "." +
               std::to_string(input.ConsumeIntegralInRange(0, 3));
    case 2: {
        std::string grades;
        for (int i = 0; i < 5; ++i)
            grades += std::to_string(input.ConsumeIntegralInRange(-1, 60)) + ".";
        return grades;
    }
    default:
        return input.ConsumeRandomLengthString(24);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ostravo::SetConfigPath(OSTRAVO_SAMPLE_CONFIG);
    FUZZ_CHECK(ostravo::ConfigInfo().IniFile != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string curVersion = input.ConsumeBool() ? "1.00.000" : input.ConsumeRandomLengthString(10);
    ostravo::TDocumentElements page;
    while (input.remaining_bytes() > 0) {
        ostravo::TDocumentElement element;
        const std::string name = Name(input);
        element.IsObject = input.ConsumeIntegralInRange(0, 15) != 0;
        if (input.ConsumeIntegralInRange(0, 15) != 0)
            element.Value = Value(input);
        page.Add(name, element);
    }

    TUpdateOffer offer;
    try {
        offer = ReadUpdatePage(page, curVersion);
    } catch (const std::exception&) {
        return 0; // reported to the player as a failed read
    }
    FUZZ_CHECK((offer.Kind == TUpdateOffer::TKind::Species) == !offer.Species.empty());
    std::set<std::int32_t> ids;
    for (const auto& species : offer.Species) {
        FUZZ_CHECK(ids.insert(species->ID).second);
        FUZZ_CHECK(ostravo::RecordReadsBack(*species));
    }
    return 0;
}
