#pragma once
// Golden masters: for every shipped level, how the bot's run from a fixed
// seed ends (won or not, the day, the state checksum), kept as a small text
// file in the repository. A run that ends otherwise has changed the
// simulation; when the change is meant, the files are written again
// (corvanta-sim --all --update-golden <folder>, or the build's target
// sim_golden).

#include <cstdint>
#include <string>

#include "game/sim/SimSession.h"

namespace Corvanta {

struct GoldenRecord {
  std::string Level;  // SimLevel::GetTitle
  uint32_t Seed = 0;
  bool Won = false;
  int Day = 0;
  uint64_t Checksum = 0;
};

// How golden runs are played: the bot, the traffic, seed 1, 30 frames a
// second, until won.
RunSettings GetGoldenRunSettings();

// "Career-Meadowbrook.golden", "Sandbox-Harbourside.golden".
std::string GetGoldenFileName(const SimLevel& level);

GoldenRecord MakeGoldenRecord(const SimLevel& level, const RunSettings& settings, const RunResult& result);
std::string FormatGoldenRecord(const GoldenRecord& record);
// False with the reason when the text is no golden record.
bool ParseGoldenRecord(const std::string& text, GoldenRecord& record, std::string& error);
// Empty when the run ended as the golden master says; otherwise what
// differs, naming the level.
std::string CompareGoldenRecords(const GoldenRecord& golden, const GoldenRecord& run);

// The file in the folder, or an error text.
bool ReadGoldenFile(const std::string& folder, const SimLevel& level, GoldenRecord& record, std::string& error);
bool WriteGoldenFile(const std::string& folder, const GoldenRecord& record, const SimLevel& level, std::string& error);

}  // namespace Corvanta
