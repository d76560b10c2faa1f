#include "game/ui/hud/HudLayout.h"

#include <algorithm>
#include <cmath>

#include "game/ui/Button.h"

namespace Corvanta {

const ConstructionButtonRow* FindConstructionButton(int id) {
  for (const ConstructionButtonRow& row : ConstructionButtons)
    if (row.Id == id) return &row;
  return nullptr;
}

float GetGoalLineStep(int lines, float fontHeight) {
  if (lines <= 1) return fontHeight;
  // The last line needs its whole height; the others only their step.
  const float room = GoalsBottom - (GoalsTop + 9) - fontHeight;
  return std::min(fontHeight, std::floor(room / static_cast<float>(lines - 1)));
}

// The first two lines of the name: a one-line name leaves the first empty.
void SetCardTexts(Button& card, Tessel::Font* font, const Tessel::WideString& name, const Tessel::WideString& price) {
  Tessel::WideString first, second = name;
  if (size_t feed = name.find(u'\n'); feed != Tessel::WideString::npos) {
    first = name.substr(0, feed);
    size_t next = name.find(u'\n', feed + 1);
    second = name.substr(feed + 1, next == Tessel::WideString::npos ? Tessel::WideString::npos : next - feed - 1);
  }
  // Two lines of name bring the three lines closer and higher, so the price
  // stays in the band.
  card.BottomFont = font;
  card.BottomTextY = first.empty() ? CardTextTop : CardTextTop - 3;
  card.BottomLineStep = first.empty() ? 0 : 9;
  card.SetBottomText(0, first);
  card.SetBottomText(1, second);
  card.SetBottomText(2, price);
}

}  // namespace Corvanta
