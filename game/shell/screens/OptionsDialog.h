#pragma once
// OptionsDialog: full screen on or off and the two volumes, opened from the
// main menu and from the escape screen. Every change applies at once through
// the application; the sound slider lets the player hear the new volume,
// a test sound at most five times a second however fast it is dragged.
// Return and escape both close it (there is nothing to cancel), and the
// settings are saved with the current player.

#include "game/shell/screens/MenuPanel.h"
#include "game/ui/SliderListener.h"

namespace Corvanta {

class CheckBox;
class MyGameApp;
class Slider;

enum OptionsButton : int { OPTIONS_Ok = 3, OPTIONS_FullScreen = 4 };

class OptionsDialog : public MenuPanel, public SliderListener {
public:
  static constexpr float FadeSpeed = 5;
  static constexpr float TestSoundInterval = 0.2f;  // seconds between the sound slider's test sounds

  explicit OptionsDialog(MyGameApp& app);

  CheckBox& GetFullScreenBox() const { return *FullScreen; }
  Slider& GetSoundSlider() const { return *SoundSlider; }
  Slider& GetMusicSlider() const { return *MusicSlider; }
  int GetTestSoundsPlayed() const { return TestSounds; }

  void OnButtonClick(int identifier) override;
  void OnSliderChanged(Slider* slider) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;
  void OnClosed() override;

private:
  MyGameApp& App;
  CheckBox* FullScreen;
  Slider* SoundSlider;
  Slider* MusicSlider;
  float SinceTestSound = TestSoundInterval;
  int TestSounds = 0;
};

}  // namespace Corvanta
