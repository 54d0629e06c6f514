// Pages from the maker's web server hand over their data as named elements, read the way a script on
// the page would: the document's `all` collection looked up by name, then the element's `value`. The
// browser answers one table for the whole page; everything that decides what a page means reads that
// table here, without a browser.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace ostravo {

// What the `all` collection answered for one name.
struct TDocumentElement {
    bool IsObject = false;            // an element (or a group of same-named ones), not a plain value
    std::optional<std::string> Value; // its `value` as text; none when null or undefined
};

// A name the page does not carry, or an element without a readable value.
class EDocumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TDocumentElements {
  public:
    void Add(const std::string& name, TDocumentElement element);

    // The element the page has under `name`; null when it has none.
    const TDocumentElement* Item(const std::string& name) const;

  private:
    std::map<std::string, TDocumentElement> items_;
};

// The element's value as text. An answer that is not an element breaks the page's format and raises
// EAssertionFailed; a value that is null or undefined raises EDocumentError.
std::string GetElementValue(const TDocumentElement& element);

// The value of the element named `name`; raises EDocumentError when the page has no such element, and
// otherwise fails as GetElementValue does.
std::string GetElementValue(const TDocumentElements& document, const std::string& name);

// Whether the page carries a readable "version" element: the mark of the advertisement page.
bool HasVersionElement(const TDocumentElements& document);

} // namespace ostravo
