/*
 * Implements the game button on top of ButtonBase. GetDrawState picks one of four states, and each
 * state has its own picture and source rectangle. OnDraw lays out the caption and the bottom
 * texts. The button owns its tool tip and adds it to the widget manager while hovered. The locked
 * flag is folded into ButtonBase's disabled flag. OnUpdate advances the highlight and auto-repeat
 * timers each frame. Mouse handlers play sounds from TheControlResources and then call ButtonBase;
 * wherever the base call or a click may delete the button, a WidgetGuard is checked before any
 * member is touched again.
 */
#include "game/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "game/ui/ControlResources.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/widgets/WidgetGuard.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float ToolTipMouseOffsetX = 10, ToolTipMouseOffsetY = 35;
constexpr float ToolTipGap = 4;  // between the caption rectangle and a tool tip under it

// A null image gives an empty rectangle, so a button given no normal picture takes that
// rectangle's size.
RectF WholeImage(Bitmap* image) {
  return image ? RectF{0, 0, static_cast<float>(image->GetWidth()), static_cast<float>(image->GetHeight())} : RectF{};
}

}  // namespace

Button::Button(int identifier, ButtonListener* listener) : ButtonBase(identifier, listener) {}

Button::~Button() {
  IsToolTipEnabled = false;  // the hover the removal re-evaluates must not show it again
  // The tool tip is taken off its parent here, before the unique_ptr member deletes it.
  HideToolTip();
}

// ---- looks

void Button::SetImages(Bitmap* normal, Bitmap* pressed, Bitmap* disabled, Bitmap* hover) {
  SetImages(normal, pressed, disabled, hover, WholeImage(normal));
}

// All four states share the one source rectangle, and the button is resized to it.
void Button::SetImages(Bitmap* normal, Bitmap* pressed, Bitmap* disabled, Bitmap* hover, const RectF& source) {
  Bitmap* images[NumStates] = {normal, pressed, disabled, hover};
  for (int i = 0; i < NumStates; ++i) {
    Images[i] = images[i];
    Sources[i] = source;
  }
  SetSize(source.Width, source.Height);
}

void Button::SetImageStrip(Bitmap* strip, bool hasThreeRows) {
  RectF whole = WholeImage(strip);
  // A 100-pixel strip gives rows of 25 pixels, or 33.3 pixels with three rows.
  float rowHeight = whole.Height / (hasThreeRows ? 3 : 4);
  for (int i = 0; i < NumStates; ++i) {
    // With three rows, the hover state (i = 3) is clamped to row 2, the disabled row.
    int row = hasThreeRows ? std::min(i, 2) : i;
    Images[i] = strip;
    Sources[i] = RectF{0, row * rowHeight, whole.Width, rowHeight};
  }
  SetSize(whole.Width, rowHeight);
}

void Button::SetCaption(const WideString& text, Font* font, float verticalOffset) {
  Caption = text;
  CaptionFont = font;
  CaptionOffsetY = verticalOffset;
  // The width is measured once here so OnDraw can centre the caption without measuring again; a
  // null font leaves it 0.
  CaptionWidth = font ? static_cast<float>(font->MeasureText(text)) : 0;
}

void Button::SetCaptionRect(const RectF& rect, bool isHitArea) {
  CaptionRect = rect;
  HasCaptionRect = true;
  IsCaptionRectHitArea = isHitArea;
  // The hover is re-evaluated so that a new hit area takes effect at once.
  if (Manager) Manager->ReevaluateHover();
}

RectF Button::GetCaptionRect() const { return HasCaptionRect ? CaptionRect : RectF{0, 0, Width, Height}; }

void Button::SetBottomText(int index, const WideString& text) {
  // Indices out of range are ignored here, but GetBottomText does not check them.
  if (index >= 0 && index < MaxBottomTexts) BottomTexts[index] = text;
}

// ---- states

// Locked counts as disabled; unlocking restores what was asked for.
void Button::SetDisabled(bool disabled) {
  WantsDisabled = disabled;
  // While locked, SetDisabled(false) still leaves the base disabled; SetLocked(false) later
  // restores the wanted state.
  ButtonBase::SetDisabled(disabled || Locked);
}

void Button::SetLocked(bool locked) {
  Locked = locked;
  ButtonBase::SetDisabled(WantsDisabled || Locked);
}

void Button::SetHeldDown(bool heldDown) { HeldDown = heldDown; }

// Disabled wins over held down. Held down draws pressed even when the button is not hovered. A
// press that has left the button draws normal.
int Button::GetDrawState() const {
  if (IsDisabled() || Locked) return BUTTONSTATE_Disabled;
  if (HeldDown || (Pressed && IsHovered())) return BUTTONSTATE_Pressed;
  if (IsHovered()) return BUTTONSTATE_Hover;
  return BUTTONSTATE_Normal;
}

bool Button::Contains(float x, float y) const {
  if (!IsCaptionRectHitArea) return ButtonBase::Contains(x, y);
  RectF r = GetCaptionRect();
  // The edges count as inside.
  return x >= r.X && x <= r.X + r.Width && y >= r.Y && y <= r.Y + r.Height;
}

// ---- sounds

void Button::PlayControlSound(Sound* sound) {
  if (!IsSilent && Manager) Manager->PlaySound(sound);
}

// ---- tool tip

void Button::SetToolTip(ToolTip* toolTip) {
  // The old tool tip is hidden before reset deletes it, so no container keeps a pointer to it.
  HideToolTip();
  TheToolTip.reset(toolTip);
  // The button, through the unique_ptr, deletes it, not its parent.
  if (toolTip) toolTip->IsOwnedByParent = false;
  if (toolTip && IsHovered()) ShowToolTip();
}

void Button::SetToolTipText(const WideString& text) { SetToolTip(new ToolTip(text)); }

bool Button::IsToolTipShown() const { return TheToolTip && TheToolTip->GetParent(); }

void Button::ShowToolTip() {
  // A tool tip that already has a parent is not added a second time.
  if (!TheToolTip || !IsToolTipEnabled || !Manager || TheToolTip->GetParent()) return;
  PlaceToolTip();
  Manager->AddChild(TheToolTip.get());
}

void Button::HideToolTip() {
  if (!TheToolTip) return;
  if (WidgetContainer* parent = TheToolTip->GetParent()) parent->RemoveChild(TheToolTip.get());
}

// Under the caption, or beside the mouse when it follows it; kept on the
// screen: moved left at the right edge, and put above when it would leave
// at the bottom (the HUD's buttons sit at the screen's lower edge).
void Button::PlaceToolTip() {
  // With the caption at screen (900, 700), 30 high, and a 200x60 tool tip: y = 734 overflows 768,
  // so it moves above to 636, and x = 900 overflows 1024, so it moves to 824.
  if (!TheToolTip || !Manager) return;
  float width = TheToolTip->Width, height = TheToolTip->Height;
  float x, y, above;
  if (ToolTipFollowsMouse) {
    Point mouse = Manager->GetMousePosition();
    x = static_cast<float>(mouse.X) + ToolTipMouseOffsetX;
    y = static_cast<float>(mouse.Y) + ToolTipMouseOffsetY;
    above = static_cast<float>(mouse.Y) - ToolTipGap - height;
  } else {
    RectF caption = GetCaptionRect();
    Vector2 corner = LocalToScreen(caption.X, caption.Y);
    x = corner.X;
    y = corner.Y + caption.Height + ToolTipGap;
    above = corner.Y - ToolTipGap - height;
  }
  float screenWidth = Manager->Width, screenHeight = Manager->Height;
  if (screenWidth > 0 && x + width > screenWidth) x = screenWidth - width;
  // A zero screen size skips the clamping. If there is no room above either, the tool tip stays
  // below.
  if (screenHeight > 0 && y + height > screenHeight && above >= 0) y = above;
  TheToolTip->SetPosition(x, y);
}

// ---- input

void Button::OnMouseDown(float x, float y, int button) {
  // Only button 1 counts. A locked button plays nothing and starts no drag, and a held-down button
  // starts no drag.
  if (button == 1 && !Locked) {
    if (!HeldDown) {
      Dragging = true;
      PressX = x;
      PressY = y;
    }
    // A disabled button sounds its own note (OnDisabledClick).
    if (!IsDisabled()) PlayControlSound(TheControlResources.Click);
  }
  // The base handler may reach a listener that deletes this button.
  WidgetGuard alive(this);
  ButtonBase::OnMouseDown(x, y, button);
  // The timer starts at -0.5, and the first repeat fires once it reaches the 0.15 interval, 0.65 s
  // after the press.
  if (alive && button == 1 && IsAutoRepeat) RepeatTimer = -RepeatDelay;
}

void Button::OnMouseUp(float x, float y, int button) {
  if (button == 1) Dragging = false;
  ButtonBase::OnMouseUp(x, y, button);
}

void Button::OnMouseMove(float x, float y) {
  // Offsets are reported from the press point, and only while button 1 is still down and the
  // button is hovered.
  if (!DragListener || !Dragging || Locked || HeldDown || !IsHovered() || !Manager || !Manager->IsMouseButtonDown(1))
    return;
  DragListener->OnButtonDrag(Identifier, x - PressX, y - PressY);
}

void Button::OnClick() {
  // A locked button never reaches ButtonBase::OnClick, not even from auto-repeat.
  if (Locked) return;
  WidgetGuard alive(this);
  ButtonBase::OnClick();
  if (alive) HideToolTip();
}

void Button::OnDisabledClick() {
  PlayControlSound(TheControlResources.ClickDisabled);
  ButtonBase::OnDisabledClick();
}

void Button::OnMouseEnter() {
  // A highlight with an end condition keeps pulsing through hovers; a timed one stops.
  if (Highlighted && !HighlightEnds) StopHighlight();
  ShowToolTip();
  if (!IsDisabled() && IsVisible()) PlayControlSound(TheControlResources.MouseEnter);
}

void Button::OnMouseLeave() {
  WidgetGuard alive(this);
  ButtonBase::OnMouseLeave();
  if (!alive) return;
  // Leaving cancels any drag, so re-entering with the button still down reports nothing.
  Dragging = false;
  HideToolTip();
}

// ---- the frame

void Button::StartHighlight(float seconds, std::function<bool()> isFinished) {
  Highlighted = true;
  HighlightTime = seconds;
  // The phase counts down from 1 to 0 each second. Since the glow is sin(phase·π), it starts dark,
  // peaks at 0.5 and is dark again at 0.
  HighlightPhase = 1;
  HighlightEnds = std::move(isFinished);
}

void Button::StopHighlight() {
  Highlighted = false;
  HighlightTime = HighlightPhase = 0;
  HighlightEnds = nullptr;
}

void Button::UpdateHighlight(float dt) {
  if (!Highlighted) return;
  if (HighlightEnds && HighlightEnds()) {
    StopHighlight();
    return;
  }
  HighlightTime -= dt;
  HighlightPhase -= dt;
  if (HighlightPhase >= 0) return;
  // With a condition, HighlightTime may go negative; only the condition ends the pulse.
  if (HighlightTime > 0 || HighlightEnds)
    HighlightPhase += 1;
  else
    StopHighlight();
}

void Button::UpdateAutoRepeat(float dt) {
  // Leaving the button pauses the timer without resetting it.
  if (!IsAutoRepeat || !Pressed || !IsHovered()) return;
  RepeatTimer += dt;
  WidgetGuard alive(this);
  // A small tolerance: the frame steps add up in floats.
  while (alive && Pressed && RepeatTimer >= RepeatInterval - 1e-4f) {
    RepeatTimer -= RepeatInterval;
    // While locked, only the disabled sound plays, since OnClick then returns at once.
    PlayControlSound(Locked ? TheControlResources.ClickDisabled : TheControlResources.Click);
    OnClick();
  }
}

void Button::OnUpdate(float dt) {
  UpdateHighlight(dt);
  // UpdateAutoRepeat may delete the button through a click.
  WidgetGuard alive(this);
  UpdateAutoRepeat(dt);
  if (alive && IsToolTipShown() && ToolTipFollowsMouse) PlaceToolTip();
}

uint32_t Button::WithAlpha(uint32_t color) const {
  // An alpha of 255 with Alpha 0.5 gives 127.5, which rounds to 128.
  float alpha = static_cast<float>(color >> 24) * std::clamp(Alpha, 0.0f, 1.0f);
  return (static_cast<uint32_t>(std::lround(alpha)) << 24) | (color & 0x00FFFFFF);
}

void Button::DrawStateImage(Canvas& canvas, int state, uint32_t color, int blendMode) {
  // A state without a picture falls back to the normal picture and its source.
  Bitmap* image = Images[state] ? Images[state] : Images[0];
  const RectF& source = Images[state] ? Sources[state] : Sources[0];
  if (!image) return;
  // The canvas state is pushed and popped only when the blend mode must change.
  if (blendMode != canvas.GetState().BlendMode) {
    canvas.PushState();
    canvas.SetBlendMode(blendMode);
    canvas.DrawImage(source, RectF{0, 0, source.Width, source.Height}, image, color);
    canvas.PopState();
  } else {
    canvas.DrawImage(source, RectF{0, 0, source.Width, source.Height}, image, color);
  }
}

void Button::OnDraw(Canvas& canvas) {
  int state = GetDrawState();
  uint32_t white = WithAlpha(0xFFFFFFFF);
  DrawStateImage(canvas, state, white, canvas.GetState().BlendMode);
  if (Highlighted) {
    // A soft glow that swells and fades once a second. Added light ignores
    // alpha, so the strength is in the grey: at most 45 %, or a white
    // caption would vanish into the glow.
    float pulse = std::sin(std::clamp(HighlightPhase, 0.0f, 1.0f) * 3.14159265f);
    // At phase 0.5 with Alpha 1, the grey is 0.45 × 255 = 114.75, which rounds to 115.
    auto grey = static_cast<uint32_t>(std::lround(pulse * MaxGlow * std::clamp(Alpha, 0.0f, 1.0f) * 255));
    DrawStateImage(canvas, state, 0xFF000000u | grey << 16 | grey << 8 | grey, BLEND_Additive);
  }
  if (Locked) {
    // A locked button shows only the centred lock; the caption and bottom texts are skipped.
    Bitmap* lock = LockImage ? LockImage : TheControlResources.Lock;
    if (lock)
      canvas.DrawImage(lock, white, std::trunc((Width - static_cast<float>(lock->GetWidth())) / 2),
                       std::trunc((Height - static_cast<float>(lock->GetHeight())) / 2));
    return;
  }
  if (CaptionFont && !Caption.empty()) {
    RectF r = GetCaptionRect();
    float x = r.X + std::trunc((r.Width - CaptionWidth) / 2);
    float y = r.Y + std::trunc((r.Height - static_cast<float>(CaptionFont->Height)) / 2) + CaptionOffsetY;
    // The pressed offset applies only to the drawn pressed state, so it covers held-down buttons
    // too.
    if (state == BUTTONSTATE_Pressed) y += 1;  // pressed art sits a pixel lower
    CaptionFont->DrawText(canvas, x, y, Caption, WithAlpha(CaptionColors[state]));
  }
  if (BottomFont) {
    // The bottom texts start at the button's bottom edge unless BottomTextY is set. Empty slots
    // are skipped without using up a line.
    float y = BottomTextY >= 0 ? BottomTextY : Height;
    for (const WideString& text : BottomTexts) {
      if (text.empty()) continue;
      float x = std::trunc((Width - static_cast<float>(BottomFont->MeasureText(text))) / 2);
      BottomFont->DrawText(canvas, x, y, text, WithAlpha(BottomTextColor));
      y += BottomLineStep > 0 ? BottomLineStep : static_cast<float>(BottomFont->Height);
    }
  }
}

}  // namespace Corvanta
