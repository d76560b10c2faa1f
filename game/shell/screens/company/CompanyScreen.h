#pragma once
// CompanyScreen: the company's office between career levels. It sells the
// office upgrades for reward points, shows the rank and the company value,
// and on each visit runs at most one of two introductions before the
// after-level sequence:
//
//   - the company has no name yet: the assistant asks for one, then shows
//     the office (IntroStep 0..4, 5 done);
//   - named, nothing bought yet: the assistant teaches the first purchase
//     (TutorialStep 0..7, 8 done);
//   - then the after-level sequence, one item per run: the new rank's
//     trophy, the sandbox news, the new trophy's line, the gift.
//
// Every step waits for the assistant to finish its line, and nothing moves
// on while a trophy dialog is open. The screen is kept between visits;
// BeginVisit, called once it has been added, resets the visit's state. The
// layout lives in CompanyLayout; what the buttons do is OnButtonClick.

#include <array>
#include <memory>

#include "game/rules/OfficeUpgrade.h"
#include "game/shell/screens/company/CompanyHost.h"
#include "game/shell/screens/company/CompanyLayout.h"
#include "game/shell/screens/company/OfficePicture.h"
#include "game/shell/screens/company/SpeakingAssistant.h"
#include "game/shell/screens/company/UpgradeShelf.h"
#include "game/ui/Button.h"
#include "game/ui/MessageDialogListener.h"
#include "tessel/WideText.h"
#include "tessel/widgets/ButtonListener.h"
#include "tessel/widgets/Widget.h"

namespace Corvanta {

class CompanyNameDialog;
class FireworksEffect;
class MessageDialog;
class OfficeUpgradeInfoCloud;
class SheetButton;
class UpgradeButton;

class CompanyScreen : public Tessel::Widget, public Tessel::ButtonListener, public MessageDialogListener {
public:
  static constexpr float StartDelaySeconds = 0.5f;
  static constexpr float CloudDelaySeconds = 0.2f;
  static constexpr float WelcomePulseSeconds = 7, TrophyLinePulseSeconds = 5, GotoMapHighlightSeconds = 5;
  static constexpr int IntroDone = 5, TutorialDone = 8;
  static constexpr int NoUpgrade = OFUP_NumUpgrades;  // 14: none to confirm or highlight
  static constexpr int NoGift = 2;
  // The message dialogs' identifiers (their answers come as the buttons 20..22).
  enum { DIALOG_Purchase = 1, DIALOG_Quit = 2 };

  explicit CompanyScreen(std::unique_ptr<CompanyHost> host);
  ~CompanyScreen() override;

  // What the last level brought, set before each visit.
  bool SandboxUnlocked = false;
  bool NewRankTrophy = false;
  int GiftKind = NoGift;
  bool TrophyAcquired = false;

  // A new visit: the screen must be attached.
  void BeginVisit();

  // ---- state, for the application and the tests
  int GetIntroStep() const { return IntroStep; }
  int GetTutorialStep() const { return TutorialStep; }
  float GetStartDelay() const { return StartDelay; }
  int GetUpgradeToConfirm() const { return UpgradeToConfirm; }
  int GetHighlightedUpgrade() const { return Highlighted; }
  int GetFirstVisible() const { return FirstVisible; }
  const UpgradeOrder& GetSortedUpgrades() const { return Sorted; }
  int GetRankIndex() const { return RankIndex; }
  float GetRankProgress() const { return RankProgress; }
  const Tessel::WideString& GetRankName() const { return RankName; }
  const Tessel::WideString& GetCompanyValueText() const { return CompanyValueText; }
  bool IsRankTrophyShown() const { return RankTrophyShown; }
  bool IsSandboxLineSaid() const { return SandboxLineSaid; }
  bool IsGiftShown() const { return GiftShown; }
  bool IsTrophyLineSaid() const { return TrophyLineSaid; }
  int GetJustBought() const { return JustBought; }
  int GetCelebratedGift() const { return CelebratedGift; }
  float GetOfficePulse() const { return OfficePulse; }
  bool IsNamingPulse() const { return NamingPulse; }
  int GetArrowCount() const;
  const ArrowPlace* GetArrow(int index) const;
  UpgradeButton& GetUpgradeButton(int upgrade) { return *Upgrades[static_cast<size_t>(upgrade)]; }
  Button& GetButton(int identifier);
  int GetOfficeAreaCount() const;
  Button& GetOfficeArea(int index) { return *OfficeAreas[static_cast<size_t>(index)]; }
  Button& GetTipArea(int index) { return *TipAreas[static_cast<size_t>(index)]; }
  MessageDialog* GetConfirmDialog() const { return ConfirmDialog.get(); }
  CompanyNameDialog* GetNameDialog() const { return NameDialog.get(); }
  OfficeUpgradeInfoCloud* GetUpgradeCloud() const { return Cloud.get(); }
  FireworksEffect* GetFireworks() const { return Fireworks.get(); }
  OfficeView GetOfficeView() const;
  // True while a message or name dialog of the screen is open.
  bool IsDialogOpen() const;

  // ---- widget and listeners
  void OnDetach() override;
  void OnUpdate(float dt) override;
  void OnDraw(Tessel::Canvas& canvas) override;
  // The pointer arrows go over the children: the assistant stands where they point.
  void Draw(Tessel::Canvas& canvas) override;
  void OnKeyDown(int virtualKey) override;
  void OnButtonClick(int identifier) override;
  void OnButtonDisabledClick(int identifier) override;
  void OnDialogAnswer(int dialogIdentifier, int answer) override;

private:
  PlayerProfile& Profile() const;
  bool IsNamed() const;
  void BuildWidgets();
  void ReadRank();
  void LayOutUpgradeButtons();
  void UpdateUpgradeButtonStates();
  void PlaceVisibleUpgrades();
  void LayOutOfficeAreas();
  void SetRankTipsVisible(bool visible);

  void ConfirmPurchase(int upgrade);
  void Purchase();
  void ExplainUpgrade(int upgrade);
  void OpenNameDialog();
  void ApplyCompanyName();
  void AskToQuit();
  void GoToCareerMap();

  // The steps (CompanyScreenSteps.cpp).
  void UpdateSteps();
  void UpdateIntroduction();
  void UpdateTutorial();
  void RunAfterLevelSequence();
  SpeakingAssistant& BringAssistant();
  SpeakingAssistant& ShownAssistant();
  void Say(const char* textKey, SpeechEnd end);
  void RemoveAssistant();
  bool IsAssistantSpeaking();
  void ClearArrows();
  void AddArrow(const ArrowPlace& place);
  void StartFireworks(const Tessel::RectF& area, float seconds);

  void UpdateHover(float dt);
  void UpdateAnimations(float dt);
  void DrawBars(Tessel::Canvas& canvas);
  void DrawArrows(Tessel::Canvas& canvas);

  std::unique_ptr<CompanyHost> Host;
  bool Built = false;

  // Per visit.
  int IntroStep = IntroDone;
  int TutorialStep = TutorialDone;
  float StartDelay = 0;
  bool IsFilterSet = false;
  bool SequenceWanted = false;
  bool RankTrophyShown = false, SandboxLineSaid = false, GiftShown = false, TrophyLineSaid = false;
  bool WasNamed = false;
  bool RankShown = false;
  int UpgradeToConfirm = NoUpgrade;
  int Highlighted = NoUpgrade;
  int HoveredUpgrade = NoUpgrade;
  // The hovered card the assistant is explaining: its cloud stays away.
  int ExplainedUpgrade = NoUpgrade;
  float HoverTime = 0, HighlightTime = 0;
  int FirstVisible = 0;
  UpgradeOrder Sorted{};

  int RankIndex = 0;
  float RankProgress = 0;
  Tessel::WideString RankCaption, RankName, CompanyValueCaption, CompanyValueText;

  // Animations.
  int JustBought = NoUpgrade;
  float JustBoughtTime = 0;
  bool NamingPulse = false;
  float NamingTime = 0;
  int CelebratedGift = NoGift;
  float GiftTime = 0;
  float OfficePulse = 0;  // seconds left
  float OfficePulseTime = 0;
  bool IsOfficeHovered = false;

  struct PointerArrow {
    bool Shown = false;
    ArrowPlace Place{};
    float Time = 0;
  };
  std::array<PointerArrow, MaxPointerArrows> Arrows{};

  // Children (the screen deletes them with itself).
  std::array<UpgradeButton*, OFUP_NumUpgrades> Upgrades{};
  std::array<Button*, 5> Buttons{};  // as CompanyButtonRows
  std::array<Button*, NumClickableOfficeButtons> OfficeAreas{};
  std::array<Button*, 3> TipAreas{};
  // Kept between showings.
  std::unique_ptr<MessageDialog> ConfirmDialog;
  std::unique_ptr<CompanyNameDialog> NameDialog;
  std::unique_ptr<OfficeUpgradeInfoCloud> Cloud;
  std::unique_ptr<FireworksEffect> Fireworks;
};

}  // namespace Corvanta
