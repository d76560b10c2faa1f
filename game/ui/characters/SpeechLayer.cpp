/*
 * Holds the HUD's talking portraits, one slot per normalized character, and its tutorial arrows,
 * and routes speech requests to them. Portraits are created on demand and forward their hidden
 * events to the layer's callbacks. They reach back through the friend functions ForgetPortrait and
 * CancelMapTool, and through GetMap to pause the current map. The destructor cuts those back links
 * before the child widgets are deleted.
 */
#include "game/ui/characters/SpeechLayer.h"

#include "game/town/Map.h"
#include "game/ui/characters/CharacterTable.h"
#include "game/ui/characters/TalkingPortrait.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

SpeechLayer::SpeechLayer() {
  SetRect(0, 0, TalkingPortrait::ScreenWidth, TalkingPortrait::ScreenHeight);
  // Not hit-testable, so clicks fall through to the map except where a portrait claims them.
  IsHitTestable = false;
}

SpeechLayer::~SpeechLayer() {
  // The children are deleted after this body: they must not reach back.
  for (TalkingPortrait*& portrait : Portraits) {
    // With TheHud null, ~TalkingPortrait skips ForgetPortrait on a layer that is already being
    // destroyed.
    if (portrait) portrait->TheHud = nullptr;
    portrait = nullptr;
  }
  TutorialArrowList arrows;
  // Swapped into a local, so Arrows is already empty while each arrow is detached with
  // JoinList(nullptr).
  arrows.swap(Arrows);
  for (TutorialArrow* arrow : arrows) arrow->JoinList(nullptr);
}

void SpeechLayer::SetMap(Map* map) {
  if (map == TheMap) return;
  for (TalkingPortrait* portrait : Portraits)
    if (portrait) portrait->ForgetPauses();
  TheMap = map;
}

int SpeechLayer::ResolveCharacter(int character) const {
  // -1 becomes the chosen assistant before normalizing, so it shares that assistant's portrait
  // slot.
  return CharacterTable::Normalize(character == CHARACTER_Assistant ? Assistant : character);
}

TalkingPortrait* SpeechLayer::FindPortrait(int character) const { return Portraits[ResolveCharacter(character)]; }

TalkingPortrait* SpeechLayer::GetPortrait(int character) {
  int value = ResolveCharacter(character);
  if (!Portraits[value]) {
    auto* portrait = new TalkingPortrait(this, value);
    // The lambdas read the layer's callbacks when they are called, so callbacks assigned later
    // still take effect.
    portrait->OnTextHidden = [this](int who) {
      if (OnSpeechTextHidden) OnSpeechTextHidden(who);
    };
    portrait->OnPortraitHidden = [this](int who) {
      if (OnSpeechPortraitHidden) OnSpeechPortraitHidden(who);
    };
    Portraits[value] = portrait;
    AddChild(portrait);
  }
  return Portraits[value];
}

void SpeechLayer::ForgetPortrait(TalkingPortrait* portrait) {
  for (TalkingPortrait*& slot : Portraits)
    if (slot == portrait) slot = nullptr;
}

void SpeechLayer::CancelMapTool(Map& map) {
  if (CancelTool)
    CancelTool(map);
  else
    map.SetTool(MAPTOOL_None);
}

bool SpeechLayer::IsAnyPortraitVisible() const {
  for (TalkingPortrait* portrait : Portraits)
    if (portrait && portrait->IsVisible()) return true;
  return false;
}

bool SpeechLayer::Speak(const SpeechOptions& options, int character) {
  TalkingPortrait* portrait = GetPortrait(character);
  // A portrait whose text has gone but whose face is still fading at the same height is reused at
  // once. Otherwise it is told to hide, and the caller retries.
  if (portrait->IsVisible() && (portrait->GetAnchorY() != options.GetAnchorY() || portrait->IsTextVisible())) {
    portrait->Hide();
    return false;
  }
  portrait->Show(options);
  return true;
}

void SpeechLayer::SpeakNow(const SpeechOptions& options, int character) { GetPortrait(character)->Show(options); }

void SpeechLayer::ShowHint(const String& textKey) {
  SpeechOptions options;
  options.Text = GetText(textKey);
  options.IsCompact = true;
  options.HideOnClick = true;
  options.Duration = HintDuration;
  // SpeakNow replaces any current assistant speech.
  SpeakNow(options, CHARACTER_Assistant);
}

bool SpeechLayer::SayOfficeSpeedUpHint() {
  // Refuses while any portrait is visible, including one that is fading out.
  if (IsAnyPortraitVisible()) return false;
  SpeechOptions options;
  options.Text = GetText("AssistantHint.OfficeSpeedUpAvailable");
  options.Y = 250;
  options.ClickMessage = true;
  options.HideOnClick = true;
  // Locks the screen and pauses the scripts until the line is clicked away.
  options.LockScreen = true;
  options.PauseScript = true;
  SpeakNow(options, CHARACTER_Assistant);
  return true;
}

TutorialArrow* SpeechLayer::AddTutorialArrow(Vector2 point, float rotation, float duration, MapSwitch* untilSwitch) {
  auto* arrow = new TutorialArrow(point, rotation, duration, untilSwitch);
  arrow->JoinList(&Arrows);
  AddChild(arrow);
  return arrow;
}

void SpeechLayer::ClearTutorialArrows() {
  while (!Arrows.empty()) {
    TutorialArrow* arrow = Arrows.back();
    arrow->JoinList(nullptr);
    RemoveChild(arrow);
    // With a manager the deletion is deferred; otherwise it happens at once.
    if (Manager)
      Manager->DeleteLater(arrow);
    else
      delete arrow;
  }
}

}  // namespace Corvanta
