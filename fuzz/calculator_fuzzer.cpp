// One calculator on arbitrary window inputs, through the same set-up as the window, then the window's
// reading of its rows. A run may refuse its input with the engine's input errors; anything else
// escaping, a sanitizer report, or a run that takes more than a second of processor time (in the
// normal build) is a finding.
// Built twice: OSTRAVO_FUZZ_ANALYSIS picks the grade-drop analysis, otherwise the BP prediction.
#include "engine/analysis.h"
#include "engine/errors.h"
#include "engine/growth_record.h"
#include "engine/prediction.h"
#include "engine/run_setup.h"
#include "engine/tests/forward_model.h"
#include "engine/tests/thread_clock.h"
#include "fuzz/fuzz_check.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using ostravo::testing::ThreadSeconds;

// A run may take a second in the normal build. This build, with the sanitizers and the fuzzer's
// coverage hooks, runs the slowest analysis known (mixed spending over 84 levels with grades above
// the maxima) about ten times slower, 6.2 s of processor time against 0.58 s, so here the guard
// allows ten seconds; a hang still fails then, not at the input timeout.
constexpr double MaxRunSeconds = 1.0;
constexpr double InstrumentedSlowdown = 10.0;

void CheckRunTime(double start, const std::string& inputs) {
    const double seconds = ThreadSeconds() - start;
    if (seconds <= MaxRunSeconds * InstrumentedSlowdown)
        return;
    std::fprintf(stderr, "a run took %.2f s of processor time (at most %.1f s here): %s\n", seconds,
                 MaxRunSeconds * InstrumentedSlowdown, inputs.c_str());
    std::abort();
}

// The inputs as the command line would take them, so that a finding can be replayed there.
std::string Describe(const ostravo::TPetDefine& species, const ostravo::TRunForm& form) {
    auto five = [](const auto& values) {
        std::string text;
        for (const auto& value : values)
            text += (text.empty() ? "" : ",") + std::string(value);
        return text;
    };
    std::string text =
        std::string(form.analysis ? "analyze" : "predict") + " --grades " +
        five(std::array{std::to_string(species.Vit), std::to_string(species.Str), std::to_string(species.Tgh),
                        std::to_string(species.Qui), std::to_string(species.Mgc)}) +
        " --max-grade-sum " + form.maxGradeSum + " --catch-level " + form.catchLevel +
        (form.special ? " --special" : "") + " --stats " + five(form.stats);
    if (form.analysis)
        text += " --current-level " + form.currentLevel + " --add-point " +
                std::to_string(form.addPointMode) + (form.shortGradeMode ? " --short-grade" : "");
    if (form.hasInitialStats)
        text += (form.analysis ? " --catch-stats " : " --bp ") + five(form.initialBoxes) + " (by box name)";
    return text;
}

// Mostly the numbers a player types, sometimes any 32-bit value, now and then a text that is no number.
std::string Number(FuzzedDataProvider& input, std::int32_t low, std::int32_t high) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return std::to_string(input.ConsumeIntegral<std::int32_t>());
    case 1:
        return input.ConsumeRandomLengthString(12);
    default:
        return std::to_string(input.ConsumeIntegralInRange(low, high));
    }
}

std::int32_t Grade(FuzzedDataProvider& input) {
    return input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeIntegral<std::int32_t>()
                                                    : input.ConsumeIntegralInRange(0, 60);
}

// A pet built forward through the growth model, so that the run has rows to find: the boxes hold
// what the game shows of it, now and then one stat a point off. Returns false, leaving the form to
// the caller, when the species has a grade outside the growth table.
bool FillFromForwardPet(FuzzedDataProvider& input, const ostravo::TPetDefine& species,
                        ostravo::TRunForm& form) {
    ostravo::testing::TForwardPet pet;
    pet.maxGrades = {species.Vit, species.Str, species.Tgh, species.Qui, species.Mgc};
    for (int a = 0; a < 5; ++a) {
        if (!ostravo::HasGrowthEntry(pet.maxGrades[a]))
            return false;
        pet.drops[a] = input.ConsumeIntegralInRange(0, std::min(4, pet.maxGrades[a]));
    }
    for (int point = 0; point < 10; ++point)
        ++pet.random[input.ConsumeIntegralInRange(0, 4)];
    pet.special = form.special;
    pet.catchLevel = form.special ? 1 : input.ConsumeIntegralInRange(1, 140);
    pet.rate = pet.catchLevel == 1 ? 45 : ostravo::Rates[input.ConsumeIntegralInRange(0, 5)];
    if (form.analysis) {
        pet.levelsGained = input.ConsumeIntegralInRange(1, 160);
        if (form.addPointMode < 5)
            pet.addPoints[form.addPointMode] = pet.levelsGained;
        else if (form.addPointMode == 6)
            for (int point = 0; point < pet.levelsGained; ++point)
                ++pet.addPoints[input.ConsumeIntegralInRange(0, 4)];
    }
    // Catalogue order (HP, attack, defence, agility, MP) to the boxes' order (HP, MP, attack,
    // defence, agility).
    const auto boxOrder = [](const ostravo::TFive& c) {
        return ostravo::TFive{c[0], c[4], c[1], c[2], c[3]};
    };
    ostravo::TFive stats = boxOrder(pet.CurrentStats());
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        stats[input.ConsumeIntegralInRange(0, 4)] += input.ConsumeBool() ? 1 : -1;
    for (int i = 0; i < 5; ++i)
        form.stats[i] = std::to_string(stats[i]);
    form.catchLevel = std::to_string(pet.catchLevel);
    form.currentLevel = std::to_string(pet.catchLevel + pet.levelsGained);
    if (form.analysis) {
        // In analysis mode the third column, top to bottom E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B,
        // holds the catch-level HP, MP, attack, defence and agility.
        const ostravo::TFive t = boxOrder(pet.CatchStats());
        const ostravo::TFive byName = {t[0], t[4], t[1], t[2], t[3]};
        for (int i = 0; i < 5; ++i)
            form.initialBoxes[i] = std::to_string(byName[i]);
    } else {
        // The whole BP as the game lists them, stat order, which is also the boxes' order by name.
        const ostravo::TFive bp = pet.CatchBp();
        for (int i = 0; i < 5; ++i)
            form.initialBoxes[i] = std::to_string(bp[i] / 1000);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    ostravo::TPetDefine species;
    // A braced list is evaluated left to right, so the grades take the input's bytes in order.
    species.SetFive({Grade(input), Grade(input), Grade(input), Grade(input), Grade(input)});

    ostravo::TRunForm form;
    form.analysis = OSTRAVO_FUZZ_ANALYSIS;
    form.maxGradeSum = input.ConsumeBool() ? std::to_string(species.GradeSum()) : Number(input, 0, 300);
    form.hasInitialStats = input.ConsumeBool();
    form.special = input.ConsumeIntegralInRange(0, 7) == 0;
    form.catchLevel = form.special ? "1" : Number(input, -2, 140);
    form.currentLevel = Number(input, -2, 160);
    form.addPointMode = input.ConsumeIntegralInRange(0, 6);
    form.shortGradeMode = input.ConsumeBool();
    // Most runs explain a pet built forward; the rest take any numbers at all.
    if (input.ConsumeIntegralInRange(0, 3) == 0 || !FillFromForwardPet(input, species, form)) {
        for (std::string& stat : form.stats)
            stat = Number(input, -10, 3000);
        for (std::string& initial : form.initialBoxes)
            initial = Number(input, -10, form.analysis ? 1000 : 100);
    }

    std::unique_ptr<ostravo::TOstravo> calc;
    if (form.analysis)
        calc = std::make_unique<ostravo::TDownOstravo>();
    else
        calc = std::make_unique<ostravo::TOtherOstravo>();
    const std::string inputs = Describe(species, form);
    // For replaying an input (a slow one, say) in the normal build through ostravo-cli.
    static const bool showInputs = std::getenv("OSTRAVO_FUZZ_SHOW_INPUTS") != nullptr;
    if (showInputs)
        std::fprintf(stderr, "%s\n", inputs.c_str());
    const double start = ThreadSeconds();
    calc->SetProgressHook([start, &inputs](double fraction) {
        FUZZ_CHECK(fraction >= 0 && fraction <= 1);
        CheckRunTime(start, inputs);
        return true;
    });

    int count = 0;
    ostravo::TRunContext run;
    try {
        run = ostravo::PrepareRun(*calc, &species, form);
        count = calc->Calculate(run);
    } catch (const ostravo::ERunInputError&) {
        // Inputs the run refuses; any other error escaping a run is a fault.
        return 0;
    }
    CheckRunTime(start, inputs);
    FUZZ_CHECK(count == calc->Results.Count());
    FUZZ_CHECK(!calc->WasCancelled());

    // What the window and the command line do with the rows.
    ostravo::TCells cells;
    for (int row = 0; row < calc->Results.Count(); ++row)
        calc->Results.Items(row).GetCells(cells);
    if (count > 0 && !form.analysis) {
        ostravo::TPet& first = calc->Results.Items(0);
        const std::string text = ostravo::SecondAnalysisText(first, species);
        FUZZ_CHECK(!text.empty());
        if (first.EnumerateDrops(species) > 0) {
            ostravo::TGrowthChoice choice;
            choice.addIndex = input.ConsumeIntegralInRange(0, 5);
            choice.breakIndex = choice.addIndex == 0 ? -1 : 0;
            if (choice.addIndex != 0)
                choice.breakText = ostravo::BreakChoiceItems(choice.addIndex)[0];
            const std::int64_t end = std::int64_t{run.CatchLevel} + input.ConsumeIntegralInRange(0, 200);
            const ostravo::TGrowthRecord record = ostravo::GrowthRecord(
                first, species, run.CatchLevel,
                static_cast<std::int32_t>(std::min<std::int64_t>(end, INT32_MAX)), choice);
            // A few levels of the first drop record: only a species grade above 60 (or a drop above
            // it), which has no growth entry, can stop the record.
            FUZZ_CHECK(record.outcome == ostravo::TGrowthOutcome::Recorded ||
                       record.outcome == ostravo::TGrowthOutcome::GradeWithoutGrowth);
            FUZZ_CHECK(record.lines.empty() == (record.outcome != ostravo::TGrowthOutcome::Recorded));
        }
    }
    return 0;
}
