#include "sel_pet.h"

// Placeholder until the selection dialog exists: nothing is chosen.
bool SelectPet(ostravo::TPetDefine*&) { return false; }
