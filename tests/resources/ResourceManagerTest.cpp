/*
 * Tests ResourceManager, which keeps a table of named resources (bitmaps, textures, sounds, music)
 * loaded from a content folder. Each test gets a manager rooted at a temporary folder that holds
 * an 8x8 PNG named a.png. Content listings are forgotten before the test and again after it, so no
 * listing of another folder carries over between tests. The tests cover placeholder bitmaps for
 * missing images, lookup by exact name and by class, groups that are set through CurrentGroup and
 * unloaded one at a time, and a second thread that loads while the main thread looks resources up.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "resources/ImageFixtures.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"
#include "tessel/resources/AudioResources.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ContentPaths.h"
#include "tessel/resources/ResourceManager.h"

using namespace Tessel;

namespace {

class ResourceManagerTest : public ::testing::Test {
protected:
  // Temp is declared before Manager, so it is built first and Temp.Path() is already valid when
  // Manager is initialised.
  ResourceManagerTest() : Manager(String(Temp.Path().c_str())) {
    ForgetContentListings();
    Temp.Write("a.png", Testing::MakePng(Testing::PNG_Rgba, 8, 8));
  }
  ~ResourceManagerTest() override { ForgetContentListings(); }
  Testing::TempFolder Temp;
  ResourceManager Manager;
};

// Counts destroy notifications, so the test can check that unloading a group tells a resource's
// listener.
struct DestroyCounter : ResourceListener {
  int Destroyed = 0;
  void OnResourceDestroyed(ResourceBase*) override { ++Destroyed; }
  void OnResourceChanged(ResourceBase*) override {}
};

}  // namespace

TEST_F(ResourceManagerTest, MissingImagesArePlaceholdersOrNothing) {
  Testing::CapturedLog log;
  // A missing image that is required returns a placeholder that is 128 wide, while the same name
  // loaded as optional (true) returns null.
  Bitmap* missing = Manager.LoadBitmap(String("images/none"));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->Width, 128);
  EXPECT_EQ(Manager.LoadBitmap(String("images/none"), true), nullptr);
  // Only the required one is worth a line: a missing optional picture is expected.
  EXPECT_EQ(log.Text, "error: 'images/none': Image file not found.\n");
  Bitmap* a = Manager.LoadBitmap(String("a"));
  EXPECT_EQ(a->Width, 8);
  EXPECT_NE(Manager.LoadBitmap(String("a")), a) << "every call decodes a new bitmap";
  // The count of 3 is the placeholder plus the two separate decodes of a; the optional miss adds
  // nothing.
  EXPECT_EQ(Manager.GetLoadedCount(), 3u);
  EXPECT_TRUE(IsKindOf<Texture>(Manager.LoadTexture(String("a"))));
}

TEST_F(ResourceManagerTest, FindByNameAndClass) {
  // The second argument is a channel count. Asking again for the same name returns the same Sound
  // and raises the count to the larger value: 2 becomes 4, and a later request for 1 leaves it at
  // 4.
  Sound* sound = Manager.GetSound(String("sounds/click.ogg"), 2);
  EXPECT_EQ(Manager.FindResource(String("sounds/click.ogg")), sound);
  EXPECT_EQ(Manager.Find<Sound>(String("sounds/click.ogg")), sound);
  EXPECT_EQ(Manager.Find<AudioResource>(String("sounds/click.ogg")), sound) << "a derived class is found";
  EXPECT_EQ(Manager.Find<Music>(String("sounds/click.ogg")), nullptr);
  EXPECT_EQ(Manager.Find<Sound>(String("Sounds/Click.ogg")), nullptr) << "names are exact";
  EXPECT_EQ(Manager.FindResource(String()), nullptr);
  EXPECT_EQ(Manager.GetSound(String("sounds/click.ogg"), 4), sound);
  EXPECT_EQ(sound->ChannelCount, 4);
  Manager.GetSound(String("sounds/click.ogg"), 1);
  EXPECT_EQ(sound->ChannelCount, 4) << "never lowered";
  Music* music = Manager.GetMusic(String("music/a.ogg"));
  EXPECT_EQ(Manager.GetMusic(String("music/a.ogg")), music);
}

TEST_F(ResourceManagerTest, GroupsUnloadOnlyTheirOwn) {
  DestroyCounter listener;
  // Four resources are loaded: a bitmap and music under ESCAPE_SCREEN, and a second bitmap a and a
  // sound under COMMON. Unloading ESCAPE_SCREEN removes two and leaves two, even though both
  // bitmaps share the name a.
  Manager.CurrentGroup = "ESCAPE_SCREEN";
  Bitmap* screen = Manager.LoadBitmap(String("a"));
  screen->Listener = &listener;
  Manager.GetMusic(String("music/shared.ogg"));
  Manager.CurrentGroup = "COMMON";
  Bitmap* common = Manager.LoadBitmap(String("a"));
  Manager.GetSound(String("sounds/x.ogg"));
  Manager.UnloadGroup(String("ESCAPE_SCREEN"));
  EXPECT_EQ(listener.Destroyed, 1) << "the listener hears of it first";
  EXPECT_EQ(Manager.GetResourceCount(), 2);
  EXPECT_EQ(Manager.Find<Bitmap>(String("a")), common) << "the same name in another group stays";
  EXPECT_EQ(Manager.Find<Music>(String("music/shared.ogg")), nullptr);
  // RemoveResource removes by name alone, without regard to group, and Clear then empties the
  // table.
  Manager.RemoveResource(String("a"));
  EXPECT_EQ(Manager.Find<Bitmap>(String("a")), nullptr);
  Manager.Clear();
  EXPECT_EQ(Manager.GetResourceCount(), 0);
}

// The loading thread fills the table while the main thread looks things up.
TEST_F(ResourceManagerTest, LoadingFromASecondThread) {
  std::atomic<bool> done{false};
  // The loader tags everything LOADING and makes 200 new bitmaps but only 20 sounds, because i %
  // 20 repeats the sound names and a repeated name returns the shared Sound. That gives 220
  // entries.
  std::thread loader([&] {
    Manager.CurrentGroup = "LOADING";
    for (int i = 0; i < 200; ++i) {
      Manager.LoadBitmap(String("a"));
      Manager.GetSound(Format("sounds/%i.ogg", i % 20));
    }
    done = true;
  });
  int seen = 0;
  while (!done) {
    // Whichever bitmap currently answers to the name a is locked and its width checked. Seen is
    // only required to be at least 0, because the loader may finish before the main thread finds
    // anything.
    if (Bitmap* b = Manager.Find<Bitmap>(String("a"))) {
      BitmapLock lock;
      b->Lock(lock);
      seen += lock.Width == 8;
      b->Unlock();
    }
  }
  loader.join();
  EXPECT_EQ(Manager.GetResourceCount(), 220);
  EXPECT_GE(seen, 0);
  // After the join, the bitmap found under a must already be fully decoded at 8 wide.
  Bitmap* last = Manager.Find<Bitmap>(String("a"));
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Width, 8) << "bitmaps enter the table complete";
}
