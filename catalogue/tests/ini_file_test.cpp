#include "catalogue/config.h"
#include "catalogue/file_replace.h"
#include "catalogue/ini_document.h"
#include "catalogue/ini_file.h"
#include "catalogue/tests/temp_folder.h"
#include "catalogue/text_encoding.h"
#include "engine/words.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sched.h>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using ostravo::EWriteError;
using ostravo::TIniDocument;
using ostravo::TIniFile;
using ostravo::TTextEncoding;
using ostravo::testing::ReadBytes;
using ostravo::testing::TTempFolder;
using ostravo::testing::WriteBytes;

namespace {

std::string Written(const std::string& before, const char* section, const char* key, const char* value) {
    TIniDocument document = TIniDocument::FromBytes(before);
    EXPECT_TRUE(document.WriteString(section, key, value));
    return document.ToBytes().value_or("<not encodable>");
}

} // namespace

TEST(IniDocument, ReadsWithProfileSemantics) {
    const TIniDocument document = TIniDocument::FromBytes("; settings\n"
                                                          "orphan=before any section\n"
                                                          "[System]\n"
                                                          "  Version  =  1.2.3  \n"
                                                          "empty=\n"
                                                          "blanks=   \n"
                                                          "no equals sign here\n"
                                                          ";commented=1\n"
                                                          "dup=first\n"
                                                          "DUP=second\n"
                                                          "url=a=b\n"
                                                          "[other]\n"
                                                          "version=other section\n"
                                                          "[system]\n"
                                                          "late=later section of the same name\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"SYSTEM", "version", "1.2.3"},
        {"system", "VERSION", "1.2.3"},
        {"SYSTEM", "empty", ""},
        {"SYSTEM", "blanks", ""},
        {"SYSTEM", "dup", "first"},
        {"SYSTEM", "url", "a=b"},
        {"SYSTEM", "missing", "<dflt>"},
        {"SYSTEM", ";commented", "<dflt>"},
        {"SYSTEM", "orphan", "<dflt>"},
        {"SYSTEM", "late", "later section of the same name"},
        {"other", "version", "other section"},
        {"nowhere", "version", "<dflt>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document.ReadString(c.section, c.key, "<dflt>"), c.value) << c.section << "/" << c.key;

    EXPECT_EQ(document.ReadSection("system"),
              (std::vector<std::string>{"Version", "empty", "blanks", "dup", "DUP", "url", "late"}));
    EXPECT_TRUE(document.ReadSection("nowhere").empty());
    using TValues = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(document.ReadSectionValues("System"), (TValues{{"Version", "1.2.3"},
                                                             {"empty", ""},
                                                             {"blanks", ""},
                                                             {"dup", "first"},
                                                             {"DUP", "first"},
                                                             {"url", "a=b"},
                                                             {"late", "later section of the same name"}}));
}

TEST(IniDocument, ASectionNamedTwiceReadsAndWritesAsOne) {
    const std::string file = "[PETS]\n7=a\n\n[SYSTEM]\nversion=1\n[pets]\n8=b\n7=hidden\n";
    TIniDocument document = TIniDocument::FromBytes(file);
    EXPECT_EQ(document.ReadString("PETS", "8", ""), "b");
    EXPECT_EQ(document.ReadString("PETS", "7", ""), "a");
    // A key of the later part changes where it stands; a new key joins the first part.
    EXPECT_TRUE(document.WriteString("PETS", "8", "c"));
    EXPECT_TRUE(document.WriteString("PETS", "9", "d"));
    EXPECT_EQ(document.ToBytes(), "[PETS]\n7=a\n9=d\n\n[SYSTEM]\nversion=1\n[pets]\n8=c\n7=hidden\n");
}

TEST(IniDocument, CutsLongValuesToWholeCharacters) {
    std::string longAscii(3000, 'a');
    std::string longChinese;
    for (int i = 0; i < 2100; ++i)
        longChinese += "狼";
    TIniDocument document =
        TIniDocument::FromBytes("[S]\nascii=" + longAscii + "\nchinese=" + longChinese + "\n");
    EXPECT_EQ(document.ReadString("S", "ascii", ""), std::string(2047, 'a'));
    EXPECT_EQ(document.ReadString("S", "chinese", ""), longChinese.substr(0, std::size_t{2047} * 3));
}

TEST(IniDocument, WritesReplaceInPlaceOrAppend) {
    const std::string file = "; keep me\n[A]\nx=1\n  Y = 2 \nz=3\n\n[B]\nq=1\n";
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        const char* expected;
    };
    const Case cases[] = {
        {"existing key, in place", "a", "y", "20", "; keep me\n[A]\nx=1\nY=20\nz=3\n\n[B]\nq=1\n"},
        {"new key, end of its section before the blank line", "A", "w", "4",
         "; keep me\n[A]\nx=1\n  Y = 2 \nz=3\nw=4\n\n[B]\nq=1\n"},
        {"new key in the last section", "B", "r", "", "; keep me\n[A]\nx=1\n  Y = 2 \nz=3\n\n[B]\nq=1\nr=\n"},
        {"new section at the end", "C", "k", "v",
         "; keep me\n[A]\nx=1\n  Y = 2 \nz=3\n\n[B]\nq=1\n[C]\nk=v\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Written(file, c.section, c.key, c.value), c.expected) << c.name;
}

TEST(IniDocument, WritesKeepTheLineEndingsOfTheFile) {
    EXPECT_EQ(Written("[A]\r\nx=1\r\n", "A", "x", "2"), "[A]\r\nx=2\r\n");
    EXPECT_EQ(Written("[A]\r\nx=1\r\n", "A", "y", "2"), "[A]\r\nx=1\r\ny=2\r\n");
    EXPECT_EQ(Written("[A]\r\nx=1", "B", "y", "2"), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
    EXPECT_EQ(Written("", "A", "x", "1"), "[A]\nx=1\n");
    // A carriage return ending the file belongs to the last line's value, and stays there.
    const std::string strayReturn = Written("[A]\nx=1\r", "B", "y", "2");
    EXPECT_EQ(strayReturn, "[A]\nx=1\r\r\n[B]\ny=2\n");
    EXPECT_EQ(TIniDocument::FromBytes(strayReturn).ReadString("A", "x", ""), "1\r");
    EXPECT_EQ(Written("\xEF\xBB\xBF[A]\nx=1\n", "A", "x", "2"), "\xEF\xBB\xBF[A]\nx=2\n");
}

TEST(IniDocument, RefusesLineBreaksThatWouldAddLines) {
    const std::string file = "[A]\nx=1\n";
    const char* values[] = {"1\n[B]\ny=2", "1\r\nz=3", "1\r"};
    for (const char* value : values) {
        TIniDocument document = TIniDocument::FromBytes(file);
        EXPECT_FALSE(document.WriteString("A", "x", value));
        EXPECT_FALSE(document.WriteString("A", value, "1"));
        EXPECT_FALSE(document.WriteString(value, "x", "1"));
        EXPECT_EQ(document.ToBytes(), file);
    }
}

TEST(IniDocument, RefusesNamesThatWouldNotReadBack) {
    // "[B]x" as a key would open a second section B ahead of the real one and hide its key.
    const std::string file = "[A]\nx=1\n\n[B]\ny=2\n";
    const std::pair<const char*, const char*> names[] = {
        {"A", ""}, {"A", "  "}, {"A", "[B]x"}, {"A", ";x"}, {"A", "#x"}, {"A", "x=y"}, {"B]C", "x"},
    };
    for (const auto& [section, key] : names) {
        TIniDocument document = TIniDocument::FromBytes(file);
        EXPECT_FALSE(document.WriteString(section, key, "3")) << section << " " << key;
        EXPECT_EQ(document.ToBytes(), file);
    }
    // Blanks around names are dropped on both sides, so such names still read back.
    TIniDocument document = TIniDocument::FromBytes(file);
    EXPECT_TRUE(document.WriteString(" B ", " z ", "3"));
    EXPECT_EQ(document.ReadString("B", "z", ""), "3");
}

TEST(IniDocument, ChoosesTheEncodingFromTheBytes) {
    EXPECT_EQ(TIniDocument::FromBytes("[A]\nx=1\n").Encoding(), TTextEncoding::Utf8);
    EXPECT_EQ(TIniDocument::FromBytes("[A]\nx=石背狼\n").Encoding(), TTextEncoding::Utf8);
    EXPECT_EQ(TIniDocument::FromBytes("\xEF\xBB\xBF[A]\nx=1\n").Encoding(), TTextEncoding::Utf8WithBom);
    EXPECT_EQ(TIniDocument::FromBytes("[A]\nx=\xA5\xDB\n").Encoding(), TTextEncoding::Cp950);
    // A surrogate encoded as UTF-8 is not valid UTF-8, nor Big5: the line is damage and reads as nothing.
    EXPECT_EQ(TIniDocument::FromBytes("[A]\nx=\xED\xA0\x80\n").ReadString("A", "x", "<none>"), "<none>");
}

// One stray byte (a comment typed in another encoding, two Big5 bytes pasted into a name) costs only
// its own line: the UTF-8 lines around it still read, the stray line survives byte for byte, and a
// write adds UTF-8, never Big5, to the file.
TEST(IniDocument, AStrayLineCostsOnlyItselfAndWritesKeepTheFileEncoding) {
    const std::string pastedName = "65=\xA5\xDB\xAD\x49;0;1;1;1;1;1"; // 石背 in Big5
    for (const std::string& stray : {std::string("; comment \xFF"), pastedName}) {
        const std::string before = "[SYSTEM]\nversion=1.00.000\n" + stray +
                                   "\n[PETS]\n64=石背狼;0;20;24;23;25;8\n12=赤紋山貓;0;22;27;18;30;10\n";
        TIniDocument document = TIniDocument::FromBytes(before);
        EXPECT_EQ(document.Encoding(), TTextEncoding::Utf8) << stray;
        EXPECT_EQ(document.ReadString("PETS", "64", ""), "石背狼;0;20;24;23;25;8") << stray;
        EXPECT_EQ(document.ReadString("PETS", "65", "<none>"), "<none>") << stray;
        ASSERT_TRUE(document.WriteString("PETS", "64", "雪鬃獒;0;9;9;9;9;9"));
        std::string expected = before;
        expected.replace(expected.find("石背狼;0;20;24;23;25;8"),
                         std::string("石背狼;0;20;24;23;25;8").size(), "雪鬃獒;0;9;9;9;9;9");
        EXPECT_EQ(document.ToBytes(), expected) << stray;
    }
    // A NUL byte damages its own line only.
    const TIniDocument withNul =
        TIniDocument::FromBytes(std::string("[PETS]\n64=石\0背狼;0;1;1;1;1;1\n7=狼;0;1;1;1;1;1\n", 51));
    EXPECT_TRUE(withNul.Readable());
    EXPECT_EQ(withNul.ReadSection("PETS"), std::vector<std::string>{"7"});
    // A Big5 catalogue with one UTF-8 line stays Big5.
    const std::string big5 =
        "[PETS]\n64=\xA5\xDB\xAD\x49;0;1;1;1;1;1\n7=\xB3\x5C;1;1;1;1;1;1\n8=狼;0;1;1;1;1;1\n";
    EXPECT_EQ(TIniDocument::FromBytes(big5).Encoding(), TTextEncoding::Cp950);
}

// A text editor may save the file as UTF-16 with its byte order mark; it reads, and a write keeps it
// UTF-16. Bytes that are no text at all (a NUL, UTF-16 that does not decode) read as nothing and take
// no write.
TEST(IniDocument, ReadsAndWritesUtf16AndRefusesWhatIsNoText) {
    const std::string text = "[PETS]\r\n64=石背狼;0;20;24;23;25;8\r\n";
    for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
        const bool little = std::string(encoding) == "UTF-16LE";
        const std::string mark = little ? "\xFF\xFE" : "\xFE\xFF";
        TIniDocument document =
            TIniDocument::FromBytes(mark + *ostravo::ConvertEncoding(text, "UTF-8", encoding));
        EXPECT_EQ(document.Encoding(), little ? TTextEncoding::Utf16Le : TTextEncoding::Utf16Be);
        EXPECT_EQ(document.ReadString("PETS", "64", ""), "石背狼;0;20;24;23;25;8");
        ASSERT_TRUE(document.WriteString("PETS", "65", "雪鬃獒;0;9;9;9;9;9"));
        EXPECT_EQ(document.ToBytes(),
                  mark + *ostravo::ConvertEncoding(text + "65=雪鬃獒;0;9;9;9;9;9\r\n", "UTF-8", encoding));
    }
    for (const std::string& noText :
         {std::string("\xFF\xFE\x00\xD8[\x00", 6), std::string("[\0P\0E\0T\0S\0]\0", 12),
          std::string("\0[\0P\0E\0T\0S\0]", 12)}) {
        TIniDocument document = TIniDocument::FromBytes(noText);
        EXPECT_FALSE(document.Readable());
        EXPECT_TRUE(document.ReadSection("PETS").empty());
        ASSERT_TRUE(document.WriteString("PETS", "64", "x;0;1;1;1;1;1"));
        EXPECT_EQ(document.ToBytes(), std::nullopt);
    }
}

// Names in the older catalogues are Big5. "許" and "功" end in the byte of "\", which must not
// disturb anything.
TEST(IniDocument, RoundTripsBig5ByteForByteExceptTheChangedLine) {
    const std::string stoneWolf = "\xA5\xDB\xAD\x49\xAF\x54"; // 石背狼
    const std::string merit = "\xB3\x5C\xA5\x5C";             // 許功
    const std::string undecodable = "\xFF\xFE broken \x80";
    const std::string before = "[SYSTEM]\r\nversion=1.00.000\r\n; " + merit + "\r\n" + undecodable +
                               "\r\n[PETS]\r\n64=" + stoneWolf + ";0;20;24;23;25;8\r\n7=" + merit +
                               ";1;1;2;3;4;5\r\n";
    TIniDocument document = TIniDocument::FromBytes(before);
    ASSERT_EQ(document.Encoding(), TTextEncoding::Cp950);
    EXPECT_EQ(document.ReadString("PETS", "64", ""), "石背狼;0;20;24;23;25;8");
    EXPECT_EQ(document.ReadString("PETS", "7", ""), "許功;1;1;2;3;4;5");
    EXPECT_EQ(document.ToBytes(), before);

    ASSERT_TRUE(document.WriteString("PETS", "7", "蓋許;1;1;2;3;4;6"));
    ASSERT_TRUE(document.WriteString("PETS", "65", "石狼;0;1;1;1;1;1"));
    std::string expected = before;
    const std::string oldLine = "7=" + merit + ";1;1;2;3;4;5";
    expected.replace(expected.find(oldLine), oldLine.size(), "7=\xBB\x5C\xB3\x5C;1;1;2;3;4;6");
    expected += "65=\xA5\xDB\xAF\x54;0;1;1;1;1;1\r\n";
    EXPECT_EQ(document.ToBytes(), expected);
}

TEST(IniDocument, RefusesANameTheFileEncodingCannotHold) {
    TIniDocument big5 = TIniDocument::FromBytes("[PETS]\n7=\xB3\x5C;1;1;2;3;4;5\n");
    ASSERT_TRUE(big5.WriteString("PETS", "7", "wolf😀;1;1;2;3;4;5"));
    EXPECT_EQ(big5.ToBytes(), std::nullopt);
    // Bytes that are not UTF-8 would make the next start read the whole file as Big5.
    TIniDocument utf8 = TIniDocument::FromBytes("[PETS]\n7=石背狼;1;1;2;3;4;5\n");
    ASSERT_TRUE(utf8.WriteString("PETS", "8", "\xA5\xDB;1;1;2;3;4;5"));
    EXPECT_EQ(utf8.ToBytes(), std::nullopt);
}

TEST(IniFile, EveryReadSeesTheFileAsItIsNow) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("SYSTEM", "version", "none"), "none"); // no file yet
    WriteBytes(path, "[SYSTEM]\nversion=1.0.0\n");
    EXPECT_EQ(ini.ReadString("SYSTEM", "version", "none"), "1.0.0");
    WriteBytes(path, "[SYSTEM]\nversion=2.0.0\n");
    EXPECT_EQ(ini.ReadString("SYSTEM", "version", "none"), "2.0.0");
}

TEST(IniFile, WriteChangesOnlyItsLineAndKeepsThePermissions) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    WriteBytes(path, "[PETS]\r\n1=a;0;1;1;1;1;1\r\n2=b;0;1;1;1;1;1\r\n");
    ::chmod(path.c_str(), 0640);
    TIniFile ini(path);
    ini.WriteString("PETS", "1", "A;0;2;2;2;2;2");
    EXPECT_EQ(ReadBytes(path), "[PETS]\r\n1=A;0;2;2;2;2;2\r\n2=b;0;1;1;1;1;1\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // No temporary is left over; the writers' lock file stays, for the next writer.
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"config.ini", "config.ini.lock"}));
}

TEST(IniFile, WriteThroughALinkKeepsTheLink) {
    TTempFolder folder;
    const std::string real = folder.File("real.ini");
    const std::string link = folder.File("config.ini");
    WriteBytes(real, "[A]\nx=1\n");
    std::filesystem::create_symlink(real, link);
    TIniFile(link).WriteString("A", "x", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "[A]\nx=2\n");
}

namespace {

// The message of a write attempted on `path`: "" when the write went through.
std::string WriteMessage(const std::string& path, const char* value = "x;1;1;1;1;1;1") {
    try {
        TIniFile(path).WriteString("PETS", "7", value);
        return "";
    } catch (const EWriteError& error) {
        return error.what();
    }
}

std::string Refusal(const std::string& path, const std::string& reason) {
    return "無法寫入 " + path + "：" + reason;
}

} // namespace

TEST(IniFile, RefusedWritesNameTheFullPathAndTheReasonAndLeaveTheFileAlone) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    const std::string before = "[PETS]\n7=\xB3\x5C;1;1;2;3;4;5\n";
    struct Case {
        const char* name;
        mode_t mode;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only file", 0444, "x;1;1;1;1;1;1", ostravo::ReadOnlyFileReason},
        {"line break", 0644, "x;1;1;1;1;1;1\n8=y;1;1;1;1;1;1", ostravo::NotStorableReason},
        {"not in Big5", 0644, "😀;1;1;1;1;1;1", ostravo::NotStorableReason},
    };
    for (const auto& c : cases) {
        WriteBytes(path, before);
        ::chmod(path.c_str(), c.mode);
        // A relative path is named in full.
        const std::string relative = "./" + std::filesystem::relative(path).string();
        EXPECT_EQ(WriteMessage(relative, c.value), Refusal(path, c.reason)) << c.name;
        EXPECT_EQ(ReadBytes(path), before) << c.name;
        ::chmod(path.c_str(), 0644);
    }
}

// A path a player chose (an export's) may name a folder, or a folder that is not there: each is said
// in words, and nothing is written anywhere.
TEST(ReplaceFileContents, AFolderOrAMissingFolderIsNamedAsTheReason) {
    TTempFolder folder;
    const std::string taken = folder.File("rows.csv");
    ASSERT_TRUE(std::filesystem::create_directory(taken));
    EXPECT_EQ(ostravo::WriteFailureReason(ostravo::ReplaceFileContents(taken, "a\r\n")),
              "這是一個資料夾, 不是檔案");
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    const std::string lost = folder.File("gone/rows.csv");
    EXPECT_EQ(ostravo::WriteFailureReason(ostravo::ReplaceFileContents(lost, "a\r\n")), "資料夾不存在");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

namespace {

// Runs `check` in a child process as an ordinary user, for whom permissions hold that an
// administrator's process passes by; answers the child's exit status, or skips the test when the
// process may not change its user. `check` answers 0 when all it checked held.
int AsOrdinaryUser(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            std::_Exit(77);
        std::_Exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Reports a mismatch from inside a child process, where no test assertion reaches the parent.
int Expect(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return 0;
    std::fprintf(stderr, "got      %s\nexpected %s\n", actual.c_str(), expected.c_str());
    return 1;
}

} // namespace

TEST(IniFile, AFileThatCannotBeReadIsNeverReplaced) {
    TTempFolder folder;
    ::chmod(folder.Path().c_str(), 0777);
    const std::string path = folder.File("config.ini");
    const std::string before = "[PETS]\n64=wolf;0;20;24;23;25;8\n";
    WriteBytes(path, before);
    // Anyone may write it, no one read it: replacing it would lose every species in it.
    ::chmod(path.c_str(), 0222);
    const int status =
        AsOrdinaryUser([&] { return Expect(WriteMessage(path), Refusal(path, ostravo::UnreadableReason)); });
    if (status == 77)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_EQ(status, 0);
    ::chmod(path.c_str(), 0644);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(IniFile, AReadOnlyFolderIsNamedAsTheReason) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    const std::string before = "[PETS]\n64=wolf;0;20;24;23;25;8\n";
    WriteBytes(path, before);
    ::chmod(path.c_str(), 0666);
    ::chmod(folder.Path().c_str(), 0555);
    const int status = AsOrdinaryUser(
        [&] { return Expect(WriteMessage(path), Refusal(path, ostravo::ReadOnlyFolderReason)); });
    ::chmod(folder.Path().c_str(), 0755);
    if (status == 77)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST(IniFile, AFullDiskIsNamedAsTheReason) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    const std::string before = "[PETS]\n64=wolf;0;20;24;23;25;8\n";
    // A small disk of its own, mounted in a child's private view of the file system.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=64k") != 0)
            std::_Exit(77);
        WriteBytes(path, before);
        // Fill the disk to the last byte.
        std::FILE* filler = std::fopen(folder.File("filler").c_str(), "wb");
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
        int status = Expect(WriteMessage(path, "a much longer record that needs room;1;1;1;1;1;1"),
                            Refusal(path, ostravo::DiskFullReason));
        status |= Expect(ReadBytes(path), before);
        std::_Exit(status);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "cannot mount a small disk here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(IniFileDeathTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    TTempFolder folder;
    const std::string path = folder.File("config.ini");
    const std::string before = "[PETS]\n64=wolf;0;20;24;23;25;8\n";
    WriteBytes(path, before);
    EXPECT_EXIT(
        {
            const bool replaced = bool(ostravo::ReplaceFileContents(path, "[PETS]\n", [] { std::_Exit(3); }));
            std::_Exit(replaced ? 0 : 1);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadBytes(path), before);
    // The next write still succeeds beside the stray temporary file.
    TIniFile(path).WriteString("PETS", "64", "wolf;0;1;1;1;1;1");
    EXPECT_EQ(TIniFile(path).ReadString("PETS", "64", ""), "wolf;0;1;1;1;1;1");

    // The next start removes the stray temporary, and nothing that only looks alike.
    const auto names = [&] {
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            files.insert(entry.path().filename().string());
        return files;
    };
    const std::set<std::string> others = {"config.ini.a1B2c3", "config.ini.ostravo-write-1234567",
                                          "other.ini.ostravo-write-abcdef"};
    for (const std::string& other : others)
        WriteBytes(folder.File(other), "the player's own");
    std::set<std::string> expected = others;
    expected.insert({"config.ini", "config.ini.lock"});
    ASSERT_EQ(names().size(), expected.size() + 1); // the temporary of the killed write
    const ostravo::TConfigInfo started(path);
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(started.Pets.FindByID(64)->Vit, 1);
}
