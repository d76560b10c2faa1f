# The company screen's and the trophy dialog's pictures, drawn by
# companyart: the office scene in its pieces, the panels and buttons, the
# upgrade buttons, rank badges, the loading bar and the eleven trophies. One
# rule per picture, so a build redraws only what changed; companyart --list
# gives the same names.
add_executable(companyart
  ${CMAKE_CURRENT_LIST_DIR}/companyart/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/ScenePictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Ground.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Office.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Grounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Ui.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Badges.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/BonusIcons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Panels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Buttons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/UpgradeButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/LoadingBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Trophies.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/TrophyDialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/companyart/Mockups.cpp
  # The interface's and the town's drawing kits, shared so the screen looks
  # like both.
  ${CMAKE_CURRENT_LIST_DIR}/interfaceart/Drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/townart/Kit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/townart/Landscape.cpp
  ${CMAKE_CURRENT_LIST_DIR}/townart/Flora.cpp
  ${CMAKE_CURRENT_LIST_DIR}/townart/Architecture.cpp
)
target_link_libraries(companyart PRIVATE tools_common PkgConfig::CAIRO)

set(company_pictures)
foreach(piece Layer0 Layer1 Layer2 Fountain Square Square_base House1 House2 House3 RoadPart1 RoadPart2 Development
              Office0 Office1 Office2 Office3 Office4 Office0_base Office1_base Office2_base Office3_base Bank
              ClockTower Management1 Management1_base AutoService0 AutoService1 AutoService2 Social0 Social1
              Recycle Recycle_base)
  list(APPEND company_pictures images/interface/company/background/${piece})
endforeach()
foreach(picture Title Top Bottom1 Bottom2 RankProgress UpgradeButton_base UpgradeButton_bought UpgradeButton_cover
                Arrows ButtonPlay ButtonMap Misc TooltipIcons)
  list(APPEND company_pictures images/interface/company/${picture})
endforeach()
list(APPEND company_pictures images/interface/mainmenu/LoadingBar_full images/interface/mainmenu/LoadingBar_empty)
foreach(trophy TutorialFinished NewRank1 NewRank2 NewRank3 NewRank4 BestHouse OneMillion Population Appearance
               BestAppearance CareerFinished)
  list(APPEND company_pictures images/interface/trophydialog/Trophy${trophy})
endforeach()
list(APPEND company_pictures Images/Interface/TrophyDialog/background)

foreach(picture IN LISTS company_pictures)
  add_custom_command(
    OUTPUT ${data_dir}/${picture}.png
    COMMAND companyart ${data_dir} ${picture}
    DEPENDS companyart
    COMMENT "Company picture ${picture}"
    VERBATIM)
  record_generation(companyart @DATA@ ${picture})
  list(APPEND data_outputs ${data_dir}/${picture}.png)
endforeach()
