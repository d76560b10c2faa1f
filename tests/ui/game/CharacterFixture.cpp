/*
 * Builds a 1024 x 768 application whose graphics device records draw calls and whose audio logs
 * sound names, plus a speech layer on a fresh map whose hidden-text and hidden-portrait callbacks
 * append to Events. The helpers drive time, the mouse and drawing through the widget manager.
 * DrawFrame returns only the calls of the frame it draws, and QuadsOf picks out one image's quads
 * from them. The destructor removes every child and runs one update before the application is
 * uninitialised.
 */
#include "ui/game/CharacterFixture.h"

#include "tessel/resources/AudioResources.h"

namespace Testing {

void SoundLog::PlaySound(Tessel::Sound* sound) {
  // A null sound is logged as "(none)", so a missing sound still shows up in the log.
  Played.push_back(sound ? std::string(sound->Name.View()) : std::string("(none)"));
}

CharacterTest::CharacterTest() {
  LoadGameUiContent();
  // A fixed seed makes random choices repeat from run to run.
  Tessel::SeedRand(1);
  App.Width = 1024;
  App.Height = 768;
  // The device pointer is kept so that DrawFrame can read its recorded calls.
  App.GraphicsDeviceFactory = [this](Tessel::GameAppBase&) { return Device = new RecordingGraphicsDevice; };
  App.Initialize();
  App.TheWidgetManager->SetSize(1024, 768);
  Sounds = new SoundLog;
  App.TheAudio = Sounds;
  TheMap = std::make_unique<Corvanta::Map>();
  Layer = new Corvanta::SpeechLayer;
  Layer->SetMap(TheMap.get());
  // Entries read "text 3" or "portrait 3", so tests can check which hidden event came for which
  // character, and in what order.
  Layer->OnSpeechTextHidden = [this](int character) { Events.push_back("text " + std::to_string(character)); };
  Layer->OnSpeechPortraitHidden = [this](int character) { Events.push_back("portrait " + std::to_string(character)); };
  Manager().AddChild(Layer);
}

// The children are removed and one update runs while the application is still initialised.
CharacterTest::~CharacterTest() {
  Manager().RemoveAllChildren(true, true);
  Manager().Update(0);
  App.Uninitialize();
}

void CharacterTest::Run(float seconds, float dt) {
  // The frame count is rounded to the nearest whole number: 0.3 s at 0.01 s gives 29.99 + 0.5,
  // which truncates to 30 frames, not 29. Zero or negative seconds run no frames.
  for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames) Manager().Update(dt);
}

void CharacterTest::MoveTo(float x, float y) {
  Manager().OnMouseMove(static_cast<int>(x), static_cast<int>(y));
  // The zero-length update applies the new hover at once.
  Manager().Update(0);
}

void CharacterTest::Click(float x, float y) {
  // Moving first settles the hover, then button 1 goes down and up at the same point with no
  // update between.
  MoveTo(x, y);
  Manager().OnMouseDown(static_cast<int>(x), static_cast<int>(y), 1);
  Manager().OnMouseUp(static_cast<int>(x), static_cast<int>(y), 1);
}

std::vector<RecordingGraphicsDevice::Call> CharacterTest::DrawFrame() {
  // Clearing first means only this frame's calls are returned.
  Device->Calls.clear();
  App.Draw();
  return Device->Calls;
}

std::vector<Tessel::Quad> CharacterTest::QuadsOf(const std::vector<RecordingGraphicsDevice::Call>& calls,
                                                 const Tessel::Bitmap* image) {
  std::vector<Tessel::Quad> quads;
  for (const RecordingGraphicsDevice::Call& call : calls)
    if (call.Image == image) quads.insert(quads.end(), call.Quads.begin(), call.Quads.end());
  return quads;
}

Corvanta::SpeechOptions CharacterTest::Speech(const char* text, float duration) {
  Corvanta::SpeechOptions options;
  options.Text = Tessel::Widen(text);
  options.Duration = duration;
  return options;
}

}  // namespace Testing
