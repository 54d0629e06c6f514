// The species record. The engine reuses it for five-value groups of its own: a grade-drop
// combination with its weight in Family, and the target stats of a run.
#pragma once

#include "engine/owned_list.h"

#include <array>
#include <cstdint>
#include <string>

namespace ostravo {

class TPetDefine {
  public:
    std::string Name; // UTF-8
    std::int32_t Vit = 0;
    std::int32_t Str = 0;
    std::int32_t Tgh = 0;
    std::int32_t Qui = 0;
    std::int32_t Mgc = 0;
    std::int32_t Family = 0;
    std::int32_t ID = 0;

    // Copies all eight fields, the number included; the record keeps its identity.
    void CopyFrom(const TPetDefine& source);

    // Vit, Str, Tgh, Qui, Mgc: the five values in catalogue order.
    std::array<std::int32_t, 5> Five() const { return {Vit, Str, Tgh, Qui, Mgc}; }

    std::int64_t GradeSum() const { return std::int64_t{Vit} + Str + Tgh + Qui + Mgc; }

    // All eight fields alike: the same species, as the catalogue and config.ini see it.
    bool operator==(const TPetDefine&) const = default;
};

using TPetList = TOwnedList<TPetDefine>;

} // namespace ostravo
