/*
 * Shows a full-screen widget that is driven entirely by OnUpdate. While splash names remain,
 * UpdateSplash fades each image in, holds it and moves to the next. After that, the loading phase
 * takes the manager's loaded count as the bar's baseline, fires OnLoadingPhase once, and fades the
 * loading picture in. After LoadingFinished the screen fades out, removes itself from its parent
 * and calls OnFinished. Art is looked up by name on every update until it is found, because the
 * loading thread makes it at its own pace.
 */
#include "game/shell/screens/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ResourceManager.h"
#include "tessel/text/LocalizedText.h"

namespace Corvanta {

namespace {

uint32_t WithAlpha(uint32_t rgb, float alpha) {
  // Alpha is clamped to 0..1 and rounded to a byte. For example, 0.5 gives 127.5 + 0.5, which is
  // 128.
  return (static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f) << 24) | (rgb & 0xFFFFFF);
}

constexpr float BarX = 375, BarY = 600;
constexpr uint32_t TextColour = 0x386ABD;  // RGB (56, 106, 189)

}  // namespace

LoadingScreen::LoadingScreen(Tessel::ResourceManager& manager) : Manager(manager) {
  SetRect(0, 0, 1024, 768);
  IsFocusable = true;
  IsFilterExempt = true;
}

void LoadingScreen::FindArt() {
  // The loading thread makes these early (the common and office groups); the
  // screen shows itself once they are there.
  if (!Background) Background = Manager.Find<Tessel::Bitmap>("images/interface/mainmenu/LoadingTitle");
  if (!BarEmpty) BarEmpty = Manager.Find<Tessel::Bitmap>("images/interface/mainmenu/LoadingBar_empty");
  if (!BarFull) BarFull = Manager.Find<Tessel::Bitmap>("images/interface/mainmenu/LoadingBar_full");
  if (!TextFont) TextFont = Manager.Find<Tessel::Font>("fonts/TrebuchetMSBold22");
}

int LoadingScreen::GetPercent() const {
  // The range is at least 1, so it never divides by zero. For example, with a baseline of 250 and
  // 1750 expected, the range is 1500, and 1000 loaded gives (1000-250)/1500, which is 50%.
  int range = std::max(1, ExpectedResources - static_cast<int>(StartCount));
  int loaded = static_cast<int>(Manager.GetLoadedCount()) - static_cast<int>(StartCount);
  double progress = std::clamp(static_cast<double>(loaded) / range, 0.0, 1.0);
  return std::min(100, static_cast<int>(std::lround(progress * 100)));
}

void LoadingScreen::LoadingFinished() { Finished = true; }

void LoadingScreen::SkipSplash() {
  // Keys and clicks after the splash phase do nothing. Resetting the fade state makes the next
  // image start from transparent.
  if (!IsInSplashPhase()) return;
  SplashFadingOut = false;
  SplashAlpha = 0;
  SplashTimer = 0;
  ++Splash;
}

void LoadingScreen::UpdateSplash(float dt) {
  Tessel::Bitmap* image = Manager.Find<Tessel::Bitmap>(SplashNames[Splash]);
  // A missing image waits while loading continues. Once loading has finished it is skipped, so a
  // splash that never appears cannot hold the screen.
  if (!image && !Finished) return;  // not loaded yet
  if (!image) {
    SkipSplash();
    return;
  }
  bool last = Splash + 1 == SplashNames.GetSize();
  if (SplashFadingOut) {
    SplashAlpha -= FadeSpeed * dt;
    if (SplashAlpha <= 0) SkipSplash();
  } else if (SplashAlpha < 1) {
    SplashAlpha = std::min(1.0f, SplashAlpha + FadeSpeed * dt);
  } else if ((SplashTimer += dt) >= SplashTime) {
    if (last)
      SplashFadingOut = true;
    else
      SkipSplash();
  }
}

void LoadingScreen::OnUpdate(float dt) {
  FindArt();
  if (IsInSplashPhase()) {
    UpdateSplash(dt);
    return;
  }
  if (!LoadingPhaseStarted) {
    LoadingPhaseStarted = true;
    StartCount = Manager.GetLoadedCount();
    if (OnLoadingPhase) OnLoadingPhase();
  }
  bool artReady = Background && BarEmpty && BarFull && TextFont;
  if (Leaving) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      // The screen is removed before OnFinished runs, so the callback already sees it gone.
      if (GetParent()) GetParent()->RemoveChild(this);
      if (OnFinished) OnFinished();
    }
    return;
  }
  if (artReady || Finished) Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  // If the art was never found, the screen leaves as soon as loading is done instead of waiting
  // for a fade-in that draws nothing.
  if (Finished && (Alpha >= 1 || !artReady)) Leaving = true;
}

void LoadingScreen::OnDraw(Tessel::Canvas& canvas) {
  if (IsInSplashPhase()) {
    if (Tessel::Bitmap* image = Manager.Find<Tessel::Bitmap>(SplashNames[Splash])) {
      float x = (Width - static_cast<float>(image->GetWidth())) / 2;
      float y = (Height - static_cast<float>(image->GetHeight())) / 2;
      canvas.DrawImage(image, WithAlpha(0xFFFFFF, SplashAlpha), x, y);
    }
    return;
  }
  if (Alpha <= 0) return;
  uint32_t white = WithAlpha(0xFFFFFF, Alpha);
  if (Background) canvas.DrawImage(Background, white, 0, 0);
  if (BarEmpty) canvas.DrawImage(BarEmpty, white, BarX, BarY);
  int percent = GetPercent();
  if (BarFull) {
    // The bar runs from 79 px at 0% to 274 px at 100%. For example, 50% gives 176.5, which rounds
    // to 177. The width is capped at the bitmap's own width.
    float width = std::round(static_cast<float>(percent) / 100 * 195 + 79);
    width = std::min(width, static_cast<float>(BarFull->GetWidth()));
    canvas.DrawImage(Tessel::RectF{0, 0, width, 72}, Tessel::RectF{BarX, BarY, width, 72}, BarFull, white);
  }
  // With no IsTextReady callback the text is drawn as soon as its font exists.
  if (TextFont && (!IsTextReady || IsTextReady())) {
    Tessel::WideString text = Tessel::LocalizedText::Instance().GetText(Tessel::String("MainMenu.Loading"));
    text += Tessel::Widen(Tessel::Format(" %i%%", percent).View());
    float textWidth = static_cast<float>(TextFont->MeasureText(text));
    // The text is centred over the bar's width, using 274 px until the full bar is found, and
    // drawn 80 px below the bar's top.
    TextFont->DrawText(canvas, BarX + (BarFull ? static_cast<float>(BarFull->GetWidth()) : 274) / 2 - textWidth / 2,
                       BarY + 80, text, WithAlpha(TextColour, Alpha));
  }
}

}  // namespace Corvanta
