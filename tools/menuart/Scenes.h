#pragma once
// Scenes: full-screen pictures set in the town, made of the town's own
// pieces (its ground, its trees and buildings, drawn by the town's code)
// at the town's scale, so a menu screen and a level look like one world.

#include <string>

#include "menuart/MenuKit.h"
#include "townart/Landscape.h"

namespace MenuArt {

// The whole picture covered with grass of the landscape: broad patches of
// light and shade, a fine grain, no grid.
void GrassGround(Picture& picture, TownArt::Landscape land, uint32_t seed);
// A street across the picture: asphalt a square wide between pavements,
// a dashed middle line; its top edge at y.
void Street(Picture& picture, double y);
// A paved square over the rectangle, its edge kerbed.
void Plaza(Picture& picture, double x, double y, double w, double h);
// A building of the town with its footprint's top-left corner at (x, y):
// the town's picture, which rises `rise` px above its footprint and has
// 6 px at each side ("images/buildings/Office/03", rise 64).
void Building(cairo_t* cr, const std::string& picture, double x, double y, int rise);
// A prop standing with its foot at (x, y): "PineTree", "OakTree",
// "BirchTree", "PalmTree" (their foot is 6 px above their picture's bottom
// and in its middle) or a centred one ("Bush", "FlowerBed", "Pond").
void Prop(cairo_t* cr, const std::string& name, double x, double y);

}  // namespace MenuArt
