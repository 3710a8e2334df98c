// Keeps the history lines and the history mode in the user's registry. Failures are silent.
#pragma once

#include "platform/ui/CommonControls.h"

// Appends the stored lines, newest first. `*historyMode` stays as it is unless a mode is stored.
void LoadHistory(CComboBox* combo, BOOL* historyMode);

// Stores the box's first lines, index 0 as the newest. It overwrites, but never deletes.
void SaveHistory(CComboBox* combo, BOOL historyMode);
