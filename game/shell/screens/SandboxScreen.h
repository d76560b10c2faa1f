#pragma once
// SandboxScreen: the six maps of free building, each a framed picture of its
// town; the chosen one glows. A map the player has not opened yet (or that
// the game does not have) carries a lock, and choosing it explains why it is
// closed in a notice instead. Play builds on the chosen map, Back returns to
// the main menu; return plays, escape goes back.

#include <memory>

#include "game/shell/screens/MenuPanel.h"
#include "game/ui/MessageDialogListener.h"

namespace Tessel {
class Bitmap;
}

namespace Corvanta {

class MessageDialog;
class MyGameApp;

enum SandboxButton : int {
  SANDBOX_Back = 0,
  SANDBOX_Play = 1,
  SANDBOX_FirstMap = 2,  // 2..7: the six maps
  SANDBOX_LockedOk = 8,  // the locked map's notice
};

class SandboxScreen : public MenuPanel, public MessageDialogListener {
public:
  static constexpr int NumMaps = 6;
  static constexpr const char* IconGroup = "SANDBOX_ICONS";

  explicit SandboxScreen(MyGameApp& app);
  ~SandboxScreen() override;

  // Open: a map of the game that the player's sandbox progress has reached.
  bool IsMapLocked(int map) const;
  bool SelectMap(int map);
  int GetSelectedMap() const { return Selected; }
  MessageDialog* GetLockedNotice() const { return LockedNotice.get(); }

  void OnButtonClick(int identifier) override;
  void OnButtonDisabledClick(int identifier) override;
  void OnDialogAnswer(int dialogIdentifier, int answer) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnDetach() override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  Tessel::Bitmap* GetIcon(int map);

  MyGameApp& App;
  int Selected = 0;
  std::unique_ptr<MessageDialog> LockedNotice;
  Tessel::Bitmap* Icons[NumMaps] = {};
  bool IconTried[NumMaps] = {};
};

}  // namespace Corvanta
