/*
 * Builds the message for an out-of-range list index and throws it as EListError, and copies every
 * field of one species record onto another.
 */
#include "engine/pet_define.h"

#include <cstdio>

namespace ostravo {

void RaiseListIndexError(std::int64_t index) {
    char message[64];
    // The fixed text and a 64-bit index with its sign come to under 48 characters, so the message
    // always fits the buffer whole.
    std::snprintf(message, sizeof message, "List index out of bounds (%lld)", static_cast<long long>(index));
    throw EListError(message);
}

void TPetDefine::CopyFrom(const TPetDefine& source) {
    if (&source == this)
        return;
    Name = source.Name;
    Vit = source.Vit;
    Str = source.Str;
    Tgh = source.Tgh;
    Qui = source.Qui;
    Mgc = source.Mgc;
    Family = source.Family;
    ID = source.ID;
}

} // namespace ostravo
