/*
 * Implements one HUD speaker: a portrait standing on an anchor, with a bubble, name line, text
 * label and optional click-to-continue line. Show copies the speech options, lays out the text,
 * takes any game or script pause on the layer's map and starts the fade-in. OnUpdate counts time
 * and watches the duration and the switch. When the speech ends it fades the text first, releasing
 * the pauses and reporting OnTextHidden, then fades the portrait and reports OnPortraitHidden.
 * Pauses are recorded together with the map they were taken on, so that same map is the one
 * resumed.
 */
#include "game/ui/characters/TalkingPortrait.h"

#include <algorithm>
#include <cmath>

#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/ui/characters/CharacterTable.h"
#include "game/ui/characters/SpeechLayer.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr int TextAlignment = ALIGN_Left | ALIGN_VerticalCentre;

// Between the click line's text and its marker.
constexpr float ClickMarkerGap = 4;

}  // namespace

TalkingPortrait::TalkingPortrait(SpeechLayer* hud, int character) : TheHud(hud) {
  TESSEL_ASSERT_AT(hud != NULL, __FILE__, __LINE__);
  IsFilterExempt = true;
  SetCharacter(character, false);
  // Set after SetCharacter, whose picture lookup may resize the widget, so the speaker keeps the
  // full screen.
  SetRect(0, 0, ScreenWidth, ScreenHeight);
  TextLabel = new Label(Resources.FontSpeech, WideString(), ColorWithAlpha(TextColor, 0), TextAlignment);
  AddChild(TextLabel);
  // Text and portrait are hidden separately; the label's visibility marks whether speech text is
  // still up.
  TextLabel->SetVisible(false);
  Alpha = 0;
  SetVisible(false);
}

TalkingPortrait::~TalkingPortrait() {
  if (TheHud) TheHud->ForgetPortrait(this);
}

bool TalkingPortrait::IsTextVisible() const { return TextLabel->IsVisible(); }

void TalkingPortrait::Show(const SpeechOptions& options) {
  TESSEL_ASSERT_AT(bmpPortrait != NULL, __FILE__, __LINE__);
  // The speech this one replaces gives back what it took (only a speech
  // whose text is still on screen holds any).
  ReleasePauses();

  SetMood(options.Mood);
  AnchorX = options.GetAnchorX();
  AnchorY = options.GetAnchorY();

  Options = options;
  // A click line is kept only when a click can end the speech.
  Options.ClickMessage = options.ClickMessage && options.HideOnClick;
  // Pausing the game implies pausing scripts, so both are resumed together.
  Options.PauseScript = options.PauseScript || options.PauseGame;
  DurationRuns = options.Duration > 0;
  // A duration of zero or less means no timer; the speech then waits for a click, a switch or
  // Hide.
  Duration = DurationRuns ? options.Duration : 0;
  UntilSwitch = options.UntilSwitch;

  // Needs Options set first: IsCompact and ClickMessage decide the rectangle.
  LayOutText(options.Text);
  // The click line and the name are looked up once and kept for this portrait's later speeches.
  if (Options.ClickMessage && ClickLine.empty()) ClickLine = GetText("Hud.Speech.ClickToContinue");
  if (Layout != SPEECHLAYOUT_Compact && NameLine.empty())
    NameLine = FormatWide(u"%ls:", CharacterTable::GetDisplayName(GetCharacter()));

  TimeShown = 0;
  Showing = true;
  SetVisible(true);
  // TextAlpha keeps its current value, so a speech shown while fading out fades back in from
  // there.
  TextLabel->SetVisible(true);
  if (Manager) Manager->PlaySound(Resources.Sound("sounds/speechAppear.ogg"));

  // Taken after ReleasePauses with the new options, so only this speech's pauses are recorded.
  TakePauses();
  // Brought to the front so its screen-wide Contains sits above other speakers.
  if (Options.LockScreen && Parent) Parent->BringToFront(this);
}

void TalkingPortrait::LayOutText(const WideString& text) {
  float pw = GetImageWidth();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  // A click line costs 20 pixels of compact height and 12 otherwise.
  float c = Options.ClickMessage ? 1 : 0;
  TextLabel->SetText(text);
  if (Options.IsCompact) {
    Layout = SPEECHLAYOUT_Compact;
    TextLabel->SetRect(ax + pw + 12, ay - 134, 280, 60 - 20 * c);
    return;
  }
  float width = 442 - pw / 2;
  float height = 71 - 12 * c;
  TextLabel->SetRect(ax + pw + 15, ay - 77, width, height);
  Font* font = TextLabel->GetFont();
  float lineHeight = font ? static_cast<float>(font->Height) : 0;
  // Example: a 20-pixel font and a click line give a height of 59. Three lines need 60, so the
  // tall layout is taken with a label 99 high.
  if (static_cast<float>(TextLabel->GetLines().size()) * lineHeight > height) {
    Layout = SPEECHLAYOUT_Tall;
    TextLabel->SetRect(ax + pw + 15, ay - 117, width, 111 - 12 * c);
  } else {
    Layout = SPEECHLAYOUT_Short;
  }
}

void TalkingPortrait::TakePauses() {
  Map* map = TheHud->GetMap();
  // Without a map nothing is paused and nothing is recorded.
  if (!map) return;
  if (Options.PauseGame) {
    // The tool is cancelled and the building unselected, so the player holds neither while the
    // game is paused.
    TheHud->CancelMapTool(*map);
    map->UnselectBuilding();
    map->PauseGame();
    PausedGame = true;
  }
  if (Options.PauseScript) {
    map->PauseScripts();
    PausedScripts = true;
  }
  // SetMap clears this record, so a map that was swapped out is never resumed from here.
  if (PausedGame || PausedScripts) PausedMap = map;
}

void TalkingPortrait::ReleasePauses() {
  Map* map = PausedMap;
  // Copied before the record is cleared; with nothing paused the map is null and neither resume
  // runs.
  bool game = PausedGame, scripts = PausedScripts;
  ForgetPauses();
  if (game) map->ResumeGame();
  if (scripts) map->ResumeScripts();
}

void TalkingPortrait::ForgetPauses() {
  PausedMap = nullptr;
  PausedGame = PausedScripts = false;
}

// Only starts the fade-out; pauses are released once the text has faded.
void TalkingPortrait::Hide() { Showing = false; }

void TalkingPortrait::OnUpdate(float dt) {
  if (!IsVisible()) return;
  UpdateBlink(dt);

  if (UntilSwitch && UntilSwitch->Value) {
    UntilSwitch = nullptr;
    // What held the speech besides the switch: its time, or the player.
    if (DurationRuns ? Duration <= 0 : !Options.HideOnClick) Showing = false;
  }

  if (Showing) {
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
    TextAlpha = std::min(1.0f, TextAlpha + FadeSpeed * dt);
    // Time and duration count only once the text is fully visible.
    if (TextAlpha >= 1) {
      TimeShown += dt;
      if (DurationRuns) {
        Duration -= dt;
        // While a switch is pending, a finished timer does not end the speech.
        if (Duration <= 0 && !UntilSwitch) Showing = false;
      }
    }
    return;
  }

  int character = GetCharacter();
  // The fade-out has two stages: the text first, then the portrait on later updates.
  if (IsTextVisible()) {
    TextAlpha -= FadeSpeed * dt;
    if (TextAlpha > 0) return;
    TextAlpha = 0;
    TextLabel->SetVisible(false);
    // Pauses end with the text, before the portrait has finished fading.
    ReleasePauses();
    if (OnTextHidden) OnTextHidden(character);
    return;
  }
  Alpha -= FadeSpeed * dt;
  if (Alpha > 0) return;
  Alpha = 0;
  SetVisible(false);
  if (OnPortraitHidden) OnPortraitHidden(character);
}

void TalkingPortrait::OnMouseDown(float x, float y, int button) {
  // Clicks are ignored while a switch still holds the speech.
  if (button != 1 || !Options.HideOnClick || UntilSwitch || !Showing) return;
  // The same point at which the click line starts to appear: past ClickDelay with the text fully
  // in.
  if (TimeShown > ClickDelay && TextAlpha > 0.999f) Showing = false;
}

RectF TalkingPortrait::GetPortraitRect() const {
  float pw = GetImageWidth(), ph = GetImageHeight();
  return RectF{static_cast<float>(AnchorX), static_cast<float>(AnchorY) - ph, pw, ph};
}

RectF TalkingPortrait::GetBubbleRect() const {
  float pw = GetImageWidth();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  if (Layout == SPEECHLAYOUT_Compact) return RectF{ax + pw, ay - 145, 310, 83};
  // Like the label, the wide bubble shrinks by half the portrait width.
  return RectF{ax + pw, ay - 118, 492 - pw / 2, 118};
}

bool TalkingPortrait::Contains(float x, float y) const {
  // A locked screen takes every point, so clicks anywhere reach this speaker.
  if (Options.LockScreen) return true;
  auto inside = [x, y](const RectF& r) { return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height; };
  if (inside(GetPortraitRect())) return true;
  // The bubble counts only while text shows; a fading portrait keeps just its own area.
  return IsTextVisible() && inside(GetBubbleRect());
}

float TalkingPortrait::GetClickLineAlpha() const {
  // Zero until ClickDelay, then linear over 0.25 s: 0.1 s past the delay gives 0.4.
  float b = TimeShown <= ClickDelay ? 0 : TimeShown <= ClickDelay + 0.25f ? (TimeShown - ClickDelay) * 4 : 1;
  return std::min(TextAlpha, b);
}

void TalkingPortrait::OnDraw(Canvas& canvas) {
  float pw = GetImageWidth(), ph = GetImageHeight();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  bool textShown = IsTextVisible();
  TextLabel->Color = ColorWithAlpha(TextColor, TextAlpha);

  // The wide bubble is drawn before the portrait, so the portrait overlaps it.
  if (textShown && Layout != SPEECHLAYOUT_Compact) {
    Bitmap* bubble =
        Resources.Image(Layout == SPEECHLAYOUT_Tall ? "images/portraits/DialogBig" : "images/portraits/Dialog");
    if (bubble)
      canvas.DrawImage(bubble, WhiteWithAlpha(TextAlpha), ax + pw / 2,
                       ay - static_cast<float>(bubble->GetHeight()) + 6);
    // The name line sits 25 pixels above the label's top.
    if (Resources.FontBold13)
      Resources.FontBold13->DrawText(canvas, TextLabel->X, TextLabel->Y - 25, NameLine,
                                     ColorWithAlpha(NameColor, TextAlpha));
    if (Options.ClickMessage) DrawClickLine(canvas);
  }

  canvas.PushState();
  canvas.Translate(ax, ay - ph);
  // The base OnDraw draws at (0, 0) with Alpha, hence the translation.
  CharacterPortrait::OnDraw(canvas);
  canvas.PopState();

  if (textShown && Layout == SPEECHLAYOUT_Compact) {
    if (Bitmap* bubble = Resources.Image("images/portraits/DialogSmall"))
      canvas.DrawImage(bubble, WhiteWithAlpha(TextAlpha), ax + pw - 30, ay - 145);
    // Over the small bubble, which is drawn over the portrait.
    if (Options.ClickMessage) DrawClickLine(canvas);
  }
}

Vector2 TalkingPortrait::GetClickMarkerPosition() const {
  // The row the label leaves free under the text, at the bubble's right:
  // higher up the marker and its line would run into a long last line.
  if (Layout == SPEECHLAYOUT_Compact)
    return Vector2{TextLabel->X + TextLabel->Width - 22, static_cast<float>(AnchorY) - 74};
  return Vector2{TextLabel->X + TextLabel->Width - 5, static_cast<float>(AnchorY) - 20};
}

// The marker, and the line's text to its left.
void TalkingPortrait::DrawClickLine(Canvas& canvas) const {
  float alpha = GetClickLineAlpha();
  if (alpha <= 0) return;
  Vector2 at = GetClickMarkerPosition();
  float markerX = at.X, markerY = at.Y;
  Bitmap* marker = Resources.Image("images/hud/speechNext");
  // The fallback height keeps the line centred when the marker picture is missing.
  float markerHeight = 18;
  if (marker) {
    canvas.DrawImage(marker, WhiteWithAlpha(alpha), markerX, markerY);
    markerHeight = static_cast<float>(marker->GetHeight());
  }
  Font* font = Resources.FontDefault;
  if (!font || ClickLine.empty()) return;
  float width = static_cast<float>(font->MeasureText(ClickLine));
  // Centres the text on the marker: an 18-pixel marker and a 14-pixel font put it 2 pixels down.
  float y = markerY + std::round((markerHeight - static_cast<float>(font->Height)) / 2);
  // Right-aligned, so the text ends ClickMarkerGap pixels left of the marker.
  font->DrawText(canvas, markerX - ClickMarkerGap - width, y, ClickLine, ColorWithAlpha(NameColor, alpha));
}

}  // namespace Corvanta
