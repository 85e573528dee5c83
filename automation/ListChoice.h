#pragma once

// The editor's drop-down list worked from its field, as the user works it
// with the keyboard and by typing.

#include <string_view>

#include "automation/Control.h"

// Presses Down or Up in the list's field until the entry at index is
// selected; each press selects the neighbouring entry and the list reports
// that choice, as it does for the user. Returns once the entry is selected.
void ChooseEntry(const Control& list, int index);

// One key press (VK_DOWN, VK_UP) in the list's field; returns the entry
// selected once the list has reported the new choice.
int PressKeyInField(const Control& list, WORD key);

// Selects the whole text of the list's field and types the text over it, one
// character after the other as from the keyboard; the list reports every
// change of its field. Returns once the field holds the text.
void TypeIntoField(const Control& list, std::wstring_view text);
