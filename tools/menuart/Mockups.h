#pragma once
// Mock-ups: each menu screen put together at 1024 x 768 from the pictures
// in a data folder, at the places Layout.h gives, with sample captions in
// the interface's fonts, for a person to look at. They are written beside
// the data folder, never into it.

#include <string>

namespace MenuArt {

void WriteMockups(const std::string& dataFolder, const std::string& outputFolder);

}  // namespace MenuArt
