# The in-game interface's pictures, drawn by hudart: the HUD, the popup
# clouds, the sale dialog, the building windows and the buildings' info
# pictures. One rule per picture, so a build redraws only what changed. The
# names are the game's; hudart --list gives the same list.
#
# hudart draws the buildings' small and info pictures with the town's own
# drawing code, so townart's sources are built into it as well.
add_executable(hudart
  hudart/main.cpp
  hudart/Pictures.cpp
  hudart/HudKit.cpp
  hudart/TopPanel.cpp
  hudart/Pages.cpp
  hudart/PageButtons.cpp
  hudart/Tools.cpp
  hudart/Goals.cpp
  hudart/Clouds.cpp
  hudart/SaleDialog.cpp
  hudart/InfoWindow.cpp
  hudart/InfoPictures.cpp
  hudart/Mockup.cpp
  townart/Pictures.cpp
  townart/Kit.cpp
  townart/Landscape.cpp
  townart/Flora.cpp
  townart/Architecture.cpp
  townart/Houses.cpp
  townart/Civic.cpp
  townart/Decorations.cpp
  townart/Specials.cpp
  townart/Roads.cpp
  townart/Ground.cpp
  townart/Backgrounds.cpp
  townart/CareerLands.cpp
  townart/Buildings.cpp
  townart/Sites.cpp
  townart/Icons.cpp
  townart/Props.cpp
  townart/Vehicles.cpp
  townart/People.cpp
  townart/Effects.cpp
  townart/Animations.cpp
  interfaceart/Drawing.cpp
)
target_link_libraries(hudart PRIVATE tools_common PkgConfig::CAIRO)

set(hud_pictures)
# The top bar and its blocks.
foreach(picture Top TopIncomeArrows TopIncomeEmpty TopIncomeFull TopPopulation TopAppearance TopTime TopTimeExpert
                TopMenuButton)
  list(APPEND hud_pictures images/hud/${picture})
endforeach()
# The construction pages: the tray, the tab in three looks, the button
# sheets in four.
foreach(page PageHouses PageBuildings PageScenery)
  list(APPEND hud_pictures images/hud/${page})
  foreach(look inactive active over)
    list(APPEND hud_pictures images/hud/${page}Label_${look})
  endforeach()
  foreach(look normal pressed disabled over)
    list(APPEND hud_pictures images/hud/${page}Buttons_${look})
  endforeach()
endforeach()
# Tools, goals, clouds, the sale dialog and the small marks.
foreach(picture ToolButtons_normal ToolButtons_pressed ToolButtons_over ToolPanel GoalsPanel GoalPin_checked
                GoalPin_unchecked PopupCloudAnchor PopupCloudTitles PopupCloudDark InfoPrice InfoIconWarning
                ToolTipBorder ServiceRadius Lock speechNext DialogSellBackground DialogSellButtonMin_normal
                DialogSellButtonMin_pressed DialogSellButtonMin_over DialogSellButtonMax_normal
                DialogSellButtonMax_pressed DialogSellButtonMax_over)
  list(APPEND hud_pictures images/hud/${picture})
endforeach()
# The building windows.
foreach(picture Back Arrows NoteShort NoteTall Star)
  list(APPEND hud_pictures images/interface/infowindow/${picture})
endforeach()
# The buildings' info pictures, one per building picture.
foreach(kind Bungalow BrickHouse TwoStorey Duplex Apartments Mansion Chateau)
  foreach(number 01 02 03 04)
    list(APPEND hud_pictures images/buildings/${kind}/Info/${number})
  endforeach()
endforeach()
foreach(number 01 02 03)
  list(APPEND hud_pictures images/buildings/Office/Info/${number})
endforeach()
foreach(kind Workshop Shop AmusementPark Cinema Dealership Tree Fountain Park Statue ChineseGarden Bridge Stadium
             SteelWorks WindPowerplant Airport Hotel)
  list(APPEND hud_pictures images/buildings/${kind}/Info/01)
endforeach()

foreach(picture IN LISTS hud_pictures)
  add_custom_command(
    OUTPUT ${data_dir}/${picture}.png
    COMMAND hudart ${data_dir} ${picture}
    DEPENDS hudart
    COMMENT "HUD picture ${picture}"
    VERBATIM)
  record_generation(hudart @DATA@ ${picture})
  list(APPEND data_outputs ${data_dir}/${picture}.png)
endforeach()
