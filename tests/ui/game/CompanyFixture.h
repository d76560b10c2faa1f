#pragma once
// What the company screen's tests share: an application on the headless
// platform over the recording device with the shipped texts, fonts and the
// office's art, a log of the sounds played, and a host that stands for the
// game application: it holds the profile and the balance the screen reads
// and writes down what the screen asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rules/Balance.h"
#include "game/shell/PlayerProfile.h"
#include "game/shell/screens/company/CompanyHost.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/shell/screens/company/OfficeAssistant.h"
#include "support/FakeClock.h"
#include "support/RecordingGraphicsDevice.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/app/HeadlessPlatform.h"
#include "tessel/audio/AudioInterface.h"
#include "tessel/widgets/WidgetManager.h"

namespace Testing {

// The sounds played, by short name ("dialogPopup").
class CompanySoundLog : public Tessel::AudioInterface {
public:
  void PlaySound(Tessel::Sound* sound) override;
  std::vector<std::string> Played;
};

// The game as the screen sees it; every request is written down.
class FakeCompanyHost : public Corvanta::CompanyHost {
public:
  Corvanta::PlayerProfile* GetProfile() override { return &Profile; }
  const Corvanta::Balance& GetBalance() override { return Rules; }
  Corvanta::SpeakingAssistant* GetTalkingAssistant() override { return Assistant; }
  void PlayNextLevel() override { Calls.push_back("play"); }
  void ShowCareerMap() override { Calls.push_back("map"); }
  void ShowMainMenu() override { Calls.push_back("main menu"); }
  void AwardTrophy(int trophy, int closeIdentifier, Tessel::ButtonListener* listener, bool viewOnly) override;
  void CloseTrophyAward() override;
  bool IsTrophyDialogShown() override { return TrophyDialogShown; }
  void SaveProfile() override { ++Saves; }

  Corvanta::PlayerProfile Profile;
  Corvanta::Balance Rules;
  Corvanta::SpeakingAssistant* Assistant = nullptr;
  std::vector<std::string> Calls;
  bool TrophyDialogShown = false;
  int Saves = 0;
  Tessel::ButtonListener* TrophyListener = nullptr;
  int TrophyCloseIdentifier = -1;
};

class CompanyTest : public testing::Test {
protected:
  CompanyTest();
  ~CompanyTest() override;

  Tessel::WidgetManager& Manager() { return *App.TheWidgetManager; }
  // The screen added and a visit begun.
  void Visit();
  // Frames of dt seconds for the given time.
  void Run(float seconds, float dt = 0.01f);
  // Frames until the condition holds; false when the time ran out first.
  template <typename Condition>
  bool RunUntil(Condition condition, float limit = 30, float dt = 0.01f) {
    for (float time = 0; !condition(); time += dt) {
      if (time > limit) return false;
      Manager().Update(dt);
    }
    return true;
  }
  void MoveTo(float x, float y);
  void Click(float x, float y);
  // A click on the middle of the widget, through the manager.
  void ClickOn(const Tessel::Widget& widget);
  void PressKey(int virtualKey) { Manager().OnKeyDown(virtualKey); }
  // The assistant's line, clicked away as the player would (after the
  // half second the line guards against stray clicks).
  void ClickLineAway();
  // The line the assistant is saying, empty when it is silent or gone.
  std::u16string Line() const;
  // Frames until the assistant speaks a line; that line.
  std::u16string NextLine();
  // The Ok of the open trophy dialog, as the application would answer it.
  void CloseTrophy();
  std::vector<std::string> TakeCalls();

  FakeClock Clock;
  Tessel::HeadlessPlatform Platform{&Clock};
  Tessel::GameAppBase App{&Platform};
  RecordingGraphicsDevice* Device = nullptr;
  CompanySoundLog* Sounds = nullptr;
  FakeCompanyHost* Host = nullptr;  // owned by the screen
  std::unique_ptr<Corvanta::OfficeAssistant> Assistant;
  std::unique_ptr<Corvanta::CompanyScreen> Screen;
};

// The shipped balance with every upgrade at 100 points, nothing required,
// open from the start, and the rank thresholds 100, 500, 2000, 5000, 9000.
Corvanta::Balance PlainCompanyRules();

// The office's and the trophy dialog's art, loaded once beside the shared content.
void LoadCompanyContent();

}  // namespace Testing
