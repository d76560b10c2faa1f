/*
 * The profile list panel shows the app's players in four rows that scroll. Those rows are
 * invisible buttons from Layout, placed over the list picture and drawn by OnDraw. The selection
 * is never stored here: it is always App.Profiles.Current, looked up by GetSelectedIndex.
 * FirstVisible is the only scroll state, and Refresh updates row visibility and the Delete button
 * after each change. The owned NameDialog and MessageDialog report back through OnButtonClick
 * (PROFILES_NameConfirmed) and OnDialogAnswer.
 */
#include "game/shell/screens/ProfilesDialog.h"

#include <algorithm>

#include "game/rules/Balance.h"
#include "game/shell/CareerRules.h"
#include "game/shell/MyGameApp.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/NameDialog.h"
#include "game/ui/MessageDialog.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/MoneyFormat.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr float BackX = 251, BackY = 162;  // "Profiles/Back", 522 x 444
constexpr float ListX = 297, ListY = 230;  // "Profiles/List", 420 x 252
// Rows start 6 pixels inside the list picture. Four rows of 60 pixels fill 240 of its 252 pixels.
constexpr float RowX = ListX + 6, RowY = ListY + 6, RowWidth = 408, RowHeight = 60;
constexpr float RowTextX = 26;
constexpr RectF CaptionRect{257, 178, 500, 36};

constexpr MenuButtonRow Layout[] = {
    {PROFILES_New, 297, 500, nullptr, MENUART_Dialog, "Profiles.New", MENUFONT_Bold13, MenuDarkCaption},
    {PROFILES_Delete, 449, 500, nullptr, MENUART_Dialog, "Profiles.Delete", MENUFONT_Bold13, MenuDarkCaption},
    {PROFILES_Ok, 601, 500, nullptr, MENUART_Dialog, "Dialog.Ok", MENUFONT_Bold13, MenuDarkCaption},
    // The list's rows take the clicks; the dialog draws them.
    {PROFILES_FirstRow + 0, RowX, RowY + 0 * RowHeight, nullptr, MENUART_None, nullptr, MENUFONT_Default, 0, {}, 0,
     RowWidth, RowHeight},
    {PROFILES_FirstRow + 1, RowX, RowY + 1 * RowHeight, nullptr, MENUART_None, nullptr, MENUFONT_Default, 0, {}, 0,
     RowWidth, RowHeight},
    {PROFILES_FirstRow + 2, RowX, RowY + 2 * RowHeight, nullptr, MENUART_None, nullptr, MENUFONT_Default, 0, {}, 0,
     RowWidth, RowHeight},
    {PROFILES_FirstRow + 3, RowX, RowY + 3 * RowHeight, nullptr, MENUART_None, nullptr, MENUFONT_Default, 0, {}, 0,
     RowWidth, RowHeight},
};

// Scales the colour's own alpha byte by the clamped fade: 0xFF at alpha 0.5 becomes 127, and alpha
// 2 counts as 1.
uint32_t Faded(uint32_t color, float alpha) {
  return static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(color >> 24)) << 24 |
         (color & 0xFFFFFF);
}

}  // namespace

std::span<const MenuButtonRow> ProfilesDialog::GetLayout() { return Layout; }

ProfilesDialog::ProfilesDialog(MyGameApp& app) : MenuPanel(FadeSpeed, true), App(app) {
  BuildButtons(Layout);
  DefaultButton = PROFILES_Ok;
  CancelButton = PROFILES_Ok;
  // The name prompt reports to this dialog with PROFILES_NameConfirmed or PROFILES_NameCancelled.
  Names = std::make_unique<NameDialog>(this, PROFILES_NameConfirmed, PROFILES_NameCancelled);
}

ProfilesDialog::~ProfilesDialog() {
  // Each child dialog that is still attached is detached from its parent before the unique_ptr
  // members destroy it.
  for (Widget* dialog : {static_cast<Widget*>(Names.get()), static_cast<Widget*>(DeleteQuestion.get())})
    if (dialog && dialog->GetParent()) dialog->GetParent()->RemoveChild(dialog);
}

void ProfilesDialog::OnShown() {
  RefreshButtons();
  // Made when first needed: the dialog takes its art as it is made.
  if (!DeleteQuestion)
    DeleteQuestion = std::make_unique<MessageDialog>(PROFILES_ConfirmDelete, this, WideString(), WideString(),
                                                     DIALOGBUTTONS_YesNo);
  int selected = GetSelectedIndex();
  // Scrolls so the current player is the last visible row: index 5 gives first row 2. A result of
  // -1 or below is clamped to 0.
  ScrollTo(selected - VisibleRows + 1);
  Refresh();
}

int ProfilesDialog::GetSelectedIndex() const {
  // Profiles are matched by pointer identity with Current.
  for (int i = 0; i < App.Profiles.GetCount(); ++i)
    if (App.Profiles.Get(i) == App.Profiles.Current) return i;
  return -1;
}

void ProfilesDialog::ScrollTo(int first) {
  // The first row can range from 0 to count minus 4: with 6 players, 0 to 2. With 4 or fewer
  // players it is always 0.
  FirstVisible = std::clamp(first, 0, std::max(0, App.Profiles.GetCount() - VisibleRows));
  Refresh();
}

// The rows that show a player take clicks; the last player stays.
void ProfilesDialog::Refresh() {
  int count = App.Profiles.GetCount();
  for (int row = 0; row < VisibleRows; ++row)
    FindButton(PROFILES_FirstRow + row)->SetVisible(FirstVisible + row < count);
  // Delete is disabled when only one player is left or no player is current.
  FindButton(PROFILES_Delete)->SetDisabled(count <= 1 || GetSelectedIndex() < 0);
}

void ProfilesDialog::SelectIndex(int index) {
  // Out-of-range indices are ignored, so Up on the first player and Down on the last change
  // nothing.
  if (index < 0 || index >= App.Profiles.GetCount()) return;
  App.SelectProfile(App.Profiles.Get(index));
  // Scrolls just far enough to bring the chosen row into view, at the top or at the bottom.
  if (index < FirstVisible) ScrollTo(index);
  if (index >= FirstVisible + VisibleRows) ScrollTo(index - VisibleRows + 1);
  Refresh();
}

WideString ProfilesDialog::GetRowText(int index) const {
  const PlayerProfile& profile = *App.Profiles.Get(index);
  WideString text = profile.Name;
  if (!profile.CompanyName.empty())
    text += u"\n" + FormatWide(u"%ls %ls", MenuText("Profiles.Company"), profile.CompanyName);
  int rank = GetRankIndex(profile.GetCompanyValue(), Balance::Current().CompanyValueRankLevels);
  text += u"\n" + FormatWide(u"%ls %ls", MenuText("Profiles.CompanyValue"), FormatMoney64(profile.GetCompanyValue()));
  // The rank index selects the text key PlayerRank.Name followed by that number.
  text += u"   " + FormatWide(u"%ls %ls", MenuText("Profiles.Rank"),
                               MenuText(Format("PlayerRank.Name%i", rank).CStr()));
  return text;
}

void ProfilesDialog::OnButtonClick(int identifier) {
  if (identifier >= PROFILES_FirstRow && identifier < PROFILES_FirstRow + VisibleRows) {
    // A click on row 2 while FirstVisible is 3 selects player 5.
    SelectIndex(FirstVisible + identifier - PROFILES_FirstRow);
    return;
  }
  switch (identifier) {
    case PROFILES_New:
      // The name prompt opens with Cancel on top of this dialog, and only when it is not already
      // shown.
      if (!Names->IsShown()) Names->Open(*this, true);
      break;
    case PROFILES_Delete:
      // Asks only when a player could be deleted and the question is not already open.
      if (App.Profiles.GetCount() <= 1 || !App.Profiles.Current || DeleteQuestion->IsShown()) break;
      DeleteQuestion->SetCaption(MenuText("Profiles.ConfirmDelete.Caption"));
      DeleteQuestion->SetText(MenuText("Profiles.ConfirmDelete.Text"));
      DeleteQuestion->Show(*this);
      break;
    case PROFILES_Ok: Close(); break;
    case PROFILES_NameConfirmed: {
      PlayerProfile* profile = App.Profiles.FindOrCreate(Names->GetName(), App.Windowed, App.SoundVolume,
                                                         App.MusicVolume);
      // A null result from FindOrCreate leaves the selection as it was.
      if (!profile) break;
      App.SelectProfile(profile);
      // Selecting the found or new player again scrolls it into view.
      SelectIndex(GetSelectedIndex());
      break;
    }
    default: break;
  }
}

void ProfilesDialog::OnDialogAnswer(int dialogIdentifier, int answer) {
  if (dialogIdentifier != PROFILES_ConfirmDelete || answer != DIALOGANSWER_Yes) return;
  App.DeleteProfile(App.Profiles.Current);
  // The list may now be shorter, so the current offset is clamped again.
  ScrollTo(FirstVisible);
  // Shows whichever player the app now treats as current, and scrolls to it.
  SelectIndex(GetSelectedIndex());
}

void ProfilesDialog::OnKeyDown(int virtualKey) {
  if (virtualKey == VK_UP)
    SelectIndex(GetSelectedIndex() - 1);
  else if (virtualKey == VK_DOWN)
    SelectIndex(GetSelectedIndex() + 1);
  else if (virtualKey == VK_DELETE)
    PressButton(PROFILES_Delete);
  else
    MenuPanel::OnKeyDown(virtualKey);
}

// Positive notches scroll toward the top of the list.
void ProfilesDialog::OnMouseWheel(int notches) { ScrollTo(FirstVisible - notches); }

void ProfilesDialog::OnDraw(Canvas& canvas) {
  uint32_t white = Faded(0xFFFFFFFF, Alpha);
  static constexpr MenuPictureRow Pictures[] = {
      {"Images/Interface/Profiles/Back", BackX, BackY},
      {"Images/Interface/Profiles/List", ListX, ListY},
  };
  DrawMenuPictures(canvas, Pictures, Alpha);
  DrawCentredText(canvas, Resources.FontBold22, CaptionRect, MenuText("Profiles.Caption"), Faded(MenuTitleColor, Alpha));
  int selected = GetSelectedIndex();
  for (int row = 0; row < VisibleRows && FirstVisible + row < App.Profiles.GetCount(); ++row) {
    int index = FirstVisible + row;
    float y = RowY + RowHeight * static_cast<float>(row);
    // The selected picture takes precedence over the hover picture. Rows that are neither get no
    // picture.
    const char* picture = index == selected                                 ? "Images/Interface/Profiles/Profile_selected"
                          : FindButton(PROFILES_FirstRow + row)->IsHovered() ? "Images/Interface/Profiles/Profile_over"
                                                                            : nullptr;
    if (picture)
      if (Bitmap* image = Resources.Image(String(picture))) canvas.DrawImage(image, white, RowX, y);
    WideString text = GetRowText(index);
    // The first line is drawn in the bold font and each later line in the default font, one below
    // another.
    size_t lineEnd = text.find(u'\n');
    float textY = y + 5;
    if (Resources.FontBold13) {
      Resources.FontBold13->DrawText(canvas, RowX + RowTextX, textY, text.substr(0, lineEnd), Faded(MenuTextColor, Alpha));
      textY += static_cast<float>(Resources.FontBold13->Height) + 1;
    }
    while (lineEnd != WideString::npos && Resources.FontDefault) {
      size_t start = lineEnd + 1;
      lineEnd = text.find(u'\n', start);
      Resources.FontDefault->DrawText(canvas, RowX + RowTextX, textY,
                                      text.substr(start, lineEnd == WideString::npos ? lineEnd : lineEnd - start),
                                      Faded(0xFF6A5440, Alpha));
      textY += static_cast<float>(Resources.FontDefault->Height);
    }
  }
}

}  // namespace Corvanta
