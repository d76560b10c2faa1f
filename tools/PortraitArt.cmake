# The characters' pictures, drawn by portraitart: one rule per picture, so a
# build redraws only what changed. The names are the game's; portraitart
# --list gives the same list.
add_executable(portraitart
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Pictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/FaceKit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Cast.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Face.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Hair.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Wear.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Portrait.cpp
  ${CMAKE_CURRENT_LIST_DIR}/portraitart/Bubbles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interfaceart/Drawing.cpp
)
target_link_libraries(portraitart PRIVATE tools_common PkgConfig::CAIRO)

# Each speaker in three moods with the closed eyes the game blinks over
# them; the three assistants also in the big size.
set(portrait_characters
  Character12 Character02 Character15 Character01 Character03 Character04 Character05 Character06 Character07
  Character08 Character09 Character10 Character11 Character13 Character14 Character16 Character17 Character18)
set(portrait_assistants Character12 Character02 Character15)
set(portrait_pictures)
foreach(character IN LISTS portrait_characters)
  list(APPEND portrait_pictures images/portraits/${character} images/portraits/${character}_happy
                                images/portraits/${character}_sad images/portraits/${character}_eyes)
endforeach()
foreach(character IN LISTS portrait_assistants)
  list(APPEND portrait_pictures images/portraits/Big/${character} images/portraits/Big/${character}_happy
                                images/portraits/Big/${character}_sad images/portraits/Big/${character}_eyes)
endforeach()
# The stranger, the speech bubbles and the tutorial arrow.
list(APPEND portrait_pictures images/portraits/NoPhoto images/portraits/Dialog images/portraits/DialogBig
                              images/portraits/DialogSmall images/hud/TutorialArrow)

foreach(picture IN LISTS portrait_pictures)
  add_custom_command(
    OUTPUT ${data_dir}/${picture}.png
    COMMAND portraitart ${data_dir} ${picture}
    DEPENDS portraitart
    COMMENT "Portrait picture ${picture}"
    VERBATIM)
  record_generation(portraitart @DATA@ ${picture})
  list(APPEND data_outputs ${data_dir}/${picture}.png)
endforeach()
