#pragma once
// What the tests of the speaking characters share: an application on the
// headless platform over the recording device, with the shipped texts,
// fonts and character art, a sound log, a map whose pauses the speeches
// take, and a speech layer attached to the widget manager.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/rules/Character.h"
#include "game/script/SpeechOptions.h"
#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/ui/characters/SpeechLayer.h"
#include "game/ui/characters/TalkingPortrait.h"
#include "support/FakeClock.h"
#include "support/RecordingGraphicsDevice.h"
#include "tessel/Random.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/app/HeadlessPlatform.h"
#include "tessel/audio/AudioInterface.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/widgets/WidgetManager.h"
#include "ui/game/GameUiSupport.h"

namespace Testing {

// The sounds played, by resource name.
class SoundLog : public Tessel::AudioInterface {
public:
  void PlaySound(Tessel::Sound* sound) override;
  std::vector<std::string> Played;
};

class CharacterTest : public testing::Test {
protected:
  CharacterTest();
  ~CharacterTest() override;

  Tessel::WidgetManager& Manager() { return *App.TheWidgetManager; }
  // Frames of dt seconds for the given time.
  void Run(float seconds, float dt = 0.01f);
  // Frames until the condition holds or the time is up; the seconds it took
  // (negative when it never held).
  template <typename Condition>
  float RunUntil(Condition condition, float limit = 20, float dt = 0.01f) {
    float time = 0;
    while (!condition()) {
      if (time > limit) return -1;
      Manager().Update(dt);
      time += dt;
    }
    return time;
  }
  void MoveTo(float x, float y);
  // A left press and release at the point, through the widget manager.
  void Click(float x, float y);
  std::vector<RecordingGraphicsDevice::Call> DrawFrame();
  // The quads drawn with the picture in the frame (empty when it was not).
  static std::vector<Tessel::Quad> QuadsOf(const std::vector<RecordingGraphicsDevice::Call>& calls,
                                           const Tessel::Bitmap* image);

  static Tessel::Bitmap* Picture(const char* name) { return Corvanta::Resources.Image(name); }
  static Corvanta::SpeechOptions Speech(const char* text, float duration = 0);

  FakeClock Clock;
  Tessel::HeadlessPlatform Platform{&Clock};
  Tessel::GameAppBase App{&Platform};
  RecordingGraphicsDevice* Device = nullptr;
  SoundLog* Sounds = nullptr;
  std::unique_ptr<Corvanta::Map> TheMap;
  Corvanta::SpeechLayer* Layer = nullptr;
  // The layer's events, as "text 1" and "portrait 1".
  std::vector<std::string> Events;
};

}  // namespace Testing
