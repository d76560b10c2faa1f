#pragma once
// MainMenuScreen: the first screen after loading, over the office's scene:
// career, sandbox, options, best players and exit on the menu board, the
// player's assistant in the corner commenting on the button under the mouse,
// and its "change player" button opening the players' dialog.
//
// Without any player the name dialog comes first and makes the first
// profile. The sandbox stays grey until the career has opened it; the
// moment it opens, its button pulses for a while the next time the menu is
// seen. Return plays the career, escape asks to quit.

#include <memory>

#include "game/shell/screens/MenuPanel.h"
#include "game/ui/MessageDialogListener.h"

namespace Corvanta {

class AssistantHint;
class MessageDialog;
class MyGameApp;
class NameDialog;
class ProfilesDialog;

enum MainMenuButton : int {
  MAINMENU_PlayCareer = 1,
  MAINMENU_PlaySandbox = 2,
  MAINMENU_Options = 3,
  MAINMENU_Exit = 4,
  MAINMENU_BestPlayers = 5,
  MAINMENU_ContinueSandboxYes = 6,  // the continue-sandbox question (its identifier)
  MAINMENU_ContinueSandboxNo = 7,
  MAINMENU_NameConfirmed = 8,
  MAINMENU_ChangeProfile = 9,  // the assistant's button
};

class MainMenuScreen : public MenuPanel, public MessageDialogListener {
public:
  static constexpr float UnlockHighlightSeconds = 8;

  explicit MainMenuScreen(MyGameApp& app);
  ~MainMenuScreen() override;

  void OnButtonClick(int identifier) override;
  void OnButtonDisabledClick(int identifier) override;
  void OnDialogAnswer(int dialogIdentifier, int answer) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  // The career has opened the sandbox for the current player.
  bool IsSandboxUnlocked() const;
  // What the assistant says about the button (empty for none).
  Tessel::WideString GetHint(int identifier) const;

  NameDialog& GetNameDialog() const { return *Names; }
  ProfilesDialog& GetProfilesDialog() const { return *Profiles; }
  MessageDialog* GetContinueQuestion() const { return ContinueQuestion.get(); }
  AssistantHint* GetAssistant() const { return Assistant; }

  static std::span<const MenuButtonRow> GetLayout();

protected:
  // Attached by the application: captions, pictures and the assistant are
  // read now (the loading thread has made them by then).
  void OnShown() override;

private:
  void UpdateForProfile();
  void Say(const Tessel::WideString& text);

  MyGameApp& App;
  AssistantHint* Assistant = nullptr;  // child, made with the first showing
  std::unique_ptr<NameDialog> Names;
  std::unique_ptr<ProfilesDialog> Profiles;
  std::unique_ptr<MessageDialog> ContinueQuestion;
  int HoveredButton = -1;
  // The player, and whether the sandbox was open, when the menu last looked.
  uint32_t SeenProfileId = 0;
  bool SeenSandboxUnlocked = false;
};

}  // namespace Corvanta
