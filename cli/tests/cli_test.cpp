// Runs the built ostravo-cli as a player or a script would, and checks its output and exit codes.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one run of the program left. exitCode is -1 when the child did not exit normally, for
// example when a signal killed it.
struct TResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at any run of whitespace and ignores quotes, so a test line becomes the argv a shell
// would build only when no argument holds a blank.
std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The locale of a script, whose output is compared byte for byte.
const std::vector<std::string> ScriptLocale = {"LANG=C"};

// Runs the program with `args`, standard output and error going to files so neither can block, and
// standard input read from `input` when given, in the locale `locale` (VARIABLE=VALUE, after the
// inherited locale variables are cleared).
TResult RunCli(const std::vector<std::string>& args, const fs::path& input = {},
               const std::vector<std::string>& locale = ScriptLocale) {
    // One scratch directory per test process, made once; the pid keeps concurrent test binaries
    // apart. out and err are overwritten by every run, so the runs of one process have to follow
    // each other, as the waitpid below makes them do.
    static const fs::path scratch =
        fs::temp_directory_path() / ("ostravo-cli-test-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const fs::path outPath = scratch / "out", errPath = scratch / "err";
    // fork and execv: the child changes its own descriptors and environment, so the test process
    // keeps its streams and locale untouched.
    const pid_t child = fork();
    if (child == 0) {
        // O_TRUNC clears the previous run's output, so a shorter output never carries leftover
        // bytes from the run before it.
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Standard input is redirected only when a file is given; otherwise the child inherits the
        // test's standard input.
        if (!input.empty())
            dup2(open(input.c_str(), O_RDONLY), STDIN_FILENO);
        // argv[0] is the program's path, followed by the arguments, and the list ends with the
        // null pointer execv requires. The c_str pointers stay valid because args lives until
        // execv replaces the process.
        std::vector<char*> argv = {const_cast<char*>(OSTRAVO_CLI_PATH)};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // The inherited locale variables are cleared first, so only the settings passed in choose
        // the words the program prints.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            unsetenv(variable);
        for (const auto& setting : locale)
            putenv(const_cast<char*>(setting.c_str()));
        execv(OSTRAVO_CLI_PATH, argv.data());
        // Reached only when execv fails. _exit keeps the child from returning into the test
        // framework and running the rest of the suite a second time.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A run killed by a signal reports -1, which matches no exit code the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath)};
}

// The whole line is split at blanks, so a test line must not hold an argument that contains one.
TResult RunCliLine(const std::string& line) {
    return RunCli(SplitWords(line));
}

// The lines whose answer differs from the independent implementation's, which keeps the game's own
// screens and windows: the analysis also lists the grade combinations those screens cut although the
// fits accept them, and the stats-only prediction also lists the points its windows left out (so the
// probabilities are shared among more rows). The row actions of two such predictions name a row by its
// number, which now counts the added rows too.
const std::set<int> WidenedMixedLines = {11,  12,  14,  21,  22,  28,  40,  49,  53,  56,  67,  81,
                                         82,  86,  96,  99,  109, 114, 128, 130, 156, 160, 167, 168,
                                         183, 188, 189, 194, 195, 205, 215, 216, 217, 239, 244, 245,
                                         248, 250, 252, 259, 261, 265, 267, 280, 282, 283, 287, 296};
// rowactions lines whose --row names a row of a prediction that now has more rows;
// ReplayReferenceSet finds the reference's row again among ours and renumbers --row.
const std::set<int> ShiftedRowActionLines = {15, 16, 167, 168};

// Splits at newlines and drops them. A last line without a newline is still kept, and a trailing
// newline adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A row without its probability (cell 11), which depends on the other rows of the run; the independent
// implementation gives analysis rows none.
std::string WithoutShare(const std::string& row) {
    // Cells are the texts between blanks, and anything after the last blank is dropped; rows end
    // with a blank, so nothing is lost. Example: "... 34.37% 90010 " gives 13 cells, and
    // cells[11], "34.37%", is emptied, leaving two blanks in a row.
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t blank; (blank = row.find(' ', from)) != std::string::npos; from = blank + 1)
        cells.push_back(row.substr(from, blank - from));
    // A row of eleven cells or fewer, such as a blank line, keeps all its cells, each followed by
    // a blank.
    if (cells.size() > 11)
        cells[11].clear();
    std::string joined;
    for (const auto& cell : cells)
        joined += cell + ' ';
    return joined;
}

// The index (from 0) in `rows` of each of `kept`, found in order; -1 where the order breaks.
std::vector<int> FindInOrder(const std::vector<std::string>& kept, const std::vector<std::string>& rows) {
    // One greedy pass: each kept row is searched for from just after the previous match, so
    // matches keep the order of `kept`. Example: kept {a, c} in rows {a, b, c} gives {0, 2}; kept
    // {c, a} gives {2, -1}, because the search for a starts after c. Once the search reaches the
    // end, every remaining entry is -1.
    std::vector<int> at;
    std::size_t next = 0;
    for (const auto& row : kept) {
        while (next < rows.size() && rows[next] != row)
            ++next;
        // next++ moves past the match, so a row that appears twice in `kept` needs two copies in
        // `rows`.
        at.push_back(next < rows.size() ? static_cast<int>(next++) : -1);
    }
    return at;
}

std::vector<std::string> MapLines(const std::vector<std::string>& lines,
                                  std::string (*map)(const std::string&)) {
    std::vector<std::string> mapped(lines.size());
    // The result is sized before the transform, so each mapped line lands at its source's index.
    std::transform(lines.begin(), lines.end(), mapped.begin(), map);
    return mapped;
}

// The identity map, for widened lines that are neither predictions nor analyses; those are
// compared exactly as printed.
std::string Unchanged(const std::string& line) {
    return line;
}

// The argument tail of a reference line, and the word after `option` in it.
std::string Arguments(const std::string& line) {
    // The part before " # " is the command. When there is no note, find returns npos and substr
    // keeps the whole line.
    return line.substr(0, line.find(" # "));
}
std::string OptionValue(const std::vector<std::string>& words, const std::string& option) {
    const auto it = std::find(words.begin(), words.end(), option);
    // Empty when the option is absent, or when it is the last word and has no value after it.
    return it != words.end() && it + 1 != words.end() ? *(it + 1) : "";
}

// Replays a set of reference lines against the outputs of an independent implementation: byte for
// byte, analyses without their probability, except on the lines listed above, where the reference rows
// must all be among ours, in their order (compared without the probability), and a row action must give
// the reference's answer for the row that now holds the reference's row.
void ReplayReferenceSet(const std::string& set) {
    // mixed.txt is read for every set, because each shifted rowactions line looks up its
    // prediction among the mixed lines.
    const fs::path root = OSTRAVO_REFERENCE_DIR;
    std::vector<std::string> mixed;
    {
        std::ifstream in(root / "mixed.txt");
        for (std::string line; std::getline(in, line);)
            mixed.push_back(line);
    }
    std::ifstream lines(root / (set + ".txt"));
    std::string line;
    // number counts the set's lines from 1 and names the files expected/<set>/<number>.out and
    // .status.
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::string arguments = Arguments(line);
        const fs::path expected = root / "expected" / set / std::to_string(number);
        const std::string expectedOut = ReadFile(expected.string() + ".out");
        // Widening applies only to the mixed set. Shifted row actions are renumbered below and are
        // then compared byte for byte.
        const bool widened = set == "mixed" && WidenedMixedLines.count(number) > 0;
        if (set == "rowactions" && ShiftedRowActionLines.count(number) > 0) {
            // The prediction the row action works on, its reference rows and ours.
            std::vector<std::string> words = SplitWords(arguments);
            const std::string grades = OptionValue(words, "--grades");
            const std::string stats = OptionValue(words, "--stats");
            // The source is the first mixed predict line whose --grades and --stats texts equal
            // this line's; no other option is compared.
            const auto source = std::find_if(mixed.begin(), mixed.end(), [&](const std::string& m) {
                const auto w = SplitWords(Arguments(m));
                return w[0] == "predict" && OptionValue(w, "--grades") == grades &&
                       OptionValue(w, "--stats") == stats;
            });
            ASSERT_NE(source, mixed.end()) << "rowactions line " << number << ": no prediction line";
            // The mixed expected files are named by the source's position in mixed.txt, counted
            // from 1.
            const auto sourceNumber = std::to_string(source - mixed.begin() + 1);
            const auto reference = MapLines(
                Lines(ReadFile(root / "expected" / "mixed" / (sourceNumber + ".out"))), WithoutShare);
            // Our rows for the same prediction, without probabilities, which change when the added
            // rows take a share.
            const auto ours = MapLines(Lines(RunCliLine(Arguments(*source)).out), WithoutShare);
            const std::vector<int> at = FindInOrder(reference, ours);
            const int row = std::stoi(OptionValue(words, "--row"));
            // --row counts from 1, and at.at throws when --row lies past the reference's rows. A
            // -1 entry means the reference's row is missing from ours.
            ASSERT_GE(at.at(row - 1), 0) << "rowactions line " << number;
            *(std::find(words.begin(), words.end(), "--row") + 1) = std::to_string(at[row - 1] + 1);
            // The arguments are rebuilt from the words, joined by single blanks, which is all
            // RunCliLine needs to split them again.
            arguments.clear();
            for (const auto& word : words)
                arguments += (arguments.empty() ? "" : " ") + word;
            // A listed line whose row number would not change fails here, so the list holds only
            // lines that really shift.
            EXPECT_NE(at[row - 1] + 1, row) << "rowactions line " << number << " needs no shift";
        }
        // The status file holds "exit=N", a newline and the reference's standard error; the run's
        // result is assembled the same way for comparison.
        const TResult result = RunCliLine(arguments);
        const std::string status = ReadFile(expected.string() + ".status");
        // Where the reference found nothing, rows are now found: no "no solution" message.
        const bool nowSolved = widened && expectedOut.empty();
        EXPECT_EQ("exit=" + std::to_string(result.exitCode) + "\n" + result.err,
                  nowSolved ? "exit=0\n" : status)
            << set << " line " << number;
        // rfind at position 0 only tests whether the arguments start with "analyze".
        const bool analysis = arguments.rfind("analyze", 0) == 0;
        if (!widened && analysis) {
            // Unwidened analyses must match row for row with the probability cell blanked, since
            // the reference's analysis rows have none.
            EXPECT_EQ(MapLines(Lines(result.out), WithoutShare), MapLines(Lines(expectedOut), WithoutShare))
                << set << " line " << number << ": " << arguments;
            EXPECT_EQ(result.out.empty(), expectedOut.empty()) << set << " line " << number;
            continue;
        }
        if (!widened) {
            // Every other unwidened line, the renumbered row actions included, must match the
            // reference's output byte for byte.
            EXPECT_EQ(result.out, expectedOut) << set << " line " << number << ": " << arguments;
            continue;
        }
        // Widened predictions and analyses lose their probability before comparing, because our
        // added rows take a share of it; other commands compare as printed.
        auto map = analysis || arguments.rfind("predict", 0) == 0 ? WithoutShare : Unchanged;
        const auto reference = MapLines(Lines(expectedOut), map);
        const auto ours = MapLines(Lines(result.out), map);
        const std::vector<int> at = FindInOrder(reference, ours);
        // Every reference row must appear among ours, in order.
        EXPECT_EQ(std::count(at.begin(), at.end(), -1), 0)
            << set << " line " << number << ": reference rows missing";
        // Ours must hold strictly more rows than the reference, otherwise the line does not belong
        // in WidenedMixedLines.
        EXPECT_GT(ours.size(), reference.size()) << set << " line " << number << " adds no row";
    }
    // A missing or empty set file would otherwise pass without checking anything.
    EXPECT_GT(number, 0) << "no reference lines read";
}

} // namespace

// Replays the mixed set: predictions and analyses, matched exactly or widened by the listed lines.
TEST(CliReference, MixedPredictionsAndAnalysesMatchOrHoldTheReferenceRows) {
    ReplayReferenceSet("mixed");
}

// Replays the second analyses and growth records, with the four shifted lines renumbered first.
TEST(CliReference, SecondAnalysesAndGrowthRecordsMatchForTheReferenceRow) {
    ReplayReferenceSet("rowactions");
}

// Every refusal: its exit code and the whole of standard error, which names the option at fault.
TEST(CliErrors, EveryRefusalNamesItsOptionAndExitsTwo) {
    // Species 64 (20,24,23,25,8) caught at level 1 with these stats has three prediction rows; the
    // first has five grade-drop combinations.
    const std::string run = "--grades 20,24,23,25,8 --catch-level 1 --stats 98,75,38,39,33";
    // The message that every input refusal prints first; the row actions and --to-level lead with
    // other messages, as the cases below show.
    const std::string bad = "輸入格式有誤, 請檢查!\n";
    // The sample path appears both in the command and in an expected message. Because SplitWords
    // splits at blanks, the path must contain none.
    const std::string config = std::string(" --config ") + OSTRAVO_SAMPLE_CONFIG;
    struct Case {
        std::string line;
        std::string err;
    };
    const Case cases[] = {
        // The command line itself.
        {"frobnicate", bad + "frobnicate: unknown command\n"},
        {"predict " + run + " --frob 1", bad + "--frob: unknown option for this command\n"},
        {"predict " + run + " --row 1", bad + "--row: unknown option for this command\n"},
        {"predict " + run + " --stats 1,1,1,1,1", bad + "--stats: given twice\n"},
        {"predict " + run + " --catch-level", bad + "--catch-level: missing value\n"},
        {"predict --grades 20,24,23,25,8 --stats 98,75,38,39,33", bad + "--catch-level: required\n"},
        {"predict --grades 20,24,23,25,8 --catch-level 1", bad + "--stats: required\n"},
        {"predict --catch-level 1 --stats 98,75,38,39,33",
         bad + "--species, --grades: give exactly one of them\n"},
        {"predict " + run + " --species 64", bad + "--species, --grades: give exactly one of them\n"},
        {"predict --grades 20,24,23,25,8 --catch-level x --stats 98,75,38,39,33",
         bad + "--catch-level: 'x' is not an integer\n"},
        {"predict --grades 20,24,23,25,8 --catch-level 1 --stats 98,75,38,39",
         bad + "--stats: expected five integers HP,MP,AT,DF,SP\n"},
        {"predict --grades 20,24,23,25,8 --catch-level 5 --special --stats 98,75,38,39,33",
         bad + "--catch-level: a special pet is caught at level 1\n"},
        {"predict " + run + " --format xml", bad + "--format: expected text, csv or json\n"},
        {"predict " + run + " --max-grade-sum abc", bad + "--max-grade-sum: 'abc' is not an integer\n"},
        {"predict " + run + " --max-grade-sum 0x100000000",
         bad + "--max-grade-sum: '0x100000000' is not an integer\n"},
        {"predict --species 65" + config + " --catch-level 1 --stats 98,75,38,39,33",
         bad + "--species: no species 65 in " + OSTRAVO_SAMPLE_CONFIG + "\n"},
        {"species --family 1 --id 64" + config, bad + "--family, --id: give at most one of them\n"},
        // Values beyond what the calculators' 32-bit arithmetic holds.
        {"predict --grades 2147483647,24,23,25,8 --catch-level 5 --stats 100,50,30,30,20",
         bad + "--grades: the grades add up to more than 32 bits hold; give --max-grade-sum\n"},
        {"predict --grades 0x7FFFFFFF,24,23,25,8 --catch-level 5 --stats 100,50,30,30,20",
         bad + "--grades: the grades add up to more than 32 bits hold; give --max-grade-sum\n"},
        {"predict --grades 20,24,23,25,8 --catch-level 2147483647 --stats 2147483647,1,1,1,1",
         bad + "--stats: every stat must lie within -200000 to 200000\n"},
        {"predict --grades 20,24,23,25,8 --catch-level 2147483647 --stats 100,50,30,30,20",
         bad + "--catch-level: the scale of this catch level leaves the 32-bit range\n"},
        {"predict " + run + " --bp 3000000,1,1,1,1",
         bad + "--bp: 1000 times a value leaves the 32-bit range\n"},
        {"predict " + run + " --bp 30000,1,1,1,1",
         bad + "--bp: a BP or stat of the candidates leaves the 32-bit range\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 2147483647 --add-point 6 "
         "--stats 100,50,30,30,20",
         bad + "--catch-level, --current-level: the tolerances of so many levels gained leave the 32-bit "
               "range\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 20000000 --current-level 20000010 --add-point 6 "
         "--stats 100,50,30,30,20",
         bad + "--catch-level: the catch-level stats of this catch level leave the 32-bit range\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 10 --add-point 3 "
         "--stats 100,50,30,30,20 --catch-stats 3000000,1,1,1,1",
         bad + "--catch-stats: 1000 times a value leaves the 32-bit range\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 10 --add-point 3 "
         "--stats 100,50,30,30,20 --catch-stats 2000000,1,1,1,1",
         bad + "--catch-level, --current-level, --catch-stats: the bounds these stats and levels give leave "
               "the "
               "32-bit range\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 5 --add-point 3 --stats 1,1,1,1,1",
         bad + "--catch-level, --current-level: the current level must be above the catch level\n"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 9 --add-point 7 --stats 1,1,1,1,1",
         bad + "--add-point: expected 0 to 6\n"},
        // The row actions.
        {"explain " + run + " --row 0", "請選取一條結果進行二次分析!\n--row: expected 1 to 3\n"},
        {"explain " + run + " --row 4", "請選取一條結果進行二次分析!\n--row: expected 1 to 3\n"},
        {"explain --grades 20,24,23,25,8 --catch-level 1 --stats 9,9,9,9,9 --row 1",
         "請選取一條結果進行二次分析!\n--row: the prediction has no rows\n"},
        {"grow " + run + " --row 1 --drop 5", bad + "--drop: expected 0 to 4\n"},
        {"grow " + run + " --row 1 --drop -1", bad + "--drop: expected 0 to 4\n"},
        {"grow " + run + " --row 1 --add 6", bad + "--add: expected 0 to 5\n"},
        {"grow " + run + " --row 1 --add -1", bad + "--add: expected 0 to 5\n"},
        {"grow " + run + " --row 1 --add 0 --break 1", bad + "--break: only with --add 1 to 5\n"},
        {"grow " + run + " --row 1 --add 1 --break 5", bad + "--break: expected 0 to 4\n"},
        {"grow " + run + " --row 1 --add 1 --break -1", bad + "--break: expected 0 to 4\n"},
        {"grow " + run + " --row 1 --to-level abc", "參數設定有誤!\n--to-level: 'abc' is not an integer\n"},
        {"grow " + run + " --row 1 --to-level 2147483647",
         "參數設定有誤!\n--to-level: at most 10000 levels above the catch level\n"},
        // Vitality points 0 against a maximum of 2: the combinations dropping it by 3 or 4 (the last
        // five of fifteen) leave a grade below 0, which has no growth.
        {"grow --grades 2,23,23,23,8 --catch-level 1 --stats 62,70,36,38,32 --bp 0,5,5,5,2 --row 1 --drop 14",
         bad + "--grades: a grade of the species minus its drop lies outside 0 to 60\n"},
        {"grow --grades 2,23,23,23,8 --catch-level 1 --stats 62,70,36,38,32 --bp 0,5,5,5,2 --row 1 --drop 15",
         bad + "--drop: expected 0 to 14\n"},
    };
    // Each refusal must exit 2 and print nothing on standard output, and its standard error must
    // equal the expected text exactly, so rewording any message changes this test.
    for (const auto& c : cases) {
        const TResult result = RunCliLine(c.line);
        EXPECT_EQ(result.exitCode, 2) << c.line;
        EXPECT_EQ(result.err, c.err) << c.line;
        EXPECT_EQ(result.out, "") << c.line;
    }
}

// A mixed add-point analysis shows add points and drop in one cell, "2,-2", which CSV must quote.
// The rows are those of the independent reference for this pet.
// Pets with all ten random points on one attribute, which the game's own screens and windows miss:
// the analysis lists the pet's own grades (drops 1,3,0,3,4; random points 10,0,0,0,0 explain it as
// well as the 9,0,0,1,0 listed first in the game's order), the prediction its own points
// (6,40,53,8,39 at scale 300). The engine's tests hold the same rows.
TEST(CliReference, PetsWithTheirRandomPointsOnOneAttributeAreListed) {
    // The analysis lists two rows; the second cell group shows the drops, and the last cell the
    // random points, one digit per attribute.
    const TResult analysis = RunCliLine("analyze --grades 39,18,38,25,20 --catch-level 1 --current-level 50 "
                                        "--add-point 0 --stats 1620,854,185,335,160");
    EXPECT_EQ(analysis.exitCode, 0);
    // Each row ends with a blank after its last cell. The two probabilities add up to 100%: 34.37
    // + 65.63.
    EXPECT_EQ(analysis.out, "-11 141.00 91.80 34.28 47.60 32.58 -1 -3 0 -3 -4 34.37% 90010 \n"
                            "-11 132.60 95.00 34.42 52.06 32.36 0 -3 -1 -3 -4 65.63% 00901 \n");
    const TResult prediction =
        RunCliLine("predict --grades 10,40,47,12,43 --catch-level 1 --special --stats 125,199,60,74,31");
    // The special-pet prediction finds a single row, which takes the whole probability, 100.00%.
    EXPECT_EQ(prediction.exitCode, 0);
    EXPECT_EQ(prediction.out, "-16 125.00 199.40 60.59 74.72 31.73 1.80 12.00 15.90 2.40 11.70 100.00% 0 \n");
}

TEST(CliFormats, CsvQuotesCellsHoldingACommaAndLeavesTheRestBare) {
    // Add point 6 makes the add-point cells mixed: two numbers with a comma between them.
    const TResult csv = RunCliLine("analyze --grades 23,16,35,15,32 --catch-level 42 --current-level 46 "
                                   "--add-point 6 --stats 906,1057,170,297,122 --format csv");
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The first line holds the column titles. Only cells with a comma are quoted, such as "2,-2"
    // (2 points added, difference -2); the probability keeps its percent sign.
    EXPECT_EQ(csv.out, "掉檔,生命,魔力,攻擊,防御,敏捷,體力,力量,強度,速度,魔法,概率,備註\n"
                       "-9,837.63,957.87,159.27,277.11,111.98,-2,-2,-2,\"2,-2\",\"2,-1\",50.57%,32320\n"
                       "-9,837.63,957.87,159.27,277.11,111.98,-2,-1,-3,\"2,-2\",\"2,-1\",24.72%,31420\n"
                       "-9,837.63,957.87,159.27,277.11,111.98,-2,-1,-2,\"2,-3\",\"2,-1\",24.72%,31330\n");
}

TEST(CliFormats, CsvCarriesTheColumnTitlesAndJsonTheRowsInEnglish) {
    const std::string run =
        "analyze --grades 29,31,21,26,24 --catch-level 26 --current-level 69 --add-point 1 "
        "--stats 1491,1379,462,302,230";
    // Counts the text rows, so the CSV and JSON outputs of the same run can be checked against
    // them.
    const TResult text = RunCliLine(run);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // Each text row ends with a newline, so counting newlines counts rows; the CSV output must
    // have exactly one line more, its titles.
    const auto rows = std::count(text.out.begin(), text.out.end(), '\n');

    const TResult csv = RunCliLine(run + " --format csv");
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "掉檔,生命,魔力,攻擊,防御,敏捷,體力,力量,強度,速度,魔法,概率,備註");
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), rows + 1);

    // ordered_json keeps the keys in printed order, so the loop below checks the order as well as
    // the names.
    const auto json = nlohmann::ordered_json::parse(RunCliLine(run + " --format json").out);
    ASSERT_EQ(static_cast<long>(json.at("rows").size()), rows);
    for (const auto& row : json.at("rows")) {
        std::vector<std::string> keys;
        for (const auto& item : row.items())
            keys.push_back(item.key());
        EXPECT_EQ(keys,
                  (std::vector<std::string>{"drop", "excess", "catch_stats", "grades", "grade_differences",
                                            "add_points", "random_points", "probability"}));
    }
}

// The JSON numbers are the rows' own, not their cells' text: each agrees with the text row to the
// cell's precision, and every one is a JSON number.
TEST(CliFormats, JsonRowsAndSummaryHoldNumbers) {
    const std::string predictRun =
        "predict --grades 30,37,14,36,46 --catch-level 39 --stats 1002,1343,265,180,186";
    // This prediction has one row, so its probability is exactly 1.0.
    const auto predicted = nlohmann::json::parse(RunCliLine(predictRun + " --format json").out);
    const auto& row = predicted.at("rows").at(0);
    EXPECT_EQ(row.at("drop"), 4);
    EXPECT_EQ(row.at("excess"), false);
    EXPECT_NEAR(row.at("catch_stats").at("hp").get<double>(), 1002.8, 0.01);
    EXPECT_NEAR(row.at("bp").at(4).get<double>(), 93.6, 0.01);
    // The points must be JSON integers, not copies of the text cells.
    EXPECT_TRUE(row.at("points").at(0).is_number_integer());
    EXPECT_EQ(row.at("rate"), 44);
    EXPECT_EQ(row.at("probability"), 1.0);

    const std::string analyzeRun = "analyze --grades 29,31,21,26,24 --catch-level 26 --current-level 69 "
                                   "--add-point 6 --short-grade --stats 1491,1379,462,302,230";
    const auto analysed = nlohmann::json::parse(RunCliLine(analyzeRun + " --format json").out);
    // The text rows are read in step with the JSON rows, so both must list the rows in the same
    // order.
    std::istringstream lines(RunCliLine(analyzeRun).out);
    bool sawExcess = false;
    bool sawAddPoints = false;
    for (const auto& analysisRow : analysed.at("rows")) {
        std::string line;
        std::getline(lines, line);
        const auto cells = SplitWords(line);
        ASSERT_EQ(cells.size(), 13u) << line;
        sawExcess = sawExcess || analysisRow.at("excess").get<bool>();
        // An excess row's drop cell ends with "?", and stoi reads the number before it: "-9?"
        // gives -9, so the JSON drop is 9.
        EXPECT_EQ(analysisRow.at("excess"), cells[0].ends_with('?')) << line;
        EXPECT_EQ(analysisRow.at("drop"), -std::stoi(cells[0])) << line;
        EXPECT_NEAR(analysisRow.at("catch_stats").at("mp").get<double>(), std::stod(cells[2]), 0.01) << line;
        // Cells 6 to 10 hold one attribute each: the grade difference alone, or the add points and
        // the difference separated by a comma. Example: "2,-2" gives add_points 2 and
        // grade_differences -2, while "-3" gives 0 and -3.
        for (std::size_t a = 0; a < 5; ++a) {
            const std::string& cell = cells[6 + a];
            const std::size_t comma = cell.find(',');
            const int adds = comma == std::string::npos ? 0 : std::stoi(cell.substr(0, comma));
            sawAddPoints = sawAddPoints || adds > 0;
            EXPECT_EQ(analysisRow.at("add_points").at(a), adds) << line;
            EXPECT_EQ(analysisRow.at("grade_differences").at(a),
                      std::stoi(comma == std::string::npos ? cell : cell.substr(comma + 1)))
                << line;
            // Cell 12 holds one digit per attribute: "90010" gives random points 9, 0, 0, 1, 0.
            EXPECT_EQ(analysisRow.at("random_points").at(a), cells[12][a] - '0') << line;
        }
        // The text shows the percentage to two decimals, so the JSON fraction times 100 must agree
        // within half a hundredth; stod stops at the percent sign.
        EXPECT_NEAR(analysisRow.at("probability").get<double>() * 100, std::stod(cells[11]), 0.005) << line;
    }
    EXPECT_TRUE(sawExcess);
    EXPECT_TRUE(sawAddPoints);
    // Each attribute's five drop chances, as fractions, must add up to 1.
    for (const auto& [attribute, chances] : analysed.at("summary").at("drops").items()) {
        ASSERT_EQ(chances.size(), 5u) << attribute;
        double sum = 0;
        for (const auto& chance : chances)
            sum += chance.get<double>();
        EXPECT_NEAR(sum, 1, 1e-9) << attribute;
    }
    EXPECT_TRUE(analysed.at("summary").at("full_grade").is_number());
}

// --sort probability: the same rows, likeliest first; --summary: the chance of each drop per attribute
// after the rows, each attribute's adding up to 100.
TEST(CliFormats, SortedRowsAndTheSummary) {
    // Two rows, the likelier second in the game's order.
    const std::string run =
        "analyze --grades 39,18,38,25,20 --catch-level 1 --current-level 50 --add-point 0 "
        "--stats 1620,854,185,335,160";
    const auto gameOrder = Lines(RunCliLine(run).out);
    const TResult sorted = RunCliLine(run + " --sort probability --summary");
    ASSERT_EQ(sorted.exitCode, 0) << sorted.err;
    const auto lines = Lines(sorted.out);
    // After the rows come a blank line, a heading, five attribute lines and a full-grade line:
    // eight lines in all.
    ASSERT_EQ(lines.size(), gameOrder.size() + 8) << sorted.out;
    std::vector<std::string> rows(lines.begin(), lines.begin() + static_cast<long>(gameOrder.size()));
    // Probabilities must not increase down the sorted rows; stod reads "65.63%" as 65.63.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(std::stod(SplitWords(rows[i - 1])[11]), std::stod(SplitWords(rows[i])[11])) << sorted.out;
    // The order must change, because the likelier row was second. Sorting both lists then shows
    // that no row was added or lost.
    EXPECT_NE(rows, gameOrder);
    std::sort(rows.begin(), rows.end());
    auto expected = gameOrder;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rows, expected);

    const std::size_t at = gameOrder.size();
    EXPECT_EQ(lines[at], "");
    EXPECT_EQ(lines[at + 1], "掉檔 0 1 2 3 4");
    const char* const attributes[] = {"體力", "力量", "強度", "速度", "魔法"};
    for (std::size_t a = 0; a < 5; ++a) {
        const auto words = SplitWords(lines[at + 2 + a]);
        ASSERT_EQ(words.size(), 6u) << lines[at + 2 + a];
        EXPECT_EQ(words[0], attributes[a]);
        double sum = 0;
        for (std::size_t k = 1; k < 6; ++k)
            sum += std::stod(words[k]);
        // Each attribute's five printed percentages, rounded for printing, add up to 100 within
        // 0.03.
        EXPECT_NEAR(sum, 100, 0.03) << lines[at + 2 + a];
    }
    EXPECT_EQ(lines[at + 7].rfind("滿檔 ", 0), 0u) << lines[at + 7];

    EXPECT_EQ(RunCliLine(run + " --sort size").err,
              "輸入格式有誤, 請檢查!\n--sort: expected game or probability\n");
    // The summary is refused with CSV, which has no place for it.
    EXPECT_EQ(RunCliLine(run + " --summary --format csv").exitCode, 2);
}

namespace {

// The reference lines of both sets as a job file, with what each command alone printed.
struct TReferenceJobs {
    std::string file;
    std::string expected;
    // The largest exit code of the lone runs, which the whole batch must return.
    int exitCode = 0; // the largest
};

// The reference lines as one job file, and what each prints run alone.
TReferenceJobs ReferenceJobs() {
    // Each line of both sets is run alone first. The job file keeps each line's " # " note while
    // the lone run drops it, so the batch must read the same command either way.
    const fs::path root = OSTRAVO_REFERENCE_DIR;
    TReferenceJobs jobs;
    int job = 0;
    for (const std::string set : {"mixed", "rowactions"}) {
        std::ifstream lines(root / (set + ".txt"));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            jobs.file += line + "\n";
            const TResult alone = RunCliLine(line.substr(0, line.find(" # ")));
            jobs.exitCode = std::max(jobs.exitCode, alone.exitCode);
            // Each job's expected block is "# job N: exit C", then its standard output, then each
            // line of its standard error behind "# ", with jobs numbered across both sets in file
            // order.
            std::string heading =
                "# job " + std::to_string(++job) + ": exit " + std::to_string(alone.exitCode) + "\n";
            std::string err;
            std::istringstream errLines(alone.err);
            for (std::string text; std::getline(errLines, text);)
                err += "# " + text + "\n";
            jobs.expected += heading + alone.out + err;
        }
    }
    return jobs;
}

// Scratch files live in their own directory, apart from RunCli's out and err, and a file with the
// same name is overwritten.
fs::path WriteScratch(const std::string& name, const std::string& text) {
    const fs::path dir = fs::temp_directory_path() / ("ostravo-cli-batch-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
}

} // namespace

TEST(CliBatch, ReferenceLinesGiveWhatEachCommandAlonePrintsWhateverTheThreads) {
    const TReferenceJobs jobs = ReferenceJobs();
    const fs::path file = WriteScratch("reference.jobs", jobs.file);
    // One thread and four must give the same output: jobs print in file order, however the threads
    // finish them.
    for (const char* threads : {"1", "4"}) {
        const TResult batch = RunCli({"batch", file.string(), "--jobs", threads});
        EXPECT_EQ(batch.out, jobs.expected) << threads << " threads";
        EXPECT_EQ(batch.err, "") << threads << " threads";
        EXPECT_EQ(batch.exitCode, jobs.exitCode) << threads << " threads";
    }
}

TEST(CliBatch, AMalformedLineIsItsOwnJobAndTheBatchGoesOn) {
    const std::string predict =
        "predict --grades 30,37,14,36,46 --catch-level 39 --stats 1002,1343,265,180,186";
    const fs::path file = WriteScratch("malformed.jobs", "# three jobs\n" + predict + "\n\n" +
                                                             "predict --grades \"30,37 --catch-level 39\n" +
                                                             predict + " --format csv\r\n");
    const TResult alone = RunCliLine(predict);
    const std::string csv = RunCliLine(predict + " --format csv").out;
    const std::size_t headerEnd = csv.find('\n') + 1;
    const TResult batch = RunCli({"batch", file.string(), "--jobs", "2"});
    // The batch exits with its jobs' largest code, 2 here, yet writes nothing to its own standard
    // error; a job's errors go to standard output behind "# ".
    EXPECT_EQ(batch.exitCode, 2);
    EXPECT_EQ(batch.err, "");
    // A batch CSV gains a "job" column: the titles line starts with "job," and the row with "3,".
    // One prefix covers the output because this prediction prints a single row.
    EXPECT_EQ(batch.out,
              "# job 1: exit 0\n" + alone.out +
                  "# job 2: exit 2\n# 輸入格式有誤, 請檢查!\n# line 4: a double quote is not closed\n"
                  "# job 3: exit 0\njob," +
                  csv.substr(0, headerEnd) + "3," + csv.substr(headerEnd));
}

TEST(CliBatch, EmptyFileStandardInputAndTheBatchOptions) {
    const TResult empty = RunCli({"batch", WriteScratch("empty.jobs", "").string()});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "");

    // "-" reads the jobs from standard input; --format reaches every job that names none, and a JSON
    // document carries the job number.
    const std::string analyze = "analyze --grades 29,31,21,26,24 --catch-level 26 --current-level 69 "
                                "--add-point 1 --stats 1491,1379,462,302,230";
    const fs::path input =
        WriteScratch("stdin.jobs", "species\n" + analyze + "\n" + analyze + " --format text\n");
    // "-" reads the jobs from standard input. The batch's --format json reaches jobs 1 and 2,
    // while job 3's own --format text wins.
    const TResult batch = RunCli({"batch", "-", "--format", "json"}, input);
    EXPECT_EQ(batch.exitCode, 2);
    const std::size_t second = batch.out.find("# job 2: exit 0\n");
    const std::size_t third = batch.out.find("# job 3: exit 0\n");
    ASSERT_NE(second, std::string::npos) << batch.out;
    ASSERT_NE(third, std::string::npos) << batch.out;
    EXPECT_EQ(batch.out.rfind("# job 1: exit 2\n# 輸入格式有誤, 請檢查!\n# line 1: species:", 0), 0u)
        << batch.out;
    // 16 is the length of "# job 2: exit 0\n", so this substring is exactly job 2's JSON document.
    const auto document = nlohmann::json::parse(batch.out.substr(second + 16, third - second - 16));
    EXPECT_EQ(document.at("job"), 2);
    EXPECT_FALSE(document.at("rows").empty());
    EXPECT_EQ(batch.out.substr(third + 16), RunCliLine(analyze).out);

    // Each of these batch invocations must be refused as a whole, with exit 2 and nothing on
    // standard output: no file given, zero threads, an unknown format, a file that cannot be read.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"batch"},
                                                                 {"batch", "-", "--jobs", "0"},
                                                                 {"batch", "-", "--format", "xml"},
                                                                 {"batch", "/nonexistent/jobs"}}) {
        const TResult refused = RunCli(bad);
        EXPECT_EQ(refused.exitCode, 2) << bad.back();
        EXPECT_EQ(refused.out, "") << bad.back();
        EXPECT_EQ(refused.err.rfind("輸入格式有誤, 請檢查!\n", 0), 0u) << refused.err;
    }
}

TEST(CliBatch, ConfigAppliesToEveryJobAndAJobMayNotNameItsOwn) {
    const fs::path config =
        WriteScratch("config.ini", "[SYSTEM]\nversion=1.00.000\n[PETS]\n64=火焰獸;0;20;24;23;25;8\n");
    const std::string explain = "explain --species 64 --catch-level 1 --stats 98,75,38,39,33 --row 1";
    const fs::path file =
        WriteScratch("config.jobs", explain + "\n" + explain + " --config " + config.string() + "\n");
    // The batch's --config reaches job 1, which then prints what the explain command prints alone
    // with the same catalogue.
    const TResult batch = RunCli({"batch", file.string(), "--config", config.string()});
    const TResult alone = RunCli({"explain", "--config", config.string(), "--species", "64", "--catch-level",
                                  "1", "--stats", "98,75,38,39,33", "--row", "1"});
    ASSERT_EQ(alone.exitCode, 0) << alone.err;
    // Job 2 names its own --config and is refused, without stopping the batch.
    EXPECT_EQ(batch.out,
              "# job 1: exit 0\n" + alone.out +
                  "# job 2: exit 2\n# 輸入格式有誤, 請檢查!\n# line 2: --config: give it to the batch, it "
                  "applies to every job\n");

    // Without a catalogue, each job that needs one says so and exits 2, as it would alone.
    const std::string none = (config.parent_path() / "none.ini").string();
    // A catalogue path that names no file: each job must fail just as the lone command fails.
    const TResult missing = RunCli({"batch", file.string(), "--config", none});
    const TResult missingAlone = RunCli({"explain", "--config", none, "--species", "64", "--catch-level", "1",
                                         "--stats", "98,75,38,39,33", "--row", "1"});
    ASSERT_EQ(missingAlone.exitCode, 2);
    std::string prefixed;
    std::istringstream errLines(missingAlone.err);
    for (std::string line; std::getline(errLines, line);)
        prefixed += "# " + line + "\n";
    EXPECT_EQ(missing.exitCode, 2);
    // Only the start of the output is checked, up to job 2's heading, and job 1's error lines must
    // be those of the lone run behind "# ".
    EXPECT_EQ(missing.out.rfind("# job 1: exit 2\n" + prefixed + "# job 2: exit 2\n", 0), 0u) << missing.out;
}

// Jobs by species number side by side all read the batch's catalogue; none of them sets where it
// lies (ThreadSanitizer, which runs this test, reports a job that does).
TEST(CliBatch, SpeciesJobsSideBySideReadTheBatchsCatalogue) {
    const fs::path config =
        WriteScratch("species.ini", "[SYSTEM]\nversion=1.00.000\n[PETS]\n64=火焰獸;0;20;24;23;25;8\n");
    const std::vector<std::string> lines = {
        "explain --species 64 --catch-level 1 --stats 98,75,38,39,33 --row 1",
        "predict --species 64 --catch-level 1 --stats 98,75,38,39,33",
        "grow --species 64 --catch-level 1 --stats 98,75,38,39,33 --row 1 --drop 0 --add 0 --to-level 10",
    };
    std::string file;
    std::string expected;
    int job = 0;
    // Four rounds of three commands make twelve jobs, which two threads share; each job's expected
    // output comes from a lone run with the same catalogue.
    for (int round = 0; round < 4; ++round)
        for (const std::string& line : lines) {
            file += line + "\n";
            const TResult alone = RunCliLine(line + " --config " + config.string());
            ASSERT_EQ(alone.exitCode, 0) << line << "\n" << alone.err;
            expected += "# job " + std::to_string(++job) + ": exit 0\n" + alone.out;
        }
    const TResult batch = RunCli(
        {"batch", WriteScratch("species.jobs", file).string(), "--jobs", "2", "--config", config.string()});
    EXPECT_EQ(batch.exitCode, 0);
    EXPECT_EQ(batch.err, "");
    EXPECT_EQ(batch.out, expected);
}

TEST(CliCatalogue, ListsSpeciesFromTheGivenConfig) {
    const fs::path dir = fs::temp_directory_path() / ("ostravo-cli-config-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path config = dir / "config.ini";
    std::ofstream(config)
        << "[SYSTEM]\nversion=1.00.000\n[PETS]\n64=火焰獸;0;20;24;23;25;8\n3=岩石蟲;3;18;20;30;15;12\n"
           "7=夜梟;2;25;20;18;30;10\n";

    // Species are listed by ascending species number, not in file order: 3, 7, 64, each with its
    // tab-separated fields as in the file.
    TResult all = RunCli({"species", "--config", config.string()});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.out, "3\t3\t岩石蟲\t18\t20\t30\t15\t12\n7\t2\t夜梟\t25\t20\t18\t30\t10\n64\t0\t火焰獸\t20\t"
                       "24\t23\t25\t8\n");
    // --family 2 keeps only the species whose second field is 2.
    EXPECT_EQ(RunCli({"species", "--config", config.string(), "--family", "2"}).out,
              "7\t2\t夜梟\t25\t20\t18\t30\t10\n");
    const TResult unknown = RunCli({"species", "--config", config.string(), "--id", "65"});
    // An --id with no such species exits 1 and prints nothing.
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out, "");

    // A run by species number uses the catalogue's name in its texts. Species 64 with every grade at
    // its maximum and two random points on each attribute, caught at level 1, shows these stats.
    const TResult explain = RunCli({"explain", "--config", config.string(), "--species", "64",
                                    "--catch-level", "1", "--stats", "98,75,38,39,33", "--row", "1"});
    EXPECT_EQ(explain.exitCode, 0) << explain.err;
    EXPECT_EQ(explain.out.rfind("對於[火焰獸]來說, 該組資料分析結果為：\r\n", 0), 0u) << explain.out;

    // A line the species rules refuse (a name with control characters or a direction override) is
    // not loaded: standard error says so once, naming the line and the rule, and the line reaches the
    // terminal only as escapes. The species beside it lists as always.
    std::ofstream(config) << "[PETS]\n5=\x01\x1b[31m紅\x7f\tx\xc2\x9b\xe2\x80\xae;0;20;24;23;25;8\n"
                             "64=火焰獸;0;20;24;23;25;8\n";
    const TResult refused = RunCli({"species", "--config", config.string()});
    EXPECT_EQ(refused.exitCode, 0);
    EXPECT_EQ(refused.out, "64\t0\t火焰獸\t20\t24\t23\t25\t8\n");
    EXPECT_NE(
        refused.err.find("第 2 行: 5=\\u0001\\u001B[31m紅\\u007F\\u0009x\\u009B\\u202E;0;20;24;23;25;8\n"
                         "    「寵物名稱」不可含有控制字元 U+0001\n"),
        std::string::npos)
        << refused.err;
    EXPECT_EQ(refused.err.find('\x1b'), std::string::npos);
    const TResult unloaded = RunCli({"explain", "--config", config.string(), "--species", "5",
                                     "--catch-level", "1", "--stats", "98,75,38,39,33", "--row", "1"});
    // A species whose line was refused counts as absent: a run by its number is bad input.
    EXPECT_EQ(unloaded.exitCode, 2);
    EXPECT_NE(unloaded.err.find("--species: no species 5 in "), std::string::npos) << unloaded.err;

    // A catalogue saved as UTF-16 lists its species; one that is no text at all is an error, never an
    // empty list.
    std::ofstream(config, std::ios::binary) << std::string("\xFF\xFE[\0P\0E\0T\0S\0]\0\n\0"
                                                           "7\0=\0x\0;\0"
                                                           "2\0;\0"
                                                           "1\0;\0"
                                                           "2\0;\0"
                                                           "3\0;\0"
                                                           "4\0;\0"
                                                           "5\0\n\0",
                                                           48);
    EXPECT_EQ(RunCli({"species", "--config", config.string()}).out, "7\t2\tx\t1\t2\t3\t4\t5\n");
    // The same kind of bytes without the two leading ones of the catalogue above, 14 in all: this
    // must be an error naming the file, not an empty list.
    std::ofstream(config, std::ios::binary) << std::string("[\0P\0E\0T\0S\0]\0\n\0", 14);
    const TResult noText = RunCli({"species", "--config", config.string()});
    EXPECT_EQ(noText.exitCode, 2);
    EXPECT_EQ(noText.out, "");
    EXPECT_NE(noText.err.find(config.string()), std::string::npos) << noText.err;

    const TResult missing = RunCli({"species", "--config", (dir / "none" / "config.ini").string()});
    EXPECT_EQ(missing.exitCode, 2);
    // A missing catalogue is refused with the path that was searched.
    EXPECT_EQ(missing.err, "找不到設定檔案config.ini, 請確保該檔案與程式一起!\n已搜尋:\n" +
                               (dir / "none" / "config.ini").string() + "\n");
    // Removes the test's config directory and everything in it.
    fs::remove_all(dir);
}

TEST(CliHelp, EveryCommandExplainsItself) {
    // Each command's help must exit 0 and name the command after "ostravo-cli ".
    for (const char* command : {"predict", "analyze", "explain", "grow", "species", "batch", "diagnose"}) {
        const TResult help = RunCli(std::vector<std::string>{command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_NE(help.out.find(std::string("ostravo-cli ") + command), std::string::npos) << help.out;
    }
    // No arguments at all is bad input.
    EXPECT_EQ(RunCli(std::vector<std::string>{}).exitCode, 2);
    // The manual page is made from --help, so it must name every command's options and the exit codes.
    const TResult help = RunCli(std::vector<std::string>{"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part :
         {"ostravo-cli predict", "ostravo-cli analyze", "ostravo-cli explain", "ostravo-cli grow",
          "ostravo-cli diagnose", "ostravo-cli species", "ostravo-cli batch FILE [--jobs N]", "--catch-stats",
          "--to-level", "--version", "Exit status:", "  2  bad input", "$XDG_CONFIG_HOME/ostravo/config.ini"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const TResult version = RunCli(std::vector<std::string>{"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // OSTRAVO_VERSION is a string literal joined to its neighbours at compile time, so the output
    // must be exactly that text and a newline.
    EXPECT_EQ(version.out, "ostravo-cli " OSTRAVO_VERSION "\n");
}

// The locale chooses the words of messages and help; the rows, CSV and JSON that scripts read are the
// same in every language.
TEST(CliLanguages, MessagesAndHelpAreTranslatedAndTheDataStaysTheSame) {
    const std::string run = "predict --grades 30,37,14,36,46 --catch-level 39 --stats 1002,1343,265,180,186";
    const std::string noRows = "predict --grades 30,37,14,36,46 --catch-level 39 --stats 1,1,1,1,1";
    struct TLanguage {
        std::vector<std::string> locale;
        const char* noSolution;
        const char* helpLine; // a line of --help of its own
    };
    const TLanguage languages[] = {
        {ScriptLocale, "無解! 請檢查資料!\n", "commands:\n"},
        {{"LANGUAGE=en", "LANG=en_US.UTF-8"}, "No solution! Please check the numbers!\n", "commands:\n"},
        {{"LANG=zh_CN.UTF-8"}, "无解! 请检查资料!\n", "命令:\n"},
    };
    std::vector<std::string> outputs;
    for (const TLanguage& language : languages) {
        const std::string name = language.locale.back();
        for (const char* format : {"text", "csv", "json"}) {
            // CSV has no summary.
            const std::string options =
                std::string(format) == "csv" ? " --format csv" : std::string(" --summary --format ") + format;
            const TResult rows = RunCli(SplitWords(run + options), {}, language.locale);
            EXPECT_EQ(rows.exitCode, 0) << name << format;
            outputs.push_back(rows.out);
        }
        // A run with no rows exits 1, and its message depends on the locale.
        const TResult none = RunCli(SplitWords(noRows), {}, language.locale);
        EXPECT_EQ(none.exitCode, 1) << name;
        EXPECT_EQ(none.err, language.noSolution) << name;
        const TResult help = RunCli({"--help"}, {}, language.locale);
        EXPECT_NE(help.out.find(language.helpLine), std::string::npos) << name << help.out;
    }
    // Every language printed the rows of the source's run.
    for (std::size_t i = 3; i < outputs.size(); ++i)
        EXPECT_EQ(outputs[i], outputs[i % 3]) << i;
    // The English help names the attributes in English.
    EXPECT_NE(RunCli({"grow", "--help"}, {}, languages[1].locale).out.find("1-5 Vit Str Tgh Spd Mag"),
              std::string::npos);
}

// Species 64's grades (20,24,23,25,8), caught at level 1; with these stats the prediction has three rows.
const std::string MistypedPrediction = "--grades 20,24,23,25,8 --catch-level 1 --stats 98,75,48,39,33";
// A pet of the reference lines with its attack typed 12 too high, and one with a catch-level stat off.
const std::string MistypedAnalysis =
    "--grades 29,31,21,26,24 --catch-level 26 --add-point 1 --current-level 71 --stats 1491,1379,462,302,230";
const std::string MistypedCatchStat =
    "--grades 28,36,21,17,14 --catch-level 26 --current-level 50 --add-point "
    "4 --stats 1056,1003,299,228,145 --catch-stats 611,459,186,139,93";

TEST(CliDiagnose, SuggestionLinesExitCodesAndRefusals) {
    const std::string bad = "輸入格式有誤, 請檢查!\n";
    struct Case {
        std::string line;
        int exitCode;
        std::string firstLine; // of standard output
        std::string err;
    };
    // A text line reads option, position, typed value, nearest value, two fits and rows, the order
    // the JSON test rebuilds. "--stats 3 48 38 26 38 3" says the third stat, typed 48, lies
    // nearest 38.
    const Case cases[] = {
        {"diagnose predict " + MistypedPrediction, 0, "--stats 3 48 38 26 38 3", ""},
        {"diagnose predict " + MistypedPrediction + " --format text", 0, "--stats 3 48 38 26 38 3", ""},
        {"diagnose analyze " + MistypedAnalysis, 0, "--stats 1 1491 1490 1486 1490 1", ""},
        {"diagnose analyze " + MistypedCatchStat, 0, "--catch-stats 3 186 178 177 178 1", ""},
        // Typed as the game showed them: nothing to diagnose.
        {"diagnose predict --grades 20,24,23,25,8 --catch-level 1 --stats 98,75,38,39,33", 1, "",
         "the run has 3 rows: nothing to diagnose\n"},
        // No single number within reach finds rows.
        {"diagnose predict --grades 20,24,23,25,8 --catch-level 1 --stats 9000,75,48,39,33", 1, "",
         "無解! 請檢查資料!\n"},
        {"diagnose predict " + MistypedPrediction + " --format csv", 2, "",
         bad + "--format: expected text or json\n"},
        {"diagnose explain " + MistypedPrediction, 2, "", bad + "diagnose: expected predict or analyze\n"},
        {"diagnose", 2, "", bad + "diagnose: expected predict or analyze\n"},
        {"diagnose predict --grades 20,24,23,25,8 --catch-level 1 --stats 98,75,48,39", 2, "",
         bad + "--stats: expected five integers HP,MP,AT,DF,SP\n"},
        {"diagnose analyze " + MistypedPrediction + " --current-level 1 --add-point 6", 2, "",
         bad + "--catch-level, --current-level: the current level must be above the catch level\n"},
    };
    for (const Case& c : cases) {
        const TResult result = RunCliLine(c.line);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.line << "\n" << result.err;
        // Only the text before the first newline is compared, so an empty expected line requires
        // standard output to be empty or to start with a newline.
        EXPECT_EQ(result.out.substr(0, result.out.find('\n')), c.firstLine) << c.line;
        EXPECT_EQ(result.err, c.err) << c.line;
    }
}

TEST(CliDiagnose, JsonHoldsTheTextLinesWithTheBoxCaptionsAndNumbersAsNumbers) {
    for (const std::string& run : {"predict " + MistypedPrediction, "analyze " + MistypedCatchStat}) {
        const TResult text = RunCliLine("diagnose " + run);
        const TResult json = RunCliLine("diagnose " + run + " --format json");
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const auto list = nlohmann::json::parse(json.out);
        std::string lines;
        for (const auto& item : list) {
            for (const char* key : {"position", "typed", "nearest", "rows"})
                EXPECT_TRUE(item.at(key).is_number_integer()) << key;
            EXPECT_TRUE(item.at("fits").at(0).is_number_integer());
            // Each JSON item, rebuilt with its fields separated by blanks, must give exactly the
            // matching text line.
            lines += item.at("option").get<std::string>() + " " + item.at("position").dump() + " " +
                     item.at("typed").dump() + " " + item.at("nearest").dump() + " " +
                     item.at("fits").at(0).dump() + " " + item.at("fits").at(1).dump() + " " +
                     item.at("rows").dump() + "\n";
        }
        EXPECT_EQ(lines, text.out) << run;
    }
    const auto first =
        nlohmann::json::parse(RunCliLine("diagnose predict " + MistypedPrediction + " --format json").out);
    EXPECT_EQ(first.at(0).at("box"), "攻擊");
    const auto catchStat =
        nlohmann::json::parse(RunCliLine("diagnose analyze " + MistypedCatchStat + " --format json").out);
    EXPECT_EQ(catchStat.at(0).at("box"), "攻擊");
    // The catch-stat mistype is reported on --catch-stats, not --stats.
    EXPECT_EQ(catchStat.at(0).at("option"), "--catch-stats");
}

TEST(CliDiagnose, ABatchJobPrintsWhatTheCommandAlonePrints) {
    const std::string line = "diagnose predict " + MistypedPrediction;
    const TResult alone = RunCliLine(line);
    const fs::path file = WriteScratch("diagnose.jobs", line + "\n" + line + " --format json\n");
    const TResult batch = RunCli({"batch", file.string(), "--jobs", "2"});
    EXPECT_EQ(batch.exitCode, 0) << batch.err;
    const std::string json = RunCliLine(line + " --format json").out;
    EXPECT_EQ(batch.out.substr(0, batch.out.find("# job 2")), "# job 1: exit 0\n" + alone.out);
    // Job 2's JSON begins after its heading line. Its first suggestion carries job 2 and the
    // nearest value 38 for the stat typed as 48.
    const auto jobs =
        nlohmann::json::parse(batch.out.substr(batch.out.find('\n', batch.out.find("# job 2")) + 1));
    ASSERT_FALSE(jobs.empty());
    EXPECT_EQ(jobs.at(0).at("job"), 2);
    EXPECT_EQ(jobs.at(0).at("nearest"), 38);
}
