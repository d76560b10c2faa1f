# The menu screens' pictures, drawn by menuart: the main menu with the top
# scores, profiles and options dialogs, the career map, the sandbox screen,
# the choose-assistant screen, the escape screen and the end-of-level
# dialog. One rule per picture, so a build redraws only what changed; the
# names are the game's (menuart --list gives the same list).
#
# menuart draws the town's trees, houses and office on its scenes with the
# town's own code, so it is built from townart's sources too.
file(GLOB menuart_town_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/townart/*.cpp)
list(FILTER menuart_town_sources EXCLUDE REGEX "/townart/main\\.cpp$")
add_executable(menuart
  ${CMAKE_CURRENT_LIST_DIR}/menuart/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/MenuKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Scenes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/MainMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/TopScores.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Profiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/RegionMap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Settlements.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/MapOverlays.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Trophies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Sandbox.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/LoadingTitle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/ChooseAssistant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/EscapeScreen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/LevelEnd.cpp
  ${CMAKE_CURRENT_LIST_DIR}/menuart/Mockups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interfaceart/Drawing.cpp
  ${menuart_town_sources}
)
pkg_check_modules(MENUART_FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(menuart PRIVATE tools_common PkgConfig::CAIRO PkgConfig::MENUART_FONTCONFIG)

set(menu_pictures)
# MAIN_MENU_SCREEN: the menu's board and buttons, the top scores, profiles
# and options dialogs.
set(menu_folder Images/Interface/MainMenu)
list(APPEND menu_pictures ${menu_folder}/Panel)
foreach(button BtnBigBlue BtnBigYellow BtnBlue BtnBrown BtnSmall)
  foreach(state normal pressed over)
    list(APPEND menu_pictures ${menu_folder}/${button}_${state})
  endforeach()
endforeach()
list(APPEND menu_pictures ${menu_folder}/BtnBigYellow_grey)
list(APPEND menu_pictures Images/Interface/TopScores/PanelCareer Images/Interface/TopScores/PanelSandbox
                          Images/Interface/TopScores/Arrows)
list(APPEND menu_pictures Images/Interface/Profiles/Back Images/Interface/Profiles/List
                          Images/Interface/Profiles/Profile_selected Images/Interface/Profiles/Profile_over
                          Images/Interface/Options/Back)
# GLOBAL_MAP_SCREEN: the region, its clouds, its frame, the flags and the
# trophy shelf's buttons.
foreach(layer Background Background2 Borders Flags)
  list(APPEND menu_pictures Images/Interface/Map/${layer})
endforeach()
foreach(trophy Rank1 Rank2 Rank3 Rank4 BestHouse OneMillion BigPopulation Appearance BestAppearance CareerFinished)
  foreach(state normal disabled over)
    list(APPEND menu_pictures images/Interface/Map/${trophy}_${state})
  endforeach()
endforeach()
# SANDBOX_SCREEN.
list(APPEND menu_pictures Images/Interface/Sandbox/Background Images/Interface/Sandbox/Panel)
foreach(state normal pressed disabled over)
  list(APPEND menu_pictures images/Interface/Sandbox/LevelButton_${state})
endforeach()
list(APPEND menu_pictures images/Interface/Sandbox/LevelButtonGlow images/Interface/Sandbox/Lock)
foreach(map RANGE 1 6)
  list(APPEND menu_pictures images/Interface/Sandbox/MapIcon${map})
endforeach()
# The loading screen's picture: the game's name over a young town.
list(APPEND menu_pictures images/interface/mainmenu/LoadingTitle)
# CHOOSEASSISTANT_SCREEN.
list(APPEND menu_pictures Images/Interface/ChooseAssistant/Background Images/Interface/ChooseAssistant/Buttons)
foreach(state normal pressed over)
  list(APPEND menu_pictures images/Interface/ChooseAssistant/PortraitButton_${state})
endforeach()
# ESCAPE_SCREEN.
foreach(picture Back Button_normal Button_pressed Button_over)
  list(APPEND menu_pictures Images/Interface/EscapeScreen/${picture})
endforeach()
# LEVEL_END.
foreach(picture ButtonKeepPlaying ButtonCompleteLevel LevelComplete Note SpeechBubble Expert AwardPoint Wallet)
  list(APPEND menu_pictures Images/Interface/LevelEnd/${picture})
endforeach()

foreach(picture IN LISTS menu_pictures)
  add_custom_command(
    OUTPUT ${data_dir}/${picture}.png
    COMMAND menuart ${data_dir} ${picture}
    DEPENDS menuart
    COMMENT "Picture ${picture}"
    VERBATIM)
  record_generation(menuart @DATA@ ${picture})
  list(APPEND data_outputs ${data_dir}/${picture}.png)
endforeach()

# Each screen put together from these pictures, for a person to look at,
# beside the data folder and not in it:
#   cmake --build build --target menu_mockups  ->  build/menu-mockups/
add_custom_target(menu_mockups
  COMMAND menuart --mockups ${data_dir} ${CMAKE_BINARY_DIR}/menu-mockups
  DEPENDS corvanta_data menuart
  VERBATIM)
