/*
 * Implements each command of ostravo-cli: Run handles the global help, --version and batch, and
 * hands everything else to RunCommand. RunCommand parses the words against the option sets
 * SyntaxFor gives the named command, then routes to one of three paths. predict and analyze go
 * through RunCalculator; explain and grow go through WithPredictionRow; species goes to
 * ListSpecies. diagnose reuses the predict or analyze syntax. Each calculating command goes
 * ChooseSpecies, then BuildForm, then Calculate, which runs PrepareRun and the calculator's
 * Calculate, and then prints rows as text, csv or json. Any EUsageError thrown beneath RunCommand
 * becomes the input-error message on standard error and exit 2.
 */
#include "cli/commands.h"

#include "catalogue/config.h"
#include "catalogue/csv_field.h"
#include "catalogue/message_boxes.h"
#include "catalogue/player_messages.h"
#include "catalogue/program_version.h"
#include "catalogue/species_rules.h"
#include "cli/batch.h"
#include "cli/options.h"
#include "cli/terminal_line.h"
#include "engine/analysis.h"
#include "engine/diagnosis.h"
#include "engine/drop_summary.h"
#include "engine/errors.h"
#include "engine/growth_record.h"
#include "engine/int_conversion.h"
#include "engine/prediction.h"
#include "engine/run_setup.h"
#include "engine/words.h"
#include "translations/shown_words.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace ostravo::cli {

namespace {

// Marked for translation under the "Help" context but stored as source text; Help() translates it
// when printed. It goes to standard error when no words are given, and to standard output under
// --help.
const char* const GeneralHelp = QT_TRANSLATE_NOOP(
    "Help", "Usage: ostravo-cli <command> [options]\n"
            "\n"
            "commands:\n"
            "  predict   BP prediction from the stats of a freshly caught pet\n"
            "  analyze   grade-drop analysis from a pet's current stats and levels\n"
            "  explain   second analysis of one prediction row\n"
            "  grow      growth record of one prediction row\n"
            "  species   list the species catalogue\n"
            "  diagnose  which typed number a predict or analyze without rows likely has wrong\n"
            "  batch     run a file of predict, analyze, explain, grow and diagnose commands\n"
            "\n"
            "Run 'ostravo-cli <command> --help' for a command's options.\n");

// What --help adds to the summary above: the exit codes, every command's options and where the
// catalogue is found.
const char* const ExitStatusHelp =
    QT_TRANSLATE_NOOP("Help", "\n"
                              "Exit status:\n"
                              "  0  answered\n"
                              "  1  no solution (species: no species with the --id given)\n"
                              "  2  bad input or no config.ini; the message and the option at fault go to\n"
                              "     standard error\n");
// Shown only in the full --help, since these options are read by Run before any command.
const char* const GlobalOptionsHelp =
    QT_TRANSLATE_NOOP("Help", "\n"
                              "Options:\n"
                              "  -h, --help     print this help and exit\n"
                              "  --version      print the program's name and version and exit\n");
// Printed last in the full --help, after the batch help.
const char* const FilesHelp = QT_TRANSLATE_NOOP(
    "Help",
    "\n"
    "Files:\n"
    "  config.ini, the species catalogue: the file --config names; else config.ini beside the program;\n"
    "  else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini), which the\n"
    "  first run makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default /usr/local/share\n"
    "  and /usr/share).\n");

// Shared by the help of predict, analyze, explain and grow, which all need a species.
const char* const SpeciesUsage = QT_TRANSLATE_NOOP(
    "Help",
    "  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]\n"
    "     --species takes the species from config.ini; --grades gives the five maximum grades\n"
    "     (vitality, strength, toughness, quickness, magic); --max-grade-sum defaults to their sum.\n");
// Shared by predict, explain and grow, which all run a prediction.
const char* const PredictUsage = QT_TRANSLATE_NOOP(
    "Help", "  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]\n"
            "     --special: a pet whose scale starts at 300, always caught at level 1.\n"
            "     --bp: the five BP as the game lists them (體力, 力量, 強度, 速度, 魔法).\n");
// Appended to every calculating command's help; --time is in every run's flag set.
const char* const CommonUsage =
    QT_TRANSLATE_NOOP("Help", "  [--time] prints calculate_us=<microseconds> on standard error.\n");
// Only predict and analyze accept --format, --sort and --summary, so only they show this text.
const char* const FormatUsage = QT_TRANSLATE_NOOP(
    "Help",
    "  [--format text|csv|json] [--sort game|probability] [--summary]\n"
    "     text and csv give the window's columns (csv: a header of the column titles, then one line per\n"
    "     row). json: {\"rows\": [...], \"summary\": {...}} built from the rows' numbers. A row holds\n"
    "     drop (grades lost in all), excess (a grade above the species maximum), catch_stats {hp, mp,\n"
    "     attack, defence, agility} (stat points at the catch), probability (0..1), and in catalogue\n"
    "     order (vitality, strength, toughness, quickness, magic): a prediction's bp, points and rate (40\n"
    "     to 45; null at catch level 1, where it plays no part); an analysis's grades,\n"
    "     grade_differences (grade minus maximum), add_points and random_points. summary: drops {vitality,\n"
    "     strength, toughness, quickness, magic: the chance of a drop of 0..4 grades each}, full_grade.\n"
    "     --sort probability lists the likeliest rows first; by default rows keep the game's order.\n"
    "     --summary prints after the rows, per attribute, the chance of each grade drop and the chance\n"
    "     that the pet is full-grade (text only; json always holds it).\n");

const char* const AnalyzeUsage = QT_TRANSLATE_NOOP(
    "Help", "  --catch-level L --current-level C --add-point K [--short-grade] [--special]\n"
            "  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]\n"
            "     --add-point: 0-4 all on vitality, strength, toughness, quickness, magic; 5 none; 6 mixed.\n"
            "     --short-grade: also try grades up to four above each maximum.\n");
const char* const ExplainUsage =
    QT_TRANSLATE_NOOP("Help", "  --row R   the prediction row to explain, 1 for the first\n");
const char* const GrowUsage = QT_TRANSLATE_NOOP(
    "Help", "  --row R [--drop D] [--add A] [--break B] [--to-level T]\n"
            "     --drop: index of the grade-drop combination (default 0)\n"
            "     --add: 0 不加點 (default), 1-5 血 攻 防 敏 魔\n"
            "     --break: 0 等下次加 (default), then the other attributes in order; only with --add 1-5\n"
            "     --to-level: last level recorded (default 120)\n");
const char* const SpeciesListUsage = QT_TRANSLATE_NOOP(
    "Help", "  One line per species: ID, family, name and the five maximum grades, separated by tabs.\n");

// A text of the help in the shown language.
std::string Help(const char* source) {
    // Translated on each call, so the language shown at the time of the call decides the text.
    return TranslatedText(ShownLanguage(), "Help", source);
}

// Printed for `diagnose --help`, for `diagnose predict|analyze ... --help` and in the full --help.
const char* const DiagnoseUsage = QT_TRANSLATE_NOOP(
    "Help",
    "usage: ostravo-cli diagnose {predict|analyze} <that command's options> [--format text|json]\n"
    "  For a run without rows: each typed number tried on its own, every other as typed, up to 30\n"
    "  points away for a stat, 10 for a BP, 5 for a level; one suggestion per number that finds rows,\n"
    "  likeliest first.\n"
    "  text: one line per suggestion: OPTION POSITION TYPED NEAREST LOW HIGH ROWS, where OPTION holds the\n"
    "     number (--stats, --catch-stats, --bp, --current-level, --catch-level), POSITION is its place in\n"
    "     the option's comma list (1 for a single value), NEAREST the closest value with rows, LOW..HIGH\n"
    "     the values around it that all have rows, ROWS the rows of NEAREST.\n"
    "  json: an array of objects with option, position, box (the caption of the window's box), typed,\n"
    "     nearest, fits ([low, high]) and rows.\n"
    "  Exit status 0 with suggestions, 1 with none or when the run has rows, 2 bad input.\n");

// The two option sets handed to TOptions. `valued` options take the word after them, and `flags`
// stand alone. `help` is the command's whole usage text.
struct TCommandSyntax {
    std::set<std::string> valued;
    std::set<std::string> flags;
    std::string help;
};

// Builds a command's accepted options from the shared run options plus its own. Any name other
// than the five listed throws "NAME: unknown command", so RunCommand answers 2 for it. diagnose
// calls this with predict or analyze to accept exactly their options.
TCommandSyntax SyntaxFor(const std::string& command) {
    const std::set<std::string> run = {"--species",     "--grades", "--max-grade-sum",
                                       "--catch-level", "--stats",  "--config"};
    // --help is a flag of every command, so RunCommand can test it after parsing and before
    // anything is computed.
    const std::set<std::string> runFlags = {"--special", "--time", "--help"};
    // Takes `base` by value, so each command gets its own copy and `run` stays unchanged for the
    // next branch.
    auto with = [](std::set<std::string> base, std::initializer_list<const char*> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    if (command == "predict")
        return {with(run, {"--bp", "--format", "--sort"}), with(runFlags, {"--summary"}),
                "usage: ostravo-cli predict\n" + Help(SpeciesUsage) + Help(PredictUsage) + Help(FormatUsage) +
                    Help(CommonUsage)};
    if (command == "analyze")
        return {with(run, {"--current-level", "--add-point", "--catch-stats", "--format", "--sort"}),
                with(runFlags, {"--short-grade", "--summary"}),
                "usage: ostravo-cli analyze\n" + Help(SpeciesUsage) + Help(AnalyzeUsage) + Help(FormatUsage) +
                    Help(CommonUsage)};
    // explain and grow print one row's text, so they take neither --format, --sort nor --summary.
    if (command == "explain")
        return {with(run, {"--bp", "--row"}), runFlags,
                "usage: ostravo-cli explain\n" + Help(SpeciesUsage) + Help(PredictUsage) +
                    Help(ExplainUsage) + Help(CommonUsage)};
    if (command == "grow")
        return {with(run, {"--bp", "--row", "--drop", "--add", "--break", "--to-level"}), runFlags,
                "usage: ostravo-cli grow\n" + Help(SpeciesUsage) + Help(PredictUsage) + Help(GrowUsage) +
                    Help(CommonUsage)};
    // species has no run options; --family and --id are its filters.
    if (command == "species")
        return {{"--family", "--id", "--config"},
                {"--help"},
                "usage: ostravo-cli species [--family F | --id ID] [--config PATH]\n" +
                    Help(SpeciesListUsage)};
    throw EUsageError(command + ": unknown command");
}

// Output of the command line: each run writes to these.
struct TStreams {
    // References to the caller's streams, so a TStreams can be passed by value and every copy
    // writes to the same place.
    std::ostream& out;
    std::ostream& err;
};

// Only changes the catalogue path when --config is given. It must run before ConfigInfo() is read,
// which is why ChooseSpecies and ListSpecies call it first.
void UseConfig(const TOptions& options) {
    if (auto path = options.Text("--config"))
        SetConfigPath(*path);
}

// The species of a run: a copy of the catalogue's, its name made printable (config.ini may hold any
// bytes, and the name reaches the terminal in the run's texts), or an unnamed one with the grades given.
const TPetDefine& ChooseSpecies(const TOptions& options, TPetDefine& unnamed) {
    // byId equals Has("--grades") exactly when both or neither are given; both cases are refused.
    const bool byId = options.Has("--species");
    if (byId == options.Has("--grades"))
        throw EUsageError("--species, --grades: give exactly one of them");
    if (!byId) {
        // Reached only when --grades was given, since exactly one of the two options is present.
        const auto grades = *options.Five("--grades", "V,S,T,Q,M");
        unnamed.SetFive({*TryStrToInt(grades[0]), *TryStrToInt(grades[1]), *TryStrToInt(grades[2]),
                         *TryStrToInt(grades[3]), *TryStrToInt(grades[4])});
        return unnamed;
    }
    // The id is checked as an integer before the catalogue is loaded, so a bad id fails without
    // reading config.ini.
    const std::int32_t id = options.RequiredInteger("--species");
    UseConfig(options);
    // The catalogue entry is copied into the caller's `unnamed`, so replacing the name leaves the
    // catalogue untouched. The returned reference lives as long as the caller's object.
    if (const TPetDefine* species = ConfigInfo().Pets.FindByID(id)) {
        unnamed = *species;
        unnamed.Name = PrintableName(species->Name);
        return unnamed;
    }
    // The message names the catalogue's path so the user sees which config.ini was searched.
    throw EUsageError("--species: no species " + std::to_string(id) + " in " + ConfigInfo().Path());
}

// The window's input boxes as the options fill them.
TRunForm BuildForm(const TOptions& options, const TPetDefine& species, bool analysis) {
    TRunForm form;
    form.analysis = analysis;
    // A typed --max-grade-sum is kept as typed; otherwise the species' grade sum is written as
    // text. For example, grades 20,30,25,15,10 give "100".
    if (options.Integer("--max-grade-sum"))
        form.maxGradeSum = *options.Text("--max-grade-sum");
    else
        form.maxGradeSum = std::to_string(species.GradeSum());
    form.special = options.Has("--special");
    if (form.special) {
        // A special pet is always caught at level 1, so the catch level box is locked there.
        if (auto level = options.Integer("--catch-level"); level && *level != 1)
            throw EUsageError("--catch-level: a special pet is caught at level 1");
        form.catchLevel = "1";
    } else {
        // Called only for its check and its error; the form keeps the typed text, as the window's
        // boxes hold text.
        options.RequiredInteger("--catch-level");
        form.catchLevel = options.Required("--catch-level");
    }
    // The second argument is the label of the expected layout; an absent --stats is refused here.
    const auto stats = options.Five("--stats", "HP,MP,AT,DF,SP");
    if (!stats)
        throw EUsageError("--stats: required");
    std::copy(stats->begin(), stats->end(), form.stats.begin());

    // The third column of boxes, E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B from top to bottom, is read by
    // box name: E_HP_B, E_MP_B, E_AT_B, E_DF_B, E_SP_B.
    auto fillThirdColumn = [&form](const std::vector<std::string>& topToBottom) {
        // Reorders the five values by index. For example, values a,b,c,d,e give initialBoxes
        // a,e,b,c,d.
        form.initialBoxes = {topToBottom[0], topToBottom[4], topToBottom[1], topToBottom[2], topToBottom[3]};
    };
    // The third column holds the catch stats in an analysis and the BP in a prediction, so the
    // option read depends on the mode.
    const char* initialOption = analysis ? "--catch-stats" : "--bp";
    const auto initial = options.Five(initialOption, analysis ? "HP,MP,AT,DF,SP" : "V,S,T,Q,M");
    // hasInitialStats tells the engine whether the third column was filled at all; it stays
    // optional in both modes.
    form.hasInitialStats = initial.has_value();
    if (initial)
        fillThirdColumn(*initial);

    if (analysis) {
        // As with the catch level, the integer check runs first and the form keeps the typed text.
        options.RequiredInteger("--current-level");
        form.currentLevel = options.Required("--current-level");
        // Any value outside 0 to 6 is refused before the run.
        form.addPointMode = options.RequiredInteger("--add-point");
        if (form.addPointMode < 0 || form.addPointMode > 6)
            throw EUsageError("--add-point: expected 0 to 6");
        form.shortGradeMode = options.Has("--short-grade");
    }
    return form;
}

// Shows the progress of a long run on a terminal; cleared when the run ends.
class TProgressLine {
  public:
    // The line is drawn on standard error so it never mixes with the rows on standard output.
    explicit TProgressLine(TStreams streams) : line_(streams.err) {}
    // Installs the hook on the calculator. An empty hook, which is given when standard error is no
    // terminal, leaves the calculator without progress output.
    void Attach(TOstravo& calc) { calc.SetProgressHook(Hook()); }
    // None when standard error is no terminal.
    TProgressHook Hook() {
        if (!line_.Enabled())
            return {};
        // The hook captures `this`, so the TProgressLine must stay alive while the calculator
        // runs. Calculate keeps it in scope around calc.Calculate. The fraction is truncated, so
        // 0.375 shows as 37%. Returning true lets the run go on.
        return [this](double fraction) {
            line_.Show(Say({CalculatingWords}) + std::to_string(static_cast<int>(fraction * 100)) + "%");
            return true;
        };
    }

  private:
    TTerminalLine line_;
};

// The option that gave the species: --species or --grades.
const char* SpeciesOption(const TOptions& options) {
    // Used in messages so the user sees the option they actually typed.
    return options.Has("--species") ? "--species" : "--grades";
}

// The engine's refusal of run inputs as a usage error naming the options that gave them.
EUsageError RefusedInputs(const ERunInputError& error, const TOptions& options, bool analysis) {
    // The maximum grade sum was derived from the species here, so naming --max-grade-sum would
    // point at an option the user never typed; the message instead asks for it.
    if (error.Inputs == InputMaxGradeSum && !options.Has("--max-grade-sum"))
        return EUsageError(std::string(SpeciesOption(options)) +
                           ": the grades add up to more than 32 bits hold; give --max-grade-sum");
    // error.Inputs is a bit mask. Each set bit adds its option to the list, so
    // InputCatchLevel|InputStats gives "--catch-level, --stats: <engine message>".
    const std::pair<unsigned, const char*> names[] = {
        {InputSpecies, SpeciesOption(options)},
        {InputMaxGradeSum, "--max-grade-sum"},
        {InputCatchLevel, "--catch-level"},
        {InputCurrentLevel, "--current-level"},
        {InputStats, "--stats"},
        {InputInitialStats, analysis ? "--catch-stats" : "--bp"},
    };
    std::string named;
    for (const auto& [input, option] : names)
        if (error.Inputs & input)
            named += (named.empty() ? "" : ", ") + std::string(option);
    return EUsageError(named + ": " + error.what());
}

// Fills a calculator and the run's context from the options and runs it; answers the number of rows.
int Calculate(TOstravo& calc, TRunContext& run, const TOptions& options, const TPetDefine& species,
              bool analysis, TStreams streams, const TJob& job) {
    // The form is built before the progress line and the clock, so option errors are raised before
    // anything is drawn or timed.
    const TRunForm form = BuildForm(options, species, analysis);
    TProgressLine progress(streams);
    progress.Attach(calc);
    // The time covers PrepareRun and the calculation, and is measured on the monotonic
    // steady_clock.
    const auto started = std::chrono::steady_clock::now();
    int count;
    try {
        run = PrepareRun(calc, &species, form);
        // The job's thread counts are written into the context after PrepareRun returns it, so the
        // job's values are the ones the calculation uses.
        run.SearchThreads = job.searchThreads;
        run.SpareThreads = job.spareThreads;
        count = calc.Calculate(run);
    } catch (const ERunInputError& error) {
        // Only the engine's input refusals are turned into usage errors; other exceptions pass
        // through unchanged.
        throw RefusedInputs(error, options, analysis);
    }
    // Printed only when the run returned normally, whether or not it found rows.
    if (options.Has("--time")) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        streams.err << "calculate_us="
                    << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << "\n";
    }
    return count;
}

// Five values in stat order as a JSON array in catalogue order, each divided by `unit`.
nlohmann::ordered_json CatalogueArray(const TFive& inStatOrder, double unit = 1) {
    // CatalogueToStat gives, for catalogue position a, the index of that attribute in stat order.
    // With unit 1, integers stay integers in the JSON. Otherwise they become doubles, for example
    // 12500 BP thousandths / 1000 = 12.5.
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (int a = 0; a < 5; ++a) {
        const std::int32_t value = inStatOrder[CatalogueToStat[a]];
        if (unit == 1)
            values.push_back(value);
        else
            values.push_back(value / unit);
    }
    return values;
}

// A row for scripts, from its numbers.
nlohmann::ordered_json JsonRow(const TPet& row, const TRunContext& run) {
    // Catch stats are held in ten-thousandths of a point, so 123456 prints as 12.3456.
    constexpr double StatUnits = 10000; // per stat point
    constexpr double MilliBp = 1000;    // per BP
    // A successful cast marks an analysis row; a null result means a prediction row, read below
    // through TOtherPetResult.
    const auto* analysis = dynamic_cast<const TDownPetResult*>(&row);
    nlohmann::ordered_json json;
    json["drop"] = row.TotalDrop();
    json["excess"] = row.HasExcessGrade();
    nlohmann::ordered_json stats;
    const char* const statKeys[] = {"hp", "mp", "attack", "defence", "agility"};
    // An analysis row keeps its catch stats apart from its current stats; a prediction row's Stats
    // are already the catch stats.
    const TFive& catchStats = analysis ? analysis->CatchStats : row.Stats;
    for (int i = 0; i < 5; ++i)
        stats[statKeys[i]] = catchStats[static_cast<std::size_t>(i)] / StatUnits;
    json["catch_stats"] = stats;
    if (analysis) {
        json["grades"] = CatalogueArray(analysis->Points);
        json["grade_differences"] = CatalogueArray(analysis->GradeDifferences);
        json["add_points"] = CatalogueArray(analysis->AddPoints);
        json["random_points"] = CatalogueArray(analysis->RandomPoints);
    } else {
        const auto& prediction = dynamic_cast<const TOtherPetResult&>(row);
        json["bp"] = CatalogueArray(prediction.Bp, MilliBp);
        json["points"] = CatalogueArray(prediction.Points);
        // The rate is 45 plus the row's RateNote, so a RateNote of -3 gives 42. At catch level 1
        // it is null.
        json["rate"] =
            run.CatchLevel == 1 ? nlohmann::ordered_json() : nlohmann::ordered_json(45 + prediction.RateNote);
    }
    json["probability"] = row.Probability();
    return json;
}

// Each attribute maps to the whole array of drop chances that TDropSummary holds for it.
nlohmann::ordered_json JsonSummary(const TDropSummary& summary) {
    const char* const attributeKeys[] = {"vitality", "strength", "toughness", "quickness", "magic"};
    nlohmann::ordered_json drops;
    for (int a = 0; a < 5; ++a)
        drops[attributeKeys[a]] = summary.drop[static_cast<std::size_t>(a)];
    return {{"drops", drops}, {"full_grade", summary.fullGrade}};
}

// The summary as the window's columns: a header of the drops, one line per attribute, then the chance
// of a full-grade pet.
void PrintSummary(const TDropSummary& summary, std::ostream& out) {
    // The header is the first column title followed by the drop counts 0..MaxDrop. Each attribute
    // row then uses the column title at 6 plus its index.
    out << "\n" << ColumnTitles[0];
    for (int k = 0; k <= MaxDrop; ++k)
        out << ' ' << k;
    out << "\n";
    for (int a = 0; a < 5; ++a) {
        out << ColumnTitles[6 + static_cast<std::size_t>(a)];
        for (const double chance : summary.drop[static_cast<std::size_t>(a)])
            out << ' ' << FormatFixed(chance * 100, 2) << '%';
        out << "\n";
    }
    out << FullGradeTitle << ' ' << FormatFixed(summary.fullGrade * 100, 2) << "%\n";
}

// How a run's rows are printed, checked before the run.
struct TOutput {
    // Already read and defaulted by OutputOf: "text" unless --format gives another.
    std::string format;
    // True for --sort probability.
    bool likeliestFirst = false;
    // Set by --summary; OutputOf refuses it with csv.
    bool summary = false;
};

TOutput OutputOf(const TOptions& options) {
    // Parsed before the calculation, so a bad --format or --sort fails before any long run.
    TOutput output{options.Format().value_or("text"), false, options.Has("--summary")};
    const std::string sort = options.Text("--sort").value_or("game");
    if (sort != "game" && sort != "probability")
        throw EUsageError("--sort: expected game or probability");
    output.likeliestFirst = sort == "probability";
    // The csv layout holds only rows, so a summary cannot be added to it.
    if (output.format == "csv" && output.summary)
        throw EUsageError("--summary: only with --format text or json");
    return output;
}

// The rows in the order asked for: the game's, or the likeliest first (equal ones in the game's order).
std::vector<const TPet*> RowsInOrder(const TOstravo& calc, const TOutput& output) {
    // The pointers point into calc.Results and are only valid while the calculator lives;
    // PrintRows uses them within that span.
    std::vector<const TPet*> rows;
    for (const auto& row : calc.Results)
        rows.push_back(row.get());
    // stable_sort in descending probability keeps rows of equal probability in the game's order.
    if (output.likeliestFirst)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const TPet* a, const TPet* b) { return a->Probability() > b->Probability(); });
    return rows;
}

// The summary is taken from calc.Results, so it is the same whatever the chosen row order.
void PrintRows(const TOstravo& calc, const TRunContext& run, const TOutput& output, const TJob& job,
               std::ostream& out) {
    const std::string& format = output.format;
    const std::vector<const TPet*> rows = RowsInOrder(calc, output);
    const TDropSummary summary = SummariseDrops(calc.Results);
    if (format == "json") {
        nlohmann::ordered_json document;
        // The "job" key is written only for a job with a positive number.
        if (job.number > 0)
            document["job"] = job.number;
        document["rows"] = nlohmann::ordered_json::array();
        for (const TPet* row : rows)
            document["rows"].push_back(JsonRow(*row, run));
        document["summary"] = JsonSummary(summary);
        // Dumped on one line. The replace handler swaps invalid UTF-8 in names for U+FFFD instead
        // of throwing.
        out << document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return;
    }
    // Reused for every row; GetCells refills it each time.
    TCells cells;
    if (format == "csv") {
        // A numbered job's csv gains a leading "job" column, both in the header and in every row.
        out << (job.number > 0 ? "job," : "");
        for (std::size_t i = 0; i < ColumnTitles.size(); ++i)
            out << (i ? "," : "") << CsvField(ColumnTitles[i]);
        out << "\n";
    }
    for (const TPet* row : rows) {
        row->GetCells(cells);
        if (format == "csv") {
            if (job.number > 0)
                out << job.number << ",";
            for (std::size_t i = 0; i < cells.size(); ++i)
                out << (i ? "," : "") << CsvField(cells[i]);
            out << "\n";
        } else {
            // The window's copy format: every cell followed by one blank.
            for (const auto& cell : cells)
                out << cell << ' ';
            out << "\n";
        }
    }
    // Only text reaches this point with a summary: json returned above and csv with --summary was
    // refused.
    if (output.summary)
        PrintSummary(summary, out);
}

// Output options are checked first, then the species, so both fail before the calculation starts.
int RunCalculator(const TOptions& options, bool analysis, TStreams streams, const TJob& job) {
    const TOutput output = OutputOf(options);
    TPetDefine unnamed;
    const TPetDefine& species = ChooseSpecies(options, unnamed);
    const std::unique_ptr<TOstravo> calc = MakeCalculator(analysis);
    TRunContext run;
    // No rows means the no-solution message on standard error, nothing on standard output and exit
    // 1.
    if (Calculate(*calc, run, options, species, analysis, streams, job) < 1) {
        streams.err << Say({NoSolutionText}) << "\n";
        return ExitNoSolution;
    }
    PrintRows(*calc, run, output, job, streams.out);
    return ExitOk;
}

// The option that holds the number a suggestion changes.
const char* SuggestionOption(const TSuggestion& suggestion, bool analysis) {
    // CatchLevelBox breaks out to the return after the switch, which also answers any other value.
    switch (suggestion.input) {
    case TDiagnosedInput::CurrentStat:
        return "--stats";
    case TDiagnosedInput::InitialStat:
        return analysis ? "--catch-stats" : "--bp";
    case TDiagnosedInput::CurrentLevelBox:
        return "--current-level";
    case TDiagnosedInput::CatchLevelBox:
        break;
    }
    return "--catch-level";
}

// `diagnose predict ...` or `diagnose analyze ...`: the run as that command makes it, then, when it
// finds no rows, its diagnosis.
int RunDiagnose(const std::vector<std::string>& args, TStreams streams, const TJob& job) {
    // `diagnose --help` needs no subcommand.
    if (args.size() >= 2 && args[1] == "--help") {
        streams.out << Help(DiagnoseUsage);
        return ExitOk;
    }
    if (args.size() < 2 || (args[1] != "predict" && args[1] != "analyze"))
        throw EUsageError("diagnose: expected predict or analyze");
    const bool analysis = args[1] == "analyze";
    // The options of the named command are parsed as they are, so the diagnosed run is built
    // exactly as that command would build it.
    const TCommandSyntax syntax = SyntaxFor(args[1]);
    const TOptions options(std::vector<std::string>(args.begin() + 2, args.end()), syntax.valued,
                           syntax.flags);
    if (options.Has("--help")) {
        streams.out << Help(DiagnoseUsage);
        return ExitOk;
    }
    const std::string format = options.Format().value_or("text");
    // Checked before the run, so a csv request costs no calculation.
    if (format == "csv") // a suggestion is no result row
        throw EUsageError("--format: expected text or json");
    TPetDefine unnamed;
    const TPetDefine& species = ChooseSpecies(options, unnamed);
    const std::unique_ptr<TOstravo> calc = MakeCalculator(analysis);
    TRunContext run;
    // A run that already has rows is answered 1 with a note instead of a diagnosis.
    if (const int rows = Calculate(*calc, run, options, species, analysis, streams, job); rows > 0) {
        streams.err << "the run has " << rows << " rows: nothing to diagnose\n";
        return ExitNoSolution;
    }
    // Calculate has read and checked the same form.
    const TRunInputs inputs = ReadRunForm(&species, BuildForm(options, species, analysis));
    TProgressLine progress(streams);
    // A command alone diagnoses on every core, a batch job on the one thread the batch gives it.
    const TDiagnosis diagnosis = Diagnose(inputs, progress.Hook(), job.searchThreads);
    if (diagnosis.suggestions.empty()) {
        streams.err << Say({NoSolutionText}) << "\n";
        return ExitNoSolution;
    }
    if (format == "json")
        streams.out << "[";
    for (std::size_t i = 0; i < diagnosis.suggestions.size(); ++i) {
        const TSuggestion& s = diagnosis.suggestions[i];
        const char* option = SuggestionOption(s, analysis);
        if (format == "text") {
            // The position is printed 1-based: the first number of --stats is 1.
            streams.out << option << ' ' << s.position + 1 << ' ' << s.typed << ' ' << s.nearest << ' '
                        << s.low << ' ' << s.high << ' ' << s.rows << "\n";
            continue;
        }
        nlohmann::ordered_json item;
        if (job.number > 0)
            item["job"] = job.number;
        item["option"] = option;
        item["position"] = s.position + 1;
        item["box"] = SuggestionBoxKey(s, analysis); // data: the same in every language
        item["typed"] = s.typed;
        item["nearest"] = s.nearest;
        item["fits"] = {s.low, s.high};
        item["rows"] = s.rows;
        // One object a line, as the rows of predict and analyze.
        streams.out << (i ? ",\n " : "\n ") << item.dump();
    }
    if (format == "json")
        streams.out << "\n]\n";
    return ExitOk;
}

// Runs a prediction and hands the chosen row to `action`.
template <typename Action>
int WithPredictionRow(const TOptions& options, TStreams streams, const TJob& job, Action action) {
    TPetDefine unnamed;
    const TPetDefine& species = ChooseSpecies(options, unnamed);
    // Read after the species is checked, so a species error is reported first.
    const std::int32_t row = options.RequiredInteger("--row");
    // Always a prediction calculator: explain and grow both work on prediction rows.
    TOtherOstravo calc;
    TRunContext run;
    const int count = Calculate(calc, run, options, species, false, streams, job);
    // A --row outside 1..count, including any row when there are none, is bad input and exits 2.
    if (row < 1 || row > count) {
        streams.err << Say({NoRowText}) << "\n--row: ";
        if (count < 1)
            streams.err << "the prediction has no rows\n";
        else
            streams.err << "expected 1 to " << count << "\n";
        return ExitBadInput;
    }
    // --row is 1-based and Items is 0-based. The reference cast gives the action the prediction
    // row type.
    return action(dynamic_cast<TOtherPetResult&>(calc.Results.Items(row - 1)), species, run);
}

int Explain(const TOptions& options, TStreams streams, const TJob& job) {
    return WithPredictionRow(options, streams, job,
                             [&](TOtherPetResult& row, const TPetDefine& species, const TRunContext&) {
                                 // The row's second analysis for the species goes to standard
                                 // output as one text.
                                 streams.out << SecondAnalysisText(row, species) << "\n";
                                 return ExitOk;
                             });
}

int Grow(const TOptions& options, TStreams streams, const TJob& job) {
    return WithPredictionRow(
        options, streams, job, [&](TOtherPetResult& row, const TPetDefine& species, const TRunContext& run) {
            // Counts the row's grade-drop combinations; with none, grow prints the species'
            // message and exits 1.
            const int drops = row.EnumerateDrops(species);
            if (drops == 0) {
                streams.err << NoDropsText(species.Name) << "\n";
                return static_cast<int>(ExitNoSolution);
            }
            TGrowthChoice choice;
            // --drop defaults to 0. Its range depends on the row, so with 3 combinations it
            // accepts 0 to 2.
            choice.dropIndex = options.Integer("--drop").value_or(0);
            if (choice.dropIndex < 0 || choice.dropIndex >= drops)
                throw EUsageError("--drop: expected 0 to " + std::to_string(drops - 1));
            choice.addIndex = options.Integer("--add").value_or(0);
            if (choice.addIndex < 0 || choice.addIndex > 5)
                throw EUsageError("--add: expected 0 to 5");
            // Without added points there is no break choice, so --break is refused.
            if (choice.addIndex == 0) {
                if (options.Has("--break"))
                    throw EUsageError("--break: only with --add 1 to 5");
            } else {
                // The break choices depend on the chosen attribute; the chosen item's text is
                // passed to the record.
                const auto items = BreakChoiceItems(choice.addIndex);
                choice.breakIndex = options.Integer("--break").value_or(0);
                if (choice.breakIndex < 0 || choice.breakIndex >= static_cast<int>(items.size()))
                    throw EUsageError("--break: expected 0 to " + std::to_string(items.size() - 1));
                choice.breakText = items[static_cast<std::size_t>(choice.breakIndex)];
            }
            // The default of 120 is given as text so typed and default values go through the same
            // parse. A non-integer is reported with the text as typed.
            const auto target = TryStrToInt(options.Text("--to-level").value_or("120"));
            if (!target) {
                streams.err << Say({BadSettingsText}) << "\n--to-level: '" << *options.Text("--to-level")
                            << "' is not an integer\n";
                return static_cast<int>(ExitBadInput);
            }
            const TGrowthRecord record = GrowthRecord(row, species, run.CatchLevel, *target, choice);
            switch (record.outcome) {
            case TGrowthOutcome::Recorded:
                break;
            case TGrowthOutcome::TooManyLevels:
                streams.err << Say({BadSettingsText}) << "\n--to-level: at most " << MaxRecordedLevels
                            << " levels above the catch level\n";
                return static_cast<int>(ExitBadInput);
            // Unreachable after the range check above; it is still given the same message.
            case TGrowthOutcome::NoDropRecord: // --drop is checked above
                throw EUsageError("--drop: expected 0 to " + std::to_string(drops - 1));
            case TGrowthOutcome::GradeWithoutGrowth:
                throw EUsageError(std::string(SpeciesOption(options)) +
                                  ": a grade of the species minus its drop lies outside 0 to 60");
            }
            // One line of the growth record per output line.
            for (const auto& line : record.lines)
                streams.out << line << "\n";
            return static_cast<int>(ExitOk);
        });
}

int ListSpecies(const TOptions& options, TStreams streams) {
    const auto family = options.Integer("--family");
    const auto id = options.Integer("--id");
    // The two filters cannot be combined.
    if (family && id)
        throw EUsageError("--family, --id: give at most one of them");
    UseConfig(options);
    const TAllPetList& pets = ConfigInfo().Pets;
    bool any = false;
    for (const auto& pet : pets.List) {
        // Without filters every species is listed. With a filter, only entries whose family or ID
        // match are kept.
        if ((family && pet->Family != *family) || (id && pet->ID != *id))
            continue;
        any = true;
        // A name can hold any bytes; none may reach the terminal as a control or split the columns.
        streams.out << pet->ID << '\t' << pet->Family << '\t' << PrintableName(pet->Name) << '\t' << pet->Vit
                    << '\t' << pet->Str << '\t' << pet->Tgh << '\t' << pet->Qui << '\t' << pet->Mgc << "\n";
    }
    // Only a missing --id answers 1. A --family with no match answers 0 with no lines.
    return id && !any ? ExitNoSolution : ExitOk;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The catalogue's message boxes become lines on standard error; a missing config.ini ends the
    // program as bad input.
    SetMessageBoxHandler([&err](const std::string& text, const std::string&, unsigned) {
        err << text << "\n";
        return IDNO;
    });
    // The terminate handler flushes both streams before exiting with 2, so nothing already written
    // is lost.
    SetTerminateHandler([&] {
        out.flush();
        err.flush();
        std::exit(ExitBadInput);
    });

    // No command at all prints the short help on standard error and exits 2.
    if (args.empty()) {
        err << Help(GeneralHelp);
        return ExitBadInput;
    }
    // The full help lists, in order: the summary, the exit codes, the global options, each
    // command's usage, diagnose, batch and the files.
    if (args[0] == "--help" || args[0] == "-h") {
        out << Help(GeneralHelp) << Help(ExitStatusHelp) << Help(GlobalOptionsHelp);
        for (const char* command : {"predict", "analyze", "explain", "grow", "species"})
            out << "\n" << SyntaxFor(command).help;
        out << "\n" << Help(DiagnoseUsage) << "\n";
        // RunBatch is asked for its own --help text, and its answer is not used.
        RunBatch({"--help"}, out, err);
        out << Help(FilesHelp);
        return ExitOk;
    }
    if (args[0] == "--version") {
        out << "ostravo-cli " << ProgramVersion << "\n";
        return ExitOk;
    }
    // The words after "batch" are passed on without the command name.
    if (args[0] == "batch")
        return RunBatch(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
    // A default TJob stands for a single command outside any batch.
    return RunCommand(args, out, err, TJob{});
}

// Takes a TJob so a caller can give a job number and thread counts; `args[0]` is the command name.
int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, const TJob& job) {
    TStreams streams{out, err};
    if (args.empty()) {
        err << Help(GeneralHelp);
        return ExitBadInput;
    }
    const std::string& command = args[0];
    try {
        // diagnose receives the whole words because it reads its subcommand at args[1] itself.
        if (command == "diagnose")
            return RunDiagnose(args, streams, job);
        const TCommandSyntax syntax = SyntaxFor(command);
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        const TOptions options(rest, syntax.valued, syntax.flags);
        if (options.Has("--help")) {
            out << syntax.help;
            return ExitOk;
        }
        if (command == "predict" || command == "analyze")
            return RunCalculator(options, command == "analyze", streams, job);
        if (command == "explain")
            return Explain(options, streams, job);
        if (command == "grow")
            return Grow(options, streams, job);
        // Only "species" can reach this line, since SyntaxFor has already refused any other name.
        return ListSpecies(options, streams);
    } catch (const EUsageError& e) {
        err << Say({InputErrorText}) << "\n" << e.what() << "\n";
        return ExitBadInput;
    }
}

} // namespace ostravo::cli
