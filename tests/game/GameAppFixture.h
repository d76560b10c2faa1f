#pragma once
// The game application headless (the null device, silent audio, a clock the
// test moves) over the built data folder and a fresh user folder, loaded and
// past its loading screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/shell/MyGameApp.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"
#include "tessel/app/HeadlessPlatform.h"

namespace Testing {

class GameAppTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new application with these command-line tokens after the program's.
  void Create(std::vector<std::string> arguments = {});
  // Initialize, then frames until the loading screen has gone.
  void Start(std::vector<std::string> arguments = {});
  void Frames(int count);
  // Frames until the condition holds (at most the seconds of game time).
  bool FramesUntil(const std::function<bool()>& condition, float seconds = 60);
  std::string UserFile(const std::string& name) const { return Folder.Path() + "/" + name; }
  std::string ProfileFile(const std::string& name) const;
  void Finish();

  TempFolder Folder;
  FakeClock Clock;
  Tessel::HeadlessPlatform Platform{&Clock};
  std::unique_ptr<Corvanta::MyGameApp> App;
  bool Finished = false;
};

}  // namespace Testing
