// Runs the built ostravo-cli as a player or a script would, and checks its output and exit codes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct TResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Runs the program with `args`, standard output and error going to files so neither can block.
TResult RunCli(const std::vector<std::string>& args) {
    static const fs::path scratch =
        fs::temp_directory_path() / ("ostravo-cli-test-" + std::to_string(getpid()));
    fs::create_directories(scratch);
    const fs::path outPath = scratch / "out", errPath = scratch / "err";
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        std::vector<char*> argv = {const_cast<char*>(OSTRAVO_CLI_PATH)};
        for (const auto& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(OSTRAVO_CLI_PATH, argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(outPath), ReadFile(errPath)};
}

TResult RunCliLine(const std::string& line) {
    return RunCli(SplitWords(line));
}

// Replays a set of reference lines against the outputs of an independent implementation.
void ReplayReferenceSet(const std::string& set) {
    const fs::path root = OSTRAVO_REFERENCE_DIR;
    std::ifstream lines(root / (set + ".txt"));
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::string arguments = line.substr(0, line.find(" # "));
        const fs::path expected = root / "expected" / set / std::to_string(number);
        const TResult result = RunCliLine(arguments);
        const std::string status = ReadFile(expected.string() + ".status");
        EXPECT_EQ("exit=" + std::to_string(result.exitCode) + "\n" + result.err, status)
            << set << " line " << number;
        EXPECT_EQ(result.out, ReadFile(expected.string() + ".out"))
            << set << " line " << number << ": " << arguments;
    }
    EXPECT_GT(number, 0) << "no reference lines read";
}

} // namespace

TEST(CliReference, MixedPredictionsAndAnalysesMatchByteForByte) {
    ReplayReferenceSet("mixed");
}

TEST(CliReference, SecondAnalysesAndGrowthRecordsMatchByteForByte) {
    ReplayReferenceSet("rowactions");
}

TEST(CliErrors, BadInputNamesTheOptionAndExitsTwo) {
    struct Case {
        const char* line;
        const char* option;
    };
    const Case cases[] = {
        {"predict --grades 20,24,23,25,8 --stats 100,100,30,30,30", "--catch-level"},
        {"predict --grades 20,24,23,25,8 --catch-level 1", "--stats"},
        {"predict --catch-level 1 --stats 100,100,30,30,30", "--species, --grades"},
        {"predict --grades 20,24,23,25,8 --catch-level x --stats 100,100,30,30,30", "--catch-level"},
        {"predict --grades 20,24,23,25,8 --catch-level 1 --stats 100,100,30,30", "--stats"},
        {"predict --grades 20,24,23,25,8 --catch-level 5 --special --stats 100,100,30,30,30",
         "--catch-level"},
        {"predict --grades 20,24,23,25,8 --catch-level 1 --stats 100,100,30,30,30 --bp 3000000,1,1,1,1",
         "--bp"},
        {"predict --grades 20,24,23,25,8 --catch-level 1 --stats 100,100,30,30,30 --format xml", "--format"},
        {"predict --grades 20,24,23,25,8 --catch-level 1 --stats 100,100,30,30,30 --row 1", "--row"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 5 --add-point 3 --stats 1,1,1,1,1",
         "--current-level"},
        {"analyze --grades 20,24,23,25,8 --catch-level 5 --current-level 9 --add-point 7 --stats 1,1,1,1,1",
         "--add-point"},
        {"frobnicate", "frobnicate"},
    };
    for (const auto& c : cases) {
        const TResult result = RunCliLine(c.line);
        EXPECT_EQ(result.exitCode, 2) << c.line;
        EXPECT_EQ(result.err.rfind("輸入格式有誤, 請檢查!\n", 0), 0u) << c.line << "\n" << result.err;
        EXPECT_NE(result.err.find(c.option), std::string::npos) << c.line << "\n" << result.err;
        EXPECT_EQ(result.out, "") << c.line;
    }
}

TEST(CliErrors, RowActionRefusals) {
    const std::string predict = "--grades 30,37,14,36,46 --catch-level 39 --stats 1002,1343,265,180,186";
    TResult result = RunCliLine("explain " + predict + " --row 0");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "請選取一條結果進行二次分析!\n");
    result = RunCliLine("grow " + predict + " --row 1 --to-level abc");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "參數設定有誤!\n");
    result = RunCliLine("grow " + predict + " --row 1 --to-level 2147483647");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.rfind("參數設定有誤!\n", 0), 0u);
    result = RunCliLine("grow " + predict + " --row 1 --add 0 --break 1");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--break"), std::string::npos);
    result = RunCliLine("grow " + predict + " --row 1 --drop 999");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("--drop"), std::string::npos);
}

TEST(CliFormats, CsvAndJsonCarryTheColumnTitles) {
    const std::string run =
        "analyze --grades 29,31,21,26,24 --catch-level 26 --current-level 69 --add-point 1 "
        "--stats 1491,1379,462,302,230";
    const TResult text = RunCliLine(run);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const auto rows = std::count(text.out.begin(), text.out.end(), '\n');

    const TResult csv = RunCliLine(run + " --format csv");
    ASSERT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "掉檔,生命,魔力,攻擊,防御,敏捷,體力,力量,強度,速度,魔法,概率,備註");
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), rows + 1);

    const TResult json = RunCliLine(run + " --format json");
    ASSERT_EQ(json.exitCode, 0);
    EXPECT_EQ(json.out.front(), '[');
    EXPECT_EQ(json.out.substr(json.out.size() - 2), "]\n");
    std::size_t objects = 0;
    for (std::size_t at = json.out.find("{\"掉檔\": "); at != std::string::npos;
         at = json.out.find("{\"掉檔\": ", at + 1))
        ++objects;
    EXPECT_EQ(static_cast<long>(objects), rows);
}

TEST(CliCatalogue, ListsSpeciesFromTheGivenConfig) {
    const fs::path dir = fs::temp_directory_path() / ("ostravo-cli-config-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path config = dir / "config.ini";
    std::ofstream(config)
        << "[SYSTEM]\nversion=1.00.000\n[PETS]\n64=火焰獸;0;20;24;23;25;8\n3=岩石蟲;3;18;20;30;15;12\n"
           "7=夜梟;2;25;20;18;30;10\n";

    TResult all = RunCli({"species", "--config", config.string()});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.out, "3\t3\t岩石蟲\t18\t20\t30\t15\t12\n7\t2\t夜梟\t25\t20\t18\t30\t10\n64\t0\t火焰獸\t20\t"
                       "24\t23\t25\t8\n");
    EXPECT_EQ(RunCli({"species", "--config", config.string(), "--family", "2"}).out,
              "7\t2\t夜梟\t25\t20\t18\t30\t10\n");
    const TResult unknown = RunCli({"species", "--config", config.string(), "--id", "65"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.out, "");

    // A run by species number uses the catalogue's name in its texts. Species 64 with every grade at
    // its maximum and two random points on each attribute, caught at level 1, shows these stats.
    const TResult explain = RunCli({"explain", "--config", config.string(), "--species", "64",
                                    "--catch-level", "1", "--stats", "98,75,38,39,33", "--row", "1"});
    EXPECT_EQ(explain.exitCode, 0) << explain.err;
    EXPECT_EQ(explain.out.rfind("對於[火焰獸]來說, 該組資料分析結果為：\r\n", 0), 0u) << explain.out;

    const TResult missing = RunCli({"species", "--config", (dir / "none" / "config.ini").string()});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "找不到設定檔案config.ini, 請確保該檔案與程式一起!\n已搜尋:\n" +
                               (dir / "none" / "config.ini").string() + "\n");
    fs::remove_all(dir);
}

TEST(CliHelp, EveryCommandExplainsItself) {
    for (const char* command : {"predict", "analyze", "explain", "grow", "species"}) {
        const TResult help = RunCli(std::vector<std::string>{command, "--help"});
        EXPECT_EQ(help.exitCode, 0) << command;
        EXPECT_NE(help.out.find(std::string("ostravo-cli ") + command), std::string::npos) << help.out;
    }
    EXPECT_EQ(RunCli(std::vector<std::string>{}).exitCode, 2);
    // The manual page is made from --help, so it must name every command's options and the exit codes.
    const TResult help = RunCli(std::vector<std::string>{"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* part :
         {"ostravo-cli predict", "ostravo-cli analyze", "ostravo-cli explain", "ostravo-cli grow",
          "ostravo-cli species", "--catch-stats", "--to-level", "--version", "Exit status:", "  2  bad input",
          "$XDG_CONFIG_HOME/ostravo/config.ini"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    const TResult version = RunCli(std::vector<std::string>{"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "ostravo-cli " OSTRAVO_VERSION "\n");
}
