// The HUD's speaking characters: a speech's course in time, the rules
// between its options, its layout, the clicks it takes and the pauses it
// holds.

#include <cmath>

#include "game/town/Building.h"
#include "game/town/BuildingFactory.h"
#include "tessel/widgets/Label.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;
using Tessel::RectF;

namespace Testing {
namespace {

// Each test speaks through Layer and reads the portrait back with FindPortrait. Say wraps both for
// character 1 and records a refused speech as a failure without stopping the test, so the caller
// still gets whatever portrait the layer holds.
class TalkingPortraitTest : public CharacterTest {
protected:
  // The assistant (Leo Brandt, character 1) with the speech, shown at once.
  TalkingPortrait* Say(const SpeechOptions& options) {
    EXPECT_TRUE(Layer->Speak(options, 1));
    return Layer->FindPortrait(1);
  }
};

// One short update step, used after a switch flips so that the very next frame's reaction can be
// checked on its own.
constexpr float Frame = 0.01f;

// The timed speech runs in four phases: a fade-in of about 0.2 s, the 3 s duration, a text fade of
// about 0.2 s that ends with "text 1", and a portrait fade of about 0.2 s that ends with "portrait
// 1".
TEST_F(TalkingPortraitTest, ATimedSpeechFadesInStaysItsDurationAndFadesOutTextFirst) {
  TalkingPortrait* portrait = Say(Speech("Welcome to Meadowbrook!", 3));
  ASSERT_TRUE(portrait->IsVisible());
  EXPECT_TRUE(portrait->IsShowing());

  // RunUntil's result is the time it ran, so each phase is measured from where the previous check
  // stopped.
  float fadeIn = RunUntil([&] { return portrait->GetTextAlpha() >= 1; });
  EXPECT_NEAR(fadeIn, 0.2f, 0.015f);
  EXPECT_NEAR(portrait->Alpha, 1, 1e-6);
  // The duration counts from the end of the fade-in.
  Run(2.9f);
  EXPECT_TRUE(portrait->IsShowing());
  // The 2.9 s run after the fade-in leaves 3 - 2.9 = 0.1 s, which the next measurement confirms.
  EXPECT_NEAR(portrait->GetRemainingDuration(), 0.1f, 0.015f);
  float stays = RunUntil([&] { return !portrait->IsShowing(); });
  EXPECT_NEAR(stays, 0.1f, 0.015f);
  // Leaving the showing state tells no one yet; the first event comes only once the text has
  // faded.
  EXPECT_TRUE(Events.empty());

  float textOut = RunUntil([&] { return !Events.empty(); });
  EXPECT_NEAR(textOut, 0.2f, 0.015f);
  EXPECT_EQ(Events, (std::vector<std::string>{"text 1"}));
  EXPECT_FALSE(portrait->IsTextVisible());
  EXPECT_TRUE(portrait->IsVisible());
  float portraitOut = RunUntil([&] { return Events.size() == 2; });
  EXPECT_NEAR(portraitOut, 0.2f, 0.015f);
  EXPECT_EQ(Events, (std::vector<std::string>{"text 1", "portrait 1"}));
  EXPECT_FALSE(portrait->IsVisible());
  // An extra second after both events proves that neither end is reported a second time.
  Run(1);
  EXPECT_EQ(Events.size(), 2u) << "each end is told once";
}

// The trace runs as follows: a click 0.05 s into the fade-in is ignored, and so is a click 0.45 s
// after the fade-in. A right-button press at 0.55 s changes nothing, and the left click then ends
// the speech.
TEST_F(TalkingPortraitTest, AClickEndsTheSpeechOnlyHalfASecondAfterTheFadeIn) {
  TalkingPortrait* portrait = Say(Speech("Click me when you have read this.", 3));
  RectF face = portrait->GetPortraitRect();
  // The click lands 40 pixels inside the portrait's rectangle, so it always hits the face.
  float x = face.X + 40, y = face.Y + 40;
  Run(0.05f);
  Click(x, y);  // still fading in
  EXPECT_TRUE(portrait->IsShowing());
  RunUntil([&] { return portrait->GetTextAlpha() >= 1; });
  Run(0.45f);
  Click(x, y);
  EXPECT_TRUE(portrait->IsShowing()) << "a click within the first half second does nothing";
  Run(0.1f);
  Manager().OnMouseDown(static_cast<int>(x), static_cast<int>(y), 2);
  EXPECT_TRUE(portrait->IsShowing()) << "only the left button";
  Click(x, y);
  EXPECT_FALSE(portrait->IsShowing());
  // The remaining time stops where the click fell: 3 - 0.45 - 0.1 = 2.45 s.
  EXPECT_NEAR(portrait->GetRemainingDuration(), 2.45f, 0.03f) << "the click cut the time short";
}

TEST_F(TalkingPortraitTest, ClicksDoNothingWithoutHideOnClickOrWhileASwitchIsPending) {
  // GetSwitch with false is taken here as creating the map switch in the off state, and the speech
  // waits on it.
  MapSwitch& doorOpen = TheMap->GetSwitch("DoorOpen", false);
  SpeechOptions notClickable = Speech("Wait for it.");
  notClickable.HideOnClick = false;
  notClickable.UntilSwitch = &doorOpen;
  TalkingPortrait* portrait = Say(notClickable);
  Run(1);
  RectF face = portrait->GetPortraitRect();
  Click(face.X + 10, face.Y + 10);
  EXPECT_TRUE(portrait->IsShowing());

  // Clickable, but the switch comes first.
  portrait->Hide();
  RunUntil([&] { return !portrait->IsVisible(); });
  SpeechOptions clickable = Speech("Open the door first.");
  clickable.UntilSwitch = &doorOpen;
  Say(clickable);
  Run(1);
  Click(face.X + 10, face.Y + 10);
  EXPECT_TRUE(portrait->IsShowing());
  doorOpen.Value = true;
  Run(Frame);
  // Once the switch is on, the portrait drops its pending switch within one frame.
  EXPECT_EQ(portrait->GetPendingSwitch(), nullptr);
  EXPECT_TRUE(portrait->IsShowing()) << "a clickable speech then waits for the click";
  Click(face.X + 10, face.Y + 10);
  EXPECT_FALSE(portrait->IsShowing());
}

// After the switch turns on, the speech ends in the next frame only if nothing else holds it.
// Remaining time holds it, as does the chance of a click: with 4 s the time is still running at 2
// s, and a clickable speech with no limit waits for the click.
TEST_F(TalkingPortraitTest, ASwitchHoldsTheSpeechUntilItIsOnAndItsTimeIsUp) {
  MapSwitch& roadBuilt = TheMap->GetSwitch("RoadBuilt", false);
  struct Case {
    const char* Name;
    float Duration;
    bool HideOnClick;
    float SwitchAt;     // seconds after the show
    bool EndsAtSwitch;  // the speech ends in the frame after the switch
  };
  const Case cases[] = {
      {"no time limit, not clickable", 0, false, 2, true},
      {"time run out before the switch", 1, true, 2, true},
      {"time still running at the switch", 4, true, 2, false},
      {"no time limit, clickable", 0, true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    roadBuilt.Value = false;
    SpeechOptions options = Speech("Build a road to the office.", c.Duration);
    options.HideOnClick = c.HideOnClick;
    options.UntilSwitch = &roadBuilt;
    TalkingPortrait* portrait = Say(options);
    Run(c.SwitchAt);
    EXPECT_TRUE(portrait->IsShowing());
    roadBuilt.Value = true;
    Run(Frame);
    // In the "time run out" case the 1 s ran out long before the switch at 2 s, so the switch
    // alone was holding the speech.
    EXPECT_EQ(portrait->IsShowing(), !c.EndsAtSwitch);
    // Each case hides the portrait and waits until it is invisible, so the next case neither
    // inherits a speech nor leaves a pause behind.
    portrait->Hide();
    RunUntil([&] { return !portrait->IsVisible(); });
  }
}

// The table's expected columns show how the options are normalised when shown. ClickMessage
// survives only together with HideOnClick, PauseGame forces PauseScript, and only a duration above
// 0 counts as a time limit.
TEST_F(TalkingPortraitTest, TheOptionsFollowTheirRules) {
  struct Case {
    const char* Name;
    bool ClickMessage, HideOnClick, PauseGame, PauseScript;
    float Duration;
    bool ShownClickMessage, ShownPauseScript, Timed;
  };
  const Case cases[] = {
      {"click line with hide-on-click", true, true, false, false, 0, true, false, false},
      {"click line without hide-on-click is dropped", true, false, false, false, 0, false, false, false},
      {"pausing the game pauses the scripts", false, true, true, false, 0, false, true, false},
      {"scripts alone", false, true, false, true, 0, false, true, false},
      {"a duration above 0 counts", false, true, false, false, 0.5f, false, false, true},
      {"a negative duration is none", false, true, false, false, -2, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SpeechOptions options = Speech("Options.", c.Duration);
    options.ClickMessage = c.ClickMessage;
    options.HideOnClick = c.HideOnClick;
    options.PauseGame = c.PauseGame;
    options.PauseScript = c.PauseScript;
    // The portrait is fetched before SpeakNow, and the same object is expected to carry the new
    // options afterwards.
    TalkingPortrait* portrait = Layer->GetPortrait(1);
    Layer->SpeakNow(options, 1);
    EXPECT_EQ(portrait->GetOptions().ClickMessage, c.ShownClickMessage);
    EXPECT_EQ(portrait->GetOptions().PauseScript, c.ShownPauseScript);
    EXPECT_EQ(portrait->HasDuration(), c.Timed);
    // The map's script pause follows the normalised PauseScript flag rather than the flag that was
    // passed in, so a game pause pauses the scripts as well.
    EXPECT_EQ(TheMap->AreScriptsPaused(), c.ShownPauseScript);
    EXPECT_EQ(TheMap->IsGamePaused(), c.PauseGame);
    portrait->Hide();
    RunUntil([&] { return !portrait->IsVisible(); });
    // Hiding gives back every pause, so the next case starts unpaused.
    EXPECT_FALSE(TheMap->AreScriptsPaused());
    EXPECT_FALSE(TheMap->IsGamePaused());
  }
}

TEST_F(TalkingPortraitTest, PausingTheGameRaisesBothCountersUntilTheTextHasFadedOut) {
  SpeechOptions options = Speech("Let us stop for a moment.");
  options.PauseGame = true;
  TalkingPortrait* portrait = Say(options);
  EXPECT_TRUE(TheMap->IsGamePaused());
  EXPECT_TRUE(TheMap->AreScriptsPaused());
  Run(1);
  RectF face = portrait->GetPortraitRect();
  Click(face.X + 20, face.Y + 20);
  // 0.1 s after the click is still inside the roughly 0.2 s text fade, so the game must still be
  // paused.
  Run(0.1f);
  EXPECT_TRUE(TheMap->IsGamePaused()) << "held while the text fades";
  // The first event, "text 1", marks the end of the text fade. Both pauses are released by then,
  // and the portrait reports that it no longer holds the game pause.
  RunUntil([&] { return !Events.empty(); });
  EXPECT_FALSE(TheMap->IsGamePaused());
  EXPECT_FALSE(TheMap->AreScriptsPaused());
  EXPECT_FALSE(portrait->HoldsGamePause());
}

TEST_F(TalkingPortraitTest, ASpeechGivesBackExactlyThePausesItTook) {
  // The level paused the game itself too: after the speech it stays paused
  // once, not twice and not at all.
  TheMap->PauseGame();
  SpeechOptions options = Speech("Paused twice over.", 0.5f);
  options.PauseGame = true;
  Say(options);
  RunUntil([&] { return Events.size() == 2; });
  EXPECT_TRUE(TheMap->IsGamePaused());
  // Only the speech raised the script pause here, since PauseGame on the map leaves the scripts
  // running, and the speech gave that pause back.
  EXPECT_FALSE(TheMap->AreScriptsPaused());
  // A single ResumeGame clears the pause, which shows the count stood at exactly one after the
  // speech.
  TheMap->ResumeGame();
  EXPECT_FALSE(TheMap->IsGamePaused());
}

TEST_F(TalkingPortraitTest, ASpeechThatReplacesAnotherReleasesItsPauses) {
  SpeechOptions modal = Speech("Read this carefully.");
  modal.PauseGame = true;
  modal.LockScreen = true;
  TalkingPortrait* portrait = Say(modal);
  Run(1);
  ASSERT_TRUE(TheMap->IsGamePaused());

  // A hint does not wait for the speech to end.
  SpeechOptions hint = Speech("You cannot build there.", 1);
  // SpeakNow puts the hint straight into the same portrait, so the modal's game and script pauses
  // are released right then. The portrait keeps showing, now with the hint.
  Layer->SpeakNow(hint, 1);
  EXPECT_FALSE(TheMap->IsGamePaused());
  EXPECT_FALSE(TheMap->AreScriptsPaused());
  EXPECT_TRUE(portrait->IsShowing());
  // Its own end gives back nothing more (a second release would assert).
  RunUntil([&] { return Events.size() == 2; });
  // The events are still one per end, for the hint's own end, and no second release takes place.
  EXPECT_EQ(Events, (std::vector<std::string>{"text 1", "portrait 1"}));
  EXPECT_FALSE(TheMap->IsGamePaused());

  // Replaced while its text fades out, a speech still gives its pauses back.
  Say(modal);
  Run(1);
  portrait->Hide();
  // 0.1 s after Hide the text is still fading, which the check below makes sure of before the
  // replacement.
  Run(0.1f);
  ASSERT_TRUE(portrait->IsTextVisible());
  SpeechOptions scriptsOnly = Speech("Meanwhile the scripts wait.");
  scriptsOnly.PauseScript = true;
  Layer->SpeakNow(scriptsOnly, 1);
  // The replaced modal releases its game pause, while the new speech holds the scripts alone.
  EXPECT_FALSE(TheMap->IsGamePaused());
  EXPECT_TRUE(TheMap->AreScriptsPaused());
}

TEST_F(TalkingPortraitTest, PausingTheGameEndsTheToolAndTheSelection) {
  // The map gets a size, a playground and square flags before the bungalow is placed at (2, 2).
  TheMap->SetSize(8, 8);
  TheMap->Playground = Tessel::Rect{0, 0, 8, 8};
  TheMap->InitSquareFlags();
  Building* house = CreateBuilding(BDK_Bungalow);
  TheMap->PlaceBuilding(house, 2, 2, false);
  TheMap->SetTool(MAPTOOL_Road);
  // The building is marked as selected both on itself and on the map, so the test can see the
  // map's selection being cleared.
  house->Select();
  TheMap->SelectedBuilding = house;

  SpeechOptions pausesScripts = Speech("Only the scripts wait.");
  pausesScripts.PauseScript = true;
  Layer->SpeakNow(pausesScripts, 1);
  // A script-only pause leaves the road tool and the selection alone.
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_Road);
  EXPECT_EQ(TheMap->SelectedBuilding, house);

  SpeechOptions pausesGame = Speech("Everything stops.");
  pausesGame.PauseGame = true;
  Layer->SpeakNow(pausesGame, 1);
  // A game pause ends the tool and clears the map's selection.
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
  EXPECT_EQ(TheMap->SelectedBuilding, nullptr);
}

TEST_F(TalkingPortraitTest, TheHudEndsTheToolItsOwnWayWhenItSaysHow) {
  std::vector<Map*> cancelled;
  // With the hook set, the game pause calls CancelTool instead of ending the tool itself. The hook
  // still has to set the tool to none on its own.
  Layer->CancelTool = [&](Map& map) {
    cancelled.push_back(&map);
    map.SetTool(MAPTOOL_None);
  };
  TheMap->SetTool(MAPTOOL_Demolish);
  SpeechOptions pausesGame = Speech("Everything stops.");
  pausesGame.PauseGame = true;
  Layer->SpeakNow(pausesGame, 1);
  // The hook ran exactly once, and with the speaking map.
  EXPECT_EQ(cancelled, (std::vector<Map*>{TheMap.get()}));
  EXPECT_EQ(TheMap->GetTool(), MAPTOOL_None);
}

TEST_F(TalkingPortraitTest, TheTextIsLaidOutBesideThePortraitInOneOfThreeBubbles) {
  const char* shortText = "Build a bungalow next to the road.";
  const char* longText =
      "This is a long speech. It goes on about the town, the houses you will build, the roads that lead to them, "
      "the vans that drive out from the office, the money you will earn on every pay day and the rivals who would "
      "like to buy the town before you do.";
  struct Case {
    const char* Name;
    const char* Text;
    int X, Y;
    bool Compact, ClickMessage;
    SpeechLayout Layout;
    RectF Label;
  };
  // The normal portraits are 130 x 150.
  const Case cases[] = {
      {"short", shortText, 0, 0, false, false, SPEECHLAYOUT_Short, {15 + 130 + 15, 225 - 77, 377, 71}},
      {"short with the click line",
       shortText,
       100,
       400,
       false,
       true,
       SPEECHLAYOUT_Short,
       {100 + 130 + 15, 400 - 77, 377, 59}},
      {"tall", longText, 15, 300, false, false, SPEECHLAYOUT_Tall, {15 + 130 + 15, 300 - 117, 377, 111}},
      {"tall with the click line",
       longText,
       15,
       300,
       false,
       true,
       SPEECHLAYOUT_Tall,
       {15 + 130 + 15, 300 - 117, 377, 99}},
      {"compact", shortText, 40, 500, true, false, SPEECHLAYOUT_Compact, {40 + 130 + 12, 500 - 134, 280, 60}},
      {"compact with the click line",
       shortText,
       40,
       500,
       true,
       true,
       SPEECHLAYOUT_Compact,
       {40 + 130 + 12, 500 - 134, 280, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SpeechOptions options = Speech(c.Text);
    options.X = c.X;
    options.Y = c.Y;
    options.IsCompact = c.Compact;
    options.ClickMessage = c.ClickMessage;
    Layer->SpeakNow(options, 1);
    TalkingPortrait* portrait = Layer->FindPortrait(1);
    EXPECT_EQ(portrait->GetLayout(), c.Layout);
    EXPECT_EQ(portrait->GetTextLabel()->GetRect(), c.Label);
    EXPECT_EQ(portrait->GetTextLabel()->Alignment, 13);
    // The portrait widget itself spans the whole 1024 x 768 screen, so hit-testing decides which
    // of its parts take the mouse.
    EXPECT_EQ(portrait->GetRect(), (RectF{0, 0, 1024, 768}));
  }
}

TEST_F(TalkingPortraitTest, TheNameAndClickLinesComeFromTheTexts) {
  SpeechOptions options = Speech("Hello.");
  options.ClickMessage = true;
  Layer->SpeakNow(options, 1);
  TalkingPortrait* assistant = Layer->FindPortrait(1);
  EXPECT_EQ(assistant->GetNameLine(), u"Leo Brandt:");
  EXPECT_EQ(assistant->GetClickLine(), u"Click to continue");
  // The character got from the name "Character01" speaks through portrait 4, and its name line
  // comes from the texts as well.
  Layer->SpeakNow(Speech("Good day."), CharacterFromName(std::string_view("Character01")));
  EXPECT_EQ(Layer->FindPortrait(4)->GetNameLine(), u"Mayor Gideon Platt:");
}

TEST_F(TalkingPortraitTest, AShowPlaysTheSpeechSoundAndPicksTheMood) {
  SpeechOptions options = Speech("Great news!");
  options.Mood = MOOD_Happy;
  Say(options);
  // The show plays the appear sound once. With a happy mood, the portrait picture gains the
  // "_happy" suffix.
  EXPECT_EQ(Sounds->Played, (std::vector<std::string>{"sounds/speechAppear.ogg"}));
  EXPECT_EQ(Layer->FindPortrait(1)->GetPortraitImage(), Picture("images/portraits/Character12_happy"));
}

TEST_F(TalkingPortraitTest, OnlyThePortraitAndItsBubbleTakeTheMouseUnlessTheScreenIsLocked) {
  struct Case {
    const char* Name;
    bool Compact, LockScreen;
    float X, Y;
    bool Hits;
  };
  // Anchor (15, 225): the portrait covers (15, 75)..(145, 225); the bubble
  // (145, 107)..(572, 225), the small one (145, 80)..(455, 163).
  const Case cases[] = {
      {"the face", false, false, 80, 150, true},
      {"above the portrait", false, false, 80, 60, false},
      {"the bubble", false, false, 400, 200, true},
      {"right of the bubble", false, false, 580, 200, false},
      {"below the bubble", false, false, 400, 230, false},
      {"the small bubble", true, false, 440, 90, true},
      {"below the small bubble", true, false, 300, 190, false},
      {"anywhere while locked", false, true, 900, 700, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SpeechOptions options = Speech("Where can I click?");
    options.IsCompact = c.Compact;
    options.LockScreen = c.LockScreen;
    Layer->SpeakNow(options, 1);
    TalkingPortrait* portrait = Layer->FindPortrait(1);
    // HitTest answers the portrait only inside the face or the bubble. With LockScreen set, the
    // whole screen answers it, even a point far from both.
    EXPECT_EQ(Manager().HitTest(c.X, c.Y) == portrait, c.Hits);
  }
}

TEST_F(TalkingPortraitTest, TheBubbleStopsTakingTheMouseWhenTheTextIsGone) {
  TalkingPortrait* portrait = Say(Speech("Short.", 0.3f));
  // (400, 200) lies in the bubble of the default anchor, and (80, 150) lies on the face.
  EXPECT_EQ(Manager().HitTest(400, 200), portrait);
  RunUntil([&] { return !Events.empty(); });
  // After "text 1" the bubble no longer takes the mouse, though the portrait, still fading, does.
  EXPECT_EQ(Manager().HitTest(400, 200), nullptr);
  EXPECT_EQ(Manager().HitTest(80, 150), portrait) << "the portrait still fades out";
}

TEST_F(TalkingPortraitTest, AClickReachesTheSpeechThroughAnInputFilterThatAllowsNothing) {
  // Even with the manager's input filter set as here, the click on the face still reaches the
  // speech and ends it.
  Manager().SetInputFilter(true, false, false, false, 0);
  TalkingPortrait* portrait = Say(Speech("The tutorial holds everything else still."));
  Run(1);
  Click(80, 150);
  EXPECT_FALSE(portrait->IsShowing());
}

TEST_F(TalkingPortraitTest, ALockedSpeechIsBroughtInFrontOfTheOtherSpeakers) {
  Layer->SpeakNow(Speech("I am the assistant."), 1);
  Layer->SpeakNow(Speech("And I am the mayor."), 4);
  // The mayor spoke last, so its portrait is the layer's last child until the locked speech moves
  // the assistant's portrait after it.
  ASSERT_EQ(Layer->GetLastChild(), Layer->FindPortrait(4));
  SpeechOptions locked = Speech("Listen to me first.");
  locked.LockScreen = true;
  locked.Y = 500;
  Layer->SpeakNow(locked, 1);
  EXPECT_EQ(Layer->GetLastChild(), Layer->FindPortrait(1));
}

// ---- drawing

TEST_F(TalkingPortraitTest, TheBubbleNameAndPortraitAreDrawnAroundTheAnchor) {
  SpeechOptions options = Speech("Hello there.");
  options.X = 100;
  options.Y = 400;
  TalkingPortrait* portrait = Say(options);
  // 0.3 s is past the roughly 0.2 s fade-in, so the bubble is drawn fully opaque with 0xFFFFFFFF.
  Run(0.3f);
  auto calls = DrawFrame();
  // The bubble from the middle of the portrait, 6 pixels below the anchor.
  auto bubble = QuadsOf(calls, Picture("images/portraits/Dialog"));
  ASSERT_EQ(bubble.size(), 1u);
  // 65 is half of the 130 wide portrait, so with the anchor at (100, 400) the bubble starts at x =
  // 165 and y = 400 - 130 + 6 = 276.
  EXPECT_FLOAT_EQ(bubble[0].Position[0].X, 100 + 65);
  EXPECT_FLOAT_EQ(bubble[0].Position[0].Y, 400 - 130 + 6);
  EXPECT_EQ(bubble[0].Diffuse, 0xFFFFFFFFu);
  // The portrait stands on the anchor.
  auto face = QuadsOf(calls, portrait->GetPortraitImage());
  ASSERT_EQ(face.size(), 1u);
  EXPECT_FLOAT_EQ(face[0].Position[0].X, 100);
  // The portrait's top is 150 above the anchor, so with the 150 high picture its bottom rests on y
  // = 400.
  EXPECT_FLOAT_EQ(face[0].Position[0].Y, 400 - 150);
  // The name line in its own font and colour above the text.
  bool nameDrawn = false;
  // Any quad drawn from the bold 13 font's image in that colour counts as the name line.
  for (const auto& call : calls)
    if (call.Image == Resources.FontBold13->GetMainImage())
      for (const auto& quad : call.Quads) nameDrawn = nameDrawn || quad.Diffuse == 0xFF3D596Du;
  EXPECT_TRUE(nameDrawn);
  // The normal layout never uses the small bubble.
  EXPECT_TRUE(QuadsOf(calls, Picture("images/portraits/DialogSmall")).empty());
}

TEST_F(TalkingPortraitTest, TheClickMarkerAppearsAfterHalfASecond) {
  SpeechOptions options = Speech("Click to go on.");
  options.ClickMessage = true;
  TalkingPortrait* portrait = Say(options);
  Tessel::Bitmap* marker = Picture("images/hud/speechNext");
  RunUntil([&] { return portrait->GetTextAlpha() >= 1; });
  // 0.4 s after the fade-in the marker is still not drawn.
  Run(0.4f);
  EXPECT_TRUE(QuadsOf(DrawFrame(), marker).empty());
  Run(0.2f);  // on the way up: four per second from 0.5 s
  float t = portrait->GetTimeShown();
  ASSERT_GT(t, 0.55f);
  ASSERT_LT(t, 0.7f);
  auto halfWay = QuadsOf(DrawFrame(), marker);
  ASSERT_EQ(halfWay.size(), 1u);
  // The marker's alpha rises by 4 per second from 0.5 s. At t = 0.6 s that gives (0.6 - 0.5) * 4 *
  // 255 = 102, and it reaches 255 at 0.75 s.
  EXPECT_NEAR(static_cast<float>(halfWay[0].Diffuse >> 24), (t - 0.5f) * 4 * 255, 1);
  Run(0.2f);
  auto shown = QuadsOf(DrawFrame(), marker);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Diffuse >> 24, 0xFFu);
  const Tessel::Label* label = portrait->GetTextLabel();
  // The marker's left edge sits 5 pixels inside the label's right edge.
  EXPECT_FLOAT_EQ(shown[0].Position[0].X, label->X + label->Width - 5);
  EXPECT_FLOAT_EQ(shown[0].Position[0].Y, portrait->GetClickMarkerPosition().Y);
}

TEST_F(TalkingPortraitTest, TheClickLineStaysClearOfTheTextInTheBubble) {
  // Texts that fill their bubble to the last line.
  const char* texts[] = {
      "A speech long enough to fill three lines of the bubble: every word of it matters, so read it all and "
      "then click the bubble to go on with the tutorial.",
      "A speech long enough to need the big bubble. It tells about the town, the houses you will build, the roads "
      "that lead to them, the vans that drive out from the office, the money you will earn on every pay day, and "
      "the rivals who want the town for themselves.",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    SpeechOptions options = Speech(text);
    options.ClickMessage = true;
    Layer->SpeakNow(options, 1);
    TalkingPortrait* portrait = Layer->FindPortrait(1);
    const Tessel::Label* label = portrait->GetTextLabel();
    ASSERT_FALSE(label->GetLines().empty());
    // The text's bottom is the label's top plus the last line's offset plus one font height.
    float textBottom = label->Y + label->GetLinePosition(label->GetLines().size() - 1).Y +
                       static_cast<float>(label->GetFont()->Height);
    Tessel::Bitmap* marker = Picture("images/hud/speechNext");
    Tessel::Vector2 at = portrait->GetClickMarkerPosition();
    EXPECT_GE(at.Y, textBottom);
    Tessel::Bitmap* bubble =
        Picture(portrait->GetLayout() == SPEECHLAYOUT_Tall ? "images/portraits/DialogBig" : "images/portraits/Dialog");
    // With the default anchor (15, 225), the bubble starts 65 to the right of it and ends 6 below
    // it. Its right edge follows from the width of the bubble picture the layout uses.
    float bubbleRight = 15 + 65 + static_cast<float>(bubble->GetWidth());
    float bubbleBottom = 225 + 6;
    EXPECT_LE(at.X + static_cast<float>(marker->GetWidth()), bubbleRight);
    EXPECT_LE(at.Y + static_cast<float>(marker->GetHeight()), bubbleBottom);
  }
}

TEST_F(TalkingPortraitTest, TheSmallBubbleIsDrawnOverThePortraitWithItsMarkerOnTop) {
  SpeechOptions options = Speech("Not enough money.");
  options.IsCompact = true;
  options.ClickMessage = true;
  TalkingPortrait* portrait = Say(options);
  Run(1.5f);
  auto calls = DrawFrame();
  Tessel::Bitmap* small = Picture("images/portraits/DialogSmall");
  Tessel::Bitmap* marker = Picture("images/hud/speechNext");
  // The lambda gives the index of the first call drawing an image, or -1 for none. Since -1 would
  // pass any EXPECT_LT, the small bubble is asserted present first.
  auto order = [&](const Tessel::Bitmap* image) {
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i].Image == image) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(order(small), 0);
  EXPECT_LT(order(portrait->GetPortraitImage()), order(small));
  EXPECT_LT(order(small), order(marker));
  auto bubble = QuadsOf(calls, small);
  // The small bubble is drawn from 30 pixels left of the portrait's right edge (15 + 130 - 30 =
  // 115) and 145 above the anchor (y = 80).
  EXPECT_FLOAT_EQ(bubble[0].Position[0].X, 15 + 130 - 30);
  EXPECT_FLOAT_EQ(bubble[0].Position[0].Y, 225 - 145);
  // The marker inside the small bubble.
  auto shown = QuadsOf(calls, marker);
  ASSERT_EQ(shown.size(), 1u);
  // The marker's corners must lie between y = 80 and 80 + 92 = 172.
  EXPECT_GT(shown[0].Position[0].Y, 225 - 145);
  EXPECT_LT(shown[0].Position[2].Y, 225 - 145 + 92);
}

}  // namespace
}  // namespace Testing
