/*
 * Sets up the shared base for the cloud and building-window tests: the town pictures are loaded
 * once per process, then each test gets an empty 20 by 8 town from the town fixture and a 1024 by
 * 768 widget manager of its own that draws onto the fixture's recording device. The input helpers
 * feed synthetic mouse events to that manager and settle it with a zero-length update. The drawing
 * helpers clear the device's log before each draw, so every query sees exactly one frame. TearDown
 * empties the manager before the town goes and then reinstalls the shipped balance.
 */
#include "ui/game/CloudFixture.h"

#include "game/rules/Balance.h"
#include "game/shell/Resources.h"
#include "tessel/resources/ResourceManager.h"
#include "ui/game/GameUiSupport.h"

namespace Testing {

// The game UI groups are requested on every call, but the INGAME group is loaded only on the
// first, guarded by the static flag.
void LoadTownPictures() {
  LoadGameUiContent();
  static bool loaded = false;
  if (loaded) return;
  loaded = true;
  // Kept for the whole run: the handles point into it.
  static Tessel::ResourceManager manager(CORVANTA_DATA_DIR "/");
  // The town art is filled from the group just loaded, so it must follow LoadResourceGroup.
  Corvanta::LoadResourceGroup(manager, "INGAME", Corvanta::Resources);
  Corvanta::FillTownArt(Corvanta::Resources, Corvanta::Resources.Town);
}

// The pictures are loaded before TownTest::SetUp, then the map is built from eight rows of twenty
// empty tiles and the manager is given the screen size and the recording device.
void CloudTest::SetUp() {
  LoadTownPictures();
  TownTest::SetUp();
  Build({"....................", "....................", "....................", "....................",
         "....................", "....................", "....................", "...................."});
  TheManager = std::make_unique<Tessel::WidgetManager>(nullptr);
  TheManager->SetSize(1024, 768);
  TheManager->GetCanvas().SetDevice(&Device);
}

void CloudTest::TearDown() {
  // A test skipped in its SetUp has no manager.
  if (TheManager) {
    // The manager's children are removed and then one zero-length frame is run before the manager
    // is destroyed.
    TheManager->RemoveAllChildren(true, true);
    TheManager->Update(0);
    TheManager.reset();
  }
  TownTest::TearDown();
  // The other suites of this program expect the shipped rules in place.
  Corvanta::Balance::Install(ShippedBalance());
}

// Coordinates are truncated to whole pixels, and the zero-length update lets hover react without
// advancing any timers.
void CloudTest::MoveTo(float x, float y) {
  Manager().OnMouseMove(static_cast<int>(x), static_cast<int>(y));
  Manager().Update(0);
}

// Moves to the point first so the press lands where the pointer is, then sends button 1 down and
// up there.
void CloudTest::Click(float x, float y) {
  MoveTo(x, y);
  Manager().OnMouseDown(static_cast<int>(x), static_cast<int>(y), 1);
  Manager().OnMouseUp(static_cast<int>(x), static_cast<int>(y), 1);
  Manager().Update(0);
}

void CloudTest::Run(float seconds, float dt) {
  // Time is counted in steps of dt, so the last frame may overshoot: Run(0.05f) with dt 0.02 runs
  // frames at 0, 0.02 and 0.04, which is three frames or 0.06 seconds.
  for (float time = 0; time < seconds; time += dt) Manager().Update(dt);
}

const std::vector<RecordingGraphicsDevice::Call>& CloudTest::DrawFrame() {
  // The log is cleared first, so the returned reference holds only this frame and stays valid only
  // until the next draw.
  Device.Calls.clear();
  Manager().Draw();
  return Device.Calls;
}

// Draws a new frame of its own and collects, in draw order, the quads of every "quads" call that
// used the picture.
std::vector<Tessel::Quad> CloudTest::QuadsOf(const std::string& picture) {
  std::vector<Tessel::Quad> quads;
  Tessel::Bitmap* image = Picture(picture.c_str());
  for (const auto& call : DrawFrame())
    if (call.Kind == "quads" && call.Image == image) quads.insert(quads.end(), call.Quads.begin(), call.Quads.end());
  return quads;
}

Tessel::Bitmap* CloudTest::Picture(const char* name) {
  Tessel::Bitmap* image = Corvanta::Resources.Image(name);
  // A missing picture fails the test without stopping it, and null is still returned.
  EXPECT_NE(image, nullptr) << name;
  return image;
}

}  // namespace Testing
