// The frame's menu item for the recent pets.
#pragma once

class TfaceForm;

// Adds "最近的寵物(&R)..." to the frame's menu, after "檢查更新(&U)...": it opens the list of recent pets
// for the hosted main window.
void InstallRecentPetsMenu(TfaceForm& frame);
