#pragma once
// The office scene's pieces, each drawn in scene units over the whole
// screen (Scene.h): the ground and the empty plots (Ground.cpp), the office
// and its extensions (Office.cpp), the neighbours, the company's yards and
// the gifts (Grounds.cpp).

#include "companyart/Scene.h"

namespace CompanyArt {

// Ground.cpp
void DrawLayer0(Picture& p);     // meadow
void DrawLayer1(Picture& p);     // lawns, paths, the forecourt
void DrawLayer2(Picture& p);     // the trees at the back and the sides
void DrawRoadPart1(Picture& p);  // the street along the front
void DrawRoadPart2(Picture& p);  // the lane up to the yards
void DrawOffice0Base(Picture& p);
void DrawOffice1Base(Picture& p);
void DrawOffice2Base(Picture& p);
void DrawOffice3Base(Picture& p);
void DrawManagement1Base(Picture& p);
void DrawRecycleBase(Picture& p);
void DrawSquareBase(Picture& p);

// Office.cpp
void DrawOffice0(Picture& p);      // the office, once the company has a name
void DrawOffice1(Picture& p);      // Fund: the charity wing
void DrawManagement1(Picture& p);  // Management: the site office wing
void DrawBank(Picture& p);         // MoneyStore: the vault
void DrawDevelopment(Picture& p);  // Development2: the workshop depot
void DrawOffice2(Picture& p);      // MoneyStore2: the company bank's tower
void DrawClockTower(Picture& p);   // ClockTower
void DrawOffice3(Picture& p);      // Management2: the head office's portico
void DrawOffice4(Picture& p);      // Residence

// Grounds.cpp
void DrawHouse1(Picture& p);
void DrawHouse2(Picture& p);
void DrawHouse3(Picture& p);
void DrawSocial0(Picture& p);       // Social: the social club
void DrawSocial1(Picture& p);       // Social2: the community hall
void DrawAutoService0(Picture& p);  // AutoService: the garage
void DrawAutoService1(Picture& p);  // AutoService2: the motor pool
void DrawAutoService2(Picture& p);  // AutoService3: the van factory
void DrawRecycle(Picture& p);       // Recycle: the recycling yard
void DrawFountain(Picture& p);      // gift 0
void DrawSquare(Picture& p);        // gift 1

}  // namespace CompanyArt
