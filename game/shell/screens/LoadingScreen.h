#pragma once
// LoadingScreen: what the player sees while the loading thread works. First
// the splash images, each fading in once loaded, standing two seconds and
// the last fading out (a key or a click skips to the next); then the
// loading picture with its bar and percentage, counted from the resources
// loaded when the splash phase ended. When the application says loading is
// done it fades out, leaves, and the application goes on.

#include <functional>

#include "tessel/Array.h"
#include "tessel/Strings.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class Bitmap;
class Font;
class ResourceManager;
}  // namespace Tessel

namespace Corvanta {

class LoadingScreen : public Tessel::Widget {
public:
  static constexpr float FadeSpeed = 2;      // per second
  static constexpr float SplashTime = 2.0f;  // seconds each splash stands

  explicit LoadingScreen(Tessel::ResourceManager& manager);

  // The splash images by name (their bitmaps appear in the manager as the
  // loading thread makes them), and what the bar counts up to.
  void SetSplashImages(const Tessel::Array<Tessel::String>& names) { SplashNames = names; }
  int ExpectedResources = 1750;

  // The application: everything is loaded.
  void LoadingFinished();
  // Called once the screen has faded out and left its parent.
  std::function<void()> OnFinished;
  // Whether the text table may be read (it is loaded beside the screen).
  std::function<bool()> IsTextReady;
  // The menu music starts with the loading phase.
  std::function<void()> OnLoadingPhase;

  bool IsInSplashPhase() const { return Splash < SplashNames.GetSize(); }
  int GetPercent() const;
  float GetAlpha() const { return Alpha; }

  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnKeyDown(int virtualKey) override { SkipSplash(); }
  void OnMouseDown(float x, float y, int button) override { SkipSplash(); }

private:
  void SkipSplash();
  void UpdateSplash(float dt);
  void FindArt();

  Tessel::ResourceManager& Manager;
  Tessel::Array<Tessel::String> SplashNames;
  int Splash = 0;
  float SplashAlpha = 0;
  float SplashTimer = 0;
  bool SplashFadingOut = false;
  unsigned StartCount = 0;
  bool LoadingPhaseStarted = false;
  bool Finished = false;
  bool Leaving = false;
  float Alpha = 0;
  Tessel::Bitmap* Background = nullptr;
  Tessel::Bitmap* BarEmpty = nullptr;
  Tessel::Bitmap* BarFull = nullptr;
  Tessel::Font* TextFont = nullptr;
};

}  // namespace Corvanta
