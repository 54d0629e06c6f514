// Reads a page of the maker's web server as data: the bytes the server sent are parsed by an HTML5
// parser (gumbo) into the table of named elements the rest of the program reads, the way the
// document's `all` collection answers them. No script of the page runs, so what a page offers is
// what its bytes say. The server is not the program's to trust: the read is bounded in bytes, in the
// parser's memory, in time and in nesting, and can be cancelled from another thread.
#pragma once

#include "catalogue/document_elements.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace ostravo {

// The largest page read at all: ten times the largest update page the maker has offered.
inline constexpr std::size_t MaxPageBytes = std::size_t{32} * 1024 * 1024;

struct TPageLimits {
    std::size_t bytes = MaxPageBytes;
    // What the parser may hold of the page's tree at once.
    std::size_t parserBytes = std::size_t{512} * 1024 * 1024;
    // Elements nested inside one another; a page deeper than this is no page of data.
    int depth = 512;
    // Elements in all: the largest page of data offers every species number once (100,000 of them,
    // four fields each) with room to spare; a page of more is no page of data either.
    std::size_t elements = 1000000;
    // The whole read, on the clock: a page that takes longer is refused, not waited for.
    std::chrono::milliseconds time{5000};
};

// A page that was not read: too big, too deep, too slow, cancelled, or in an encoding that does not
// decode.
class EPageRefused : public EDocumentError {
  public:
    using EDocumentError::EDocumentError;
};

// The named elements of `page`: an element whose id is the name, or, for the kinds of element the
// `all` collection also finds by name (input, form, img, a, ...), whose name attribute is; a name held
// by several elements is a collection without a value. A value is what the element's `value` property
// gives (input, button, option, select, textarea, data, param, output); other elements have none.
// `charset` is the encoding the server named in its Content-Type, or empty; the page's byte order mark
// and its own <meta charset> come first and next, then UTF-8 when the bytes are valid UTF-8, else
// Big5 (CP950), the game's own. Raises EPageRefused past a limit or when `cancelled` becomes true.
TDocumentElements ReadPageElements(std::string_view page, std::string_view charset,
                                   const std::atomic<bool>* cancelled = nullptr,
                                   const TPageLimits& limits = {});

} // namespace ostravo
