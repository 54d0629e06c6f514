/*
 * Tests GetElementValue and HasVersionElement on pages built from name and element pairs. A
 * missing name or a null value throws EDocumentError, and an answer flagged as no element throws
 * EAssertionFailed. Only an element named "version" in lower case, flagged and holding a value,
 * marks the page.
 */
#include "catalogue/document_elements.h"

#include "engine/errors.h"

#include <gtest/gtest.h>

namespace ostravo {
namespace {

TDocumentElements Page(std::initializer_list<std::pair<std::string, TDocumentElement>> elements) {
    TDocumentElements page;
    for (const auto& [name, element] : elements)
        page.Add(name, element);
    return page;
}

TEST(DocumentElements, ReadsValuesByName) {
    TDocumentElements page = Page({{"version", {true, "1.2.3"}}, {"count", {true, ""}}});
    EXPECT_EQ(GetElementValue(page, "version"), "1.2.3");
    EXPECT_EQ(GetElementValue(page, "count"), ""); // an empty value is still a value
    EXPECT_TRUE(HasVersionElement(page));
}

TEST(DocumentElements, UnreadableElementsFail) {
    TDocumentElements page = Page({{"null", {true, std::nullopt}}, {"plain", {false, "1.2.3"}}});
    EXPECT_THROW(GetElementValue(page, "missing"), EDocumentError);
    EXPECT_THROW(GetElementValue(page, "null"), EDocumentError);
    try {
        GetElementValue(page, "plain");
        FAIL() << "an answer that is no element must not be read";
    } catch (const EAssertionFailed& error) {
        EXPECT_STREQ(error.what(), "Assertion failed (config, line 162)");
    }
}

TEST(DocumentElements, VersionElementMarksTheAdvertisementPage) {
    EXPECT_FALSE(HasVersionElement(TDocumentElements{}));
    EXPECT_FALSE(HasVersionElement(Page({{"version", {true, std::nullopt}}})));
    EXPECT_FALSE(HasVersionElement(Page({{"version", {false, "1.2.3"}}})));
    // Names match case-sensitively, so "Version" does not count.
    EXPECT_FALSE(HasVersionElement(Page({{"Version", {true, "1.2.3"}}})));
    // Whether the text is a version is for the comparison to judge, not for the page check.
    EXPECT_TRUE(HasVersionElement(Page({{"version", {true, "not a version"}}})));
}

} // namespace
} // namespace ostravo
