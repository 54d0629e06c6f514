/*
 * Raises the list's index error with the offending index in the message.
 */
#include "engine/owned_list.h"

#include <cstdio>

namespace ostravo {

void RaiseListIndexError(std::int64_t index) {
    char message[64];
    std::snprintf(message, sizeof message, "List index out of bounds (%lld)", static_cast<long long>(index));
    throw EListError(message);
}

} // namespace ostravo
