#pragma once
// ProfilesDialog: the players of this computer, opened from the main
// menu's "change player". The list shows each player with company, company
// value and rank; clicking one makes it the current player at once. New asks
// for a name (an existing name selects that player); Delete asks first.
//
// There is always a player: the last one cannot be deleted (its Delete is
// off), and deleting the current one makes the next one current, so the
// menus never stand without a profile.

#include <memory>

#include "game/shell/screens/MenuPanel.h"
#include "game/ui/MessageDialogListener.h"

namespace Corvanta {

class MessageDialog;
class MyGameApp;
class NameDialog;
class PlayerProfile;

enum ProfilesButton : int {
  PROFILES_New = 0,
  PROFILES_Delete = 1,
  PROFILES_Ok = 2,
  PROFILES_NameConfirmed = 3,
  PROFILES_NameCancelled = 4,
  PROFILES_ConfirmDelete = 5,  // the question's identifier
  PROFILES_FirstRow = 10,      // 10..13: the visible rows of the list
};

class ProfilesDialog : public MenuPanel, public MessageDialogListener {
public:
  static constexpr float FadeSpeed = 5;
  static constexpr int VisibleRows = 4;

  explicit ProfilesDialog(MyGameApp& app);
  ~ProfilesDialog() override;

  // The index of the current player in the list (-1 without one).
  int GetSelectedIndex() const;
  int GetFirstVisibleRow() const { return FirstVisible; }
  NameDialog& GetNameDialog() const { return *Names; }
  MessageDialog& GetDeleteQuestion() const { return *DeleteQuestion; }
  // The row's lines as drawn: name, company, value and rank.
  Tessel::WideString GetRowText(int index) const;

  void OnButtonClick(int identifier) override;
  void OnDialogAnswer(int dialogIdentifier, int answer) override;
  void OnKeyDown(int virtualKey) override;
  void OnMouseWheel(int notches) override;
  void OnDraw(Tessel::Canvas& canvas) override;

  static std::span<const MenuButtonRow> GetLayout();

protected:
  void OnShown() override;

private:
  void Refresh();
  void SelectIndex(int index);
  void ScrollTo(int first);

  MyGameApp& App;
  std::unique_ptr<NameDialog> Names;
  std::unique_ptr<MessageDialog> DeleteQuestion;
  int FirstVisible = 0;
};

}  // namespace Corvanta
