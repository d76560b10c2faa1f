#pragma once
// What the tests of the clouds and the building windows share: a town from
// the town tests (rules, map, buildings) with the shipped texts, fonts and
// HUD art, a widget manager of its own on the recording device to drive the
// widgets with synthetic input, and a building whose sheet the test writes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/town/Building.h"
#include "support/RecordingGraphicsDevice.h"
#include "tessel/widgets/WidgetManager.h"
#include "town/TownTestSupport.h"

namespace Testing {

// The town's pictures (the INGAME group: buildings, their info prints, the
// van mark), loaded once per process on top of LoadGameUiContent's groups.
void LoadTownPictures();

// A building that tells what the test gives it.
class SheetBuilding : public Corvanta::Building {
public:
  explicit SheetBuilding(Corvanta::BuildingKind kind = Corvanta::BDK_Shop) : Building(kind) {}
  void GetInfo(Corvanta::BuildingInfoRows& rows) const override {
    for (const Corvanta::BuildingInfoRow& row : Rows) rows.Add(row);
  }
  int GetMarketValue() const override { return Value; }
  void AddRow(const char* key, int value) { Rows.push_back({key, value, true, -1}); }
  void AddWarning(const char* key) { Rows.push_back({key, 0, false, -1}); }

  std::vector<Corvanta::BuildingInfoRow> Rows;
  int Value = 0;
};

class CloudTest : public TownTest {
protected:
  void SetUp() override;
  void TearDown() override;

  Tessel::WidgetManager& Manager() { return *TheManager; }
  void MoveTo(float x, float y);
  void Click(float x, float y);
  // Frames of dt seconds for the given time.
  void Run(float seconds, float dt = 0.02f);
  // One frame drawn on the recording device; its calls.
  const std::vector<RecordingGraphicsDevice::Call>& DrawFrame();
  // The quads of the frame drawn with the picture.
  std::vector<Tessel::Quad> QuadsOf(const std::string& picture);
  static Tessel::Bitmap* Picture(const char* name);

  std::unique_ptr<Tessel::WidgetManager> TheManager;
  RecordingGraphicsDevice Device;
};

}  // namespace Testing
