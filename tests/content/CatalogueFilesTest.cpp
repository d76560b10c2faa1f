// Every file the game's resource catalogue names lies in the built data
// folder (names resolve without regard to case, as the game resolves them).
// The groups whose art comes with later work are listed once, below, as
// pending; each piece of work takes its groups off the list.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/ContentFiles.h"
#include "game/rules/LevelFile.h"
#include "game/rules/PropCatalogue.h"
#include "game/shell/ResourceCatalogue.h"
#include "game/town/MapDecor.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/ContentPaths.h"
#include "tessel/resources/ResourceManager.h"

using namespace Corvanta;

namespace {

const std::set<std::string> PendingGroups = {};

class FileCheck : public CatalogueVisitor {
public:
  explicit FileCheck(const std::string& folder) : Folder(folder) {}
  bool Image(const Tessel::String& name, bool optional) override {
    bool exists = false;
    for (const char* extension : {".png", ".jpg", ".tga", ".dds", ".jpeg"})
      exists = exists || Tessel::ContentFileExists((Folder + name.CStr() + extension).c_str());
    if (!exists && !optional) Missing.push_back(name.CStr());
    ++Files;
    return exists;
  }
  void Font(const Tessel::String& name) override { Check(std::string(name.CStr()) + ".xml"); }
  void Music(const Tessel::String& name) override { Check(name.CStr()); }
  void Sound(const Tessel::String& name, int, float) override { Check(name.CStr()); }

  std::string Folder;
  std::vector<std::string> Missing;
  int Files = 0;

private:
  void Check(const std::string& name) {
    ++Files;
    if (!Tessel::ContentFileExists((Folder + name).c_str())) Missing.push_back(name);
  }
};

TEST(CatalogueFiles, EveryFileOfTheFinishedGroupsIsInTheDataFolder) {
  for (const char* group : CatalogueGroups) {
    if (PendingGroups.count(group)) continue;
    SCOPED_TRACE(*group ? group : "(common)");
    FileCheck check(Content::DataFolder());
    VisitCatalogueGroup(group, check);
    EXPECT_GT(check.Files, 0);
    std::string missing;
    for (const std::string& name : check.Missing) missing += "\n  " + name;
    EXPECT_TRUE(check.Missing.empty()) << check.Missing.size() << " files missing:" << missing;
  }
}

TEST(CatalogueFiles, ThePendingListNamesOnlyGroupsOfTheCatalogue) {
  std::set<std::string> groups(std::begin(CatalogueGroups), std::end(CatalogueGroups));
  for (const std::string& pending : PendingGroups) EXPECT_TRUE(groups.count(pending)) << pending;
}

// A level of autumn or winter shows its props in the season's picture where
// the art has one; others keep their own.
TEST(CatalogueFiles, PropsTakeTheSeasonsPictureWhereTheArtHasOne) {
  const PropCatalogue props = PropCatalogue::Load(CORVANTA_SOURCE_DIR "/data/Props.xml");
  Tessel::ResourceManager resources{Tessel::String(Content::DataFolder().c_str())};
  struct Case {
    const char* Prop;
    int Setting;
    const char* Picture;
  };
  const Case cases[] = {
      {"PineTree", DECOR_Snow, "images/decor/PineTree_Snow"}, {"PineTree", DECOR_Fall, "images/decor/PineTree"},
      {"OakTree", DECOR_Fall, "images/decor/OakTree_Fall"},   {"OakTree", DECOR_Forest, "images/decor/OakTree"},
      {"Bush", DECOR_Snow, "images/decor/Bush_Snow"},         {"BirchTree", DECOR_Snow, "images/decor/BirchTree"},
      {"Rock", DECOR_Snow, "images/decor/Rock"},
  };
  for (const Case& c : cases) {
    const DecorProp* prop = props.Find(Tessel::String(c.Prop));
    ASSERT_NE(prop, nullptr) << c.Prop;
    Tessel::Bitmap* image = MapDecor::LoadImage(&resources, *prop, c.Setting);
    ASSERT_NE(image, nullptr) << c.Prop;
    EXPECT_EQ(std::string(image->Name.CStr()), c.Picture) << c.Prop << " " << c.Setting;
  }
}

}  // namespace
