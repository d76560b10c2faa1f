/*
 * Shared set-up for the company screen tests. The shared UI content and three company resource
 * groups load once per run into a manager that lives as long as the program. The sound log keeps
 * short sound names, and the fake host records each request as a string the tests can compare.
 * CompanyTest builds a headless 1024 x 768 application over the recording device and installs the
 * sound log. It hands the screen a host holding plain rules and a named profile with 250 points.
 * Its helpers then drive the widget manager frame by frame, as a player would click and wait.
 */
#include "ui/game/CompanyFixture.h"

#include "game/shell/Resources.h"
#include "tessel/resources/AudioResources.h"
#include "tessel/resources/ResourceManager.h"
#include "ui/game/GameUiSupport.h"

namespace Testing {

using namespace Corvanta;

void LoadCompanyContent() {
  // Called on every entry. Only the company groups below are guarded by the flag.
  LoadGameUiContent();
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // Kept for the whole run: the handles point into it.
  static Tessel::ResourceManager manager(CORVANTA_DATA_DIR "/");
  for (const char* group : {"COMPANY_SCREEN", "TROPHY_DIALOG", "GLOBAL_MAP_SCREEN"})
    LoadResourceGroup(manager, group, Resources);
}

void CompanySoundLog::PlaySound(Tessel::Sound* sound) {
  // A null sound is logged as "(none)". Otherwise the folder and the ".ogg" ending are cut:
  // "sounds/dialogPopup.ogg" becomes "dialogPopup". A name without ".ogg" is kept whole, since
  // find then returns npos.
  std::string name = sound ? std::string(sound->Name.View()) : std::string("(none)");
  size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  Played.push_back(name.substr(0, name.find(".ogg")));
}

void FakeCompanyHost::AwardTrophy(int trophy, int closeIdentifier, Tessel::ButtonListener* listener, bool viewOnly) {
  // Logged as, for example, "award 2 close 24 new". The listener and identifier are kept for
  // CloseTrophy to answer later.
  Calls.push_back("award " + std::to_string(trophy) + " close " + std::to_string(closeIdentifier) +
                  (viewOnly ? " view" : " new"));
  TrophyDialogShown = true;
  TrophyListener = listener;
  TrophyCloseIdentifier = closeIdentifier;
}

void FakeCompanyHost::CloseTrophyAward() {
  Calls.push_back("close trophy");
  TrophyDialogShown = false;
}

Balance PlainCompanyRules() {
  Balance rules = Balance::Current();
  // Every upgrade costs 100 points, needs no levels and requires no other upgrade.
  for (OfficeUpgradeBalance& upgrade : rules.OfficeUpgrades) upgrade = OfficeUpgradeBalance{100, 0, 0};
  rules.CompanyValueRankLevels.Clear();
  for (uint64_t threshold : {100, 500, 2000, 5000, 9000}) rules.CompanyValueRankLevels.Add(threshold);
  return rules;
}

CompanyTest::CompanyTest() {
  LoadCompanyContent();
  App.Width = 1024;
  App.Height = 768;
  // The device is created during Initialize, and the factory keeps a pointer so tests can read
  // what was drawn.
  App.GraphicsDeviceFactory = [this](Tessel::GameAppBase&) { return Device = new RecordingGraphicsDevice; };
  App.Initialize();
  App.TheWidgetManager->SetSize(1024, 768);
  Sounds = new CompanySoundLog;
  App.TheAudio = Sounds;
  Assistant = std::make_unique<OfficeAssistant>();
  auto host = std::make_unique<FakeCompanyHost>();
  Host = host.get();
  Host->Rules = PlainCompanyRules();
  Host->Assistant = Assistant.get();
  Host->Profile.Name = u"Tester";
  Host->Profile.CompanyName = u"Acme Homes";
  Host->Profile.Career.NumLevelsCompleted = 4;
  Host->Profile.RewardPoints = 250;
  // The host moves into the screen, leaving Host a plain pointer whose object the screen owns.
  Screen = std::make_unique<CompanyScreen>(std::move(host));
}

CompanyTest::~CompanyTest() {
  // The assistant and the screen are owned by unique_ptr. They are detached before
  // RemoveAllChildren, so the manager's sweep meets only widgets the fixture does not hold.
  if (Assistant->GetParent()) Assistant->GetParent()->RemoveChild(Assistant.get());
  if (Screen->GetParent()) Manager().RemoveChild(Screen.get());
  Screen.reset();
  Manager().RemoveAllChildren(true, true);
  Manager().Update(0);
  App.Uninitialize();
}

void CompanyTest::Visit() {
  // Added only once, while BeginVisit runs on every call, so a test can visit again with a changed
  // profile.
  if (!Screen->GetParent()) Manager().AddChild(Screen.get());
  Screen->BeginVisit();
}

void CompanyTest::Run(float seconds, float dt) {
  // Frames are rounded to the nearest count: 0.6 s at 0.01 gives 60.5, truncated to 60, and 0.05 s
  // gives 5.
  for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0; --frames) Manager().Update(dt);
}

void CompanyTest::MoveTo(float x, float y) {
  Manager().OnMouseMove(static_cast<int>(x), static_cast<int>(y));
  // An update with zero time applies the hover without moving any animation on.
  Manager().Update(0);
}

void CompanyTest::Click(float x, float y) {
  MoveTo(x, y);
  Manager().OnMouseDown(static_cast<int>(x), static_cast<int>(y), 1);
  Manager().OnMouseUp(static_cast<int>(x), static_cast<int>(y), 1);
}

void CompanyTest::ClickOn(const Tessel::Widget& widget) {
  // The centre is converted to screen coordinates because the manager takes screen positions.
  Tessel::Vector2 centre = widget.LocalToScreen(widget.Width / 2, widget.Height / 2);
  Click(centre.X, centre.Y);
}

void CompanyTest::ClickLineAway() {
  // 0.8 s is past the half-second guard. The 0.3 s after the click lets the next line start.
  Run(0.8f);
  Click(250, 420);  // open grass: no office building there
  Run(0.3f);
}

std::u16string CompanyTest::Line() const {
  // Empty while the assistant is under another parent, so a line spoken elsewhere does not count.
  return Assistant->GetParent() == Screen.get() && Assistant->IsSpeaking() ? Assistant->GetLine() : std::u16string();
}

std::u16string CompanyTest::NextLine() {
  // Waits at most 5 s and returns an empty line if nothing was said.
  RunUntil([&] { return !Line().empty(); }, 5);
  return Line();
}

void CompanyTest::CloseTrophy() {
  ASSERT_TRUE(Host->TrophyDialogShown);
  ASSERT_NE(Host->TrophyListener, nullptr);
  // Answers with the identifier the screen passed to AwardTrophy, as the application's dialog
  // would.
  Host->TrophyListener->OnButtonClick(Host->TrophyCloseIdentifier);
}

std::vector<std::string> CompanyTest::TakeCalls() {
  // The moved-from vector is cleared explicitly, because its state after a move is unspecified.
  std::vector<std::string> calls = std::move(Host->Calls);
  Host->Calls.clear();
  return calls;
}

}  // namespace Testing
