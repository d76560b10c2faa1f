/*
 * Runs the company screen: an office picture, rank and value bars, and buttons, with a host
 * supplying the profile, the balance and the moves to other screens. BuildWidgets builds the
 * widgets once; BeginVisit resets them and all per-visit state each time the screen is entered.
 * Button clicks, dialog answers and Escape all go through OnButtonClick. A purchase runs through
 * one shared yes/no MessageDialog (ConfirmPurchase, the answer, then Purchase). Naming runs
 * through CompanyNameDialog (OpenNameDialog, then the COMPANYBTN_CompanyNamed click, then
 * ApplyCompanyName). OnUpdate advances timers, hover, focus and the start delay before
 * UpdateSteps; drawing turns that state into an OfficeView, then bars, then arrows.
 */
#include "game/shell/screens/company/CompanyScreen.h"

#include <algorithm>
#include <cmath>

#include "game/rules/Balance.h"
#include "game/shell/CareerRules.h"
#include "game/shell/PlayerProfile.h"
#include "game/shell/Resources.h"
#include "game/shell/screens/company/CompanyNameDialog.h"
#include "game/shell/screens/company/FireworksEffect.h"
#include "game/shell/screens/company/SpeakingAssistant.h"
#include "game/shell/screens/company/UpgradeButton.h"
#include "game/ui/ControlResources.h"
#include "game/ui/MessageDialog.h"
#include "game/ui/clouds/OfficeUpgradeInfoCloud.h"
#include "tessel/Exception.h"
#include "tessel/Format.h"
#include "tessel/app/VirtualKeys.h"
#include "tessel/graphics/Canvas.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/text/LocalizedText.h"
#include "tessel/text/MoneyFormat.h"
#include "tessel/widgets/WidgetManager.h"

using namespace Tessel;

namespace Corvanta {

namespace {

constexpr uint32_t CaptionColor = 0xFF6A4C1B;
constexpr uint32_t NameColor = 0xFF3B2A1A;
constexpr uint32_t ButtonCaptionColor = 0xFF404040;

// Looks up a localized string by its key.
WideString Text(const char* key) { return LocalizedText::Instance().GetText(String(key)); }

// An invisible button over a part of the picture: the office's buildings
// (a click opens the career map) or the bars (only their tool tips).
class HotSpot : public Button {
public:
  using Button::Button;
  // Draws nothing, so only its rectangle, clicks and tool tip remain.
  void OnDraw(Canvas&) override {}
};

RectF PieceRect(const OfficePiece& piece) { return RectF{piece.X, piece.Y, piece.Width, piece.Height}; }

}  // namespace

// The screen owns the host for its whole life.
CompanyScreen::CompanyScreen(std::unique_ptr<CompanyHost> host) : Host(std::move(host)) {
  SetRect(0, 0, 1024, 768);
  IsFocusable = true;
  IsOwnedByParent = false;  // the application keeps it between visits
}

// The body runs before the unique_ptr members destroy these widgets, so each is first taken out of
// whichever parent holds it.
CompanyScreen::~CompanyScreen() {
  // The kept widgets may still stand on the screen or in the manager.
  for (Widget* kept : {static_cast<Widget*>(ConfirmDialog.get()), static_cast<Widget*>(NameDialog.get()),
                       static_cast<Widget*>(Cloud.get()), static_cast<Widget*>(Fireworks.get())})
    if (kept && kept->GetParent()) kept->GetParent()->RemoveChild(kept);
}

// The host must always supply a profile; the assertion guards that.
PlayerProfile& CompanyScreen::Profile() const {
  PlayerProfile* profile = Host->GetProfile();
  TESSEL_ASSERT(profile != NULL);
  return *profile;
}

bool CompanyScreen::IsNamed() const { return !Profile().CompanyName.empty(); }

// ---- the widgets, made on the first visit

void CompanyScreen::BuildWidgets() {
  // Widgets outlive visits; later visits only reset them.
  if (Built) return;
  Built = true;
  for (int upgrade = 0; upgrade < OFUP_NumUpgrades; ++upgrade) {
    auto* button = new UpgradeButton(upgrade, this);
    button->SetVisible(false);
    AddChild(button);
    // Upgrades is indexed by upgrade id, which is also the card's button identifier, so ids 0 to
    // OFUP_NumUpgrades - 1 mean cards everywhere.
    Upgrades[static_cast<size_t>(upgrade)] = button;
  }
  for (size_t i = 0; i < std::size(CompanyButtonRows); ++i) {
    const CompanyButtonRow& row = CompanyButtonRows[i];
    // The page arrows are built as SheetButton because BeginVisit casts them to it.
    Button* button = row.Id == COMPANYBTN_PageLeft || row.Id == COMPANYBTN_PageRight ? new SheetButton(row.Id, this)
                                                                                     : new Button(row.Id, this);
    button->SetPosition(row.X, row.Y);
    AddChild(button);
    Buttons[i] = button;
  }
  for (Button*& area : OfficeAreas) {
    // Every office area reports the same COMPANYBTN_Office identifier.
    area = new HotSpot(COMPANYBTN_Office, this);
    area->SetVisible(false);
    AddChild(area);
  }
  for (size_t i = 0; i < TipAreas.size(); ++i) {
    // Tips only: they report to no one.
    Button* area = new HotSpot(-1, nullptr);
    area->IsSilent = true;
    area->SetRect(CompanyTipAreas[i].Rect);
    AddChild(area);
    TipAreas[i] = area;
  }
  // Made here but attached to the screen only by StartFireworks.
  Fireworks = std::make_unique<FireworksEffect>();
}

Button& CompanyScreen::GetButton(int identifier) {
  // Card ids are checked first, then the rows; an unknown identifier asserts and falls back to the
  // first row's button.
  if (identifier >= 0 && identifier < OFUP_NumUpgrades) return *Upgrades[static_cast<size_t>(identifier)];
  for (size_t i = 0; i < std::size(CompanyButtonRows); ++i)
    if (CompanyButtonRows[i].Id == identifier) return *Buttons[i];
  TESSEL_ASSERT(!"a button of the company screen");
  return *Buttons[0];
}

// ---- a visit

void CompanyScreen::BeginVisit() {
  TESSEL_ASSERT(Manager != NULL);
  BuildWidgets();
  // What the last visit left standing goes: the assistant, its dialogs.
  RemoveAssistant();
  // The cloud is not in this list: it lives in the manager and OnDetach removes it.
  for (Widget* kept : {static_cast<Widget*>(ConfirmDialog.get()), static_cast<Widget*>(NameDialog.get()),
                       static_cast<Widget*>(Fireworks.get())})
    if (kept && kept->GetParent()) kept->GetParent()->RemoveChild(kept);
  // Nothing highlighted, celebrated or pulsing.
  IntroStep = IntroDone;
  TutorialStep = TutorialDone;
  RankTrophyShown = SandboxLineSaid = GiftShown = TrophyLineSaid = false;
  SequenceWanted = false;
  // No card is confirmed, highlighted or hovered at the start of a visit.
  UpgradeToConfirm = Highlighted = HoveredUpgrade = NoUpgrade;
  HoverTime = HighlightTime = 0;
  JustBought = NoUpgrade;
  NamingPulse = false;
  CelebratedGift = NoGift;
  OfficePulse = OfficePulseTime = 0;
  IsOfficeHovered = false;
  ReadRank();

  LocalizedText& texts = LocalizedText::Instance();
  const ControlResources& controls = TheControlResources;
  for (size_t i = 0; i < std::size(CompanyButtonRows); ++i) {
    const CompanyButtonRow& row = CompanyButtonRows[i];
    Button* button = Buttons[i];
    button->SetPosition(row.X, row.Y);
    button->SetVisible(true);
    button->SetDisabled(false);
    button->StopHighlight();
    switch (row.Id) {
      case COMPANYBTN_Play:
        button->SetImageStrip(Resources.Image("images/interface/company/ButtonPlay"));
        button->SetCaption(texts.GetText(String(row.Caption)), Resources.FontBold13);
        break;
      case COMPANYBTN_GotoMap:
        button->SetImageStrip(Resources.Image("images/interface/company/ButtonMap"));
        button->SetCaption(texts.GetText(String(row.Caption)), Resources.FontBold13);
        break;
      case COMPANYBTN_MainMenu:
        // Without dialog art the main-menu button keeps whatever images it had.
        if (controls.DialogButton[0])
          button->SetImages(controls.DialogButton[0], controls.DialogButton[1], controls.DialogButton[2],
                            controls.DialogButton[3]);
        button->SetCaption(texts.GetText(String(row.Caption)), controls.DialogButtonFont);
        std::fill(std::begin(button->CaptionColors), std::end(button->CaptionColors), ButtonCaptionColor);
        break;
      default: {
        bool right = row.Id == COMPANYBTN_PageRight;
        // Only the two page arrows reach this case; the right one takes the second cell of the
        // Arrows sheet, PageArrowWidth to the right.
        static_cast<SheetButton*>(button)->SetSheet(
            Resources.Image("images/interface/company/Arrows"),
            RectF{right ? PageArrowWidth : 0, 0, PageArrowWidth, PageArrowHeight}, PageArrowHeight);
        break;
      }
    }
  }
  for (size_t i = 0; i < TipAreas.size(); ++i)
    TipAreas[i]->SetToolTipText(texts.GetText(String(CompanyTipAreas[i].Text)));

  // Records whether the company was named as the visit began.
  WasNamed = IsNamed();
  bool anyBought = Profile().OfficeUpgradesBought != 0;
  for (UpgradeButton* button : Upgrades) button->SetVisible(false);
  // An unnamed company starts the intro at step 0 and keeps its cards hidden; a named one with
  // nothing bought starts the tutorial.
  if (!WasNamed) {
    IntroStep = 0;
  } else {
    LayOutUpgradeButtons();
    if (!anyBought) TutorialStep = 0;
  }
  // The page arrows belong to the row of upgrades.
  GetButton(COMPANYBTN_PageLeft).SetVisible(WasNamed);
  GetButton(COMPANYBTN_PageRight).SetVisible(WasNamed);

  ClearArrows();
  SetRankTipsVisible(WasNamed);
  StartDelay = StartDelaySeconds;
  LayOutOfficeAreas();
  // Until the start delay has run out only filter-exempt widgets react.
  Manager->SetInputFilter(true, false, false, false, 0);
  IsFilterSet = true;
  // The screen takes the keys so Escape reaches OnKeyDown.
  Manager->SetFocus(this);
}

void CompanyScreen::OnDetach() {
  // Lifts the filter only if this screen set it.
  if (IsFilterSet && Manager) Manager->SetInputFilter(false, false, false, false, 0);
  IsFilterSet = false;
  // The cloud is a child of the manager, not of the screen, so it would outlast the screen's
  // detachment.
  if (Cloud && Cloud->GetParent()) Cloud->GetParent()->RemoveChild(Cloud.get());
}

void CompanyScreen::ReadRank() {
  const PlayerProfile& profile = Profile();
  const Balance& balance = Host->GetBalance();
  uint64_t value = profile.GetCompanyValue();
  // Index and progress come from the company value measured against the balance's rank levels.
  RankIndex = Corvanta::GetRankIndex(value, balance.CompanyValueRankLevels);
  RankProgress = Corvanta::GetRankProgress(value, balance.CompanyValueRankLevels);
  RankName = LocalizedText::Instance().GetText(Format("PlayerRank.Name%i", RankIndex));
  CompanyValueText = FormatMoney64(value);
  // The captions are looked up once and kept across visits.
  if (RankCaption.empty()) RankCaption = Text("CompanyScreen.RankCaption");
  if (CompanyValueCaption.empty()) CompanyValueCaption = Text("CompanyScreen.CompanyValueCaption");
}

void CompanyScreen::SetRankTipsVisible(bool visible) {
  RankShown = visible;
  for (Button* area : TipAreas) area->SetVisible(visible);
}

// ---- the upgrade row

void CompanyScreen::UpdateUpgradeButtonStates() {
  const PlayerProfile& profile = Profile();
  const Balance& balance = Host->GetBalance();
  for (int upgrade = 0; upgrade < OFUP_NumUpgrades; ++upgrade) {
    UpgradeButton& button = *Upgrades[static_cast<size_t>(upgrade)];
    // A bought card must never be locked. A card the player cannot afford is disabled, and its
    // clicks go to OnButtonDisabledClick.
    UpgradeStanding standing = GetUpgradeStanding(profile, upgrade, balance);
    button.SetLocked(standing.IsLocked);
    TESSEL_ASSERT(!standing.IsBought || !button.IsLocked());
    button.SetBought(standing.IsBought);
    button.SetPrice(standing.Price);
    button.SetDisabled(standing.IsTooExpensive);
  }
}

void CompanyScreen::LayOutUpgradeButtons() {
  UpdateUpgradeButtonStates();
  // Sorted maps each row position to an upgrade id; FirstVisible is the position shown first.
  Sorted = SortUpgrades(Profile(), Host->GetBalance());
  FirstVisible = GetFirstVisibleOnShowing(Sorted, Profile());
  PlaceVisibleUpgrades();
}

void CompanyScreen::PlaceVisibleUpgrades() {
  for (int position = 0; position < OFUP_NumUpgrades; ++position) {
    // Every card is placed relative to FirstVisible, hidden ones too; with FirstVisible 2,
    // position 3 lands one UpgradeButtonStep right of UpgradeButtonsX.
    UpgradeButton& button = *Upgrades[static_cast<size_t>(Sorted[static_cast<size_t>(position)])];
    bool visible = position >= FirstVisible && position < FirstVisible + NumVisibleUpgrades;
    button.SetPosition(UpgradeButtonsX + UpgradeButtonStep * static_cast<float>(position - FirstVisible),
                       UpgradeButtonsY);
    button.SetVisible(visible);
  }
  // Each arrow is disabled at its end of the row.
  GetButton(COMPANYBTN_PageLeft).SetDisabled(FirstVisible <= 0);
  GetButton(COMPANYBTN_PageRight).SetDisabled(FirstVisible >= LastFirstVisible);
}

// The office's buildings that exist take the clicks that open the career map.
void CompanyScreen::LayOutOfficeAreas() {
  const PlayerProfile& profile = Profile();
  int numButtonsToAdd = 0;
  RectF rects[NumClickableOfficeButtons];
  // The main building counts only once the company is named; then each bought upgrade listed in
  // OfficeAreaUpgrades adds its piece.
  if (IsNamed()) rects[numButtonsToAdd++] = PieceRect(*FindOfficePiece("Office0"));
  for (int upgrade : OfficeAreaUpgrades)
    if (profile.OfficeUpgradesBought & (1u << upgrade))
      rects[numButtonsToAdd++] = PieceRect(*FindUpgradePiece(upgrade));
  TESSEL_ASSERT(numButtonsToAdd <= NumClickableOfficeButtons);
  WideString tip = Text("CompanyScreen.Tip.Office");
  for (int i = 0; i < NumClickableOfficeButtons; ++i) {
    Button& area = *OfficeAreas[static_cast<size_t>(i)];
    bool used = i < numButtonsToAdd;
    if (used) {
      area.SetRect(rects[i]);
      // The tip is set once and kept.
      if (!area.GetToolTip()) area.SetToolTipText(tip);
    }
    // Areas beyond the count are hidden, so they take no clicks.
    area.SetVisible(used);
  }
}

int CompanyScreen::GetOfficeAreaCount() const {
  int count = 0;
  for (Button* area : OfficeAreas) count += area->IsVisible() ? 1 : 0;
  return count;
}

// ---- clicks

void CompanyScreen::OnButtonClick(int btnId) {
  // Identifiers below the upgrade count are cards.
  if (btnId >= 0 && btnId < OFUP_NumUpgrades) {
    ConfirmPurchase(btnId);
    return;
  }
  switch (btnId) {
    case COMPANYBTN_PageLeft:
      // Paging stays within 0..LastFirstVisible.
      if (FirstVisible > 0) --FirstVisible;
      PlaceVisibleUpgrades();
      break;
    case COMPANYBTN_PageRight:
      if (FirstVisible < LastFirstVisible) ++FirstVisible;
      PlaceVisibleUpgrades();
      break;
    case COMPANYBTN_Play: Host->PlayNextLevel(); break;
    case COMPANYBTN_GotoMap:
    case COMPANYBTN_Office: GoToCareerMap(); break;
    case COMPANYBTN_MainMenu: AskToQuit(); break;
    // Declining clears the pending purchase and its highlight.
    case COMPANYBTN_ConfirmNo: UpgradeToConfirm = Highlighted = NoUpgrade; break;
    case COMPANYBTN_PurchaseYes: Purchase(); break;
    case COMPANYBTN_QuitYes:
      // The dialog goes at once, before the main menu is shown.
      if (ConfirmDialog && ConfirmDialog->GetParent()) ConfirmDialog->GetParent()->RemoveChild(ConfirmDialog.get());
      Host->ShowMainMenu();
      break;
    case COMPANYBTN_CompanyNamed: ApplyCompanyName(); break;
    case COMPANYBTN_TrophyClosed:
      Host->CloseTrophyAward();
      // Asks for the next sequence now that the trophy is gone.
      SequenceWanted = true;
      break;
    // Unknown identifiers at or above the upgrade count trip the assertion.
    default: TESSEL_ASSERT(btnId < OFUP_NumUpgrades);
  }
}

void CompanyScreen::OnDialogAnswer(int dialogIdentifier, int answer) {
  // The dialog closes itself; its answers are the screen's buttons.
  if (answer != DIALOGANSWER_Yes)
    OnButtonClick(COMPANYBTN_ConfirmNo);
  else
    OnButtonClick(dialogIdentifier == DIALOG_Purchase ? COMPANYBTN_PurchaseYes : COMPANYBTN_QuitYes);
}

void CompanyScreen::ConfirmPurchase(int btnId) {
  TESSEL_ASSERT(btnId < OFUP_NumUpgrades);
  TESSEL_ASSERT(Profile().RewardPoints >= Host->GetBalance().OfficeUpgrades[btnId].Price);
  // Only one dialog is open at a time.
  if (IsDialogOpen()) return;
  UpgradeToConfirm = btnId;
  // One dialog serves both purchase and quit; its identifier is set anew on each showing.
  if (!ConfirmDialog) {
    ConfirmDialog =
        std::make_unique<MessageDialog>(DIALOG_Purchase, this, WideString(), WideString(), DIALOGBUTTONS_YesNo);
  }
  // One still fading out from the last answer makes way at once.
  if (ConfirmDialog->IsShown()) ConfirmDialog->GetParent()->RemoveChild(ConfirmDialog.get());
  ConfirmDialog->Identifier = DIALOG_Purchase;
  ConfirmDialog->SetCaption(Text("CompanyScreen.ConfirmUpgrade.Caption"));
  // The text key is built from the upgrade's name.
  ConfirmDialog->SetText(
      LocalizedText::Instance().GetText(String("CompanyScreen.ConfirmUpgrade.") + GetOfficeUpgradeName(btnId)));
  ConfirmDialog->Show(*this);
}

void CompanyScreen::Purchase() {
  TESSEL_ASSERT(UpgradeToConfirm < OFUP_NumUpgrades);
  int upgrade = UpgradeToConfirm;
  // The profile is saved right after the purchase.
  BuyOfficeUpgrade(Profile(), upgrade, Host->GetBalance());
  Host->SaveProfile();
  // The cards change their looks; their order waits for the next visit.
  UpdateUpgradeButtonStates();
  UpgradeToConfirm = Highlighted = NoUpgrade;
  // Starts the just-bought animation that UpdateAnimations times out.
  JustBought = upgrade;
  JustBoughtTime = 0;
  // Fireworks play only when the upgrade has a piece in the picture.
  if (const OfficePiece* piece = FindUpgradePiece(upgrade)) StartFireworks(PieceRect(*piece), PurchaseFireworksSeconds);
  // The new building becomes a clickable office area.
  LayOutOfficeAreas();
}

void CompanyScreen::OnButtonDisabledClick(int identifier) {
  // Only cards are explained; other disabled buttons do nothing.
  if (identifier < 0 || identifier >= OFUP_NumUpgrades) return;
  ExplainUpgrade(identifier);
}

void CompanyScreen::ExplainUpgrade(int upgrade) {
  WideString explanation = ExplainUnavailableUpgrade(Profile(), upgrade, Host->GetBalance());
  // The card's cloud would cover what the assistant says of it.
  ExplainedUpgrade = upgrade;
  if (Cloud && Cloud->IsShowing()) Cloud->Hide();
  SpeakingAssistant& assistant = BringAssistant();
  assistant.Say(explanation, SPEECH_Timed);
}

void CompanyScreen::AskToQuit() {
  if (IsDialogOpen()) return;
  if (!ConfirmDialog) {
    ConfirmDialog = std::make_unique<MessageDialog>(DIALOG_Quit, this, WideString(), WideString(), DIALOGBUTTONS_YesNo);
  }
  if (ConfirmDialog->IsShown()) ConfirmDialog->GetParent()->RemoveChild(ConfirmDialog.get());
  ConfirmDialog->Identifier = DIALOG_Quit;
  ConfirmDialog->SetCaption(Text("CompanyScreen.ConfirmQuit.Caption"));
  ConfirmDialog->SetText(Text("CompanyScreen.ConfirmQuit.Text"));
  ConfirmDialog->Show(*this);
}

void CompanyScreen::GoToCareerMap() {
  // At intro step 4 the trip to the map ends the intro: the assistant, the arrows and the office
  // pulse go.
  if (IntroStep == 4) {
    RemoveAssistant();
    ClearArrows();
    OfficePulse = 0;
    IntroStep = IntroDone;
  }
  Host->ShowCareerMap();
}

bool CompanyScreen::IsDialogOpen() const {
  // A closing dialog counts as closed, so a new one may open while the old one fades;
  // ConfirmPurchase and AskToQuit remove the old one at once.
  return (ConfirmDialog && ConfirmDialog->IsShown() && !ConfirmDialog->IsClosing()) ||
         (NameDialog && NameDialog->GetParent() && !NameDialog->IsClosing());
}

void CompanyScreen::OnKeyDown(int virtualKey) {
  if (virtualKey != VK_ESCAPE) return;
  // Escape does nothing while a dialog, the intro or the tutorial is running.
  if (IsDialogOpen() || IntroStep < IntroDone || TutorialStep < TutorialDone) return;
  OnButtonClick(COMPANYBTN_MainMenu);
}

// ---- the company's name

void CompanyScreen::OpenNameDialog() {
  if (!NameDialog) NameDialog = std::make_unique<CompanyNameDialog>(COMPANYBTN_CompanyNamed, this);
  // The dialog must not already be attached.
  TESSEL_ASSERT(NameDialog->GetParent() == NULL);
  NameDialog->SetCaption(Text("EnterCompanyName.Caption"));
  const WideString& name = Profile().CompanyName;
  // Without a saved name the localized default is offered, selected so typing replaces it.
  NameDialog->SetName(name.empty() ? Text("EnterCompanyName.DefaultName") : name);
  AddChild(NameDialog.get());
  // Its text box is attached only now: the keys go there.
  Manager->SetFocus(&NameDialog->GetTextBox());
}

void CompanyScreen::ApplyCompanyName() {
  // Ignores the click unless the dialog is open and not already closing.
  if (!NameDialog || !NameDialog->GetParent() || NameDialog->IsClosing()) return;
  WideString name = NameDialog->GetName();
  // A name of nothing but blanks names nothing: the dialog stays for a real one.
  if (!IsUsableName(name)) return;
  // The dialog closes even when the name did not change.
  NameDialog->Close();
  PlayerProfile& profile = Profile();
  if (name == profile.CompanyName) return;
  // Only the first naming brings fireworks, and it makes the main building clickable.
  bool hadName = !profile.CompanyName.empty();
  profile.CompanyName = name;
  Host->SaveProfile();
  if (!hadName) {
    StartFireworks(NamingFireworksRect, NamingFireworksSeconds);
    LayOutOfficeAreas();
  }
}

// ---- effects

void CompanyScreen::StartFireworks(const RectF& area, float seconds) {
  Fireworks->Start(area, seconds);
  // Attached once; a second start only restarts the effect.
  if (Fireworks->GetParent() != this) AddChild(Fireworks.get());
}

// ---- the frame

void CompanyScreen::OnUpdate(float dt) {
  if (!Built) return;
  UpdateAnimations(dt);
  UpdateHover(dt);
  // A trophy dialog that has gone took the keys with it: they come back here.
  if (Manager && !Manager->GetFocusedWidget() && !Host->IsTrophyDialogShown()) {
    if (NameDialog && NameDialog->GetParent() == this && !NameDialog->IsClosing())
      Manager->SetFocus(&NameDialog->GetTextBox());
    else
      Manager->SetFocus(this);
  }
  // While the delay runs, UpdateSteps is skipped. With a delay of 0.5 and dt 0.3, 0.2 is left; the
  // next frame reaches -0.1, clamps to 0 and lifts the filter.
  if (StartDelay > 0) {
    StartDelay -= dt;
    if (StartDelay > 0) return;
    StartDelay = 0;
    if (IsFilterSet && Manager) Manager->SetInputFilter(false, false, false, false, 0);
    IsFilterSet = false;
    // A sequence is wanted only when neither the intro nor the tutorial is running.
    if (IntroStep >= IntroDone && TutorialStep >= TutorialDone) SequenceWanted = true;
  }
  UpdateSteps();
}

void CompanyScreen::UpdateAnimations(float dt) {
  HighlightTime += dt;
  if (JustBought != NoUpgrade) {
    JustBoughtTime += dt;
    // Each effect ends once its timer passes its length.
    if (JustBoughtTime >= JustBoughtSeconds) JustBought = NoUpgrade;
  }
  if (NamingPulse) {
    NamingTime += dt;
    if (NamingTime >= NamingPulseSeconds) NamingPulse = false;
  }
  if (CelebratedGift != NoGift) {
    GiftTime += dt;
    if (GiftTime >= GiftSeconds) CelebratedGift = NoGift;
  }
  if (OfficePulse > 0) {
    // OfficePulse counts down the time left, while OfficePulseTime counts up the pulse's phase.
    OfficePulse = std::max(0.0f, OfficePulse - dt);
    OfficePulseTime += dt;
  }
  for (PointerArrow& arrow : Arrows)
    if (arrow.Shown) arrow.Time += dt;
}

// The card under the mouse lights up its building and, after a moment,
// opens its cloud; a purchase being confirmed keeps its building lit.
void CompanyScreen::UpdateHover(float dt) {
  Widget* hovered = Manager ? Manager->GetHoveredWidget() : nullptr;
  int upgrade = NoUpgrade;
  for (int i = 0; i < OFUP_NumUpgrades; ++i)
    if (hovered == Upgrades[static_cast<size_t>(i)] && hovered->IsVisible()) upgrade = i;
  IsOfficeHovered = false;
  for (Button* area : OfficeAreas)
    if (hovered == area && area->IsVisible()) IsOfficeHovered = true;

  // A new card under the mouse restarts the delay, drops the explained card and hides the cloud.
  if (upgrade != HoveredUpgrade) {
    HoveredUpgrade = upgrade;
    ExplainedUpgrade = NoUpgrade;
    HoverTime = 0;
    if (Cloud && Cloud->IsShowing()) Cloud->Hide();
  }
  // The card the assistant explains keeps its cloud away from the speech.
  if (upgrade != NoUpgrade && upgrade != ExplainedUpgrade) {
    HoverTime += dt;
    // The cloud opens after the delay unless it is already showing this card. It goes into the
    // manager so it stands above the screen.
    if (HoverTime > CloudDelaySeconds && (!Cloud || !Cloud->IsShowing() || Cloud->GetUpgrade() != upgrade)) {
      if (!Cloud) Cloud = std::make_unique<OfficeUpgradeInfoCloud>();
      if (Cloud->GetParent() != Manager) {
        if (Cloud->GetParent()) Cloud->GetParent()->RemoveChild(Cloud.get());
        Manager->AddChild(Cloud.get());
      }
      UpgradeButton& button = *Upgrades[static_cast<size_t>(upgrade)];
      // The cloud is anchored at the card's centre in screen coordinates.
      Vector2 centre = button.LocalToScreen(button.Width / 2, button.Height / 2);
      Cloud->ShowUpgrade(upgrade, centre, Profile().OfficeUpgradesBought);
    }
  }
  // A pending purchase overrides the hover highlight; OFUP_None becomes NoUpgrade, and any change
  // restarts the highlight time.
  int highlight = upgrade == NoUpgrade ? OFUP_None : GetHighlightForHover(Profile(), upgrade, Host->GetBalance());
  if (UpgradeToConfirm != NoUpgrade) highlight = UpgradeToConfirm;
  if (highlight == OFUP_None) highlight = NoUpgrade;
  if (highlight != Highlighted) HighlightTime = 0;
  Highlighted = highlight;
}

// ---- drawing

OfficeView CompanyScreen::GetOfficeView() const {
  const PlayerProfile& profile = Profile();
  OfficeView view;
  view.IsNamed = !profile.CompanyName.empty();
  view.Bought = profile.OfficeUpgradesBought;
  view.Gifts = profile.GiftsAcquired;
  // NoUpgrade is turned back into OFUP_None for the picture.
  view.Highlighted = Highlighted == NoUpgrade ? OFUP_None : Highlighted;
  view.HighlightTime = HighlightTime;
  view.JustBought = JustBought == NoUpgrade ? OFUP_None : JustBought;
  view.JustBoughtTime = JustBoughtTime;
  view.IsNamingPulse = NamingPulse;
  view.NamingTime = NamingTime;
  view.CelebratedGift = CelebratedGift;
  view.GiftTime = GiftTime;
  // The tint is 1 while an office area is hovered, a slow pulse while OfficePulse remains, and
  // otherwise 0.
  view.OfficeTint = IsOfficeHovered ? 1 : OfficePulse > 0 ? SlowPulse(OfficePulseTime) : 0;
  return view;
}

void CompanyScreen::OnDraw(Canvas& canvas) {
  if (!Built) return;
  DrawOfficePicture(canvas, GetOfficeView());
  DrawBars(canvas);
}

void CompanyScreen::Draw(Canvas& canvas) {
  // Arrows are drawn after everything Widget::Draw draws, so they end up on top.
  Widget::Draw(canvas);
  if (Built) DrawArrows(canvas);
}

void CompanyScreen::DrawBars(Canvas& canvas) {
  if (Bitmap* top = Resources.Image("images/interface/company/Top")) canvas.DrawImage(top, 0, 0);
  bool named = IsNamed();
  if (named) {
    if (Bitmap* title = Resources.Image("images/interface/company/Title")) canvas.DrawImage(title, TitleX, TitleY);
    if (Font* font = Resources.FontBold13) {
      const WideString& name = Profile().CompanyName;
      float width = static_cast<float>(font->MeasureText(name));
      // Centres the name on its point, truncated to whole pixels; a name 120 wide starts at
      // CompanyNameCentreX - 60.
      font->DrawText(canvas, std::trunc(CompanyNameCentreX - width / 2),
                     std::trunc(CompanyNameCentreY - static_cast<float>(font->Height) / 2), name, NameColor);
    }
  }
  if (RankShown) {
    if (Bitmap* misc = Resources.Image("images/interface/company/Misc")) {
      // The badge sheet has six cells; rank index 7 clamps to cell 5.
      float cell = static_cast<float>(std::clamp(RankIndex, 0, 5)) * MiscCell;
      canvas.DrawImage(RectF{cell, 0, MiscCell, MiscCell}, RectF{RankBadgeX, RankBadgeY, MiscCell, MiscCell}, misc,
                       0xFFFFFFFF);
    }
    if (Bitmap* bar = Resources.Image("images/interface/company/RankProgress")) {
      // The bar is cut to the progress share of its width; at 0.5 half of RankBarWidth shows, and
      // zero width draws nothing.
      float width = std::round(std::clamp(RankProgress, 0.0f, 1.0f) * RankBarWidth);
      if (width > 0)
        canvas.DrawImage(RectF{0, 0, width, static_cast<float>(bar->GetHeight())},
                         RectF{RankBarX, RankBarY, width, static_cast<float>(bar->GetHeight())}, bar, 0xFFFFFFFF);
    }
    if (Font* font = Resources.FontDefault) {
      font->DrawText(canvas, RankCaptionX, RankCaptionY, RankCaption, CaptionColor);
      font->DrawText(canvas, ValueCaptionX, ValueCaptionY, CompanyValueCaption, CaptionColor);
    }
    if (Font* font = Resources.FontBold13) font->DrawText(canvas, RankNameX, RankNameY, RankName, NameColor);
    if (Font* font = Resources.FontMoneyMedium) font->DrawText(canvas, ValueX, ValueY, CompanyValueText, 0xFFFFFFFF);
  }
  if (Bitmap* bottom = Resources.Image("images/interface/company/Bottom1"))
    canvas.DrawImage(bottom, Bottom1X, Bottom1Y);
  if (Bitmap* bottom = Resources.Image("images/interface/company/Bottom2"))
    canvas.DrawImage(bottom, Bottom2X, Bottom2Y);
  // Reward points show only once the company is named.
  if (named) {
    if (Font* font = Resources.FontMoneyBig) {
      WideString points = FormatMoney(Profile().RewardPoints, true);
      font->DrawText(canvas, PointsX, std::trunc(PointsCentreY - static_cast<float>(font->Height) / 2), points,
                     0xFFFFFFFF);
    }
  }
}

void CompanyScreen::DrawArrows(Canvas& canvas) {
  Bitmap* image = Resources.Image("images/hud/TutorialArrow");
  if (!image) return;
  for (const PointerArrow& arrow : Arrows) {
    if (!arrow.Shown) continue;
    const ArrowDirectionRow& direction = ArrowDirections[arrow.Place.Direction];
    // The bob runs from 0 to 30 pixels with a period of pi/2 seconds, pulling the arrow back
    // against its direction.
    float bob = std::fabs(std::cos(2 * arrow.Time)) * 30;
    canvas.DrawImageRotated(image, 0xFFFFFFFF, arrow.Place.X - direction.DX * bob, arrow.Place.Y - direction.DY * bob,
                            direction.Angle);
  }
}

int CompanyScreen::GetArrowCount() const {
  int count = 0;
  for (const PointerArrow& arrow : Arrows) count += arrow.Shown ? 1 : 0;
  return count;
}

const ArrowPlace* CompanyScreen::GetArrow(int index) const {
  for (const PointerArrow& arrow : Arrows)
    if (arrow.Shown && index-- == 0) return &arrow.Place;
  return nullptr;
}

void CompanyScreen::ClearArrows() {
  for (PointerArrow& arrow : Arrows) arrow = PointerArrow{};
}

void CompanyScreen::AddArrow(const ArrowPlace& place) {
  // The place goes into the first free slot; when every slot is shown it is dropped.
  for (PointerArrow& arrow : Arrows) {
    if (arrow.Shown) continue;
    arrow = PointerArrow{true, place, 0};
    return;
  }
}

}  // namespace Corvanta
