// Every file the game's resource catalogue names lies in the built data
// folder (names resolve without regard to case, as the game resolves them).
// The groups whose art comes with later work are listed once, below, as
// pending; each piece of work takes its groups off the list.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/ContentFiles.h"
#include "game/shell/ResourceCatalogue.h"
#include "tessel/resources/ContentPaths.h"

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

}  // namespace
