/*
 * Builds and runs the information tool's window for one placed building. Show copies what it needs
 * from the building into the sheet, the value strings and the star count, and lays out the note;
 * after that, OnDraw reads only those copies. OnUpdate drives the fade from Showing, and it clears
 * the building once the window is invisible. The arrow buttons call Show again with the building
 * that FindNeighbour returns, so a window that is already visible keeps its alpha while its
 * content changes.
 */
#include "game/ui/dialogs/DlgInfoBuilding.h"

#include <algorithm>
#include <cmath>

#include "game/rules/BuildingKind.h"
#include "game/shell/Resources.h"
#include "game/town/Building.h"
#include "game/town/Map.h"
#include "game/town/MapSquare.h"
#include "game/ui/ControlResources.h"
#include "game/ui/dialogs/InfoNoteLayout.h"
#include "tessel/Exception.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/Label.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

// The window's layout, in screen pixels.
constexpr float BackX = 209, BackY = 143;
constexpr float NoteX = 218, NoteY = 201, NoteHeight = 268;
constexpr float NoteRuleBottom = 262;  // under the title's rule
constexpr float HeaderCentreX = 512, HeaderY = 170;
constexpr float TitleX = 245, TitleY = 230;
constexpr RectF DescriptionRect{243, 270, 250, 10};
constexpr float LinesGap = 8;
constexpr float LabelX = 241, ValueRight = 492, LabelGap = 10;
constexpr float PictureCentreX = 655, PictureCentreY = 338;
constexpr float StarX = 506, StarStep = 39, StarY = 436;

constexpr uint32_t HeaderColor = 0x6A4C1B, TitleColor = 0x79644F, TextColor = 0x3A3A3A;

struct ButtonPlace {
  int Id;
  float X, Y;
  float SourceX;  // in the arrows' picture
};
// Each entry's Id is also its slot in Buttons, so the constructor can store the button at
// Buttons[place.Id]. The two arrows are cut side by side from one picture: Previous at x 0 and
// Next at x 40.
constexpr ButtonPlace ButtonPlaces[] = {
    {DlgInfoBuilding::BUTTON_Ok, 454, 476, 0},
    {DlgInfoBuilding::BUTTON_Next, 608, 156, 40},
    {DlgInfoBuilding::BUTTON_Previous, 368, 156, 0},
};
constexpr float ArrowWidth = 40, ArrowHeight = 46;

// Decorations and bridges are scenery, not buildings to read about.
bool IsWalked(const Building* building) {
  // A building with no square has no place in the reading order, and AnchorIndex would dereference
  // that null square.
  return building->Square && !building->IsPreview && !(building->Kind >= BDK_Tree && building->Kind <= BDK_Bridge);
}

// The building's position in row-major order. For example, on a map 40 columns wide the square (5,
// 2) gives 2 * 40 + 5 = 85.
int AnchorIndex(const Building* building) {
  return building->Square->Y * building->TheMap->Columns + building->Square->X;
}

}  // namespace

DlgInfoBuilding::DlgInfoBuilding() {
  IsOwnedByParent = false;  // the HUD keeps it between showings
  IsFocusable = true;
  SetRect(0, 0, ScreenWidth, ScreenHeight);
  SetVisible(false);

  DescriptionLabel = new Label(Resources.Font16, WideString(), 0, ALIGN_Left | ALIGN_Top);
  AddChild(DescriptionLabel);

  Bitmap* arrows = Resources.Image("images/interface/infowindow/Arrows");
  for (const ButtonPlace& place : ButtonPlaces) {
    auto* button = new Button(place.Id, this);
    if (place.Id == BUTTON_Ok) {
      Bitmap* const* art = TheControlResources.DialogButton;
      if (art[0]) button->SetImages(art[0], art[1], art[2], art[3]);
      button->SetCaption(GetText("Dialog.Ok"), TheControlResources.DialogButtonFont);
      std::fill(std::begin(button->CaptionColors), std::end(button->CaptionColors), 0xFF404040);
    } else {
      RectF source{place.SourceX, 0, ArrowWidth, ArrowHeight};
      if (arrows)
        button->SetImages(arrows, arrows, arrows, arrows, source);
      else
        button->SetSize(ArrowWidth, ArrowHeight);
    }
    button->SetPosition(place.X, place.Y);
    AddChild(button);
    Buttons[place.Id] = button;
  }
  // The window starts with Alpha 0, so this makes the buttons and the label invisible from the
  // start.
  ApplyAlpha();
}

DlgInfoBuilding::~DlgInfoBuilding() = default;

Building* DlgInfoBuilding::FindNeighbour(Building* building, int direction) {
  TESSEL_ASSERT(building != nullptr);
  Map* map = building->TheMap;
  if (!map || !building->Square) return building;
  const int current = AnchorIndex(building);
  Building* nearest = nullptr;  // past the current one in the direction
  Building* wrapped = nullptr;  // the far end to wrap round to
  int nearestIndex = 0, wrappedIndex = 0;
  // Two candidates are kept in one pass. The first is the closest walked building strictly past
  // the current one in the direction. The second is the one furthest in the opposite direction,
  // which is where a walk wraps to. For example, with indexes 3, 7 and 12 and the current building
  // at 7, +1 gives 12; from 12, +1 finds nothing ahead and wraps to 3.
  for (int i = 0; i < map->Buildings.GetSize(); ++i) {
    Building* other = map->Buildings[i];
    if (!IsWalked(other)) continue;
    int index = AnchorIndex(other);
    int ahead = (index - current) * direction;  // > 0 past the current one
    // The strict comparisons mean that, when several buildings share an anchor index, the first
    // one in the list wins. A building on the current index is never "ahead" of it.
    if (ahead > 0 && (!nearest || (index - nearestIndex) * direction < 0)) {
      nearest = other;
      nearestIndex = index;
    }
    if (!wrapped || (index - wrappedIndex) * direction < 0) {
      wrapped = other;
      wrappedIndex = index;
    }
  }
  if (nearest) return nearest;
  return wrapped ? wrapped : building;
}

void DlgInfoBuilding::Show(Building* bld) {
  TESSEL_ASSERT(bld != NULL);
  TESSEL_ASSERT(GetParent() != NULL);
  TheBuilding = bld;
  Sheet.Clear();
  // Everything drawn later comes from this copy, so the building can go away while the window
  // fades.
  Sheet.FillFromBuilding(*bld);
  IsRivalShown = bld->IsRival;
  // This must be set before the line count below, because IsSplit reads it.
  IsOfficeShown = bld->Kind == BDK_Office;
  Stars = std::max(0, bld->Level);
  ValueText = Sheet.Price > 0 ? FormatMoney(Sheet.Price) : WideString();
  if (ValueLabel.empty()) ValueLabel = GetText("Hud.Info.Value");

  float lineHeight = Resources.Font16 ? static_cast<float>(Resources.Font16->Height) : 0;
  int lineCount = ValueText.empty() ? 0 : 1;
  // A split row needs a line for its label and another for its value.
  for (int i = 0; i < Sheet.GetRowCount(); ++i) lineCount += IsSplit(i) ? 2 : 1;
  InfoNoteLayout layout;
  // A description too long for the note with the lines under it is set smaller.
  for (Font* font : {Resources.Font16, Resources.FontDefault}) {
    DescriptionLabel->SetFont(font);
    // The label is reset to the full description rectangle before the text is set. This makes the
    // text wrap at the 250-pixel width, whatever height the previous Show gave it.
    DescriptionLabel->SetRect(DescriptionRect);
    DescriptionLabel->SetText(Sheet.Description);
    float descriptionHeight =
        static_cast<float>(DescriptionLabel->GetLines().size()) * (font ? static_cast<float>(font->Height) : 0);
    // Without a description the lines start where it would have.
    float gap = Sheet.Description.empty() ? 0 : LinesGap;
    layout = InfoNoteLayout::Make(DescriptionRect.Y, NoteRuleBottom, descriptionHeight, gap, lineCount, lineHeight,
                                  NoteY + NoteHeight);
    DescriptionLabel->SetRect(DescriptionRect.X, layout.DescriptionTop, DescriptionRect.Width, descriptionHeight);
    if (layout.Fits) break;
  }
  LinesTop = layout.LinesTop;
  LineStep = layout.LineStep;

  // When the window is fading out or walking with the arrows, it is still visible, so the fade
  // carries on from the current alpha instead of starting again at 0.
  if (!IsVisible()) Alpha = 0;
  Showing = true;
  for (Button* button : Buttons) button->SetDisabled(false);
  Open.SetOpen(true);
  GetParent()->BringToFront(this);
  SetVisible(true);
  if (WidgetManager* manager = GetManager()) manager->SetFocus(this);
  ApplyAlpha();
}

// The building may go while the window fades: nothing reads it until the
// next Show.
void DlgInfoBuilding::Hide() { Showing = false; }

// The office's first value goes under its label; so does any value that
// would run into its label.
bool DlgInfoBuilding::IsSplit(int row) const {
  if (IsOfficeShown && row == 0) return true;
  Font* font = Resources.Font16;
  if (!font) return false;
  const InfoRow& r = Sheet.Rows[row];
  // The label and value need their widths plus a 10-pixel gap within 492 - 241 = 251 pixels. For
  // example, widths of 120 and 125 give 255, so that row splits.
  return static_cast<float>(font->MeasureText(r.Label) + font->MeasureText(r.Value)) + LabelGap > ValueRight - LabelX;
}

void DlgInfoBuilding::OnButtonClick(int identifier) {
  switch (identifier) {
    case BUTTON_Ok: Hide(); break;
    case BUTTON_Next:
    case BUTTON_Previous:
      // Once the fade-out has begun, the arrows do nothing, and neither does a click that arrives
      // after the building has been cleared.
      if (Showing && TheBuilding) Show(FindNeighbour(TheBuilding, identifier == BUTTON_Next ? 1 : -1));
      break;
    default: break;
  }
}

void DlgInfoBuilding::OnKeyDown(int virtualKey) {
  if (virtualKey != VK_RETURN && virtualKey != VK_ESCAPE) return;
  WidgetManager* manager = GetManager();
  // Keys are ignored during the fade-out and while the manager has an input filter set.
  if (!Showing || (manager && manager->IsInputFilterSet())) return;
  Buttons[BUTTON_Ok]->OnClick();
}

void DlgInfoBuilding::OnUpdate(float dt) {
  if (Showing) {
    // At 3 per second, a full fade-in takes about a third of a second.
    Alpha = std::min(1.0f, Alpha + FadeSpeed * dt);
  } else if (IsVisible()) {
    Alpha -= FadeSpeed * dt;
    if (Alpha <= 0) {
      Alpha = 0;
      SetVisible(false);
      TheBuilding = nullptr;
      Open.SetOpen(false);
    }
  }
  // The buttons and the label draw themselves as children, so they are given the current alpha on
  // every frame.
  ApplyAlpha();
}

uint32_t DlgInfoBuilding::Faded(uint32_t rgb) const {
  // The alpha goes in the top byte. For example, Alpha 0.5 gives lround(127.5) = 128, which is
  // 0x80.
  return static_cast<uint32_t>(std::lround(std::clamp(Alpha, 0.0f, 1.0f) * 255)) << 24 | (rgb & 0xFFFFFF);
}

void DlgInfoBuilding::ApplyAlpha() {
  for (Button* button : Buttons) button->Alpha = Alpha;
  DescriptionLabel->Color = Faded(TextColor);
}

void DlgInfoBuilding::OnDraw(Canvas& canvas) {
  if (Alpha <= 0) return;
  uint32_t white = Faded(0xFFFFFF);
  if (Bitmap* back = Resources.Image("images/interface/infowindow/Back")) canvas.DrawImage(back, white, BackX, BackY);
  if (Bitmap* note = Resources.Image("images/interface/infowindow/NoteTall"))
    canvas.DrawImage(note, white, NoteX, NoteY);

  if (Font* header = Resources.FontBold13) {
    float width = static_cast<float>(header->MeasureText(Sheet.Caption));
    // The caption is drawn twice: centred on the board at x 512, and left-aligned as the note's
    // title.
    header->DrawText(canvas, std::round(HeaderCentreX - width / 2), HeaderY, Sheet.Caption, Faded(HeaderColor));
    header->DrawText(canvas, TitleX, TitleY, Sheet.Caption, Faded(TitleColor));
  }

  if (Font* font = Resources.Font16) {
    float y = LinesTop;
    uint32_t color = Faded(TextColor);
    auto right = [&](const WideString& value) {
      font->DrawText(canvas, ValueRight - static_cast<float>(font->MeasureText(value)), y, value, color);
    };
    if (!ValueText.empty()) {
      font->DrawText(canvas, LabelX, y, ValueLabel, color);
      right(ValueText);
      y += LineStep;
    }
    int rows = Sheet.GetRowCount();
    for (int i = 0; i < rows; ++i) {
      const InfoRow& row = Sheet.Rows[i];
      font->DrawText(canvas, LabelX, y, row.Label, color);
      // The office's first value is drawn left-aligned on the line under its label. Any other
      // split value stays right-aligned, one line lower.
      if (IsOfficeShown && i == 0) {
        y += LineStep;
        font->DrawText(canvas, LabelX, y, row.Value, color);
      } else {
        if (IsSplit(i)) y += LineStep;
        right(row.Value);
      }
      y += LineStep;
    }
  }

  if (Bitmap* picture = Sheet.Picture) {
    // The saved state keeps the grey colour mode from reaching the stars drawn after the picture.
    canvas.PushState();
    if (IsRivalShown) canvas.SetColorMode(COLOR_Grey);
    canvas.DrawImage(picture, white, std::round(PictureCentreX - static_cast<float>(picture->GetWidth()) / 2),
                     std::round(PictureCentreY - static_cast<float>(picture->GetHeight()) / 2));
    canvas.PopState();
  }
  if (Bitmap* star = Resources.Image("images/interface/infowindow/Star"))
    for (int i = 0; i < Stars; ++i) canvas.DrawImage(star, white, StarX + StarStep * static_cast<float>(i), StarY);
}

}  // namespace Corvanta
