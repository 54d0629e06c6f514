// What a species record may hold, wherever it comes from: the species editor and the update page
// ask the same rules, so a species is never valid when typed and invalid when offered, or the other
// way round. A refusal names the rule broken and the field at fault, in the player's words.
#pragma once

#include "catalogue/ini_document.h"
#include "engine/errors.h"
#include "engine/pet_define.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ostravo {

// Numbers are the catalogue's five digits, families the ten family buttons of the selection dialog,
// grades those the growth model knows (0 to MaxGrade).
inline constexpr std::int32_t MaxSpeciesID = 99999;
inline constexpr std::int32_t MaxFamily = 9;

enum class TSpeciesField { ID, Family, Name, Vit, Str, Tgh, Qui, Mgc };

// The caption of a field, as the species editor labels its box (the source text: the key of its words).
const char* SpeciesFieldCaption(TSpeciesField field);

enum class TSpeciesRule {
    None,
    OutOfRange,        // number, family or a grade outside its range
    SeparatorInName,   // ";" splits the record into other fields
    LineBreakInName,   // CR, LF, U+0085, U+2028 or U+2029: a line of its own, or a name shown on two
    ControlInName,     // C0, C1, DEL or a direction control: shows as something else, or drives a terminal
    BlanksAroundName,  // a blank of any kind first or last: the name would not look like what is stored
    NameNotInEncoding, // a character the file's encoding (an older, Big5 catalogue) has no form for
    RecordTooLong,     // more than 2047 characters: the end of the record would be cut off
    NotReadBack,       // anything else, e.g. a later key of the same number that the next start reads
};

struct TSpeciesFault {
    TSpeciesRule Rule = TSpeciesRule::None;
    TSpeciesField Field = TSpeciesField::Name;
    std::string Text; // the rule in the player's words, e.g. "「魔法」必須是 0 到 60 的整數"

    explicit operator bool() const { return Rule != TSpeciesRule::None; }
};

// The first rule `pet` breaks, checked in field order; `file` is the config.ini the species would go
// into, whose encoding decides which characters a name may have.
TSpeciesFault SpeciesFault(const TPetDefine& pet, const TIniDocument& file);

// SpeciesFault, then whether the stored form of `pet`, written under `key` into a copy of `file` and
// read back from the bytes the way the next start reads the whole section (the last key of a number
// winning), gives the same species.
TSpeciesFault ReadBackFault(const TPetDefine& pet, const TIniDocument& file, const std::string& key);

// `name` without the blanks around it, of every kind the rules refuse there.
std::string TrimmedName(std::string_view name);

// `name` safe to write to a terminal: every line break and control character the name rules refuse
// is written as "\uXXXX"; a name that is not UTF-8 has each byte from 0x80 up and each control
// byte written as "\xXX". A name the rules accept comes back unchanged.
std::string PrintableName(std::string_view name);

// An offered or loaded species that breaks a rule.
class ESpeciesRefused : public EConvertError {
  public:
    ESpeciesRefused(std::int32_t id, TSpeciesFault fault);
    const TSpeciesFault& Fault() const { return fault_; }

  private:
    TSpeciesFault fault_;
};

} // namespace ostravo
