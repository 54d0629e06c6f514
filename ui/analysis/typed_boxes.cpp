/*
 * Looks up the TypedBoxes table by linear search: one box by value and slot, or a column's stat
 * boxes ordered by row.
 */
#include "ui/analysis/typed_boxes.h"

const TTypedBox* BoxOf(ostravo::TFormBox value, int slot) {
    for (const TTypedBox& box : TypedBoxes)
        if (box.value == value && box.slot == slot)
            return &box;
    return nullptr;
}

std::array<const TTypedBox*, 5> StatBoxes(TBoxColumn column) {
    std::array<const TTypedBox*, 5> boxes{};
    for (const TTypedBox& box : TypedBoxes)
        if (box.column == column && box.row < 5)
            boxes[static_cast<std::size_t>(box.row)] = &box;
    return boxes;
}
