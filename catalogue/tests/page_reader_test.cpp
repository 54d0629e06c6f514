#include "catalogue/page_reader.h"

#include "catalogue/text_encoding.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace ostravo {
namespace {

using namespace std::chrono_literals;

std::optional<std::string> ValueOf(const TDocumentElements& page, const std::string& name) {
    const TDocumentElement* element = page.Item(name);
    return element ? element->Value : std::nullopt;
}

// The elements as the maker's pages carry them, and as the `all` collection finds them.
TEST(PageReader, FindsElementsTheWayTheDocumentsCollectionDoes) {
    const TDocumentElements page = ReadPageElements(
        R"(<!DOCTYPE html><html><head><meta charset="utf-8"><title>t</title></head><body>
        <input type="hidden" name="version" value="1.2.3">
        <input type=hidden name=count value=" 2 ">
        <div id="plain">text</div>
        <div name="divName" id="divId"></div>
        <input id="byId" name="byName" value="both">
        <input name="twice" value="1"><input name="twice" value="2">
        <input type="checkbox" name="box">
        <input name="escaped" value="a&amp;b &lt;c&gt; &#x4E00;">
        <select name="choice"><option value="1">one</option><option selected>  two
          words </option></select>
        <select name="first"><option>first</option><option>second</option></select>
        <textarea name="note">line
one</textarea>
        <button name="button" value="pressed">b</button>
        <template><input name="templated" value="hidden"></template>
        <svg><a name="svgName" id="svgId"/></svg>
        </body></html>)",
        "");
    EXPECT_EQ(ValueOf(page, "version"), "1.2.3");
    EXPECT_EQ(ValueOf(page, "count"), " 2 "); // the value as written; its reader converts it
    // An element of any kind by its id; one without a value property has none.
    ASSERT_TRUE(page.Item("plain"));
    EXPECT_TRUE(page.Item("plain")->IsObject);
    EXPECT_EQ(ValueOf(page, "plain"), std::nullopt);
    // A div is found by its id only, an input by both.
    EXPECT_FALSE(page.Item("divName"));
    EXPECT_TRUE(page.Item("divId"));
    EXPECT_EQ(ValueOf(page, "byId"), "both");
    EXPECT_EQ(ValueOf(page, "byName"), "both");
    // Two elements of one name are a collection, which has no value.
    ASSERT_TRUE(page.Item("twice"));
    EXPECT_EQ(ValueOf(page, "twice"), std::nullopt);
    EXPECT_EQ(ValueOf(page, "box"), "on");
    EXPECT_EQ(ValueOf(page, "escaped"), "a&b <c> 一");
    EXPECT_EQ(ValueOf(page, "choice"), "two words");
    EXPECT_EQ(ValueOf(page, "first"), "first");
    EXPECT_EQ(ValueOf(page, "note"), "line\none");
    EXPECT_EQ(ValueOf(page, "button"), "pressed");
    EXPECT_FALSE(page.Item("templated"));
    EXPECT_FALSE(page.Item("svgName"));
    EXPECT_TRUE(page.Item("svgId"));
}

// No script of a page runs: elements a script would write, or values it would change, are not read.
TEST(PageReader, ReadsWhatTheBytesSayNotWhatAScriptWouldMake) {
    const TDocumentElements page = ReadPageElements(
        R"(<body><input name="name_0_0" value="石背狼">
        <script>document.write('<input name="version" value="9.9.9">');
        document.getElementsByName('name_0_0')[0].value = 'SCRIPTED';</script></body>)",
        "");
    EXPECT_FALSE(page.Item("version"));
    EXPECT_EQ(ValueOf(page, "name_0_0"), "石背狼");
}

TEST(PageReader, DecodesThePagesEncoding) {
    const std::string wolf = "石背狼";
    const std::string big5 = *ConvertEncoding(wolf, "UTF-8", "CP950");
    const auto page = [](const std::string& head, const std::string& name) {
        return head + R"(<input name="name" value=")" + name + R"(">)";
    };
    struct TCase {
        const char* what;
        std::string bytes;
        std::string charset;
    };
    for (const TCase& one : {
             TCase{"named by the server", page("", big5), "Big5"},
             TCase{"named by the page", page(R"(<meta charset="big5">)", big5), ""},
             TCase{"named in an http-equiv",
                   page(R"(<meta http-equiv="Content-Type" content="text/html; charset=big5">)", big5), ""},
             TCase{"valid UTF-8 without a name", page("", wolf), ""},
             TCase{"not UTF-8, without a name: the game's Big5", page("", big5), ""},
             TCase{"a UTF-8 byte order mark", "\xEF\xBB\xBF" + page("", wolf), "big5"},
         })
        EXPECT_EQ(ValueOf(ReadPageElements(one.bytes, one.charset), "name"), wolf) << one.what;
    EXPECT_THROW(ReadPageElements(page("", "\xFF\xFE\xFD"), "utf-8"), EPageRefused);
    EXPECT_THROW(ReadPageElements(page("", wolf), "no-such-encoding"), EPageRefused);
}

// Pages built to tie the reader up end within seconds, refused: the clock, the count of elements,
// the nesting or the memory bound stops the read of these.
TEST(PageReader, HostilePagesAreRefusedWithinSeconds) {
    std::string manyElements;
    for (int i = 0; i < 2000000; ++i)
        manyElements += "<p>";
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<div>";
    // Misnested formatting elements make the parser clone every still-open one again for each
    // paragraph: a small page would grow a tree of hundreds of millions of elements.
    std::string clones;
    for (int i = 0; i < 20000; ++i)
        clones += "<b id=" + std::to_string(i) + ">";
    for (int i = 0; i < 20000; ++i)
        clones += "</p>x<p>";
    struct TCase {
        const char* what;
        const std::string& bytes;
    };
    for (const TCase& one : {TCase{"2,000,000 elements", manyElements}, TCase{"200,000 nested", deep},
                             TCase{"cloned formatting", clones}}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(ReadPageElements(one.bytes, ""), EPageRefused) << one.what;
        // Five seconds of reading, and the rest of a busy machine's time around them.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << one.what;
    }
    EXPECT_THROW(ReadPageElements(std::string(32 * 1024 * 1024 + 1, ' '), ""), EPageRefused); // over 32 MiB
}

// The count of elements is what refuses a flat page of millions on a quick machine, where the clock
// would let it through.
TEST(PageReader, ElementsAreCounted) {
    TPageLimits few;
    few.elements = 100;
    const auto paragraphs = [](int count) {
        std::string page;
        for (int i = 0; i < count; ++i)
            page += "<p>";
        return page;
    };
    // html, head and body are elements too.
    EXPECT_EQ(
        ValueOf(ReadPageElements(paragraphs(96) + "<input id=count value=1>", "", nullptr, few), "count"),
        "1");
    EXPECT_THROW(ReadPageElements(paragraphs(98) + "<input id=count value=1>", "", nullptr, few),
                 EPageRefused);
}

TEST(PageReader, NestingIsBounded) {
    const auto nested = [](int depth) {
        std::string page;
        for (int i = 0; i < depth; ++i)
            page += "<span>";
        return page + R"(<input name="count" value="0">)";
    };
    EXPECT_EQ(ValueOf(ReadPageElements(nested(400), ""), "count"), "0");
    EXPECT_THROW(ReadPageElements(nested(600), ""), EPageRefused);
}

TEST(PageReader, ACancelledReadEndsAtOnce) {
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += "<div>";
    std::atomic<bool> cancelled = false;
    const auto start = std::chrono::steady_clock::now();
    std::thread cancel([&cancelled] {
        std::this_thread::sleep_for(200ms);
        cancelled = true;
    });
    TPageLimits slow;
    slow.time = 600s;
    EXPECT_THROW(ReadPageElements(deep, "", &cancelled, slow), EPageRefused);
    cancel.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

} // namespace
} // namespace ostravo
