/*
 * Runs the game application headless for tests. SetUp points the user-data variable at a fresh
 * temporary folder. Create builds an application over the built data folder with the given
 * command-line tokens after the program name. Start initializes it and runs frames until loading
 * is handled and the loading screen has left its parent. Finish uninitializes and destroys the
 * application once per creation, and TearDown calls it before removing the variable.
 */
#include "game/GameAppFixture.h"

#include <chrono>
#include <thread>

#include "game/shell/screens/LoadingScreen.h"
#include "tessel/app/MessageBox.h"

namespace Testing {

void GameAppTest::SetUp() { setenv("TESSEL_USER_DATA_FOLDER", Folder.Path().c_str(), 1); }

void GameAppTest::TearDown() {
  Finish();
  unsetenv("TESSEL_USER_DATA_FOLDER");
}

void GameAppTest::Create(std::vector<std::string> arguments) {
  // Any earlier application is finished first, so one test can create several in turn.
  Finish();
  App = std::make_unique<Corvanta::MyGameApp>(&Platform, Corvanta::ShellOptions());
  App->DataFolder = CORVANTA_DATA_DIR "/";
  App->CommandLineTokens.Clear();
  App->CommandLineTokens.Add("corvanta");
  for (const std::string& argument : arguments) App->CommandLineTokens.Add(argument.c_str());
  Finished = false;
}

void GameAppTest::Start(std::vector<std::string> arguments) {
  Create(arguments);
  App->Initialize();
  // The loading thread works in real time beside the frames.
  for (int i = 0; i < 6000 && !App->IsLoadingHandled(); ++i) {
    App->RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(App->IsLoadingHandled());
  // The loading screen fades out and the next screen comes.
  for (int i = 0; i < 200 && App->TheLoadingScreen->GetParent(); ++i) App->RunFrame();
  ASSERT_EQ(App->TheLoadingScreen->GetParent(), nullptr);
}

void GameAppTest::Frames(int count) {
  for (int i = 0; i < count; ++i) App->RunFrame();
}

bool GameAppTest::FramesUntil(const std::function<bool()>& condition, float seconds) {
  // The budget is 100 frames per second: the default 60 seconds allows 6000 frames. The condition
  // is checked again after the loop, so the result reflects the last frame run.
  for (int i = 0; i < static_cast<int>(seconds * 100) && !condition(); ++i) App->RunFrame();
  return condition();
}

std::string GameAppTest::ProfileFile(const std::string& name) const {
  Corvanta::PlayerProfile* profile = App->GetCurrentProfile();
  return profile ? UserFile(std::string(profile->GetFolderName().CStr()) + "/" + name) : std::string();
}

void GameAppTest::Finish() {
  if (!App || Finished) return;
  Finished = true;
  // Uninitialize runs only when a widget manager exists, so an application created but never
  // initialized is just destroyed.
  if (App->TheWidgetManager) App->Uninitialize();
  App.reset();
}

}  // namespace Testing
