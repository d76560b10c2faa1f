/*
 * Lays out and draws the credits screen and times its "click to continue" prompt. LayOutCredits
 * turns the credits text into positioned lines once, on first draw after the bold font exists.
 * Time grows in OnUpdate; before ContinueDelay input is ignored and the prompt is hidden. A key or
 * click only sets CloseRequested, and the next update hides this screen and opens the top scores.
 */
#include "game/shell/screens/CareerEndScreen.h"

#include <algorithm>
#include <cmath>

#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The credits' block is centred in the band from y 183, 443 pixels high.
constexpr float BandTop = 183, BandHeight = 443;

// Replaces the alpha byte rather than scaling it: alpha 0.5 gives lround(127.5) = 128, so 0x80 in
// the top byte.
uint32_t WithAlpha(uint32_t color, float alpha) {
  return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)) << 24 | (color & 0xFFFFFF);
}

}  // namespace

// Example, fontHeight 16 and "A\nB\n\nC": A is a heading, the blank adds 16 to B's advance, and C
// is a heading. Advances are 16, 32, 16, for a total of 64. y = round((443 - 64) / 2 + 183) = 373,
// so A is at 373, B at 389 and C at 421.
std::vector<CreditsLine> LayOutCredits(const WideString& text, int fontHeight) {
  std::vector<CreditsLine> lines;
  std::vector<float> advances;
  bool first = true, afterGap = false, gapAdded = false;
  size_t start = 0;
  // "<=" lets the text after the last newline form a line; empty text gives one empty pass and no
  // lines.
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == WideString::npos) end = text.size();
    WideString line = text.substr(start, end - start);
    // Drops the carriage return of CRLF text so it is not drawn.
    if (!line.empty() && line.back() == u'\r') line.pop_back();
    if (line.empty()) {
      // Only the first empty line after text makes a gap.
      if (!lines.empty() && !gapAdded) advances.back() += static_cast<float>(fontHeight);
      gapAdded = true;
      afterGap = true;
    } else {
      CreditsLine entry;
      entry.Text = line;
      entry.IsHeading = first || afterGap;
      lines.push_back(entry);
      advances.push_back(static_cast<float>(fontHeight));
      afterGap = gapAdded = false;
    }
    first = false;
    start = end + 1;
  }
  float total = 0;
  for (float advance : advances) total += advance;
  float y = std::round((BandHeight - total) / 2 + BandTop);
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].Y = y;
    y += advances[i];
  }
  return lines;
}

CareerEndScreen::CareerEndScreen(MyGameApp& app) : MenuPanel(0, false), App(app) {}

void CareerEndScreen::OnShown() {
  Time = 0;
  CloseRequested = false;
}

const std::vector<CreditsLine>& CareerEndScreen::GetCredits() {
  // While FontBold13 is still null, an empty list is returned and the layout is tried again on the
  // next call.
  if (!CreditsBuilt && Resources.FontBold13) {
    Credits = LayOutCredits(MenuText("Credits.Text"), Resources.FontBold13->Height);
    CreditsBuilt = true;
  }
  return Credits;
}

float CareerEndScreen::GetContinueAlpha() const {
  // Zero until the delay, then 0.5 per second, reaching full opacity 2 seconds after it.
  return Time < ContinueDelay ? 0 : std::min((Time - ContinueDelay) * 0.5f, 1.0f);
}

float CareerEndScreen::GetContinueScale() const {
  // Moves between 1.0 and 1.05 and equals 1.0 at the delay itself, since cos(0) = 1, so the pulse
  // starts from normal size.
  return 1.025f - 0.025f * std::cos(4 * (Time - ContinueDelay));
}

void CareerEndScreen::RequestClose() {
  if (Time >= ContinueDelay) CloseRequested = true;
}

void CareerEndScreen::OnKeyDown(int) { RequestClose(); }
void CareerEndScreen::OnMouseDown(float, float, int) { RequestClose(); }

void CareerEndScreen::OnUpdate(float dt) {
  // The close runs here rather than in the input handler; Time does not advance on that frame.
  if (CloseRequested) {
    CloseRequested = false;
    App.HideCareerEndScreen();
    App.ShowTopScoresScreen(-1, false);
    return;
  }
  Time += dt;
  MenuPanel::OnUpdate(dt);
}

void CareerEndScreen::OnDraw(Canvas& canvas) {
  if (Bitmap* region = Resources.Image("Images/Interface/Map/Background")) canvas.DrawImage(region, 0, 0);
  // Dims the whole screen over the map with half-transparent black.
  canvas.DrawImage(RectF{}, RectF{0, 0, Width, Height}, nullptr, 0x7F000000);
  // The trophies' paper: a full-screen picture with its panel in the middle.
  if (Bitmap* panel = Resources.Image("Images/Interface/TrophyDialog/background")) canvas.DrawImage(panel, 0, 0);
  if (Font* caption = Resources.FontBold22) {
    WideString text = MenuText("Credits.Caption");
    caption->DrawText(canvas, std::round(CaptionX - static_cast<float>(caption->MeasureText(text)) / 2), CaptionY, text,
                      CaptionColor);
  }
  Font* font = Resources.FontBold13;
  if (!font) return;
  for (const CreditsLine& line : GetCredits())
    font->DrawText(canvas, std::round(CreditsX - static_cast<float>(font->MeasureText(line.Text)) / 2), line.Y,
                   line.Text, line.IsHeading ? HeadingColor : LineColor);
  if (Time < ContinueDelay) return;
  WideString prompt = MenuText("Hud.Speech.ClickToContinue");
  canvas.PushState();
  float scale = GetContinueScale();
  // Scales around the prompt's centre so the pulse grows evenly in all directions.
  canvas.Scale(scale, scale, ContinueX, ContinueY);
  Font* promptFont = Resources.FontBold13;
  promptFont->DrawText(canvas, std::round(ContinueX - static_cast<float>(promptFont->MeasureText(prompt)) / 2),
                       std::round(ContinueY - static_cast<float>(promptFont->Height) / 2), prompt,
                       WithAlpha(ContinueColor, GetContinueAlpha()));
  canvas.PopState();
}

}  // namespace Corvanta
