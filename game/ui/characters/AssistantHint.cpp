/*
 * Draws and drives the menu assistant: a blinking portrait anchored at its lower left corner, a
 * speech bubble with a name line and a text label beside it, and a change-profile button that
 * follows the anchor. Say sets the text, picks the bubble layout and resets the timers. OnUpdate
 * then fades the widget in, counts the time shown at full opacity and, when modal, fades in the
 * next marker. A click in OnMouseDown or a call to Hide ends the speech. LayOutText, GetBubble,
 * GetBubblePosition and OnDraw all read the same Layout, so text, picture and marker agree on
 * compact, short or tall.
 */
#include "game/ui/characters/AssistantHint.h"

#include <algorithm>

#include "game/shell/Resources.h"
#include "game/ui/Button.h"
#include "game/ui/characters/CharacterTable.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

AssistantHint::AssistantHint(ButtonListener* listener, int changeProfileId) {
  IsFilterExempt = true;
  SetRect(0, 0, TalkingPortrait::ScreenWidth, TalkingPortrait::ScreenHeight);
  // The text starts fully transparent; OnDraw sets its alpha from Alpha on every frame.
  TextLabel =
      new Label(Resources.FontSpeech, WideString(), ColorWithAlpha(TextColor, 0), ALIGN_Left | ALIGN_VerticalCentre);
  AddChild(TextLabel);

  ChangeProfileButton = new Button(changeProfileId, listener);
  const char* base = "Images/Interface/MainMenu/BtnSmall_";
  ChangeProfileButton->SetImages(Resources.Image(String(base) + "normal"), Resources.Image(String(base) + "pressed"),
                                 nullptr, Resources.Image(String(base) + "over"));
  ChangeProfileButton->SetCaption(GetText("MainMenu.ChangeProfile"), Resources.FontDefault);
  ChangeProfileButton->SetCaptionRect(RectF{0, 1, 161, 24}, true);
  // ORing in 0xFF000000 makes every caption colour fully opaque; the button fades through its own
  // Alpha instead.
  for (uint32_t& color : ChangeProfileButton->CaptionColors) color = 0xFF000000 | ButtonCaptionColor;
  AddChild(ChangeProfileButton);
  // Places the button and label at the default anchor (24, 600) before any caller moves it.
  SetAnchor(AnchorX, AnchorY);
  // Starts transparent and hidden so the first Say fades in from nothing.
  Alpha = 0;
  ChangeProfileButton->Alpha = 0;
  SetVisible(false);
}

void AssistantHint::SetAnchor(int x, int y) {
  AnchorX = x;
  AnchorY = y;
  // The button keeps a fixed offset from the anchor: at (24, 600) it sits at (44, 712).
  ChangeProfileButton->SetPosition(static_cast<float>(x) + ButtonOffsetX, static_cast<float>(y) + ButtonOffsetY);
  // The label's rectangle depends on the anchor, so it is redone with every move.
  LayOutText();
}

void AssistantHint::Say(const WideString& text, bool compact) {
  TextLabel->SetText(text);
  // Set before LayOutText, which keeps Compact but may turn Short into Tall when the text needs
  // more lines.
  Layout = compact ? SPEECHLAYOUT_Compact : SPEECHLAYOUT_Short;
  LayOutText();
  NameCharacter();
  // Resetting the timer and marker makes the click delay count from this speech.
  TimeShown = 0;
  IndicatorAlpha = 0;
  Speaking = true;
  SetVisible(true);
}

void AssistantHint::NameCharacter() {
  NameLine = FormatWide(u"%ls:", CharacterTable::GetDisplayName(GetCharacter()));
}

// As the HUD's speakers lay out their text, but the small bubble hangs from
// the portrait's top instead of standing on the anchor.
void AssistantHint::LayOutText() {
  float pw = GetImageWidth(), ph = GetImageHeight();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  // A modal speech gives up room at the label's bottom for the next marker.
  float c = IsModal ? 1 : 0;
  if (Layout == SPEECHLAYOUT_Compact) {
    TextLabel->SetRect(ax + pw + 12, ay - ph + 54, 280, 60 - 20 * c);
    return;
  }
  // The label narrows as the portrait widens: a 120-pixel portrait leaves 442 - 60 = 382.
  float width = 442 - pw / 2;
  float height = 71 - 12 * c;
  TextLabel->SetRect(ax + pw + 15, ay - 77, width, height);
  Font* font = TextLabel->GetFont();
  float lineHeight = font ? static_cast<float>(font->Height) : 0;
  // Example: with a 20-pixel font and modal height 59, three lines need 60, so the tall bubble is
  // used with a 99-pixel label. A missing font gives line height 0 and keeps the short one.
  if (static_cast<float>(TextLabel->GetLines().size()) * lineHeight > height) {
    Layout = SPEECHLAYOUT_Tall;
    TextLabel->SetRect(ax + pw + 15, ay - 117, width, 111 - 12 * c);
  } else {
    Layout = SPEECHLAYOUT_Short;
  }
}

void AssistantHint::Hide() {
  if (Manager) Manager->ReleaseSubtree(this);
  SetVisible(false);
  Speaking = false;
  // Everything is zeroed at once, so a later Say fades in from the start.
  Alpha = IndicatorAlpha = 0;
  ChangeProfileButton->Alpha = 0;
}

void AssistantHint::OnUpdate(float dt) {
  if (!IsVisible()) return;
  UpdateBlink(dt);
  if (Speaking) {
    // At FadeSpeed 5 a fade from 0 to 1 takes 0.2 seconds.
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
    // Time counts only at full opacity, so the click delay starts after the fade-in.
    if (Alpha >= 1) TimeShown += dt;
    // Ramps over a quarter second after ClickDelay: at 0.6 s shown, b is (0.6 - 0.5) * 4 = 0.4.
    float b = TimeShown <= ClickDelay ? 0 : std::min(1.0f, (TimeShown - ClickDelay) * 4);
    IndicatorAlpha = IsModal ? std::min(Alpha, b) : 0;
  } else {
    Alpha -= FadeSpeed * dt;
    // The marker is never brighter than the fading assistant; max stops it going negative.
    IndicatorAlpha = std::min(IndicatorAlpha, std::max(Alpha, 0.0f));
    if (Alpha <= 0) {
      Hide();
      // Returning skips the button line below, which would copy Alpha's negative overshoot after
      // Hide set it to 0.
      return;
    }
  }
  ChangeProfileButton->Alpha = Alpha;
}

void AssistantHint::OnMouseDown(float x, float y, int button) {
  if (button != 1 || !IsModal || !Speaking) return;
  // The same condition under which the marker can be showing: past the delay and fully faded in.
  if (TimeShown > ClickDelay && Alpha > 0.999f) Speaking = false;
}

RectF AssistantHint::GetPortraitRect() const {
  float pw = GetImageWidth(), ph = GetImageHeight();
  return RectF{static_cast<float>(AnchorX), static_cast<float>(AnchorY) - ph, pw, ph};
}

Bitmap* AssistantHint::GetBubble() const {
  const char* name = Layout == SPEECHLAYOUT_Compact ? "images/portraits/DialogSmall"
                     : Layout == SPEECHLAYOUT_Tall  ? "images/portraits/DialogBig"
                                                    : "images/portraits/Dialog";
  return Resources.Image(name);
}

Vector2 AssistantHint::GetBubblePosition() const {
  float pw = GetImageWidth(), ph = GetImageHeight();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  // The small bubble hangs from the portrait's top, overlapping its right edge by 30 pixels.
  if (Layout == SPEECHLAYOUT_Compact) return Vector2{ax + pw - 30, ay - ph + 43};
  Bitmap* bubble = GetBubble();
  float height = bubble ? static_cast<float>(bubble->GetHeight()) : 0;
  // A picture h pixels high gets its top at ay - h + 6, so its bottom lies 6 pixels below the
  // anchor.
  return Vector2{ax + pw / 2, ay - height + 6};
}

RectF AssistantHint::GetBubbleRect() const {
  Bitmap* bubble = GetBubble();
  // A zero-size rectangle contains no point, so Contains then tests only the portrait.
  if (!bubble) return RectF{};
  Vector2 at = GetBubblePosition();
  return RectF{at.X, at.Y, static_cast<float>(bubble->GetWidth()), static_cast<float>(bubble->GetHeight())};
}

bool AssistantHint::Contains(float x, float y) const {
  // A disabled assistant takes no mouse input, even when modal.
  if (!Enabled) return false;
  if (IsModal) return true;
  auto inside = [x, y](const RectF& r) { return x >= r.X && x < r.X + r.Width && y >= r.Y && y < r.Y + r.Height; };
  return inside(GetPortraitRect()) || inside(GetBubbleRect());
}

void AssistantHint::OnDraw(Canvas& canvas) {
  float pw = GetImageWidth(), ph = GetImageHeight();
  float ax = static_cast<float>(AnchorX), ay = static_cast<float>(AnchorY);
  TextLabel->Color = ColorWithAlpha(TextColor, Alpha);
  Bitmap* bubble = GetBubble();
  Bitmap* marker = Resources.Image("images/hud/speechNext");
  float lx = TextLabel->X, lw = TextLabel->Width;

  if (Layout != SPEECHLAYOUT_Compact) {
    if (bubble) {
      Vector2 at = GetBubblePosition();
      canvas.DrawImage(bubble, WhiteWithAlpha(Alpha), at.X, at.Y);
      if (Resources.FontBold13)
        Resources.FontBold13->DrawText(canvas, lx, ay - static_cast<float>(bubble->GetHeight()) + 11, NameLine,
                                       ColorWithAlpha(NameColor, Alpha));
    }
    if (marker && IndicatorAlpha > 0) canvas.DrawImage(marker, WhiteWithAlpha(IndicatorAlpha), lx + lw - 18, ay - 35);
  }

  // DrawPortrait draws at (0, 0), so the canvas is moved to the portrait's top left and restored
  // afterwards.
  canvas.PushState();
  canvas.Translate(ax, ay - ph);
  DrawPortrait(canvas, 0, 0, Alpha);
  canvas.PopState();

  if (Layout == SPEECHLAYOUT_Compact) {
    if (bubble) canvas.DrawImage(bubble, WhiteWithAlpha(Alpha), ax + pw - 30, ay - ph + 43);
    if (marker && IndicatorAlpha > 0) canvas.DrawImage(marker, WhiteWithAlpha(IndicatorAlpha), lx + lw - 22, ay - 74);
  }
}

}  // namespace Corvanta
