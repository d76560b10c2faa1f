#pragma once
// The cast: one recipe per character, the game's eighteen speakers. A
// recipe says who someone is (skin, age, hair, clothes, what they carry)
// and where their eyes sit in the picture: the game draws the closed-eyes
// picture at a fixed point over each portrait, so every face is laid out
// from that point.

#include <cstdint>
#include <vector>

#include "portraitart/FaceKit.h"

namespace PortraitArt {

enum class HairStyle {
  None,          // shaved head, only a shine
  SidePart,      // short, parted on one side
  Ponytail,      // high ponytail and a swept fringe
  Afro,          // a round cloud of curls
  BaldingSides,  // grey tufts over the ears
  Cropped,       // short back and sides, mostly under a hat
  Bob,           // chin-length, blunt fringe
  TopBun,        // pulled up into a bun, side fringe
  ShortBob,      // short, tucked behind the ear
  Pigtails,      // two bunches and a fringe
  Curls,         // short white curls
  SlickedBack,   // combed straight back
  LowBun,        // parted, gathered at the nape
  LongCurls,     // dark curls past the shoulders
};

enum class Hat { None, HardHat, PostCap, BaseballCap, Beanie, Beret, SunHat, Bandana };
enum class Glasses { None, Rectangular, Round, HalfMoon, CatEye };
enum class Moustache { None, Walrus, Thin, Bushy };
enum class Beard { None, Full, Stubble };
enum class Neckline { Crew, Collar, Vee, Turtle, High };
enum class Neckwear { None, Tie, BowTie };
// How a character's face rests: the normal mood's mouth.
enum class Resting { Smile, Smirk, Grin, Calm };

// Things worn or carried, any number of them.
enum Extra : uint32_t {
  Lapels = 1u << 0,  // an open jacket over the inner layer
  HiVis = 1u << 1,   // a high-visibility vest
  Straps = 1u << 2,  // dungaree straps and bib
  Apron = 1u << 3,   // a shop or garden apron
  Stethoscope = 1u << 4,
  MayorChain = 1u << 5,  // the chain of office
  Pearls = 1u << 6,
  Scarf = 1u << 7,
  PocketPencil = 1u << 8,
  Stripes = 1u << 9,  // a striped inner layer
  Badge = 1u << 10,   // a round badge on the chest
  HoopEarrings = 1u << 11,
  StudEarrings = 1u << 12,
  Freckles = 1u << 13,
  Lipstick = 1u << 14,
  PencilEar = 1u << 15,  // a pencil tucked behind the ear
  Flower = 1u << 16,     // a flower on the hat or in the hair
  Cardigan = 1u << 17,   // buttons down an open knit
  PocketSquare = 1u << 18,
  Lashes = 1u << 19,
};

struct Recipe {
  const char* Id = "";    // "Character12"
  int Value = 0;          // the game's character number
  Point EyesAt = {0, 0};  // where the game draws the closed-eyes picture
  // Where the eyes' box sits in the portrait, when the closed-eyes picture
  // is a whole portrait drawn at (0, 0) instead of a patch over the eyes.
  Point FaceAt = {-1, -1};
  bool HasBig = false;
  Point BigEyesAt = {0, 0};
  Head Face = {};
  Colour Skin = Hex(0xEDC29E), HairColour = Hex(0x3A2A20), Iris = Hex(0x4A2E1E);
  HairStyle Hair = HairStyle::None;
  Hat HatKind = Hat::None;
  Colour HatColour = Hex(0x000000), HatTrim = Hex(0x000000);
  Glasses GlassesKind = Glasses::None;
  Colour GlassesColour = Hex(0x2E3A46);
  Moustache Tache = Moustache::None;
  Beard BeardKind = Beard::None;
  Colour Main = Hex(0x808080), Inner = Hex(0xFFFFFF), Accent = Hex(0x000000);
  Neckline Neck = Neckline::Crew;
  Neckwear Wear = Neckwear::None;
  uint32_t Extras = 0;
  Resting Rest = Resting::Smile;
  double Age = 0.3;    // 0 a child .. 1 very old: lines, grey brows
  double Build = 1.0;  // shoulder width
  double Blush = 0.22;
  double BrowWeight = 2.4;
  double Nose = 1.0;
};

const std::vector<Recipe>& Cast();
const Recipe* FindCharacter(const char* id);

}  // namespace PortraitArt
