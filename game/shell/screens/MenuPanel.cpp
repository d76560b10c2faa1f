#include "game/shell/screens/MenuPanel.h"

#include <algorithm>
#include <cmath>

#include "game/ui/MessageDialog.h"
#include "game/ui/Slider.h"
#include "game/ui/ToolTip.h"
#include "game/ui/characters/CharacterPortrait.h"
#include "tessel/Exception.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetGuard.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// Each control keeps its own colour; the panel only scales its alpha.
void FadeSubtree(WidgetContainer& container, float alpha) {
  for (Widget* child = container.GetFirstChild(); child; child = child->GetNextSibling()) {
    if (auto* button = dynamic_cast<Button*>(child))
      button->Alpha = alpha;
    else if (auto* slider = dynamic_cast<Slider*>(child))
      slider->Alpha = alpha;
    else if (auto* portrait = dynamic_cast<CharacterPortrait*>(child))
      portrait->Alpha = alpha;
    else if (auto* label = dynamic_cast<Label*>(child))
      label->Color = static_cast<uint32_t>(std::lround(alpha * 255)) << 24 | (label->Color & 0xFFFFFF);
    // A question the panel asked fades by itself.
    if (!dynamic_cast<MessageDialog*>(child) && !dynamic_cast<MenuPanel*>(child)) FadeSubtree(*child, alpha);
  }
}

}  // namespace

MenuPanel::MenuPanel(float fadeSpeed, bool dims) : FadeSpeed(fadeSpeed), Dims(dims) {
  SetRect(0, 0, ScreenWidth, ScreenHeight);
  IsFocusable = true;
  IsFilterExempt = true;
  IsOwnedByParent = false;
}

MenuPanel::~MenuPanel() = default;

void MenuPanel::BuildButtons(std::span<const MenuButtonRow> rows) {
  Rows = rows;
  for (const MenuButtonRow& row : rows) Buttons.push_back(MakeMenuButton(row, this, *this));
}

void MenuPanel::RefreshButtons() {
  for (size_t i = 0; i < Buttons.size(); ++i) ApplyMenuButtonRow(*Buttons[i], Rows[i]);
}

Button* MenuPanel::FindButton(int identifier) const {
  for (Button* button : Buttons)
    if (button->Identifier == identifier) return button;
  return nullptr;
}

bool MenuPanel::PressButton(int identifier) {
  Button* button = FindButton(identifier);
  if (!button || Closing || !button->IsVisible() || button->IsDisabled()) return false;
  button->OnClick();
  return true;
}

void MenuPanel::Open(WidgetContainer& parent) {
  TESSEL_ASSERT(GetParent() == nullptr);
  parent.AddChild(this);
}

void MenuPanel::Close() {
  if (!IsShown() || Closing) return;
  Closing = true;
  if (FadeSpeed > 0) return;
  Alpha = 0;
  Closing = false;
  GetParent()->RemoveChild(this);
  OnClosed();
}

void MenuPanel::CancelClose() { Closing = false; }

void MenuPanel::OnAttach() {
  Closing = false;
  Alpha = FadeSpeed > 0 ? 0 : 1;
  // First: OnShown may hand them on.
  if (GetManager()) GetManager()->SetFocus(this);
  OnShown();
  ApplyFade();
}

void MenuPanel::OnKeyDown(int virtualKey) {
  if (virtualKey == VK_RETURN && DefaultButton >= 0)
    PressButton(DefaultButton);
  else if (virtualKey == VK_ESCAPE && CancelButton >= 0)
    PressButton(CancelButton);
}

// On top: no other panel or question above it among its siblings, nor one
// of its own (what else lies above, a tool tip or a level's curtain, takes
// no keys).
bool MenuPanel::IsOnTop() const {
  for (Widget* above = GetNextSibling(); above; above = above->GetNextSibling())
    if (above->IsVisible() && (dynamic_cast<MenuPanel*>(above) || dynamic_cast<MessageDialog*>(above))) return false;
  // A question of its own is on top of it.
  for (Widget* child = GetFirstChild(); child; child = child->GetNextSibling())
    if (dynamic_cast<MenuPanel*>(child) || dynamic_cast<MessageDialog*>(child)) return false;
  return true;
}

void MenuPanel::OnUpdate(float dt) {
  if (Closing) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      Closing = false;
      ApplyFade();
      WidgetGuard alive(this);
      if (WidgetContainer* parent = GetParent()) parent->RemoveChild(this);
      if (alive) OnClosed();
      return;
    }
  } else if (Alpha < 1) {
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  }
  ApplyFade();
}

// After the children: a question that has just gone hands the keys back in
// the same frame.
void MenuPanel::Update(float dt) {
  WidgetGuard alive(this);
  Widget::Update(dt);
  WidgetManager* manager = alive ? GetManager() : nullptr;
  if (manager && !Closing && !manager->GetFocusedWidget() && IsOnTop()) manager->SetFocus(this);
}

// A screen that comes at once leaves its controls' colours (and the
// assistant's own fades) alone.
void MenuPanel::ApplyFade() {
  if (FadeSpeed > 0) FadeSubtree(*this, Alpha);
}

void MenuPanel::Draw(Canvas& canvas) {
  if (Dims)
    canvas.DrawImage(RectF{}, RectF{0, 0, ScreenWidth, ScreenHeight}, nullptr,
                     static_cast<uint32_t>(std::lround(Alpha * 127)) << 24);
  Widget::Draw(canvas);
}

}  // namespace Corvanta
