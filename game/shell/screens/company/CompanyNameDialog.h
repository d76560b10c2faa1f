#pragma once
// CompanyNameDialog: asks for the company's name, a one-line text box under
// a caption with an "Ok" button, modal over the office. It opens with the
// name filled in and wholly selected: the first key typed replaces it.
// Return or Ok confirm; the button's identifier and listener are the
// caller's, and the caller reads the text and closes it.

#include "game/ui/Button.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/TextBox.h"
#include "tessel/widgets/TextBoxListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class CompanyNameDialog : public Tessel::Widget, public Tessel::TextBoxListener {
public:
  static constexpr float FadeSpeed = 3;
  static constexpr int MaxCharacters = 24;

  CompanyNameDialog(int identifier, Tessel::ButtonListener* listener);

  void SetCaption(const Tessel::WideString& caption);
  // Filled in and selected.
  void SetName(const Tessel::WideString& name);
  Tessel::WideString GetName() const { return Box->GetText(); }
  bool IsSelected() const { return Selected; }
  // Fades out and leaves its parent.
  void Close();
  bool IsClosing() const { return Closing; }
  Tessel::TextBox& GetTextBox() { return *Box; }
  Button& GetOkButton() { return *OkButton; }

  void OnAttach() override;
  void OnKeyDown(int virtualKey) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  // TextBoxListener
  void OnKey(int identifier, int virtualKey) override;
  void OnCharFilter(int identifier, int character, bool& handled) override;

private:
  void LayOut();
  void ApplyFade();

  Tessel::Label* CaptionLabel;
  Tessel::TextBox* Box;
  Button* OkButton;
  float PanelX = 0, PanelY = 0;
  float Fade = 0;
  bool Closing = false;
  bool Selected = false;
};

}  // namespace Corvanta
