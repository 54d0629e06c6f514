/*
 * Keeps a page's named elements in a map and reads their values, raising EDocumentError for a
 * missing name or value and EAssertionFailed for an answer that is not an element.
 */
#include "catalogue/document_elements.h"

#include "engine/errors.h"

namespace ostravo {

void TDocumentElements::Add(const std::string& name, TDocumentElement element) {
    // A name added twice keeps only the later element.
    items_.insert_or_assign(name, std::move(element));
}

const TDocumentElement* TDocumentElements::Item(const std::string& name) const {
    auto found = items_.find(name);
    return found == items_.end() ? nullptr : &found->second;
}

std::string GetElementValue(const TDocumentElement& element) {
    if (!element.IsObject)
        throw EAssertionFailed("Assertion failed (config, line 162)");
    if (!element.Value)
        throw EDocumentError("the element has no value");
    return *element.Value;
}

std::string GetElementValue(const TDocumentElements& document, const std::string& name) {
    const TDocumentElement* element = document.Item(name);
    if (!element)
        throw EDocumentError("the page has no element '" + name + "'");
    return GetElementValue(*element);
}

bool HasVersionElement(const TDocumentElements& document) {
    try {
        // The value is discarded; any failure the read raises as a std::exception answers false.
        GetElementValue(document, "version");
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace ostravo
