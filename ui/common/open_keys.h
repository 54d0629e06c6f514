// The keys that open what a box chooses from, as a drop-down list opens: F4 and Alt+Down (Alt+Up).
// A box the player only chooses into, never types into, also opens on Enter and Space.
#pragma once

#include <QString>

#include <functional>

class QWidget;

enum class TOpenKeys {
    ListKeys,          // F4, Alt+Down, Alt+Up
    ListEnterAndSpace, // the same, and Enter and Space
};

// Calls `open` when the focused `box` gets one of `keys`; the keys go no further.
void OpenOnKeys(QWidget* box, TOpenKeys keys, std::function<void()> open);

// The keys as a tooltip names them: "F4 / Alt+Down".
QString OpenKeysText(TOpenKeys keys);
