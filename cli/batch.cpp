#include "cli/batch.h"

#include "catalogue/config.h"
#include "catalogue/message_boxes.h"
#include "catalogue/player_messages.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminal_line.h"
#include "engine/calculator.h"
#include "translations/shown_words.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

namespace ostravo::cli {

namespace {

const char* const BatchHelp = QT_TRANSLATE_NOOP(
    "Help",
    "usage: ostravo-cli batch FILE [--jobs N] [--format text|csv|json] [--config PATH]\n"
    "  Runs the commands of a job file, FILE or - for standard input, one per line: the words of a\n"
    "  predict, analyze, explain, grow or diagnose command as on the command line, without\n"
    "  'ostravo-cli'.\n"
    "  Blank lines and lines starting with # are skipped; a word starting with # begins a comment;\n"
    "  quotes and backslashes work as in the shell (no variables or wildcards).\n"
    "  --jobs N     commands run side by side on N threads (default: one per core), each\n"
    "               command's own search on one thread; the output is the same for every N.\n"
    "  --format F   given to every predict and analyze that names no format of its own; CSV rows\n"
    "               then carry the job number (a first column 'job'), JSON documents a key \"job\".\n"
    "  --config P   the species catalogue of every command; a job line may not name its own.\n"
    "  Output, in the file's order, for job N (the Nth command in the file):\n"
    "    # job N: exit E\n"
    "    what the command alone prints on standard output\n"
    "    # its standard error, every line prefixed '# '\n"
    "  A line that is not a command gets exit 2 and its message; the batch goes on. The exit code is\n"
    "  0 when every job answered, otherwise the largest exit code of a job. On a terminal, standard\n"
    "  error shows the jobs done, the time taken and an estimate of the time left.\n");

// Ends one job when the catalogue cannot be opened: a command of its own would exit there.
struct TJobEnded {};

// The standard error of the job the calling thread runs, for the catalogue's message boxes.
thread_local std::ostream* jobErr = nullptr;

struct TJobLine {
    int lineNumber = 0;
    std::string text;
};

std::vector<TJobLine> ReadJobLines(std::istream& in) {
    std::vector<TJobLine> jobs;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // A file written on Windows ends its lines with a carriage return as well.
        if (line.ends_with('\r'))
            line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        jobs.push_back({number, line});
    }
    return jobs;
}

struct TBatchSettings {
    std::optional<std::string> format;
    std::optional<std::string> config;
};

// Runs one job line; answers its exit code and writes its standard output and error.
int RunJob(const TJobLine& line, const TJob& job, const TBatchSettings& settings, std::ostream& out,
           std::ostream& err) {
    std::vector<std::string> args;
    try {
        args = SplitJobLine(line.text);
        if (args.empty())
            throw EUsageError("no command");
        const std::string command = args.front();
        if (command != "predict" && command != "analyze" && command != "explain" && command != "grow" &&
            command != "diagnose")
            throw EUsageError(command + ": a batch runs predict, analyze, explain, grow and diagnose");
        if (std::find(args.begin(), args.end(), "--config") != args.end())
            throw EUsageError("--config: give it to the batch, it applies to every job");
    } catch (const EUsageError& e) {
        err << Say({InputErrorText}) << "\n"
            << "line " << line.lineNumber << ": " << e.what() << "\n";
        return ExitBadInput;
    }
    const bool tabular = args.front() == "predict" || args.front() == "analyze";
    if (settings.format && tabular && std::find(args.begin(), args.end(), "--format") == args.end())
        args.insert(args.end(), {"--format", *settings.format});
    jobErr = &err;
    try {
        return RunCommand(args, out, err, job);
    } catch (const TJobEnded&) {
        return ExitBadInput;
    }
}

// One job's part of the output: its heading, its standard output and its prefixed standard error.
std::string JobOutput(int number, int exitCode, const std::string& out, const std::string& err) {
    std::string text = "# job " + std::to_string(number) + ": exit " + std::to_string(exitCode) + "\n" + out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        text += "# " + line + "\n";
    return text;
}

std::string Clock(double seconds) {
    const long whole = std::lround(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

// The progress bar on a terminal: jobs done, time taken, time left at the pace so far.
class TProgressBar {
  public:
    TProgressBar(std::ostream& err, std::size_t total)
        : line_(err), total_(total), started_(std::chrono::steady_clock::now()) {}
    void Show(std::size_t done) {
        if (!line_.Enabled() || total_ == 0)
            return;
        constexpr std::size_t Width = 30;
        const double elapsed =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
        const std::size_t filled = done * Width / total_;
        std::string line = "[" + std::string(filled, '#') + std::string(Width - filled, '.') + "] " +
                           std::to_string(done) + "/" + std::to_string(total_) + " " + Clock(elapsed);
        if (done > 0 && done < total_)
            line += ", about " +
                    Clock(elapsed / static_cast<double>(done) * static_cast<double>(total_ - done)) + " left";
        line_.Show(line);
    }

  private:
    TTerminalLine line_;
    std::size_t total_;
    std::chrono::steady_clock::time_point started_;
};

// Which words after "batch" are the file and which the options.
std::pair<std::string, TOptions> ParseBatchArgs(const std::vector<std::string>& args) {
    const std::set<std::string> valued = {"--jobs", "--format", "--config"};
    const std::set<std::string> flags = {"--help"};
    std::vector<std::string> options;
    std::optional<std::string> file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (valued.count(args[i]) && i + 1 < args.size()) {
            options.insert(options.end(), {args[i], args[i + 1]});
            ++i;
        } else if (args[i].starts_with("--") || file) {
            options.push_back(args[i]);
        } else {
            file = args[i];
        }
    }
    TOptions parsed(options, valued, flags);
    if (!file && !parsed.Has("--help"))
        throw EUsageError("FILE: required (- for standard input)");
    return {file.value_or(""), std::move(parsed)};
}

} // namespace

std::vector<std::string> SplitJobLine(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else if (c == '#' && !inWord) {
            break;
        } else if (c == '\'') {
            const std::size_t close = line.find('\'', i + 1);
            if (close == std::string::npos)
                throw EUsageError("a single quote is not closed");
            word += line.substr(i + 1, close - i - 1);
            inWord = true;
            i = close;
        } else if (c == '"') {
            std::size_t j = i + 1;
            for (; j < line.size() && line[j] != '"'; ++j) {
                if (line[j] == '\\' && j + 1 < line.size() && (line[j + 1] == '"' || line[j + 1] == '\\'))
                    ++j;
                word += line[j];
            }
            if (j >= line.size())
                throw EUsageError("a double quote is not closed");
            inWord = true;
            i = j;
        } else if (c == '\\') {
            if (i + 1 >= line.size())
                throw EUsageError("a backslash ends the line");
            word += line[++i];
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

namespace {

// A batch's command line, read and checked, with its job lines.
struct TBatchCommand {
    bool help = false;
    TBatchSettings settings;
    int threads = 0;
    std::vector<TJobLine> lines;
};

TBatchCommand ReadBatchCommand(const std::vector<std::string>& args) {
    TBatchCommand command;
    auto [file, options] = ParseBatchArgs(args);
    if (options.Has("--help")) {
        command.help = true;
        return command;
    }
    command.settings.format = options.Format();
    command.settings.config = options.Text("--config");
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    command.threads = options.Integer("--jobs").value_or(cores);
    if (command.threads < 1)
        throw EUsageError("--jobs: expected 1 or more");
    if (file == "-") {
        command.lines = ReadJobLines(std::cin);
    } else {
        std::ifstream in(file);
        if (!in)
            throw EUsageError(file + ": cannot be read");
        command.lines = ReadJobLines(in);
    }
    return command;
}

// The jobs of a batch, taken one by one by its workers, and their outputs in the file's order.
class TBatchQueue {
  public:
    TBatchQueue(const std::vector<TJobLine>& lines, const TBatchSettings& settings)
        : lines_(lines), settings_(settings), results_(lines.size()) {}

    // A worker: runs the next job until none is left to start, then lends its thread to the jobs
    // still going.
    void Work() {
        for (std::size_t i = next_++; i < lines_.size(); i = next_++) {
            std::ostringstream jobOut;
            std::ostringstream jobErrText;
            int code = ExitBadInput;
            try {
                // A batch gets its speed from jobs side by side: each job searches on its own thread,
                // and on those that the workers whose queue ran dry lend it.
                code = RunJob(lines_[i], TJob{static_cast<int>(i + 1), 1, &spareThreads_}, settings_, jobOut,
                              jobErrText);
            } catch (const std::exception& e) {
                jobErrText << Say({InputErrorText}) << "\n" << e.what() << "\n";
            }
            std::string text = JobOutput(static_cast<int>(i + 1), code, jobOut.str(), jobErrText.str());
            const std::lock_guard<std::mutex> guard(lock_);
            results_[i] = {std::move(text), code, true};
            ++completed_;
            finished_.notify_all();
        }
        jobErr = nullptr;
        spareThreads_.Lend();
    }

    // Writes each job's output as soon as it and every one before it are done; answers the largest
    // exit code of a job.
    int WriteInOrder(std::ostream& out, std::ostream& err) {
        int batchCode = ExitOk;
        TProgressBar bar(err, lines_.size());
        bar.Show(0);
        for (TResult& result : results_) {
            std::string text;
            {
                std::unique_lock<std::mutex> guard(lock_);
                while (!result.done)
                    if (finished_.wait_for(guard, std::chrono::milliseconds(250)) ==
                        std::cv_status::timeout) {
                        guard.unlock();
                        bar.Show(completed_);
                        guard.lock();
                    }
                text = std::move(result.text);
                batchCode = std::max(batchCode, result.exitCode);
            }
            out << text << std::flush;
            bar.Show(completed_);
        }
        return batchCode;
    }

  private:
    struct TResult {
        std::string text;
        int exitCode = 0;
        bool done = false;
    };

    const std::vector<TJobLine>& lines_;
    const TBatchSettings& settings_;
    std::vector<TResult> results_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> completed_{0};
    std::mutex lock_;
    std::condition_variable finished_;
    TSpareThreads spareThreads_;
};

} // namespace

int RunBatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TBatchCommand command;
    try {
        command = ReadBatchCommand(args);
    } catch (const EUsageError& e) {
        err << Say({InputErrorText}) << "\n" << e.what() << "\n";
        return ExitBadInput;
    }
    if (command.help) {
        out << TranslatedText(ShownLanguage(), "Help", BatchHelp);
        return ExitOk;
    }
    // The catalogue's place is process-wide: the batch gives it once, before any worker starts, and
    // the jobs only read the catalogue (its loading is locked).
    if (command.settings.config)
        SetConfigPath(*command.settings.config);

    // Each job's messages go to its own standard error; a missing catalogue ends only that job.
    SetMessageBoxHandler([](const std::string& text, const std::string&, unsigned) {
        if (jobErr)
            *jobErr << text << "\n";
        return IDNO;
    });
    SetTerminateHandler([] { throw TJobEnded{}; });

    TBatchQueue queue(command.lines, command.settings);
    std::vector<std::thread> workers;
    const std::size_t count = std::min(static_cast<std::size_t>(command.threads), command.lines.size());
    for (std::size_t w = 0; w < count; ++w)
        workers.emplace_back([&queue] { queue.Work(); });
    const int batchCode = queue.WriteInOrder(out, err);
    for (auto& worker : workers)
        worker.join();
    SetTerminateHandler(nullptr);
    SetMessageBoxHandler(nullptr);
    return batchCode;
}

} // namespace ostravo::cli
