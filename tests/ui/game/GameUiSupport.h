#pragma once
// Shared by the tests of the in-game interface: the shipped English texts,
// rules and fonts loaded once (from the built data folder), a widget manager
// on the null device to drive widgets with synthetic input.

#include <gtest/gtest.h>

namespace Testing {

// Loads the texts, the balance settings, the level list and the common
// resources (fonts, dialog art) the controls and clouds draw with, once per
// process; safe to call from every fixture.
void LoadGameUiContent();

}  // namespace Testing
