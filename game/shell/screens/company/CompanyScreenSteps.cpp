// The company screen's steps: the introduction that names the company, the
// first-purchase tutorial, and the after-level sequence. Each runs once per
// frame after the start delay; a step that waits for the assistant waits
// until its line has gone, and nothing moves while a trophy dialog is open
// (the rank trophy's own, or one the application presents).

#include "game/rules/Balance.h"
#include "game/shell/PlayerProfile.h"
#include "game/shell/Trophies.h"
#include "game/shell/screens/company/CompanyScreen.h"
#include "game/shell/screens/company/SpeakingAssistant.h"
#include "game/shell/screens/company/UpgradeButton.h"
#include "tessel/Exception.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

// ---- the assistant

SpeakingAssistant& CompanyScreen::BringAssistant() {
  SpeakingAssistant* assistant = Host->GetTalkingAssistant();
  TESSEL_ASSERT(assistant != NULL);
  if (!assistant->GetParent()) AddChild(assistant);
  TESSEL_ASSERT(assistant->GetParent() == this);
  return *assistant;
}

// The introduction and the tutorial begin with the assistant off the screen.
SpeakingAssistant& CompanyScreen::ShownAssistant() {
  SpeakingAssistant* assistant = Host->GetTalkingAssistant();
  TESSEL_ASSERT(assistant != NULL);
  TESSEL_ASSERT(assistant->GetParent() == NULL);
  return BringAssistant();
}

void CompanyScreen::Say(const char* textKey, SpeechEnd end) {
  BringAssistant().Say(LocalizedText::Instance().GetText(String(textKey)), end);
}

void CompanyScreen::RemoveAssistant() {
  SpeakingAssistant* assistant = Host->GetTalkingAssistant();
  if (assistant && assistant->GetParent() == this) RemoveChild(assistant);
}

bool CompanyScreen::IsAssistantSpeaking() {
  SpeakingAssistant* assistant = Host->GetTalkingAssistant();
  return assistant && assistant->GetParent() == this && assistant->IsSpeaking();
}

// ---- the steps

void CompanyScreen::UpdateSteps() {
  if (Host->IsTrophyDialogShown()) return;
  if (IntroStep < IntroDone) {
    UpdateIntroduction();
    return;
  }
  if (TutorialStep < TutorialDone) {
    UpdateTutorial();
    return;
  }
  // The sequence's lines and the click explanations: once said, the
  // assistant goes and the sequence goes on.
  SpeakingAssistant* assistant = Host->GetTalkingAssistant();
  if (assistant && assistant->GetParent() == this && !assistant->IsSpeaking()) {
    RemoveAssistant();
    SequenceWanted = true;
  }
  if (SequenceWanted) {
    SequenceWanted = false;
    RunAfterLevelSequence();
  }
}

void CompanyScreen::UpdateIntroduction() {
  switch (IntroStep) {
    case 0:
      ShownAssistant();
      Say("CompanyScreen.Assistant.NameCompany1", SPEECH_ClickToContinue);
      IntroStep = 1;
      break;
    case 1:
      if (IsAssistantSpeaking()) break;
      OpenNameDialog();
      IntroStep = 2;
      break;
    case 2:
      if (!IsNamed()) break;
      Say("CompanyScreen.Assistant.NameCompany2", SPEECH_ClickToContinue);
      NamingPulse = true;
      NamingTime = 0;
      SetRankTipsVisible(true);
      IntroStep = 3;
      break;
    case 3:
      if (IsAssistantSpeaking()) break;
      Say("CompanyScreen.Assistant.WelcomeToOffice", SPEECH_ClickToContinue);
      for (const ArrowPlace& arrow : OfficeArrows) AddArrow(arrow);
      OfficePulse = WelcomePulseSeconds;
      OfficePulseTime = 0;
      IntroStep = 4;
      break;
    case 4:
      if (IsAssistantSpeaking()) break;
      RemoveAssistant();
      ClearArrows();
      IntroStep = IntroDone;
      RunAfterLevelSequence();
      break;
    default: break;
  }
}

void CompanyScreen::UpdateTutorial() {
  switch (TutorialStep) {
    case 0:
      ShownAssistant();
      Say("CompanyScreen.Assistant.UpgradeTutor1", SPEECH_ClickToContinue);
      TutorialStep = 1;
      break;
    case 1:
      if (IsAssistantSpeaking()) break;
      Say("CompanyScreen.Assistant.UpgradeTutor2", SPEECH_ClickToContinue);
      AddArrow(PointsArrow);
      TutorialStep = 2;
      break;
    case 2:
      if (IsAssistantSpeaking()) break;
      ClearArrows();
      for (const ArrowPlace& arrow : UpgradeArrows) AddArrow(arrow);
      Say("CompanyScreen.Assistant.UpgradeTutor3", SPEECH_ClickToContinue);
      TutorialStep = 3;
      break;
    case 3: {
      if (IsAssistantSpeaking()) break;
      ClearArrows();
      // The lesson points at the first card; a first card the points cannot
      // buy would hold the player behind the filter for good.
      UpgradeStanding first = GetUpgradeStanding(Profile(), OFUP_Fund, Host->GetBalance());
      if (first.IsBought || first.IsLocked || first.IsTooExpensive || !GetUpgradeButton(OFUP_Fund).IsVisible()) {
        Say("CompanyScreen.Assistant.UpgradeTutor7", SPEECH_ClickToContinue);
        TutorialStep = 7;
        break;
      }
      AddArrow(UpgradeArrows[0]);
      Manager->SetInputFilter(true, true, true, true, TutorialUpgradeMask);
      IsFilterSet = true;
      Say("CompanyScreen.Assistant.UpgradeTutor4", SPEECH_UntilReplaced);
      TutorialStep = 4;
      break;
    }
    case 4:
      if (Profile().OfficeUpgradesBought == 0) break;
      ClearArrows();
      Manager->SetInputFilter(false, false, false, false, 0);
      IsFilterSet = false;
      Say("CompanyScreen.Assistant.UpgradeTutor5", SPEECH_ClickToContinue);
      TutorialStep = 5;
      break;
    case 5:
      if (IsAssistantSpeaking()) break;
      Say("CompanyScreen.Assistant.UpgradeTutor6", SPEECH_ClickToContinue);
      TutorialStep = 6;
      break;
    case 6:
      if (IsAssistantSpeaking()) break;
      Say("CompanyScreen.Assistant.UpgradeTutor7", SPEECH_ClickToContinue);
      TutorialStep = 7;
      break;
    case 7:
      if (IsAssistantSpeaking()) break;
      RemoveAssistant();
      TutorialStep = TutorialDone;
      RunAfterLevelSequence();
      break;
    default: break;
  }
}

// One item per run: the rank trophy, the sandbox news, the new trophy's
// line, then the gift. The gift waits for the trophy's line, so each run
// after a line or a dialog finds the next item.
void CompanyScreen::RunAfterLevelSequence() {
  if (Host->IsTrophyDialogShown()) {
    SequenceWanted = true;
    return;
  }
  if (NewRankTrophy && !RankTrophyShown) {
    RankTrophyShown = true;
    int rankIndex = RankIndex;
    TESSEL_ASSERT(rankIndex >= 2);
    int rankTrophy = rankIndex - 1;
    TESSEL_ASSERT(rankTrophy <= TROPHY_MaxRankTrophy);
    Host->AwardTrophy(rankTrophy, COMPANYBTN_TrophyClosed, this, false);
    return;
  }
  if (SandboxUnlocked && !SandboxLineSaid) {
    SandboxLineSaid = true;
    Say("CompanyScreen.Assistant.SandboxUnlocked", SPEECH_Timed);
    return;
  }
  if (!TrophyAcquired || TrophyLineSaid) {
    if (GiftKind >= 0 && GiftKind < NoGift && !GiftShown) {
      GiftShown = true;
      CelebratedGift = GiftKind;
      GiftTime = 0;
      StartFireworks(GiftFireworksRects[GiftKind], GiftSeconds);
    }
    return;
  }
  TrophyLineSaid = true;
  Say("CompanyScreen.Assistant.TrophyAcquired", SPEECH_Timed);
  GetButton(COMPANYBTN_GotoMap).StartHighlight(GotoMapHighlightSeconds);
  OfficePulse = TrophyLinePulseSeconds;
  OfficePulseTime = 0;
}

}  // namespace Corvanta
