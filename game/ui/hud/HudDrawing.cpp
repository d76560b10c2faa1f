// The HUD's own drawing: the top panel's figures, the goals panel with its
// pins, and the developer overlay. The pictures are the HUD group's.

#include <cmath>

#include "game/shell/Resources.h"
#include "game/town/Map.h"
#include "game/town/MapGoal.h"
#include "game/ui/hud/Hud.h"
#include "game/ui/hud/HudLayout.h"
#include "tessel/Format.h"
#include "tessel/app/GameAppBase.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/graphics/Font.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/WidgetManager.h"

namespace Corvanta {

using Tessel::Bitmap;
using Tessel::Font;
using Tessel::String;
using Tessel::WideString;

namespace {

// Colours are ARGB with the alpha in the top byte, so each constant here is fully opaque; the
// transfer and goal-pin colours below build their alpha the same way.
constexpr uint32_t Ink = 0xFF3B2A1A;
constexpr uint32_t Gold = 0xFFF2C23C;
constexpr uint32_t White = 0xFFFFFFFF;
constexpr uint32_t ExpertCyan = 0xFF00DCFF;

WideString Text(const char* key) { return Tessel::LocalizedText::Instance().GetText(String(key)); }

void DrawImage(Tessel::Canvas& canvas, const char* image, float x, float y) {
  if (Bitmap* bitmap = Resources.Image(image)) canvas.DrawImage(bitmap, x, y);
}

// The left edge is rounded to a whole pixel so centred text stays crisp, and a missing font draws
// nothing instead of failing.
void DrawCentred(Tessel::Canvas& canvas, Font* font, float centreX, float y, const WideString& text, uint32_t colour) {
  if (!font) return;
  font->DrawText(canvas, std::round(centreX - static_cast<float>(font->MeasureText(text)) / 2), y, text, colour);
}

WideString Number(int value) { return Tessel::Widen(Tessel::Format("%i", value).View()); }

}  // namespace

void Hud::OnDraw(Tessel::Canvas& canvas) {
  DrawTopPanel(canvas);
  // Every page value except 1 and 2 shows the houses page, including the initial -1 before any
  // page is chosen.
  if (Bitmap* page = Resources.Image(String("images/hud/") + (Page == 1 ? "PageBuildings" : Page == 2 ? "PageScenery" : "PageHouses")))
    canvas.DrawImage(page, 0, 658);
  DrawImage(canvas, "images/hud/ToolPanel", 968, 542);
  DrawGoals(canvas);
  if (TheMap->ShowDebugDisplay) DrawDebugOverlay(canvas);
}

void Hud::DrawTopPanel(Tessel::Canvas& canvas) {
  DrawImage(canvas, "images/hud/Top", 0, 0);
  Font* caption = Resources.FontSmallBold;
  Font* money = Resources.FontMoneyMedium;
  Font* value = Resources.FontBold13;

  // Income: the bar fills towards the next pay day.
  DrawImage(canvas, "images/hud/TopIncomeEmpty", 190, 2);
  if (Bitmap* full = Resources.Image("images/hud/TopIncomeFull")) {
    // The pay-day progress is clamped to 0..1 and scaled to the bar's 204 pixels, so 0.5 gives
    // 102. The source and target rectangles share that width, so the full bar is cropped rather
    // than stretched.
    float width = std::round(std::clamp(TheMap->PayDayProgress, 0.0f, 1.0f) * 204);
    if (width > 0) canvas.DrawImage(Tessel::RectF{0, 0, width, 40}, Tessel::RectF{190, 2, width, 40}, full, White);
  }
  if (caption) caption->DrawText(canvas, 198, 4, Text("Hud.Panel.Income"), Ink);
  WideString income = Tessel::FormatMoney(TheMap->TotalIncome);
  if (money) {
    money->DrawText(canvas, 198, 19, income, White);
    // The arrows appear only while the income differs from its potential. They sit 4 pixels after
    // the income text.
    if (TheMap->TotalIncome != TheMap->TotalPotentialIncome) {
      if (Bitmap* arrows = Resources.Image("images/hud/TopIncomeArrows")) {
        float x = 198 + static_cast<float>(money->MeasureText(income)) + 4;
        // The sheet holds two 16-pixel frames. The first frame means the potential is higher than
        // the income, the second that it is lower.
        float frame = TheMap->TotalPotentialIncome > TheMap->TotalIncome ? 0 : 16;
        canvas.DrawImage(Tessel::RectF{frame, 0, 16, 20}, Tessel::RectF{x, 21, 16, 20}, arrows, White);
      }
    }
  }

  // The bank account, with its last change for a moment.
  if (caption) caption->DrawText(canvas, 480, 4, Text("Hud.Panel.BankAccount"), Ink);
  if (money) money->DrawText(canvas, 480, 19, Tessel::FormatMoney(TheMap->BankAccount), White);
  if (TransferShowTime > 0 && LastTransfer != 0 && caption) {
    // Only a gain gets a "+" prefix; a loss is written as the money formatter writes it.
    WideString change = LastTransfer > 0 ? u"+" + Tessel::FormatMoney(LastTransfer) : Tessel::FormatMoney(LastTransfer);
    // The change fades out over its last second of showing. At TransferShowTime 0.5 the alpha byte
    // is 127; above 1 it stays opaque.
    float alpha = std::min(1.0f, TransferShowTime);
    uint32_t colour = (LastTransfer > 0 ? 0x2E7D32u : 0xD9482Bu) | (static_cast<uint32_t>(alpha * 255) << 24);
    caption->DrawText(canvas, 560, 4, change, colour);
  }

  // The day and the expert deadline.
  DrawImage(canvas, "images/hud/TopTime", 0, 0);
  DrawCentred(canvas, Resources.FontSmallest, 23, 3, Text("Hud.Panel.Day"), White);
  DrawCentred(canvas, Resources.FontBold22, 23, 20, Number(TheMap->Day), Ink);
  if (ExpertDateShown) {
    DrawImage(canvas, "images/hud/TopTimeExpert", 45, 0);
    DrawCentred(canvas, Resources.FontSmallest, 66, 3, Text("Hud.Panel.Expert"), White);
    DrawCentred(canvas, Resources.FontBold22, 66, 20, Number(TheMap->ExpertDays), Ink);
  }

  if (PopulationShown) {
    DrawImage(canvas, "images/hud/TopPopulation", 662, 3);
    if (caption) caption->DrawText(canvas, 707, 4, Text("Hud.Panel.Population"), Ink);
    DrawCentred(canvas, value, 719, 19, Number(TheMap->Population), Ink);
  }
  if (AppearanceShown) {
    DrawImage(canvas, "images/hud/TopAppearance", 806, 3);
    if (caption) caption->DrawText(canvas, 851, 4, Text("Hud.Panel.Appearance"), Ink);
    DrawCentred(canvas, value, 870, 19, Number(TheMap->Appearance), Ink);
  }
}

void Hud::DrawGoals(Tessel::Canvas& canvas) {
  // Nothing of the goals panel is drawn while there are no goals or while the level plays in
  // overtime.
  if (TheMap->Goals.IsEmpty() || TheMap->IsPlayingOvertime) return;
  if (Bitmap* panel = Resources.Image("images/hud/GoalsPanel"))
    canvas.DrawImage(panel, Width - static_cast<float>(panel->GetWidth()), Height - static_cast<float>(panel->GetHeight()));
  Font* font = Resources.FontDefault;
  if (!font) return;
  Bitmap* unchecked = Resources.Image("images/hud/GoalPin_unchecked");
  Bitmap* checked = Resources.Image("images/hud/GoalPin_checked");
  float y = GoalsTop;
  // A long goal takes two lines; more lines than the panel holds at the
  // font's height draw closer, so the last stays on the panel.
  auto linesOf = [&](const WideString& text) { return font->MeasureText(text) < GoalTextWidth ? 1 : 2; };
  int lines = 0;
  // The visible lines are counted before any drawing, because the shared line step depends on the
  // total.
  for (MapGoal* goal : TheMap->Goals)
    if (!goal->IsInactive && !goal->IsInvisible) lines += linesOf(goal->GetText());
  const float line = GetGoalLineStep(lines, static_cast<float>(font->Height));
  for (MapGoal* goal : TheMap->Goals) {
    if (goal->IsInactive || goal->IsInvisible) continue;
    if (unchecked) canvas.DrawImage(unchecked, 612, y);
    if (goal->IsMet && checked) {
      float t = goal->CheckedAnimationTime;
      // From 7 on, the checked pin is drawn plainly at its place.
      if (t >= 7) {
        canvas.DrawImage(checked, 612, y);
      } else {
        // The scale k rises with t up to 4, then falls back as 8 - t. At t = 4.5, k = 3.5; at t =
        // 7, k = 1.
        float k = t <= 4 ? t : 8 - t;
        float w = static_cast<float>(checked->GetWidth()), h = static_cast<float>(checked->GetHeight());
        // The pin is transparent until t = 4, fades in up to t = 5 and is then opaque. It becomes
        // visible while it is still large and shrinks onto its place.
        float alpha = t < 5 ? std::max(0.0f, t - 4) : 1;
        uint32_t colour = (static_cast<uint32_t>(alpha * 255) << 24) | 0xFFFFFF;
        // The target rectangle is centred on the pin's place whatever the scale, because half of
        // the size difference is added on each side.
        canvas.DrawImage(Tessel::RectF{0, 0, w, h},
                         Tessel::RectF{612 + (w - w * k) / 2, y + (h - h * k) / 2, w * k, h * k}, checked, colour);
      }
    }
    WideString text = goal->GetText();
    uint32_t colour = goal->IsExpert ? ExpertCyan : White;
    if (linesOf(text) == 1) {
      font->DrawText(canvas, 634, y + 9, text, colour);
      y += line;
    } else {
      // The wrapped lines keep the font's own spacing; the goal still takes two steps.
      font->DrawTextInRect(canvas, Tessel::RectF{634, y + 9, GoalTextWidth - 1, 2 * line}, text, colour,
                           Tessel::ALIGN_Left | Tessel::ALIGN_Top);
      y += 2 * line;
    }
  }
}

void Hud::DrawDebugOverlay(Tessel::Canvas& canvas) {
  Font* font = Resources.FontSmallest;
  if (!font) return;
  float top = Height - 140;
  // The game time is cut to whole seconds and shown as minutes and seconds, so 125 shows 02:05.
  // The minutes do not wrap at an hour.
  int seconds = static_cast<int>(TheMap->GameTime);
  font->DrawText8(canvas, 400, top, Tessel::Format("Time: %02i:%02i", seconds / 60, seconds % 60).CStr(), White);
  font->DrawText8(canvas, 500, top, Tessel::Format("Level: %s", TheMap->LevelName).CStr(), White);
  // The application's frame rate and texture memory; none headless.
  const Tessel::GameAppBase* app = Tessel::TheApp;
  const int fps = app ? static_cast<int>(std::lround(app->FrameRate)) : 0;
  // Adding half a megabyte (1 << 19) before shifting by 20 rounds the byte count to the nearest
  // megabyte: 1.5 MB shows as 2.
  const int megabytes = app ? static_cast<int>((app->TextureMemoryInUse + (1u << 19)) >> 20) : 0;
  font->DrawText8(canvas, 600, top, Tessel::Format("FPS: %i", fps).CStr(), White);
  font->DrawText8(canvas, 700, top, Tessel::Format("VidMem: %iMB", megabytes).CStr(), White);
  // Without a widget manager the mouse shows as -1, -1. The last raw key is printed in hex next to
  // it.
  Tessel::Point mouse = GetManager() ? GetManager()->GetMousePosition() : Tessel::Point{-1, -1};
  font->DrawText8(canvas, 800, top, Tessel::Format("Mouse: %i, %i, 0x%02x", mouse.X, mouse.Y, LastRawKey).CStr(),
                  White);
  font->DrawText8(canvas, 400, top + 20, Tessel::Format("Fast Work:  %s", TheMap->InstantJobs ? "ON" : "OFF").CStr(),
                  White);
  // The seconds until the next rival offer are clamped at zero, so an overdue offer shows 0 rather
  // than a negative count.
  int nextSale = static_cast<int>(std::max(0.0f, TheMap->NextRivalOfferTime - TheMap->GameTime));
  font->DrawText8(canvas, 500, top + 20, Tessel::Format("Next Sale:  %3i", nextSale).CStr(), White);
}

}  // namespace Corvanta
