/*
 * Checks a species against the record rules and builds the player's text for the first rule
 * broken. SpeciesFault tests the ranges, the separator, line breaks and controls, blanks at the
 * ends, the file's encoding and the length, in that order, and stops at the first fault.
 * ReadBackFault adds a round trip through a copy of the file. Names are judged as code points from
 * CodePoints, and Utf8Length maps these back to byte offsets for trimming and terminal output.
 */
#include "catalogue/species_rules.h"

#include "engine/words.h"

#include "catalogue/pet_catalogue.h"
#include "catalogue/text_encoding.h"
#include "engine/growth_model.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <utility>

namespace ostravo {

namespace {

std::string Quoted(TSpeciesField field) {
    return Say({QuotedFieldWords, {Say({SpeciesFieldCaption(field)})}});
}

// `words` take the quoted name field first, then `args`.
TSpeciesFault NameFault(TSpeciesRule rule, const char* words, std::vector<std::string> args = {}) {
    args.insert(args.begin(), Quoted(TSpeciesField::Name));
    return {rule, TSpeciesField::Name, Say({words, std::move(args)})};
}

bool IsLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// C0, DEL and C1, and the controls that change the direction of the text around them: U+202E makes
// a list show a different name from the one stored.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Unicode's white space, and the characters that show as nothing at all: around a name each would make
// two names that look alike.
bool IsBlank(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

// Bytes of one code point in UTF-8.
std::size_t Utf8Length(char32_t c) {
    // This holds only for code points that CodePoints decoded; TrimmedName and PrintableName add
    // these lengths to find byte offsets in the original text. Example: U+4E2D takes 3 bytes.
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

std::string Formatted(const char* format, unsigned value) {
    // Any code point formats to at most eight characters, e.g. "U+10FFFF", so sixteen bytes hold
    // the text and its terminating zero.
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

std::string CodePointText(char32_t c) {
    return Formatted("U+%04X", static_cast<unsigned>(c));
}

// The first character of `name` that `file` cannot store; an invalid UTF-8 byte counts as one.
std::string FirstCharacterNotHeld(const std::string& name, const TIniDocument& file) {
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = start + 1;
        // A piece is a first byte plus the continuation bytes (10xxxxxx) after it, so "中" (E4 B8
        // AD) is tested as one character. If every piece fits but the whole name does not, the
        // whole name is returned.
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
            ++end;
        std::string character = name.substr(start, end - start);
        if (!file.CanHold(character))
            return character;
        start = end;
    }
    return name;
}

// The most characters a name of `pet` may have for its record to be read whole.
std::size_t LongestNameKept(const TPetDefine& pet) {
    TPetDefine nameless = pet;
    nameless.Name.clear();
    // Example: family 2 and grades 10, 20, 30, 40, 50 format as ";2;10;20;30;40;50", 17
    // characters. That leaves MaxValueLength minus 17 for the name, and a rest at or above the
    // limit leaves 0.
    const std::size_t rest = FormatPetRecord(nameless).size(); // digits and ";": one byte each
    return rest >= TIniDocument::MaxValueLength ? 0 : TIniDocument::MaxValueLength - rest;
}

TSpeciesFault RangeFault(const TPetDefine& pet) {
    const std::array<std::pair<TSpeciesField, std::int32_t>, 7> numbers = {{
        {TSpeciesField::ID, pet.ID},
        {TSpeciesField::Family, pet.Family},
        {TSpeciesField::Vit, pet.Vit},
        {TSpeciesField::Str, pet.Str},
        {TSpeciesField::Tgh, pet.Tgh},
        {TSpeciesField::Qui, pet.Qui},
        {TSpeciesField::Mgc, pet.Mgc},
    }};
    // The first field out of range, in the order above, is reported with its upper bound; e.g.
    // family 10 gives OutOfRange on Family with 9.
    for (const auto& [field, value] : numbers) {
        const std::int32_t high = field == TSpeciesField::ID       ? MaxSpeciesID
                                  : field == TSpeciesField::Family ? MaxFamily
                                                                   : MaxGrade;
        if (value < 0 || value > high)
            return {TSpeciesRule::OutOfRange, field,
                    Say({OutOfRangeWords, {Quoted(field), std::to_string(high)}})};
    }
    return {};
}

TSpeciesFault NameCharacterFault(const std::u32string& name) {
    for (char32_t c : name) {
        // Line breaks are tested before controls because CR, LF and U+0085 are controls too; the
        // other order would report them as ControlInName.
        if (IsLineBreak(c))
            return NameFault(TSpeciesRule::LineBreakInName, LineBreakWords);
        if (IsControl(c))
            return NameFault(TSpeciesRule::ControlInName, ControlWords, {CodePointText(c)});
    }
    // Only the ends are tested: blanks inside a name are allowed, and an empty name passes.
    if (!name.empty() && (IsBlank(name.front()) || IsBlank(name.back())))
        return NameFault(TSpeciesRule::BlanksAroundName, BlanksWords);
    return {};
}

} // namespace

const char* SpeciesFieldCaption(TSpeciesField field) {
    switch (field) {
    case TSpeciesField::ID:
        return SpeciesIdCaption;
    case TSpeciesField::Family:
        return FamilyCaption;
    case TSpeciesField::Name:
        break;
    case TSpeciesField::Vit:
        return AttributeCaptions[0];
    case TSpeciesField::Str:
        return AttributeCaptions[1];
    case TSpeciesField::Tgh:
        return AttributeCaptions[2];
    case TSpeciesField::Qui:
        return AttributeCaptions[3];
    case TSpeciesField::Mgc:
        return AttributeCaptions[4];
    }
    return SpeciesNameCaption;
}

TSpeciesFault SpeciesFault(const TPetDefine& pet, const TIniDocument& file) {
    if (TSpeciesFault fault = RangeFault(pet))
        return fault;
    // The ";" test works on bytes, and in UTF-8 the byte 0x3B never occurs inside another
    // character.
    if (pet.Name.find(';') != std::string::npos)
        return NameFault(TSpeciesRule::SeparatorInName, SeparatorWords);
    // A name that is no UTF-8 has no characters to judge; the encoding's rule names its first bad byte.
    if (const std::optional<std::u32string> characters = CodePoints(pet.Name))
        if (TSpeciesFault fault = NameCharacterFault(*characters))
            return fault;
    if (!file.CanHold(pet.Name))
        return NameFault(TSpeciesRule::NameNotInEncoding, NotInEncodingWords,
                         {FirstCharacterNotHeld(pet.Name, file)});
    // Characters, not bytes, are compared, and the limit depends on how many digits the rest of
    // the record has.
    if (const std::size_t longest = LongestNameKept(pet); CharacterCount(pet.Name) > longest)
        return NameFault(TSpeciesRule::RecordTooLong, TooLongWords, {std::to_string(longest)});
    return {};
}

TSpeciesFault ReadBackFault(const TPetDefine& pet, const TIniDocument& file, const std::string& key) {
    if (TSpeciesFault fault = SpeciesFault(pet, file))
        return fault;
    // The write goes into a copy, so `file` stays as it was; a failed write or serialisation
    // counts as not read back.
    TIniDocument written = file;
    const std::optional<std::string> bytes =
        written.WriteString(PetsSection, key, FormatPetRecord(pet)) ? written.ToBytes() : std::nullopt;
    // The species is compared with what a fresh parse of the bytes loads under its number; no
    // species, or a different one, is NotReadBack.
    if (!bytes || LoadedSpecies(TIniDocument::FromBytes(*bytes), pet.ID) != pet)
        return {TSpeciesRule::NotReadBack, TSpeciesField::Name, Say({NotReadBackWords})};
    return {};
}

std::string TrimmedName(std::string_view name) {
    const std::optional<std::u32string> characters = CodePoints(name);
    if (!characters)
        return std::string(name);
    const auto first = std::find_if_not(characters->begin(), characters->end(), IsBlank);
    // The reverse search stops at `first`, so an all-blank name gives first == last and an empty
    // result.
    const auto last =
        std::find_if_not(characters->rbegin(), std::make_reverse_iterator(first), IsBlank).base();
    std::size_t start = 0;
    for (auto c = characters->begin(); c != first; ++c)
        start += Utf8Length(*c);
    // Byte offsets are summed from code points. Example: U+3000, "名", U+3000 gives start 3 and end
    // 6, the bytes of "名" alone.
    std::size_t end = start;
    for (auto c = first; c != last; ++c)
        end += Utf8Length(*c);
    return std::string(name.substr(start, end - start));
}

std::string PrintableName(std::string_view name) {
    std::string printable;
    const std::optional<std::u32string> characters = CodePoints(name);
    if (!characters) {
        for (char byte : name) {
            const auto value = static_cast<unsigned char>(byte);
            // Example: the bytes 41 FF come out as "A\xFF".
            printable += value < 0x20 || value >= 0x7F ? Formatted("\\x%02X", value) : std::string(1, byte);
        }
        return printable;
    }
    std::size_t at = 0;
    for (char32_t c : *characters) {
        const std::size_t length = Utf8Length(c);
        printable += IsLineBreak(c) || IsControl(c) ? Formatted("\\u%04X", static_cast<unsigned>(c))
                                                    : std::string(name.substr(at, length));
        at += length;
    }
    return printable;
}

ESpeciesRefused::ESpeciesRefused(std::int32_t id, TSpeciesFault fault)
    : EConvertError("species " + std::to_string(id) + ": " + fault.Text), fault_(std::move(fault)) {}

} // namespace ostravo
