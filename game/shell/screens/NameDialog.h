#pragma once
// NameDialog: "What is your name?" with a text box and OK (and Cancel when
// the player may go back). The box comes filled with the default name,
// which the first key replaces as a whole, so a new player types over it
// and an impatient one just presses return. OK is offered only for a name
// a profile may have; the dialog fades out and tells its listener the
// confirmation (or cancel) identifier it was given.

#include "game/shell/screens/MenuPanel.h"
#include "tessel/widgets/TextBoxListener.h"

namespace Tessel {
class TextBox;
}

namespace Corvanta {

enum NameDialogButton : int { NAMEDIALOG_Ok = 0, NAMEDIALOG_Cancel = 1 };

class NameDialog : public MenuPanel, public Tessel::TextBoxListener {
public:
  static constexpr float FadeSpeed = 5;
  static constexpr int MaxNameCharacters = 24;

  NameDialog(Tessel::ButtonListener* listener, int confirmIdentifier, int cancelIdentifier);

  // Shown on top of the parent with the default name; without cancel only
  // a name leads out of it (the first start).
  void Open(Tessel::WidgetContainer& parent, bool cancellable);
  Tessel::WideString GetName() const;
  Tessel::TextBox& GetTextBox() const { return *Box; }
  bool IsCancellable() const { return Cancellable; }

  void OnButtonClick(int identifier) override;
  void OnKey(int identifier, int virtualKey) override;
  void OnCharFilter(int identifier, int character, bool& handled) override;
  void OnTextChanged(int identifier) override;
  void OnKeyDown(int virtualKey) override;
  void OnChar(int code) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  void ReplaceOnFirstKey();

  Tessel::ButtonListener* Listener;
  int ConfirmIdentifier, CancelIdentifier;
  Tessel::TextBox* Box;
  bool Cancellable = false;
  bool Untouched = true;
  bool FocusBox = false;
};

}  // namespace Corvanta
