#pragma once
// The actions that wait for the in-game interface: a construction page
// opened, a tool switched on or off, a speech that has ended.

#include "game/script/ScriptAction.h"

namespace Corvanta {

class WaitHudPageAction : public WaitingAction {
public:
  explicit WaitHudPageAction(int page) : Page(page) {}
  void Start() override;
  void OnHudPageShown(int page) override {
    if (page == Page) Done = true;
  }
  const int Page;
};

class WaitHudToolAction : public WaitingAction {
public:
  WaitHudToolAction(MapTool tool, bool active) : Tool(tool), Active(active) {}
  void Start() override;
  void OnHudToolChanged(MapTool tool, bool active) override {
    if (tool == Tool && active == Active) Done = true;
  }
  const MapTool Tool;
  const bool Active;
};

// WaitSpeechTextHidden and WaitSpeechPortraitHidden: for one character, or
// for anyone without "character". A speech this script handed over that has
// ended before the wait began counts as ended.
class WaitSpeechHiddenAction : public WaitingAction {
public:
  explicit WaitSpeechHiddenAction(bool portrait) : Portrait(portrait) {}
  void ParseAttribute(std::u16string_view name, const Tessel::WideString& value) override;
  void Start() override;
  void OnSpeechTextHidden(int character) override;
  void OnSpeechPortraitHidden(int character) override;

  const bool Portrait;
  bool HasCharacter = false;
  int Character = 0;

private:
  bool IsAwaited(int character) const;
};

}  // namespace Corvanta
