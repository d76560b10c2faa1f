#pragma once
// Mock-ups for review: the company screen with nothing and with everything
// bought, the trophy dialog and the loading bar half full, each put
// together at 1024 x 768 from the pictures in a data folder, with stand-in
// captions where the game writes text. They are written outside the data
// folder and are not part of the game.

#include <string>

namespace CompanyArt {

void WriteMockups(const std::string& dataFolder, const std::string& outFolder);

}  // namespace CompanyArt
