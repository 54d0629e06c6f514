// The species record: a pet species' name, family, number and five maximum grades.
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

    // Vit, Str, Tgh, Qui, Mgc: the five values in catalogue order.
    std::array<std::int32_t, 5> Five() const { return {Vit, Str, Tgh, Qui, Mgc}; }
    void SetFive(const std::array<std::int32_t, 5>& five) {
        Vit = five[0];
        Str = five[1];
        Tgh = five[2];
        Qui = five[3];
        Mgc = five[4];
    }

    std::int64_t GradeSum() const { return std::int64_t{Vit} + Str + Tgh + Qui + Mgc; }

    // All eight fields alike: the same species, as the catalogue and config.ini see it.
    bool operator==(const TPetDefine&) const = default;
};

using TPetList = TOwnedList<TPetDefine>;

} // namespace ostravo
