// The species selection dialog.
#pragma once

#include "pet_define.h"

// Shows the selection dialog modally on `pet`, a catalogue species (may be null). Answers true when the
// player confirmed a species; `pet` then refers to it.
bool SelectPet(ostravo::TPetDefine*& pet);
