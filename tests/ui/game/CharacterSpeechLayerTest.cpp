// The HUD's speakers together: who speaks for "Assistant", when a new
// speech must wait for the last one, and the hints that do not wait.

#include "game/ui/characters/SpeechLayer.h"
#include "tessel/widgets/Label.h"
#include "ui/game/CharacterFixture.h"

using namespace Corvanta;

namespace Testing {
namespace {

// Uses the shared layer, the map and the event log of CharacterTest.
class CharacterSpeechLayerTest : public CharacterTest {};

// With the profile's assistant set to 3, "Assistant" resolves to character 3 before the portrait
// is looked up, so both identifiers find the same widget.
TEST_F(CharacterSpeechLayerTest, TheAssistantSpeaksAsTheProfilesChosenCharacter) {
  Layer->Assistant = 3;
  EXPECT_TRUE(Layer->Speak(Speech("I am Sunny.", 0.5f), CharacterFromName(std::string_view("Assistant"))));
  TalkingPortrait* portrait = Layer->FindPortrait(3);
  ASSERT_NE(portrait, nullptr);
  EXPECT_TRUE(portrait->IsVisible());
  EXPECT_EQ(Layer->FindPortrait(CHARACTER_Assistant), portrait);
  EXPECT_EQ(portrait->GetNameLine(), u"Sunny Okafor:");
  // With a 0.5 s duration, both events come well within RunUntil's 20 s limit; the text is
  // reported before the portrait.
  RunUntil([&] { return Events.size() == 2; });
  EXPECT_EQ(Events, (std::vector<std::string>{"text 3", "portrait 3"})) << "told as the resolved character";
}

// A name that matches no character speaks through the CHARACTER_Unknown portrait, and any
// identifier outside the table, such as 77, finds that same portrait.
TEST_F(CharacterSpeechLayerTest, AnUnknownCharacterSpeaksAsTheStrangerWithoutAPhoto) {
  EXPECT_TRUE(Layer->Speak(Speech("Who am I?"), CharacterFromName(std::string_view("Character99"))));
  TalkingPortrait* stranger = Layer->FindPortrait(CHARACTER_Unknown);
  ASSERT_NE(stranger, nullptr);
  EXPECT_EQ(stranger->GetPortraitImage(), Picture("images/portraits/NoPhoto"));
  EXPECT_EQ(stranger->GetNameLine(), u"Stranger:");
  EXPECT_EQ(Layer->FindPortrait(77), stranger);
}

// FindPortrait only looks portraits up, while GetPortrait makes one on first use. Speaking as 5
// reuses the portrait already made, so two speakers give two children.
TEST_F(CharacterSpeechLayerTest, EachCharacterHasOnePortraitMadeOnFirstUse) {
  EXPECT_EQ(Layer->FindPortrait(5), nullptr);
  TalkingPortrait* first = Layer->GetPortrait(5);
  EXPECT_FALSE(first->IsVisible()) << "made hidden";
  EXPECT_EQ(Layer->GetPortrait(5), first);
  Layer->Speak(Speech("One."), 5);
  Layer->Speak(Speech("Two."), 6);
  EXPECT_EQ(Layer->GetChildCount(), 2);
  EXPECT_TRUE(Layer->IsAnyPortraitVisible());
}

// Speak returns false while the character's text is on screen, even as it fades. The caller must
// retry.
TEST_F(CharacterSpeechLayerTest, ANewSpeechWaitsUntilTheCharactersTextIsGone) {
  ASSERT_TRUE(Layer->Speak(Speech("First."), 1));
  TalkingPortrait* portrait = Layer->FindPortrait(1);
  Run(1);
  // Still speaking: told to go, and the caller asks again.
  EXPECT_FALSE(Layer->Speak(Speech("Second."), 1));
  // The refused speech changes nothing: the portrait keeps its old text and is not marked as
  // showing.
  EXPECT_FALSE(portrait->IsShowing());
  EXPECT_EQ(portrait->GetTextLabel()->GetText(), u"First.");
  Run(0.1f);
  EXPECT_FALSE(Layer->Speak(Speech("Second."), 1)) << "the text still fades";
  RunUntil([&] { return !portrait->IsTextVisible(); });
  // The portrait fading out at the same height takes the speech at once.
  ASSERT_TRUE(portrait->IsVisible());
  EXPECT_TRUE(Layer->Speak(Speech("Second."), 1));
  EXPECT_TRUE(portrait->IsShowing());
  EXPECT_EQ(portrait->GetTextLabel()->GetText(), u"Second.");
  // Only the text's event fires because the portrait was still visible when the second speech took
  // it.
  EXPECT_EQ(Events, (std::vector<std::string>{"text 1"})) << "the portrait never went";
}

// At another height, a speech waits past the text and until the whole portrait is invisible; only
// then is it moved to the new anchor, after both events have been told.
TEST_F(CharacterSpeechLayerTest, ASpeechAtAnotherHeightWaitsUntilThePortraitIsGone) {
  ASSERT_TRUE(Layer->Speak(Speech("Down here."), 1));
  TalkingPortrait* portrait = Layer->FindPortrait(1);
  Run(1);
  SpeechOptions higher = Speech("Up here.");
  higher.Y = 500;
  EXPECT_FALSE(Layer->Speak(higher, 1));
  RunUntil([&] { return !portrait->IsTextVisible(); });
  EXPECT_FALSE(Layer->Speak(higher, 1)) << "the portrait must leave its place first";
  RunUntil([&] { return !portrait->IsVisible(); });
  EXPECT_TRUE(Layer->Speak(higher, 1));
  EXPECT_EQ(portrait->GetAnchorY(), 500);
  EXPECT_EQ(Events, (std::vector<std::string>{"text 1", "portrait 1"}));
}

// The wait applies per character only: another character at X 500 is accepted while character 1 is
// still showing.
TEST_F(CharacterSpeechLayerTest, AnotherCharacterSpeaksAlongside) {
  ASSERT_TRUE(Layer->Speak(Speech("I am the assistant."), 1));
  Run(1);
  SpeechOptions mayor = Speech("And I am the mayor.");
  mayor.X = 500;
  EXPECT_TRUE(Layer->Speak(mayor, 4));
  EXPECT_TRUE(Layer->FindPortrait(1)->IsShowing());
}

// The hint goes to the resolved assistant's portrait, which is mid-speech after Run(1), without
// waiting; the portrait switches to the compact layout, and the text is the key's localized text,
// not the key.
TEST_F(CharacterSpeechLayerTest, AHintReplacesWhatTheAssistantWasSaying) {
  Layer->Assistant = 2;
  ASSERT_TRUE(Layer->Speak(Speech("A long tutorial speech."), CHARACTER_Assistant));
  Run(1);
  Layer->ShowHint("AssistantHint.InvalidRoad1");
  TalkingPortrait* portrait = Layer->FindPortrait(2);
  EXPECT_TRUE(portrait->IsShowing());
  EXPECT_EQ(portrait->GetLayout(), SPEECHLAYOUT_Compact);
  EXPECT_NE(portrait->GetTextLabel()->GetText(), u"AssistantHint.InvalidRoad1") << "the key's text";
  EXPECT_TRUE(portrait->GetOptions().HideOnClick);
  // The text was fully shown already: its time runs at once, then both fade.
  float gone = RunUntil([&] { return !portrait->IsVisible(); });
  // The allowed 0.05 s is five 10 ms frames.
  EXPECT_NEAR(gone, SpeechLayer::HintDuration + 0.4f, 0.05f);
}

// The hint is refused while anyone speaks, and the refusal makes no assistant portrait. Once all
// are hidden, it anchors the assistant at 250, needs a click, and locks the screen, so a far point
// such as (1000, 700) hits the portrait.
TEST_F(CharacterSpeechLayerTest, TheOfficeSpeedUpHintWaitsForSilenceAndLocksTheScreen) {
  SpeechOptions mayor = Speech("Welcome.");
  mayor.X = 600;
  ASSERT_TRUE(Layer->Speak(mayor, 4));
  EXPECT_FALSE(Layer->SayOfficeSpeedUpHint());
  EXPECT_EQ(Layer->FindPortrait(1), nullptr);
  Layer->FindPortrait(4)->Hide();
  RunUntil([&] { return !Layer->IsAnyPortraitVisible(); });

  ASSERT_TRUE(Layer->SayOfficeSpeedUpHint());
  TalkingPortrait* assistant = Layer->FindPortrait(1);
  EXPECT_EQ(assistant->GetAnchorY(), 250);
  EXPECT_TRUE(assistant->GetOptions().ClickMessage);
  EXPECT_TRUE(assistant->GetOptions().LockScreen);
  EXPECT_EQ(assistant->GetOptions().Mood, MOOD_Normal);
  // Only the scripts are paused; the game keeps running.
  EXPECT_TRUE(TheMap->AreScriptsPaused());
  EXPECT_FALSE(TheMap->IsGamePaused());
  EXPECT_EQ(Manager().HitTest(1000, 700), assistant);
}

// Hit tests pass through the layer both when nobody is speaking and, while someone speaks, at a
// point away from the speaker.
TEST_F(CharacterSpeechLayerTest, TheLayerLetsTheMouseThroughWhereNoOneSpeaks) {
  EXPECT_EQ(Manager().HitTest(500, 400), nullptr);
  Layer->Speak(Speech("Hello."), 1);
  EXPECT_EQ(Manager().HitTest(900, 600), nullptr);
}

// SetMap runs while the old map still exists, and the old map is freed only when TheMap is
// replaced. After that the portrait no longer holds a pause, and hiding it leaves the new map
// unpaused.
TEST_F(CharacterSpeechLayerTest, PausesOfAMapThatHasGoneAreForgotten) {
  SpeechOptions options = Speech("Paused.");
  options.PauseGame = true;
  ASSERT_TRUE(Layer->Speak(options, 1));
  ASSERT_TRUE(TheMap->IsGamePaused());
  // The level restarts: a new map, the old one gone.
  auto next = std::make_unique<Map>();
  Layer->SetMap(next.get());
  TheMap = std::move(next);
  EXPECT_FALSE(Layer->FindPortrait(1)->HoldsGamePause());
  Layer->FindPortrait(1)->Hide();
  RunUntil([&] { return Events.size() == 2; });  // gives nothing back to the new map
  EXPECT_FALSE(TheMap->IsGamePaused());
}

}  // namespace
}  // namespace Testing
