// Builds the named elements of an update page, as the browser hands them over, for the tests of the
// page's reader and of the update dialog.
#pragma once

#include "catalogue/document_elements.h"

#include <string>
#include <utility>
#include <vector>

namespace ostravo::testing {

using TPage = std::vector<std::pair<std::string, std::string>>;

inline TDocumentElements Document(const TPage& page) {
    TDocumentElements document;
    for (const auto& [name, value] : page)
        document.Add(name, {true, value});
    return document;
}

// One offered species' four elements.
inline TPage Species(int n, int i, const std::string& id, const std::string& type, const std::string& name,
                     const std::string& size) {
    const std::string at = std::to_string(n) + "_" + std::to_string(i);
    return {{"id_" + at, id}, {"type_" + at, type}, {"name_" + at, name}, {"size_" + at, size}};
}

inline TPage Group(int n, const std::string& version, const std::vector<TPage>& species) {
    TPage group{{"version_" + std::to_string(n), version},
                {"count_" + std::to_string(n), std::to_string(species.size())}};
    for (const TPage& one : species)
        group.insert(group.end(), one.begin(), one.end());
    return group;
}

inline TPage Page(const std::vector<TPage>& groups) {
    TPage page{{"count", std::to_string(groups.size())}};
    for (const TPage& group : groups)
        page.insert(page.end(), group.begin(), group.end());
    return page;
}

} // namespace ostravo::testing
