// cloud_snapshots <folder>: pictures of the clouds and windows as the player
// sees them, for review (not a test): every widget drawn through the canvas
// onto a small software rasteriser and written as PNG files into the folder.
// The clouds' test fixture sets the scene.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "game/shell/PngFile.h"
#include "game/shell/Resources.h"
#include "game/town/Office.h"
#include "game/ui/clouds/InfoCloud.h"
#include "game/ui/clouds/KindInfoCloud.h"
#include "game/ui/clouds/LevelInfoCloud.h"
#include "game/ui/clouds/OfficeUpgradeInfoCloud.h"
#include "game/ui/dialogs/DlgInfoBuilding.h"
#include "game/ui/dialogs/DlgInfoConstruct.h"
#include "game/ui/dialogs/DlgSellBuilding.h"
#include "tessel/graphics/GraphicsDevice.h"
#include "tessel/resources/Bitmap.h"
#include "tessel/resources/PixelFormat.h"
#include "tessel/resources/ResourceManager.h"
#include "town/BuildingTestSupport.h"
#include "ui/game/CloudFixture.h"

using namespace Corvanta;
using Tessel::Vector2;

namespace Testing {
namespace {

// Axis-aligned textured quads with nearest sampling, the modulate and grey
// colour modes and alpha blending: enough to see a widget as drawn.
class SoftwareFrame : public Tessel::GraphicsDevice {
public:
  // One Pixel per screen point, each starting as black.
  SoftwareFrame(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width * height)) {}

  void Fill(float r, float g, float b) {
    for (Pixel& p : Pixels) p = Pixel{r, g, b};
  }
  void SetColorMode(int mode) override { ColorMode = mode; }
  void SetBlendMode(int mode) override { BlendMode = mode; }

  void DrawQuads(Tessel::ResourceBase* image, int count, const Tessel::Quad* quads) override {
    // A null or non-bitmap image gives no texels, so its quads draw in their diffuse colour alone.
    const Texels* texels = TexelsOf(image);
    for (int i = 0; i < count; ++i) DrawQuad(texels, quads[i]);
  }

  void DrawLines(int count, const Tessel::LineSegment* lines) override {
    for (int i = 0; i < count; ++i) {
      const Tessel::LineSegment& l = lines[i];
      // One point per unit along the longer axis, plus one. From (0, 0) to (10, 3), steps is 11
      // and 12 points are plotted, all in the first endpoint's colour.
      int steps = static_cast<int>(std::max(std::fabs(l.X2 - l.X1), std::fabs(l.Y2 - l.Y1))) + 1;
      for (int s = 0; s <= steps; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(steps);
        Blend(static_cast<int>(l.X1 + (l.X2 - l.X1) * t), static_cast<int>(l.Y1 + (l.Y2 - l.Y1) * t), Unpack(l.Color1));
      }
    }
  }

  bool Write(const std::string& path) const {
    Tessel::ImageData image;
    image.Width = Width;
    image.Height = Height;
    image.Format = Tessel::PIXEL_A8R8G8B8;
    // Four bytes per pixel, written in B, G, R, A order with alpha fully opaque. Each channel is
    // clamped to [0, 1] and rounded, so 0.5 becomes 128.
    image.Pixels.resize(Pixels.size() * 4);
    for (size_t i = 0; i < Pixels.size(); ++i) {
      auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      image.Pixels[i * 4 + 0] = byte(Pixels[i].B);
      image.Pixels[i * 4 + 1] = byte(Pixels[i].G);
      image.Pixels[i * 4 + 2] = byte(Pixels[i].R);
      image.Pixels[i * 4 + 3] = 255;
    }
    std::string error;
    return WritePngFile(path, image, &error);
  }

private:
  struct Pixel {
    float R = 0, G = 0, B = 0;
  };
  struct Colour {
    float A, R, G, B;
  };
  struct Texels {
    int W = 0, H = 0;
    std::vector<uint8_t> Bgra;
  };

  // 0x80FF0000 unpacks to alpha 128/255 (about 0.5), red 1, green 0 and blue 0.
  static Colour Unpack(uint32_t argb) {
    return Colour{static_cast<float>(argb >> 24) / 255, static_cast<float>((argb >> 16) & 255) / 255,
                  static_cast<float>((argb >> 8) & 255) / 255, static_cast<float>(argb & 255) / 255};
  }

  // Each bitmap is converted once and cached under its pointer. A failed conversion leaves a width
  // and height of 0, which DrawQuad treats as untextured white.
  const Texels* TexelsOf(Tessel::ResourceBase* image) {
    if (!image || !Tessel::IsKindOf<Tessel::Bitmap>(image)) return nullptr;
    auto* bitmap = static_cast<Tessel::Bitmap*>(image);
    auto found = Cache.find(bitmap);
    if (found != Cache.end()) return &found->second;
    Texels& t = Cache[bitmap];
    t.W = bitmap->Width;
    t.H = bitmap->Height;
    t.Bgra.resize(static_cast<size_t>(t.W * t.H * 4));
    if (!Tessel::ConvertToBgra8(bitmap->Format, bitmap->Pixels.data(), t.W, t.H, t.Bgra.data())) t.W = t.H = 0;
    return &t;
  }

  void Blend(int x, int y, Colour c) {
    // Points outside the frame, or with no alpha, are skipped.
    if (x < 0 || y < 0 || x >= Width || y >= Height || c.A <= 0) return;
    Pixel& p = Pixels[static_cast<size_t>(y * Width + x)];
    // Alpha mode weighs the old colour by 1 - a, while additive mode keeps all of it. Red at alpha
    // 0.5 over black gives R = 0.5 in both modes.
    float keep = BlendMode == Tessel::BLEND_Additive ? 1 : 1 - c.A;
    p.R = c.R * c.A + p.R * keep;
    p.G = c.G * c.A + p.G * keep;
    p.B = c.B * c.A + p.B * keep;
  }

  void DrawQuad(const Texels* texels, const Tessel::Quad& q) {
    // Corners 0 and 2 are taken as opposite corners, so only axis-aligned quads draw correctly.
    float x0 = q.Position[0].X, y0 = q.Position[0].Y, x1 = q.Position[2].X, y1 = q.Position[2].Y;
    float u0 = q.TexCoord[0].X, v0 = q.TexCoord[0].Y, u1 = q.TexCoord[2].X, v1 = q.TexCoord[2].Y;
    if (x1 <= x0 || y1 <= y0) return;
    Colour diffuse = Unpack(q.Diffuse);
    // A pixel is drawn when its centre lies in [x0, x1). With x0 = 10.2 and x1 = 12.5, ceil(9.7) =
    // 10 and ceil(12) = 12, so columns 10 and 11 are drawn.
    for (int y = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f)));
         y < std::min(Height, static_cast<int>(std::ceil(y1 - 0.5f))); ++y)
      for (int x = std::max(0, static_cast<int>(std::ceil(x0 - 0.5f)));
           x < std::min(Width, static_cast<int>(std::ceil(x1 - 0.5f))); ++x) {
        Colour c{1, 1, 1, 1};
        if (texels && texels->W > 0) {
          // The texture coordinate is taken at the pixel centre, then floored to a texel and
          // clamped to the image's edge.
          float u = u0 + (static_cast<float>(x) + 0.5f - x0) / (x1 - x0) * (u1 - u0);
          float v = v0 + (static_cast<float>(y) + 0.5f - y0) / (y1 - y0) * (v1 - v0);
          int tx = std::clamp(static_cast<int>(std::floor(u)), 0, texels->W - 1);
          int ty = std::clamp(static_cast<int>(std::floor(v)), 0, texels->H - 1);
          const uint8_t* t = &texels->Bgra[static_cast<size_t>((ty * texels->W + tx) * 4)];
          // The cached bytes are B, G, R, A; they are read back as alpha, red, green, blue.
          c = Colour{t[3] / 255.0f, t[2] / 255.0f, t[1] / 255.0f, t[0] / 255.0f};
        }
        if (ColorMode & Tessel::COLOR_Grey) {
          // Rec. 601 luma weights.
          float grey = 0.299f * c.R + 0.587f * c.G + 0.114f * c.B;
          c.R = c.G = c.B = grey;
        }
        // The texel is tinted and faded by the quad's diffuse colour.
        Blend(x, y, Colour{c.A * diffuse.A, c.R * diffuse.R, c.G * diffuse.G, c.B * diffuse.B});
      }
  }

  int Width, Height;
  std::vector<Pixel> Pixels;
  std::map<Tessel::Bitmap*, Texels> Cache;
  int ColorMode = 0, BlendMode = Tessel::BLEND_Alpha;
};

// Set by main from the command line before any test runs.
std::string SnapshotFolder;

class CloudSnapshotTest : public CloudTest {
protected:
  void SetUp() override {
    // Taken from the command line before the fixture's own set-up runs.
    Folder = SnapshotFolder;
    CloudTest::SetUp();
  }
  // Draws the manager's widgets over a lawn and writes the picture.
  void Snapshot(const std::string& name) {
    // A 1024 by 768 frame filled with a lawn green. The canvas draws into it only for this one
    // Draw, then goes back to the fixture's Device.
    SoftwareFrame frame(1024, 768);
    frame.Fill(0.44f, 0.66f, 0.30f);
    Manager().GetCanvas().SetDevice(&frame);
    Manager().Draw();
    Manager().GetCanvas().SetDevice(&Device);
    std::string path = Folder + "/" + name + ".png";
    EXPECT_TRUE(frame.Write(path)) << path;
  }
  std::string Folder;
};

TEST_F(CloudSnapshotTest, CloudsAndWindows) {
  // A house with a price, rows and a warning; a kind over its button; an
  // office upgrade; a career level.
  auto* office = new VanOffice(1);
  map->PlaceBuilding(office, 0, 0, false);
  map->BankAccount = 50000;
  Building* house = Place(BDK_BrickHouse, 4, 3);
  house->SetLevel(2);
  house->SetBroken(true);
  // Places the house's cloud at this screen rectangle.
  house->InterfaceRect = Tessel::RectF{150, 420, 120, 110};
  auto* cloud = new InfoCloud(house);
  Manager().AddChild(cloud);
  cloud->Show(false);

  auto* kind = new KindInfoCloud;
  kind->TheMap = map.get();
  Manager().AddChild(kind);
  kind->ShowKind(BDK_Chateau);

  auto* upgrade = new OfficeUpgradeInfoCloud;
  Manager().AddChild(upgrade);
  upgrade->ShowUpgrade(OFUP_AutoService2, Vector2{560, 560}, 0);

  Tessel::ResourceManager thumbnails(CORVANTA_DATA_DIR "/");
  auto* level = new LevelInfoCloud(&thumbnails);
  Manager().AddChild(level);
  LevelInfoValues values;
  values.Profile = "Alice";
  values.Level = 2;
  values.NumLevelsCompleted = 3;
  values.NumCareerLevels = 10;
  values.Title = u"Green Hills";
  values.Population = 150;
  values.PropertyValue = 420000;
  values.ThumbnailPath = CORVANTA_DATA_DIR "/images/buildings/Park/Info/01";
  values.Point = Vector2{700, 110};
  level->ShowLevel(values);
  Run(0.5f);
  Snapshot("clouds");
  // Removes the clouds, and the Update(0) after it lets that take effect before the dialogs are
  // drawn.
  Manager().RemoveAllChildren(true, true);
  Manager().Update(0);

  DlgInfoBuilding building;
  Manager().AddChild(&building);
  house->SetBroken(false);
  building.Show(house);
  Run(0.5f);
  Snapshot("dlg-info-building");
  // The dialogs are local variables, so each one is removed from the manager before the next is
  // added or it goes out of scope.
  Manager().RemoveChild(&building);

  Building* rival = Place(BDK_Shop, 12, 1);
  rival->SetRival(true);
  Manager().AddChild(&building);
  building.Show(rival);
  Run(0.5f);
  Snapshot("dlg-info-rival");
  Manager().RemoveChild(&building);

  DlgInfoConstruct construct;
  Manager().AddChild(&construct);
  construct.Show(BDK_Chateau);
  Run(1);
  Snapshot("dlg-info-construct");
  Manager().RemoveChild(&construct);

  DlgSellBuilding sale;
  Manager().AddChild(&sale);
  // The house is selected before the sale dialog is shown.
  map->SelectedBuilding = house;
  sale.Show(house);
  Run(0.5f);
  Snapshot("dlg-sell");
  Manager().RemoveChild(&sale);
}

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // After InitGoogleTest has taken its own flags, exactly one argument, the folder, must remain;
  // otherwise usage is printed and the program exits with 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: cloud_snapshots <folder>\n");
    return 2;
  }
  Testing::SnapshotFolder = argv[1];
  return RUN_ALL_TESTS();
}
