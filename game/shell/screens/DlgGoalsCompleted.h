#pragma once
// DlgGoalsCompleted: the level's goals are met. The assistant (or the
// level's own speaker) says a word beside its portrait, the note lists what
// the level brought, and the player either finishes the level (the
// application records it and moves on) or keeps playing in overtime (the
// dialog fades out and the town runs again, to be finished later from the
// HUD). Return finishes, escape keeps playing.
//
// The application works out the figures (LevelEndResults); the dialog only
// words and lays them out, so the figures are tested on their own.

#include <cstdint>

#include "game/shell/screens/MenuPanel.h"
#include "tessel/Array.h"

namespace Corvanta {

class CharacterPortrait;
class MyGameApp;

enum GoalsCompletedButton : int { GOALSCOMPLETED_EndLevel = 0, GOALSCOMPLETED_PlayOvertime = 1 };

// What a finished level brought, as the dialog shows it.
struct LevelEndResults {
  bool IsCareer = true;
  int Character = 1;           // who speaks (a known character)
  Tessel::WideString Speech;   // what they say
  int Days = 0;
  int LevelSeconds = 0;        // time played
  int BestDays = 0;            // the level's best time after this one
  uint64_t CompanyValue = 0;   // the career's value before the level
  uint64_t PropertyValue = 0;  // what the level's buildings are worth
  uint64_t TotalCompanyValue = 0;
  int RewardPoints = 0;
  int BonusRewardPoints = 0;  // for an expert win
  bool IsExpert = false;
};

class DlgGoalsCompleted : public MenuPanel {
public:
  static constexpr float FadeSpeed = 3;

  struct ResultRow {
    const char* TextKey;
    Tessel::WideString Value;
  };

  explicit DlgGoalsCompleted(MyGameApp& app);

  // Shown on top of the parent with the level's results.
  void Open(Tessel::WidgetContainer& parent, const LevelEndResults& results);
  const LevelEndResults& GetResults() const { return Results; }
  // The note's rows, worded and formatted (a sandbox town has no career rows).
  Tessel::Array<ResultRow> GetRows() const;
  CharacterPortrait* GetPortrait() const { return Portrait; }

  void OnButtonClick(int identifier) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

private:
  MyGameApp& App;
  LevelEndResults Results;
  CharacterPortrait* Portrait;  // child
};

// "m:ss", or "h:mm:ss" from an hour on.
Tessel::WideString FormatPlayTime(int seconds);

}  // namespace Corvanta
