#pragma once
// CompanyHost: what the company screen asks of the application, so the
// screen can be driven without the whole game (its tests give it a host of
// their own). MyGameApp answers through a small adapter.

#include "tessel/widgets/ButtonListener.h"

namespace Corvanta {

class Balance;
class PlayerProfile;
class SpeakingAssistant;

class CompanyHost {
public:
  virtual ~CompanyHost() = default;
  virtual PlayerProfile* GetProfile() = 0;
  virtual const Balance& GetBalance() = 0;
  // The application's talking assistant (the screen adds it to itself and removes it).
  virtual SpeakingAssistant* GetTalkingAssistant() = 0;
  // Button 16: the screen has gone; the next career level starts.
  virtual void PlayNextLevel() = 0;
  // Buttons 17 and 19: the career map over the office.
  virtual void ShowCareerMap() = 0;
  // Button 22: the screen has gone; the main menu comes.
  virtual void ShowMainMenu() = 0;
  virtual void AwardTrophy(int trophy, int closeIdentifier, Tessel::ButtonListener* listener, bool viewOnly) = 0;
  virtual void CloseTrophyAward() = 0;
  virtual bool IsTrophyDialogShown() = 0;
  // What the office changed in the profile (a purchase, the company's name)
  // is written at once: leaving the office says the progress is saved.
  virtual void SaveProfile() = 0;
};

}  // namespace Corvanta
