#pragma once
// MenuPanel: what every menu screen and menu dialog shares. It covers the
// 1024 x 768 screen and takes every click (nothing beneath hears one), takes
// the keyboard focus when shown and again whenever the focus is free while it
// is on top (a question it asked has gone), and answers the return key with
// its default button and the escape key with its back or cancel button.
//
// Its buttons come from its layout table (MenuLayout.h). A dialog fades in
// and out at its own rate per second, every control inside it following its
// alpha, and leaves its parent when the fade-out reaches 0; a full-screen
// screen (rate 0) comes and goes at once. The owner keeps it (the parent
// never deletes it) and shows it again later.

#include <span>
#include <vector>

#include "game/shell/screens/MenuLayout.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class MenuPanel : public Tessel::Widget, public Tessel::ButtonListener {
public:
  static constexpr float ScreenWidth = 1024, ScreenHeight = 768;

  // fadeSpeed: alpha per second (0: at once); dims: a dialog darkens what
  // lies beneath it.
  MenuPanel(float fadeSpeed, bool dims);
  ~MenuPanel() override;

  // On top of the parent; it must not be shown already.
  void Open(Tessel::WidgetContainer& parent);
  // Fades out, then leaves its parent and OnClosed runs. Nothing when not
  // shown or already closing.
  void Close();
  // Stops a fade-out: the panel stays.
  void CancelClose();
  bool IsShown() const { return GetParent() != nullptr; }
  bool IsClosing() const { return Closing; }
  float GetAlpha() const { return Alpha; }

  Button* FindButton(int identifier) const;
  // A click on the button, as the player makes it: only on a visible,
  // enabled button of a panel that is not closing. True when it was clicked.
  bool PressButton(int identifier);
  int GetDefaultButton() const { return DefaultButton; }
  int GetCancelButton() const { return CancelButton; }

  void OnAttach() override;
  void OnKeyDown(int virtualKey) override;
  void OnUpdate(float dt) override;
  void Update(float dt) override;
  void Draw(Tessel::Canvas& canvas) override;

protected:
  // The buttons of the rows, in row order (the table stays the panel's).
  void BuildButtons(std::span<const MenuButtonRow> rows);
  // The captions and art again (the language may have changed).
  void RefreshButtons();
  // Every time the panel is attached, before it fades in.
  virtual void OnShown() {}
  // After the fade-out, once the panel has left its parent.
  virtual void OnClosed() {}
  // Follows the alpha into every control inside.
  void ApplyFade();
  bool IsOnTop() const;

  int DefaultButton = -1;
  int CancelButton = -1;
  float FadeSpeed;
  bool Dims;
  float Alpha = 1;

private:
  std::span<const MenuButtonRow> Rows;
  std::vector<Button*> Buttons;
  bool Closing = false;
};

}  // namespace Corvanta
