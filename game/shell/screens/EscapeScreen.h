#pragma once
// EscapeScreen: the pause menu of a running level, over the town, which
// holds still while it is open. Resume closes it; restart and main menu ask
// first (what was built is lost; the town is saved), and a "no" leaves the
// level running beneath the open menu; the career map is looked at without
// leaving the level; options opens the options over it. Return and escape
// resume.

#include <memory>

#include "game/shell/screens/MenuPanel.h"
#include "game/ui/MessageDialogListener.h"

namespace Corvanta {

class MessageDialog;
class MyGameApp;

enum EscapeScreenButton : int {
  ESCAPESCREEN_Resume = 0,
  ESCAPESCREEN_Restart = 1,
  ESCAPESCREEN_Map = 2,
  ESCAPESCREEN_Options = 3,
  ESCAPESCREEN_Quit = 4,
  ESCAPESCREEN_RestartYes = 5,  // the questions' identifiers (their yes)
  ESCAPESCREEN_QuitYes = 6,
  ESCAPESCREEN_No = 7,
};

class EscapeScreen : public MenuPanel, public MessageDialogListener {
public:
  static constexpr float FadeSpeed = 5;

  explicit EscapeScreen(MyGameApp& app);
  ~EscapeScreen() override;

  // A question is open (the screen cannot close under it).
  bool IsAsking() const;
  MessageDialog* GetQuestion() const { return Question.get(); }
  // Where the application goes once the screen has faded out.
  std::function<void()> OnGone;

  void OnButtonClick(int identifier) override;
  void OnDialogAnswer(int dialogIdentifier, int answer) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;
  void OnClosed() override;

private:
  void Ask(int identifier, const char* captionKey, const char* textKey);

  MyGameApp& App;
  std::unique_ptr<MessageDialog> Question;
};

}  // namespace Corvanta
