/*
 * Stores how the bot's run of a level ends (level title, seed, won, day, checksum) as one small
 * text file per level, and checks later runs against it. MakeGoldenRecord builds a record from a
 * run, FormatGoldenRecord turns it into "key value" lines and ParseGoldenRecord reads those lines
 * back. ReadGoldenFile and WriteGoldenFile move that text between the record and the level's file
 * in a folder. CompareGoldenRecords gives an empty string on agreement and a message otherwise.
 * GetGoldenRunSettings supplies the fixed settings for these runs.
 */
#include "game/sim/GoldenMaster.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace Corvanta {

namespace {

// Ends both the mismatch message and the missing-file message, so either one tells the reader how
// to refresh the files.
constexpr const char* UpdateHint =
    "if the simulation was meant to change, write the golden masters again: "
    "cmake --build <build folder> --target sim_golden";

}  // namespace

RunSettings GetGoldenRunSettings() {
  RunSettings settings;
  settings.Seed = 1;
  settings.FrameTime = 1.0f / 30;
  settings.Days = 0;
  settings.UseBot = true;
  settings.WithTraffic = true;
  return settings;
}

std::string GetGoldenFileName(const SimLevel& level) {
  // For example, a career level named Harbor gives "Career-Harbor.golden", and a sandbox level of
  // the same name gives a different file.
  return std::string(level.IsCareer ? "Career-" : "Sandbox-") + level.Name.CStr() + ".golden";
}

GoldenRecord MakeGoldenRecord(const SimLevel& level, const RunSettings& settings, const RunResult& result) {
  GoldenRecord record;
  record.Level = level.GetTitle();
  record.Seed = settings.Seed;
  record.Won = result.Won;
  record.Day = result.Day;
  record.Checksum = result.Checksum;
  return record;
}

std::string FormatGoldenRecord(const GoldenRecord& record) {
  std::ostringstream text;
  text << "# How the bot's run of this level ends. Written by corvanta-sim --update-golden;\n"
       << "# regenerate with: cmake --build <build folder> --target sim_golden\n"
       << "level " << record.Level << '\n'
       << "seed " << record.Seed << '\n'
       << "won " << (record.Won ? "yes" : "no") << '\n'
       << "day " << record.Day << '\n'
       << "checksum " << FormatChecksum(record.Checksum) << '\n';
  return text.str();
}

bool ParseGoldenRecord(const std::string& text, GoldenRecord& record, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  bool hasLevel = false, hasSeed = false, hasWon = false, hasDay = false, hasChecksum = false;
  // Cleared first so that a caller reusing a record cannot keep fields from an earlier parse.
  record = GoldenRecord();
  // A repeated key is not an error: the later line overwrites the earlier value.
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The key is the text before the first space and the value is everything after it. "won yes"
    // gives key "won" and value "yes"; a bare "won" gives an empty value, so hasWon stays false.
    size_t blank = line.find(' ');
    std::string key = line.substr(0, blank);
    std::string value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (key == "level") {
      record.Level = value;
      hasLevel = !value.empty();
    } else if (key == "seed") {
      hasSeed = std::sscanf(value.c_str(), "%" SCNu32, &record.Seed) == 1;
    } else if (key == "won") {
      hasWon = value == "yes" || value == "no";
      record.Won = value == "yes";
    } else if (key == "day") {
      hasDay = std::sscanf(value.c_str(), "%i", &record.Day) == 1;
    } else if (key == "checksum") {
      // Only a 16-character value is accepted. sscanf alone would also take a shorter hex string.
      hasChecksum = value.size() == 16 && std::sscanf(value.c_str(), "%" SCNx64, &record.Checksum) == 1;
    } else {
      // Any unknown key fails the whole parse. Only blank lines and lines starting with '#' are
      // skipped.
      error = "unknown line '" + line + "'";
      return false;
    }
  }
  // Only the first missing key is reported, in this order.
  const char* missing = !hasLevel      ? "level"
                        : !hasSeed     ? "seed"
                        : !hasWon      ? "won"
                        : !hasDay      ? "day"
                        : !hasChecksum ? "checksum"
                                       : nullptr;
  if (missing) {
    error = std::string("no valid '") + missing + "' line";
    return false;
  }
  return true;
}

std::string CompareGoldenRecords(const GoldenRecord& golden, const GoldenRecord& run) {
  // Level and Seed are not compared. Only the outcome, the day and the checksum decide a match.
  if (golden.Won == run.Won && golden.Day == run.Day && golden.Checksum == run.Checksum) return {};
  std::ostringstream text;
  text << run.Level << ": the run ended " << (run.Won ? "won" : "not won") << " on day " << run.Day << " with checksum "
       << FormatChecksum(run.Checksum) << ", the golden master says " << (golden.Won ? "won" : "not won") << " on day "
       << golden.Day << " with checksum " << FormatChecksum(golden.Checksum) << "; " << UpdateHint;
  return text.str();
}

bool ReadGoldenFile(const std::string& folder, const SimLevel& level, GoldenRecord& record, std::string& error) {
  std::string path = folder + "/" + GetGoldenFileName(level);
  std::ifstream file(path);
  if (!file) {
    error = level.GetTitle() + ": no golden master '" + path + "'; " + UpdateHint;
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (!ParseGoldenRecord(text.str(), record, error)) {
    error = "'" + path + "': " + error;
    return false;
  }
  return true;
}

bool WriteGoldenFile(const std::string& folder, const GoldenRecord& record, const SimLevel& level, std::string& error) {
  std::string path = folder + "/" + GetGoldenFileName(level);
  std::ofstream file(path, std::ios::trunc);
  file << FormatGoldenRecord(record);
  // Closing flushes the stream and sets failbit if that fails, so the check below also catches
  // late write errors.
  file.close();
  if (!file) {
    error = "'" + path + "' could not be written";
    return false;
  }
  return true;
}

}  // namespace Corvanta
