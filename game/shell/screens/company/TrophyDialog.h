#pragma once
// TrophyDialog: a trophy presented over whatever is on the screen, either
// newly won (fireworks, three sounds, the picture swelling in) or looked at
// from the career map (its requirement while not held, its description and
// picture once held). One instance is kept by the application.
//
// Closed -> appearing (a short delay for a new award) -> open (fading in,
// its sounds played as the fade crosses their marks) -> closing (fading
// out) -> removed from its parent. The marks are crossed, not met: a long
// frame that jumps past several plays each of them once, in order.
//
// Its "Ok" button reports the identifier the caller gave to the caller's
// listener; the caller closes the dialog (the application's
// CloseTrophyAward), so what follows the close is the caller's to say.

#include <memory>

#include "game/ui/Button.h"
#include "tessel/WideText.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class FireworksEffect;

// The identifiers the dialog's Ok reports, by who presented the trophy; the
// listener answers with the application's CloseTrophyAward and goes on.
enum TrophyCloseIdentifier : int {
  TROPHYCLOSE_Map = 12,              // looked at from the career map
  TROPHYCLOSE_Office = 24,           // the office's new rank
  TROPHYCLOSE_Level = 28,            // won in a level (its standing, a best house, the queue)
  TROPHYCLOSE_TutorialVictory = 29,  // the tutorial's last level won: the victory goes on
  TROPHYCLOSE_SkipTutorial = 30,     // the tutorial skipped: SkipTutorial follows
  TROPHYCLOSE_CareerVictory = 31,    // the career's last level won
};

class TrophyDialog : public Tessel::Widget {
public:
  static constexpr float AppearSpeed = 0.5f;  // of the delay, per second
  static constexpr float ScaleSpeed = 3, MaxScaleTimer = 1.6f, SwellScale = 1.3f;
  static constexpr float FadeSpeed = 2;
  static constexpr int NumSounds = 3;
  static constexpr float OkX = 457, OkY = 582, OkWidth = 126, OkHeight = 47;
  static constexpr float TitleCentreX = 512, TitleY = 156;
  static constexpr float PictureCentreX = 513, PictureCentreY = 376;
  static constexpr uint32_t TitleColor = 0xFF6A4C1B;
  static constexpr float FireworksSeconds = 5;

  TrophyDialog();
  ~TrophyDialog() override;

  // The Ok button's identifier and listener (reported on a click).
  void SetCloseButton(int identifier, Tessel::ButtonListener* listener);
  // What it shows: a new award, or a trophy looked at (held or not).
  void Fill(int trophy, bool isNewAward, bool isHeld);
  // Fades out, then leaves its parent; the Ok button goes grey at once.
  void Close();

  int GetTrophy() const { return Trophy; }
  bool IsNewAward() const { return NewAward; }
  bool IsHeld() const { return !NotHeld; }
  bool IsOpen() const { return Open; }
  bool IsShown() const { return GetParent() != nullptr; }
  float GetFade() const { return Fade; }
  float GetAppearDelay() const { return AppearDelay; }
  float GetPictureScale() const;
  int GetSoundStep() const { return SoundStep; }
  const Tessel::WideString& GetTitle() const { return Title; }
  const Tessel::WideString& GetText() const { return TextLabel->GetText(); }
  Button& GetOkButton() { return *OkButton; }
  FireworksEffect& GetFireworks() { return *Fireworks; }

  void OnAttach() override;
  void OnKeyDown(int virtualKey) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

private:
  void PlaySounds();
  void ApplyFade();

  int Trophy = 0;
  bool NewAward = false;
  bool NotHeld = false;
  Tessel::WideString Title;
  float AppearDelay = 0;
  float ScaleTimer = 0;
  float Fade = 0;
  int SoundStep = 0;
  bool Open = false;
  Tessel::Label* TextLabel;
  Button* OkButton;
  std::unique_ptr<FireworksEffect> Fireworks;
};

// "images/interface/trophydialog/Trophy<Stem>", the trophy's picture.
Tessel::String GetTrophyPictureName(int trophy);
// "Trophy.<Stem>": the title; ".Requires" and ".Text" follow it.
Tessel::String GetTrophyTextStem(int trophy);

}  // namespace Corvanta
