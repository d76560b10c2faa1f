/*
 * Shows a character's portrait with a speech bubble anchored at AnchorX/AnchorY. Say replaces the
 * current line, picks the small or tall bubble and restarts the timing. OnUpdate fades the text in
 * and then counts the time shown. It ends a timed line once its reading time runs out, then fades
 * the text out and clears it. A click-to-continue line ends on a click after a short guard, while
 * an until-replaced line ends only through another Say or EndLine.
 */
#include "game/shell/screens/company/OfficeAssistant.h"

#include <algorithm>
#include <cmath>

#include "game/rules/Character.h"
#include "game/shell/Resources.h"
#include "tessel/Format.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr uint32_t TextColor = 0xFF282832;
constexpr uint32_t NameColor = 0xFF3D596D;
constexpr float DefaultPortraitWidth = 130, DefaultPortraitHeight = 150;

// Scales the colour's own alpha byte and keeps its RGB; with alpha 0.5, 0xFF becomes lround(127.5)
// = 128 = 0x80.
uint32_t WithAlpha(uint32_t color, float alpha) {
  return static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(color >> 24))) << 24 |
         (color & 0x00FFFFFF);
}

// Half-open test: the right and bottom edges are outside.
bool Inside(const RectF& r, float x, float y) {
  return x >= r.X && y >= r.Y && x < r.X + r.Width && y < r.Y + r.Height;
}

}  // namespace

OfficeAssistant::OfficeAssistant() {
  SetRect(0, 0, 1024, 768);
  IsFilterExempt = true;
  // It covers the screen but takes the mouse only where HitTest says.
  IsHitTestable = false;
  IsOwnedByParent = false;  // the application keeps it between screens
  TextLabel = new Label(Resources.FontSpeech, WideString(), TextColor, ALIGN_Left | ALIGN_VerticalCentre);
  TextLabel->SetVisible(false);
  AddChild(TextLabel);
  // Sets the portrait and name line before any Say needs them.
  SetCharacter(1);
}

void OfficeAssistant::SetCharacter(int character) {
  // Zero, negative and out-of-range characters all fall back to character 1.
  Character = character > 0 && character < CHARACTER_NumCharacters ? character : 1;
  Portrait = Resources.Image(String("images/portraits/") + GetCharacterName(Character));
  NameLine = FormatWide(u"%ls:", LocalizedText::Instance().GetText(String("Character.") + GetCharacterName(Character)));
}

float OfficeAssistant::GetReadingTime(const WideString& text) {
  // 2.5 s plus 0.05 s per character, kept within 3..9 s: 10 characters give 3 s, 60 give 5.5 s,
  // 200 give 9 s.
  return std::clamp(2.5f + 0.05f * static_cast<float>(text.size()), 3.0f, 9.0f);
}

void OfficeAssistant::Say(const WideString& text, SpeechEnd end) {
  Line = text;
  End = end;
  Showing = true;
  TimeShown = 0;
  TimeLeft = GetReadingTime(text);
  TextLabel->SetText(text);
  TextLabel->SetFont(Resources.FontSpeech);
  // Line breaking in LayOut uses the label's font, so the font is set first.
  LayOut();
  TextLabel->SetVisible(true);
  if (Manager) {
    Manager->PlaySound(Resources.Sound("sounds/speechAppear.ogg"));
    // The hit area changes with a new line, so hover is checked again.
    Manager->ReevaluateHover();
  }
}

// The text then fades out in OnUpdate; the line stays drawn until then.
void OfficeAssistant::EndLine() { Showing = false; }

void OfficeAssistant::OnAttach() {
  // A fresh appearance: the portrait fades in again.
  PortraitAlpha = 0;
}

// Short lines in the small bubble, longer ones in the tall one.
void OfficeAssistant::LayOut() {
  float pw = Portrait ? static_cast<float>(Portrait->GetWidth()) : DefaultPortraitWidth;
  // With the default 130-pixel portrait, the text is 377 pixels wide.
  float width = 442 - pw / 2;
  float height = 71 - 12;
  Bubble = Resources.Image("images/portraits/Dialog");
  float top = AnchorY - 77;
  Font* font = TextLabel->GetFont();
  if (font) {
    size_t lines = font->BreakLines(Line, width).size();
    // Text taller than 59 pixels moves to the tall bubble: 99 pixels high and 40 pixels higher up.
    if (static_cast<float>(lines) * static_cast<float>(font->Height) > height) {
      height = 111 - 12;
      top = AnchorY - 117;
      Bubble = Resources.Image("images/portraits/DialogBig");
    }
  }
  TextLabel->SetRect(AnchorX + pw + 15, top, width, height);
}

RectF OfficeAssistant::GetPortraitRect() const {
  float pw = Portrait ? static_cast<float>(Portrait->GetWidth()) : DefaultPortraitWidth;
  float ph = Portrait ? static_cast<float>(Portrait->GetHeight()) : DefaultPortraitHeight;
  return RectF{AnchorX, AnchorY - ph, pw, ph};
}

RectF OfficeAssistant::GetBubbleRect() const {
  RectF portrait = GetPortraitRect();
  float bw = Bubble ? static_cast<float>(Bubble->GetWidth()) : 500;
  float bh = Bubble ? static_cast<float>(Bubble->GetHeight()) : 130;
  return RectF{AnchorX + portrait.Width / 2, AnchorY - bh + 6, bw, bh};
}

void OfficeAssistant::OnUpdate(float dt) {
  if (Showing) {
    PortraitAlpha = std::min(1.0f, PortraitAlpha + FadeSpeed * dt);
    TextAlpha = std::min(1.0f, TextAlpha + FadeSpeed * dt);
    // The reading time and the click guard count only from full fade-in.
    if (TextAlpha >= 1) {
      TimeShown += dt;
      if (End == SPEECH_Timed) {
        TimeLeft -= dt;
        if (TimeLeft <= 0) Showing = false;
      }
    }
  } else if (!Line.empty()) {
    TextAlpha -= FadeSpeed * dt;
    if (TextAlpha <= 0) {
      TextAlpha = 0;
      Line.clear();
      TextLabel->SetVisible(false);
      if (Manager) Manager->ReevaluateHover();
    }
  } else {
    // Silent: the portrait stays while it stands on a screen.
    PortraitAlpha = std::min(1.0f, PortraitAlpha + FadeSpeed * dt);
  }
  TextLabel->Color = WithAlpha(TextColor, TextAlpha);
}

Widget* OfficeAssistant::HitTest(float x, float y) {
  if (!IsVisible()) return nullptr;
  // The widget covers the whole screen, so a click-to-continue line takes a click anywhere;
  // otherwise only the portrait and the visible bubble take the mouse.
  if (Showing && End == SPEECH_ClickToContinue) return this;
  RectF portrait = GetPortraitRect();
  if (Inside(portrait, x, y)) return this;
  if (!Line.empty() && Inside(GetBubbleRect(), x, y)) return this;
  return nullptr;
}

void OfficeAssistant::OnMouseDown(float x, float y, int button) {
  // Only button 1 counts, and until-replaced lines ignore clicks.
  if (button != 1 || !Showing || End == SPEECH_UntilReplaced) return;
  // A click in the first moments, or during the fade-in, does not skip the line.
  if (TimeShown <= ClickGuardSeconds || TextAlpha < 0.999f) return;
  Showing = false;
}

void OfficeAssistant::OnDraw(Canvas& canvas) {
  RectF portrait = GetPortraitRect();
  if (!Line.empty() && Bubble) {
    RectF bubble = GetBubbleRect();
    canvas.DrawImage(Bubble, WithAlpha(0xFFFFFFFF, TextAlpha), bubble.X, bubble.Y);
    if (Font* font = Resources.FontBold13)
      font->DrawText(canvas, TextLabel->X, TextLabel->Y - 25, NameLine, WithAlpha(NameColor, TextAlpha));
    if (End == SPEECH_ClickToContinue && Showing) {
      if (Bitmap* next = Resources.Image("images/hud/speechNext")) {
        // The next-arrow stays hidden for 0.5 s, then ramps up to full over 0.25 s.
        float blink = TimeShown < 0.5f ? 0 : std::min(1.0f, (TimeShown - 0.5f) * 4);
        canvas.DrawImage(next, WithAlpha(0xFFFFFFFF, std::min(TextAlpha, blink)), TextLabel->X + TextLabel->Width - 5,
                         AnchorY - 38);
      }
    }
  }
  // The portrait is drawn last, so it lies over the bubble where the two meet.
  if (Portrait) canvas.DrawImage(Portrait, WithAlpha(0xFFFFFFFF, PortraitAlpha), portrait.X, portrait.Y);
}

}  // namespace Corvanta
