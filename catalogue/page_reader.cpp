#include "catalogue/page_reader.h"

#include "catalogue/text_encoding.h"

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ostravo {

namespace {

using TClock = std::chrono::steady_clock;

// Every block the parser takes is kept on a list, so that a read given up halfway frees all of it at
// once, and a finished one frees its tree without walking it (gumbo's own walk recurses once per level
// and would overflow the stack on a deep page).
struct alignas(std::max_align_t) TBlock {
    TBlock* previous;
    TBlock* next;
    std::size_t size;
};

// The parser's memory, clock and cancel flag. gumbo has no way to stop halfway; its allocator is
// called for every node it makes, so the allocator checks the limits and, past one, jumps back out of
// the parse (gumbo is C: no destructor is skipped on the way).
class TParseBudget {
  public:
    TParseBudget(const TPageLimits& limits, const std::atomic<bool>* cancelled)
        : bytesLeft_(limits.parserBytes), deadline_(TClock::now() + limits.time), cancelled_(cancelled) {}
    TParseBudget(const TParseBudget&) = delete;
    TParseBudget& operator=(const TParseBudget&) = delete;
    ~TParseBudget() {
        while (blocks_) {
            TBlock* next = blocks_->next;
            std::free(blocks_);
            blocks_ = next;
        }
    }

    // The limit that stopped the parse, or null.
    const char* Refusal() const { return refusal_; }

    // Checked between steps of the read that do not allocate.
    void Check() {
        if (cancelled_ && cancelled_->load(std::memory_order_relaxed))
            refusal_ = "the read was cancelled";
        else if (TClock::now() > deadline_)
            refusal_ = "the page took too long to read";
    }

    GumboOutput* Parse(std::string_view html) {
        GumboOptions options = kGumboDefaultOptions;
        options.allocator = &TParseBudget::Allocate;
        options.deallocator = &TParseBudget::Deallocate;
        options.userdata = this;
        options.max_errors = 0; // the page's errors are not kept: a broken page would fill memory
        if (setjmp(stop_) != 0)
            return nullptr;
        return gumbo_parse_with_options(&options, html.data(), html.size());
    }

  private:
    static void* Allocate(void* userdata, std::size_t size) {
        auto& budget = *static_cast<TParseBudget*>(userdata);
        if (size > budget.bytesLeft_)
            budget.refusal_ = "the page is too big to read";
        else
            budget.Check();
        void* memory = budget.refusal_ ? nullptr : std::malloc(sizeof(TBlock) + size);
        if (!memory) {
            if (!budget.refusal_)
                budget.refusal_ = "out of memory while reading the page";
            std::longjmp(budget.stop_, 1);
        }
        budget.bytesLeft_ -= size;
        auto* block = static_cast<TBlock*>(memory);
        *block = {nullptr, budget.blocks_, size};
        if (budget.blocks_)
            budget.blocks_->previous = block;
        budget.blocks_ = block;
        return block + 1;
    }

    static void Deallocate(void* userdata, void* pointer) {
        if (!pointer)
            return;
        auto& budget = *static_cast<TParseBudget*>(userdata);
        TBlock* block = static_cast<TBlock*>(pointer) - 1;
        (block->previous ? block->previous->next : budget.blocks_) = block->next;
        if (block->next)
            block->next->previous = block->previous;
        budget.bytesLeft_ += block->size;
        std::free(block);
    }

    std::size_t bytesLeft_;
    TClock::time_point deadline_;
    const std::atomic<bool>* cancelled_;
    TBlock* blocks_ = nullptr;
    const char* refusal_ = nullptr;
    std::jmp_buf stop_;
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// The label after "charset=" in `text` (a Content-Type, or the start of a page), or empty.
std::string CharsetLabel(std::string_view text) {
    const std::string lowered = Lowered(text);
    const auto at = lowered.find("charset=");
    if (at == std::string::npos)
        return {};
    std::string label;
    for (auto c = lowered.begin() + static_cast<std::ptrdiff_t>(at + 8);
         c != lowered.end() && (std::isalnum(static_cast<unsigned char>(*c)) || std::strchr("-_:.", *c)); ++c)
        label += *c;
    if (label.empty() && at + 8 < lowered.size() && (lowered[at + 8] == '"' || lowered[at + 8] == '\''))
        return CharsetLabel(std::string("charset=") + lowered.substr(at + 9));
    return label;
}

// The iconv name of a web encoding label: the web reads "big5" as Microsoft's Big5, and a page that
// says Latin-1 as windows-1252.
std::string IconvName(const std::string& label) {
    if (label == "big5" || label == "big5-hkscs" || label == "x-x-big5" || label == "cn-big5" ||
        label == "csbig5")
        return "CP950";
    if (label == "iso-8859-1" || label == "latin1" || label == "us-ascii" || label == "ascii")
        return "CP1252";
    if (label == "utf8" || label == "unicode-1-1-utf-8")
        return "UTF-8";
    return label;
}

// The page in UTF-8, which is what gumbo reads.
std::string Utf8Page(std::string_view page, std::string_view charset) {
    constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";
    if (page.substr(0, 3) == utf8Mark)
        return std::string(page.substr(3));
    std::string name;
    if (page.substr(0, 2) == "\xFE\xFF")
        name = "UTF-16BE";
    else if (page.substr(0, 2) == "\xFF\xFE")
        name = "UTF-16LE";
    if (!name.empty())
        page.remove_prefix(2);
    if (name.empty() && !charset.empty())
        name = IconvName(CharsetLabel(std::string("charset=") + std::string(charset)));
    // A page names its encoding within its first 1024 bytes, as browsers look for it.
    if (name.empty())
        name = IconvName(CharsetLabel(page.substr(0, 1024)));
    if (name.empty())
        name = IsValidUtf8(page) ? "UTF-8" : "CP950";
    if (name == "UTF-8" && IsValidUtf8(page))
        return std::string(page);
    std::optional<std::string> converted = ConvertEncoding(page, name.c_str(), "UTF-8");
    if (!converted)
        throw EPageRefused("the page is not valid " + name);
    return std::move(*converted);
}

std::string_view Attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? std::string_view(attribute->value) : std::string_view();
}

bool HasAttribute(const GumboElement& element, const char* name) {
    return gumbo_get_attribute(&element.attributes, name) != nullptr;
}

// The text of an element's descendants, as textContent gives it.
std::string TextContent(const GumboNode& node) {
    std::string text;
    std::vector<const GumboNode*> pending{&node};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (current->type == GUMBO_NODE_TEXT || current->type == GUMBO_NODE_WHITESPACE ||
            current->type == GUMBO_NODE_CDATA) {
            text += current->v.text.text;
        } else if (current->type == GUMBO_NODE_ELEMENT) {
            const GumboVector& children = current->v.element.children;
            for (unsigned i = children.length; i-- > 0;)
                pending.push_back(static_cast<const GumboNode*>(children.data[i]));
        }
    }
    return text;
}

// An option's value: its value attribute, else its text with the blanks collapsed.
std::string OptionValue(const GumboNode& option) {
    const GumboElement& element = option.v.element;
    if (HasAttribute(element, "value"))
        return std::string(Attribute(element, "value"));
    std::string collapsed;
    for (char c : TextContent(option)) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (!blank)
            collapsed += c;
        else if (!collapsed.empty() && collapsed.back() != ' ')
            collapsed += ' ';
    }
    if (!collapsed.empty() && collapsed.back() == ' ')
        collapsed.pop_back();
    return collapsed;
}

// A select's value: its first selected option's, else its first option's, else empty.
std::string SelectValue(const GumboNode& select) {
    const GumboNode* first = nullptr;
    std::vector<const GumboNode*> pending{&select};
    while (!pending.empty()) {
        const GumboNode* current = pending.back();
        pending.pop_back();
        if (current->type != GUMBO_NODE_ELEMENT)
            continue;
        if (current->v.element.tag == GUMBO_TAG_OPTION) {
            if (HasAttribute(current->v.element, "selected"))
                return OptionValue(*current);
            if (!first)
                first = current;
        }
        const GumboVector& children = current->v.element.children;
        for (unsigned i = children.length; i-- > 0;)
            pending.push_back(static_cast<const GumboNode*>(children.data[i]));
    }
    return first ? OptionValue(*first) : std::string();
}

// What the element's `value` property gives as text; none for elements without one.
std::optional<std::string> ElementValue(const GumboNode& node) {
    const GumboElement& element = node.v.element;
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML)
        return std::nullopt;
    switch (element.tag) {
    case GUMBO_TAG_INPUT: {
        if (HasAttribute(element, "value"))
            return std::string(Attribute(element, "value"));
        const std::string type = Lowered(Attribute(element, "type"));
        return std::string(type == "checkbox" || type == "radio" ? "on" : "");
    }
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_DATA:
    case GUMBO_TAG_PARAM:
        return std::string(Attribute(element, "value"));
    case GUMBO_TAG_OPTION:
        return OptionValue(node);
    case GUMBO_TAG_SELECT:
        return SelectValue(node);
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_OUTPUT:
        return TextContent(node);
    default:
        return std::nullopt;
    }
}

// The kinds of element that the `all` collection finds by their name attribute as well as their id.
bool FoundByName(const GumboElement& element) {
    if (element.tag_namespace != GUMBO_NAMESPACE_HTML)
        return false;
    switch (element.tag) {
    case GUMBO_TAG_A:
    case GUMBO_TAG_BUTTON:
    case GUMBO_TAG_EMBED:
    case GUMBO_TAG_FORM:
    case GUMBO_TAG_FRAME:
    case GUMBO_TAG_FRAMESET:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_IMG:
    case GUMBO_TAG_INPUT:
    case GUMBO_TAG_MAP:
    case GUMBO_TAG_META:
    case GUMBO_TAG_OBJECT:
    case GUMBO_TAG_SELECT:
    case GUMBO_TAG_TEXTAREA:
        return true;
    default:
        return false;
    }
}

} // namespace

TDocumentElements ReadPageElements(std::string_view page, std::string_view charset,
                                   const std::atomic<bool>* cancelled, const TPageLimits& limits) {
    if (page.size() > limits.bytes)
        throw EPageRefused("the page is too big to read");
    const std::string html = Utf8Page(page, charset);
    TParseBudget budget(limits, cancelled);
    const GumboOutput* output = budget.Parse(html);
    if (!output)
        throw EPageRefused(budget.Refusal());

    // Every element in document order, as `all` lists them; a template's content is a document of
    // its own and not among them.
    struct TFound {
        const GumboNode* element;
        int count;
    };
    std::unordered_map<std::string, TFound> found;
    std::vector<std::pair<const GumboNode*, int>> pending{{output->root, 1}};
    std::size_t elements = 0;
    for (std::size_t steps = 0; !pending.empty(); ++steps) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->type != GUMBO_NODE_ELEMENT)
            continue;
        if (depth > limits.depth)
            throw EPageRefused("the page nests its elements too deeply");
        if (++elements > limits.elements)
            throw EPageRefused("the page holds too many elements");
        if (steps % 4096 == 0) {
            budget.Check();
            if (budget.Refusal())
                throw EPageRefused(budget.Refusal());
        }
        const GumboElement& element = node->v.element;
        const std::string_view id = Attribute(element, "id");
        const std::string_view name = Attribute(element, "name");
        for (const std::string_view key :
             {id, FoundByName(element) && name != id ? name : std::string_view()}) {
            if (key.empty())
                continue;
            ++found.try_emplace(std::string(key), TFound{node, 0}).first->second.count;
        }
        for (unsigned i = element.children.length; i-- > 0;)
            pending.emplace_back(static_cast<const GumboNode*>(element.children.data[i]), depth + 1);
    }

    TDocumentElements document;
    for (const auto& [name, entry] : found)
        document.Add(name, {true, entry.count == 1 ? ElementValue(*entry.element) : std::nullopt});
    return document;
}

} // namespace ostravo
