/*
 * Turns the words after a command word into a map of valued options and a set of flags, then hands
 * them out on request: as raw text, as required text, as an integer through TryStrToInt, as five
 * comma-separated integers, or as a checked --format. All parsing happens in the constructor,
 * which refuses unknown, repeated or valueless options at once. The accessors only read what it
 * stored, and each one that converts checks again on every call. Every refusal is an EUsageError
 * whose text starts with the option's name, so the caller can report it as typed.
 */
#include "cli/options.h"

#include "engine/int_conversion.h"

namespace ostravo::cli {

TOptions::TOptions(const std::vector<std::string>& args, const std::set<std::string>& valued,
                   const std::set<std::string>& flags) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Flags are looked up before valued options, so a name in both sets is taken as a flag. A
        // repeated flag is simply inserted again, unlike a repeated valued option.
        if (flags.count(name)) {
            flags_.insert(name);
        } else if (valued.count(name)) {
            // The value is the next word, whatever it looks like: "--stats --row" gives --stats
            // the text "--row", and the loop then skips that word.
            if (i + 1 >= args.size())
                throw EUsageError(name + ": missing value");
            // emplace keeps the first value and returns false for a second one, so a repeat is
            // refused instead of quietly overriding the first.
            if (!values_.emplace(name, args[++i]).second)
                throw EUsageError(name + ": given twice");
        } else {
            throw EUsageError(name + ": unknown option for this command");
        }
    }
}

std::optional<std::string> TOptions::Format() const {
    std::optional<std::string> format = Text("--format");
    if (format && *format != "text" && *format != "csv" && *format != "json")
        throw EUsageError("--format: expected text, csv or json");
    return format;
}

std::optional<std::string> TOptions::Text(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

std::string TOptions::Required(const std::string& name) const {
    if (auto text = Text(name))
        return *text;
    throw EUsageError(name + ": required");
}

std::optional<std::int32_t> TOptions::Integer(const std::string& name) const {
    auto text = Text(name);
    if (!text)
        return std::nullopt;
    if (auto value = TryStrToInt(*text))
        return value;
    throw EUsageError(name + ": '" + *text + "' is not an integer");
}

std::int32_t TOptions::RequiredInteger(const std::string& name) const {
    // Required throws the "required" error when the option is absent, so the dereference below
    // only sees a present value that Integer has either converted or rejected.
    Required(name);
    return *Integer(name);
}

std::optional<std::vector<std::string>> TOptions::Five(const std::string& name, const char* what) const {
    auto text = Text(name);
    if (!text)
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Each comma ends a piece, and empty pieces are kept: "1,,2,3,4" gives five parts with an
    // empty second one, which must then pass the integer check like the rest. When find returns
    // npos, comma - start becomes a huge count and substr takes the rest of the text.
    for (;;) {
        const std::size_t comma = text->find(',', start);
        parts.push_back(text->substr(start, comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // The count is checked before any conversion, so four numbers, or six, report the expected
    // shape rather than a bad integer.
    if (parts.size() != 5)
        throw EUsageError(name + ": expected five integers " + what);
    for (const auto& part : parts)
        if (!TryStrToInt(part))
            throw EUsageError(name + ": '" + part + "' is not an integer");
    return parts;
}

} // namespace ostravo::cli
