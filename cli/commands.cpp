#include "commands.h"

#include "analysis.h"
#include "config.h"
#include "errors.h"
#include "growth_record.h"
#include "int_conversion.h"
#include "message_boxes.h"
#include "options.h"
#include "prediction.h"
#include "program_version.h"
#include "run_setup.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

namespace ostravo::cli {

namespace {

const char* const InputErrorText = "輸入格式有誤, 請檢查!";
const char* const NoSolutionText = "無解! 請檢查資料!";
const char* const NoRowText = "請選取一條結果進行二次分析!";
const char* const BadTargetLevelText = "參數設定有誤!";

const char* const GeneralHelp = "Usage: ostravo-cli <command> [options]\n"
                                "\n"
                                "commands:\n"
                                "  predict   BP prediction from the stats of a freshly caught pet\n"
                                "  analyze   grade-drop analysis from a pet's current stats and levels\n"
                                "  explain   second analysis of one prediction row\n"
                                "  grow      growth record of one prediction row\n"
                                "  species   list the species catalogue\n"
                                "\n"
                                "Run 'ostravo-cli <command> --help' for a command's options.\n";

// What --help adds to the summary above: the exit codes, every command's options and where the
// catalogue is found.
const char* const ExitStatusHelp =
    "\n"
    "Exit status:\n"
    "  0  answered\n"
    "  1  no solution (species: no species with the --id given)\n"
    "  2  bad input or no config.ini; the message and the option at fault go to\n"
    "     standard error\n";
const char* const GlobalOptionsHelp = "\n"
                                      "Options:\n"
                                      "  -h, --help     print this help and exit\n"
                                      "  --version      print the program's name and version and exit\n";
const char* const FilesHelp =
    "\n"
    "Files:\n"
    "  config.ini, the species catalogue: the file --config names; else config.ini beside the program;\n"
    "  else $XDG_CONFIG_HOME/ostravo/config.ini (by default ~/.config/ostravo/config.ini), which the\n"
    "  first run makes from the first ostravo/config.ini in $XDG_DATA_DIRS (by default /usr/local/share\n"
    "  and /usr/share).\n";

const char* const SpeciesUsage =
    "  (--species ID | --grades V,S,T,Q,M) [--max-grade-sum N] [--config PATH]\n"
    "     --species takes the species from config.ini; --grades gives the five maximum grades\n"
    "     (vitality, strength, toughness, quickness, magic); --max-grade-sum defaults to their sum.\n";
const char* const PredictUsage =
    "  --catch-level L [--special] --stats HP,MP,AT,DF,SP [--bp V,S,T,Q,M]\n"
    "     --special: a pet whose scale starts at 300, always caught at level 1.\n"
    "     --bp: the five BP as the game lists them (體力, 力量, 強度, 速度, 魔法).\n";
const char* const CommonUsage = "  [--time] prints calculate_us=<microseconds> on standard error.\n";
const char* const FormatUsage = "  [--format text|csv|json]\n";

struct TCommandSyntax {
    std::set<std::string> valued;
    std::set<std::string> flags;
    std::string help;
};

TCommandSyntax SyntaxFor(const std::string& command) {
    const std::set<std::string> run = {"--species",     "--grades", "--max-grade-sum",
                                       "--catch-level", "--stats",  "--config"};
    const std::set<std::string> runFlags = {"--special", "--time", "--help"};
    auto with = [](std::set<std::string> base, std::initializer_list<const char*> more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    if (command == "predict")
        return {with(run, {"--bp", "--format"}), runFlags,
                std::string("usage: ostravo-cli predict\n") + SpeciesUsage + PredictUsage + FormatUsage +
                    CommonUsage};
    if (command == "analyze")
        return {with(run, {"--current-level", "--add-point", "--catch-stats", "--format"}),
                with(runFlags, {"--short-grade"}),
                std::string("usage: ostravo-cli analyze\n") + SpeciesUsage +
                    "  --catch-level L --current-level C --add-point K [--short-grade] [--special]\n"
                    "  --stats HP,MP,AT,DF,SP [--catch-stats HP,MP,AT,DF,SP]\n"
                    "     --add-point: 0-4 all on vitality, strength, toughness, quickness, magic; 5 none; 6 "
                    "mixed.\n"
                    "     --short-grade: also try grades up to four above each maximum.\n" +
                    FormatUsage + CommonUsage};
    if (command == "explain")
        return {with(run, {"--bp", "--row"}), runFlags,
                std::string("usage: ostravo-cli explain\n") + SpeciesUsage + PredictUsage +
                    "  --row R   the prediction row to explain, 1 for the first\n" + CommonUsage};
    if (command == "grow")
        return {with(run, {"--bp", "--row", "--drop", "--add", "--break", "--to-level"}), runFlags,
                std::string("usage: ostravo-cli grow\n") + SpeciesUsage + PredictUsage +
                    "  --row R [--drop D] [--add A] [--break B] [--to-level T]\n"
                    "     --drop: index of the grade-drop combination (default 0)\n"
                    "     --add: 0 不加點 (default), 1-5 血 攻 防 敏 魔\n"
                    "     --break: 0 等下次加 (default), then the other attributes in order; only with --add "
                    "1-5\n"
                    "     --to-level: last level recorded (default 120)\n" +
                    CommonUsage};
    if (command == "species")
        return {{"--family", "--id", "--config"},
                {"--help"},
                "usage: ostravo-cli species [--family F | --id ID] [--config PATH]\n"
                "  One line per species: ID, family, name and the five maximum grades, separated by tabs.\n"};
    throw EUsageError(command + ": unknown command");
}

// Output of the command line: each run writes to these.
struct TStreams {
    std::ostream& out;
    std::ostream& err;
};

void UseConfig(const TOptions& options) {
    if (auto path = options.Text("--config"))
        SetConfigPath(*path);
}

// The species of a run: from the catalogue, or an unnamed one with the grades given.
const TPetDefine& ChooseSpecies(const TOptions& options, TPetDefine& unnamed) {
    const bool byId = options.Has("--species");
    if (byId == options.Has("--grades"))
        throw EUsageError("--species, --grades: give exactly one of them");
    if (!byId) {
        const auto grades = *options.Five("--grades", "V,S,T,Q,M");
        unnamed.Vit = *TryStrToInt(grades[0]);
        unnamed.Str = *TryStrToInt(grades[1]);
        unnamed.Tgh = *TryStrToInt(grades[2]);
        unnamed.Qui = *TryStrToInt(grades[3]);
        unnamed.Mgc = *TryStrToInt(grades[4]);
        return unnamed;
    }
    const std::int32_t id = options.RequiredInteger("--species");
    UseConfig(options);
    if (TPetDefine* species = ConfigInfo().Pets.FindByID(id))
        return *species;
    throw EUsageError("--species: no species " + std::to_string(id) + " in " + ConfigInfo().Path());
}

// The window's input boxes as the options fill them.
TRunForm BuildForm(const TOptions& options, const TPetDefine& species, bool analysis) {
    TRunForm form;
    form.analysis = analysis;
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
        options.RequiredInteger("--catch-level");
        form.catchLevel = options.Required("--catch-level");
    }
    const auto stats = options.Five("--stats", "HP,MP,AT,DF,SP");
    if (!stats)
        throw EUsageError("--stats: required");
    std::copy(stats->begin(), stats->end(), form.stats.begin());

    // The third column of boxes, E_HP_B, E_AT_B, E_DF_B, E_SP_B, E_MP_B from top to bottom, is read by
    // box name: E_HP_B, E_MP_B, E_AT_B, E_DF_B, E_SP_B.
    auto fillThirdColumn = [&form](const std::vector<std::string>& topToBottom) {
        form.initialBoxes = {topToBottom[0], topToBottom[4], topToBottom[1], topToBottom[2], topToBottom[3]};
    };
    const char* initialOption = analysis ? "--catch-stats" : "--bp";
    const auto initial = options.Five(initialOption, analysis ? "HP,MP,AT,DF,SP" : "V,S,T,Q,M");
    form.hasInitialStats = initial.has_value();
    if (initial)
        fillThirdColumn(*initial);

    if (analysis) {
        options.RequiredInteger("--current-level");
        form.currentLevel = options.Required("--current-level");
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
    explicit TProgressLine(TStreams streams)
        : err_(streams.err), enabled_(&streams.err == &std::cerr && isatty(STDERR_FILENO)) {}
    ~TProgressLine() {
        if (shown_)
            err_ << "\r                    \r" << std::flush;
    }
    void Attach(TOstravo& calc) {
        if (!enabled_)
            return;
        calc.SetProgressHook([this](double fraction) {
            shown_ = true;
            err_ << "\r計算中... " << static_cast<int>(fraction * 100) << "%" << std::flush;
            return true;
        });
    }

  private:
    std::ostream& err_;
    bool enabled_;
    bool shown_ = false;
};

// Fills a calculator from the options and runs it; answers the number of rows.
int Calculate(TOstravo& calc, const TOptions& options, const TPetDefine& species, bool analysis,
              TStreams streams) {
    const TRunForm form = BuildForm(options, species, analysis);
    try {
        PrepareRun(calc, &species, form);
    } catch (const EAssertionFailed&) {
        throw EUsageError("--current-level: must be above the catch level");
    } catch (const ERangeError&) {
        throw EUsageError(std::string(analysis ? "--catch-stats" : "--bp") +
                          ": 1000 times a value leaves the 32-bit range");
    }
    TProgressLine progress(streams);
    progress.Attach(calc);
    const auto started = std::chrono::steady_clock::now();
    int count;
    try {
        count = calc.Calculate();
    } catch (const ERangeError&) {
        throw EUsageError("a value of the run leaves the calculator's 32-bit range");
    }
    if (options.Has("--time")) {
        const auto elapsed = std::chrono::steady_clock::now() - started;
        streams.err << "calculate_us="
                    << std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() << "\n";
    }
    return count;
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void PrintRows(const TOstravo& calc, const std::string& format, std::ostream& out) {
    TCells cells;
    if (format == "csv") {
        for (std::size_t i = 0; i < ColumnTitles.size(); ++i)
            out << (i ? "," : "") << ColumnTitles[i];
        out << "\n";
    } else if (format == "json") {
        out << "[";
    }
    for (int r = 0; r < calc.Results.Count(); ++r) {
        calc.Results.Items(r).GetCells(cells);
        if (format == "csv") {
            for (std::size_t i = 0; i < cells.size(); ++i)
                out << (i ? "," : "") << CsvField(cells[i]);
            out << "\n";
        } else if (format == "json") {
            out << (r ? ",\n " : "\n ") << "{";
            for (std::size_t i = 0; i < cells.size(); ++i)
                out << (i ? ", " : "") << JsonString(ColumnTitles[i]) << ": " << JsonString(cells[i]);
            out << "}";
        } else {
            // The window's copy format: every cell followed by one blank.
            for (const auto& cell : cells)
                out << cell << ' ';
            out << "\n";
        }
    }
    if (format == "json")
        out << (calc.Results.Count() ? "\n]\n" : "]\n");
}

int RunCalculator(const TOptions& options, bool analysis, TStreams streams) {
    const std::string format = options.Text("--format").value_or("text");
    if (format != "text" && format != "csv" && format != "json")
        throw EUsageError("--format: expected text, csv or json");
    TPetDefine unnamed;
    const TPetDefine& species = ChooseSpecies(options, unnamed);
    std::unique_ptr<TOstravo> calc;
    if (analysis)
        calc = std::make_unique<TDownOstravo>();
    else
        calc = std::make_unique<TOtherOstravo>();
    if (Calculate(*calc, options, species, analysis, streams) < 1) {
        streams.err << NoSolutionText << "\n";
        return ExitNoSolution;
    }
    PrintRows(*calc, format, streams.out);
    return ExitOk;
}

// Runs a prediction and hands the chosen row to `action`.
template <typename Action> int WithPredictionRow(const TOptions& options, TStreams streams, Action action) {
    TPetDefine unnamed;
    const TPetDefine& species = ChooseSpecies(options, unnamed);
    const std::int32_t row = options.RequiredInteger("--row");
    TOtherOstravo calc;
    const int count = Calculate(calc, options, species, false, streams);
    if (row < 1 || row > count) {
        streams.err << NoRowText << "\n";
        return ExitBadInput;
    }
    return action(dynamic_cast<TOtherPetResult&>(calc.Results.Items(row - 1)), species);
}

int Explain(const TOptions& options, TStreams streams) {
    return WithPredictionRow(options, streams, [&](TOtherPetResult& row, const TPetDefine& species) {
        streams.out << SecondAnalysisText(row, species) << "\n";
        return ExitOk;
    });
}

int Grow(const TOptions& options, TStreams streams) {
    return WithPredictionRow(options, streams, [&](TOtherPetResult& row, const TPetDefine& species) {
        const int drops = row.EnumerateDrops(species);
        if (drops == 0) {
            streams.err << "該組資料對於[" << species.Name << "]無解!\n";
            return static_cast<int>(ExitNoSolution);
        }
        TGrowthChoice choice;
        choice.dropIndex = options.Integer("--drop").value_or(0);
        if (choice.dropIndex < 0 || choice.dropIndex >= drops)
            throw EUsageError("--drop: expected 0 to " + std::to_string(drops - 1));
        choice.addIndex = options.Integer("--add").value_or(0);
        if (choice.addIndex < 0 || choice.addIndex > 5)
            throw EUsageError("--add: expected 0 to 5");
        if (choice.addIndex == 0) {
            if (options.Has("--break"))
                throw EUsageError("--break: only with --add 1 to 5");
        } else {
            const auto items = BreakChoiceItems(choice.addIndex);
            choice.breakIndex = options.Integer("--break").value_or(0);
            if (choice.breakIndex < 0 || choice.breakIndex >= static_cast<int>(items.size()))
                throw EUsageError("--break: expected 0 to " + std::to_string(items.size() - 1));
            choice.breakText = items[static_cast<std::size_t>(choice.breakIndex)];
        }
        const auto target = TryStrToInt(options.Text("--to-level").value_or("120"));
        if (!target) {
            streams.err << BadTargetLevelText << "\n";
            return static_cast<int>(ExitBadInput);
        }
        if (std::int64_t{*target} - CatchLevel > MaxRecordedLevels) {
            streams.err << BadTargetLevelText << "\n--to-level: at most " << MaxRecordedLevels
                        << " levels above the catch level\n";
            return static_cast<int>(ExitBadInput);
        }
        std::vector<std::string> lines;
        try {
            lines = GrowthRecord(row, species, CatchLevel, *target, choice);
        } catch (const ERangeError&) {
            throw EUsageError("a grade of the species minus its drop lies outside 0 to 60");
        }
        for (const auto& line : lines)
            streams.out << line << "\n";
        return static_cast<int>(ExitOk);
    });
}

int ListSpecies(const TOptions& options, TStreams streams) {
    const auto family = options.Integer("--family");
    const auto id = options.Integer("--id");
    if (family && id)
        throw EUsageError("--family, --id: give at most one of them");
    UseConfig(options);
    const TAllPetList& pets = ConfigInfo().Pets;
    bool any = false;
    for (const auto& pet : pets.List) {
        if ((family && pet->Family != *family) || (id && pet->ID != *id))
            continue;
        any = true;
        streams.out << pet->ID << '\t' << pet->Family << '\t' << pet->Name << '\t' << pet->Vit << '\t'
                    << pet->Str << '\t' << pet->Tgh << '\t' << pet->Qui << '\t' << pet->Mgc << "\n";
    }
    return id && !any ? ExitNoSolution : ExitOk;
}

} // namespace

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TStreams streams{out, err};
    // The catalogue's message boxes become lines on standard error; a missing config.ini ends the
    // program as bad input.
    SetMessageBoxHandler([&err](const std::string& text, const std::string&, unsigned) {
        err << text << "\n";
        return IDNO;
    });
    SetTerminateHandler([&] {
        out.flush();
        err.flush();
        std::exit(ExitBadInput);
    });

    if (args.empty()) {
        err << GeneralHelp;
        return ExitBadInput;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        out << GeneralHelp << ExitStatusHelp << GlobalOptionsHelp;
        for (const char* command : {"predict", "analyze", "explain", "grow", "species"})
            out << "\n" << SyntaxFor(command).help;
        out << FilesHelp;
        return ExitOk;
    }
    if (args[0] == "--version") {
        out << "ostravo-cli " << ProgramVersion << "\n";
        return ExitOk;
    }
    const std::string& command = args[0];
    try {
        const TCommandSyntax syntax = SyntaxFor(command);
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        const TOptions options(rest, syntax.valued, syntax.flags);
        if (options.Has("--help")) {
            out << syntax.help;
            return ExitOk;
        }
        if (command == "predict" || command == "analyze")
            return RunCalculator(options, command == "analyze", streams);
        if (command == "explain")
            return Explain(options, streams);
        if (command == "grow")
            return Grow(options, streams);
        return ListSpecies(options, streams);
    } catch (const EUsageError& e) {
        err << InputErrorText << "\n" << e.what() << "\n";
        return ExitBadInput;
    }
}

} // namespace ostravo::cli
