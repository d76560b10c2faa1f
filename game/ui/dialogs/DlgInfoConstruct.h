#pragma once
// DlgInfoConstruct: the window that introduces a kind a career level has
// just unlocked: "New House!", the kind's title, picture and description
// and what it costs and gives.
//
// The map queues the unlocked kinds and asks the HUD to introduce them one
// after the other (MapPresenter::IntroduceUnlockedKind). The HUD owns the
// window, adds it to itself and calls Show; OK starts the fade-out and
// tells the Listener (button BUTTON_Ok), which shows the next kind or lets
// the window go: once faded out it leaves its parent. A short delay before
// it fades in lets the level's first frame settle.

#include "game/ui/Button.h"
#include "game/ui/clouds/InfoSheet.h"
#include "game/ui/dialogs/InfoWindowFlag.h"
#include "tessel/WideText.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Tessel {
class Label;
}

namespace Corvanta {

class DlgInfoConstruct : public Tessel::Widget, public Tessel::ButtonListener {
public:
  enum { BUTTON_Ok = 0 };
  static constexpr int MaxInfoLines = 6;
  static constexpr float FadeSpeed = 3, AppearSpeed = 3;  // per second
  static constexpr float ScreenWidth = 1024, ScreenHeight = 768;

  DlgInfoConstruct();
  ~DlgInfoConstruct() override;

  // The window must have a parent.
  void Show(int bldKind);
  void Hide() { Showing = false; }

  int GetKind() const { return Kind; }
  bool IsShowing() const { return Showing; }
  const InfoSheet& GetSheet() const { return Sheet; }
  const Tessel::WideString& GetCaption() const { return Caption; }
  const Tessel::WideString& GetMessage() const { return Message; }
  int GetLineCount() const { return LineCount; }
  const InfoRow& GetLine(int index) const { return Lines[index]; }
  Tessel::Label* GetDescriptionLabel() const { return DescriptionLabel; }
  // Where the first line is drawn and how far apart the lines are.
  float GetLinesTop() const { return LinesTop; }
  float GetLineStep() const { return LineStep; }
  Button& GetOkButton() const { return *OkButton; }
  float GetAppearDelay() const { return AppearDelay; }

  void OnKeyDown(int virtualKey) override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  void OnButtonClick(int identifier) override;

  float Alpha = 0;
  // Told of OK after the window has started to fade out.
  Tessel::ButtonListener* Listener = nullptr;

private:
  void AddLine(const char* textKey, const Tessel::WideString& value);
  void ApplyAlpha();
  uint32_t Faded(uint32_t rgb) const;

  int Kind = -2;
  InfoSheet Sheet;
  Tessel::WideString Caption, Message;
  InfoRow Lines[MaxInfoLines];
  int LineCount = 0;
  float LinesTop = 0, LineStep = 0;
  Tessel::Label* DescriptionLabel;
  Button* OkButton;
  bool Showing = false;
  float AppearDelay = 0;
  InfoWindowFlag Open;
};

}  // namespace Corvanta
