#pragma once
// CareerEndScreen: the credits, shown once the last career level is done.
// Over the region's map, dimmed, a paper panel carries the caption and the
// credits text, each paragraph's first line as its heading. After three
// seconds "click to continue" fades in and gently pulses; from then a key
// or a click closes the screen on its next update and the best players
// follow.

#include <vector>

#include "game/shell/screens/MenuPanel.h"

namespace Corvanta {

class MyGameApp;

// The credits laid out once: a line per non-empty line of the text, centred;
// an empty line after text adds one line's height to the line before it.
struct CreditsLine {
  Tessel::WideString Text;
  float Y = 0;             // the line's top
  bool IsHeading = false;  // the text's first line, and the first after a gap
};
std::vector<CreditsLine> LayOutCredits(const Tessel::WideString& text, int fontHeight);

class CareerEndScreen : public MenuPanel {
public:
  static constexpr float ContinueDelay = 3;  // seconds before a key or click counts
  static constexpr float CreditsX = 513, CaptionX = 512, CaptionY = 135;
  static constexpr float ContinueX = 512, ContinueY = 718;
  static constexpr uint32_t CaptionColor = 0xFF1B4C6A;  // RGB (27, 76, 106)
  // The credits sit on cream paper: dark headings, grey lines.
  static constexpr uint32_t HeadingColor = 0xFF3B2A1A;
  static constexpr uint32_t LineColor = 0xFF808080;
  // "Click to continue" stands on the dimmed map below the panel: cream.
  static constexpr uint32_t ContinueColor = 0xFFF6EBD0;

  explicit CareerEndScreen(MyGameApp& app);

  float GetTime() const { return Time; }
  bool IsCloseRequested() const { return CloseRequested; }
  const std::vector<CreditsLine>& GetCredits();
  // The "click to continue" text's alpha and scale at the current time.
  float GetContinueAlpha() const;
  float GetContinueScale() const;

  void OnKeyDown(int virtualKey) override;
  void OnMouseDown(float x, float y, int button) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;

protected:
  void OnShown() override;

private:
  void RequestClose();

  MyGameApp& App;
  float Time = 0;
  bool CloseRequested = false;
  std::vector<CreditsLine> Credits;
  bool CreditsBuilt = false;
};

}  // namespace Corvanta
