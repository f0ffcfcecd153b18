# The game program Quillmoor2_Game: its shell (start-up, threads, scene
# manager, window procedure, diagnostics) and the scenes of game/menus,
# game/map and game/battle, built as one library that the program and the
# tests link, with WinMain and the resources kept for the program.
set(QM_GAME_SHELL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QM_GAME_SHELL_SOURCES
  ${QM_GAME_SHELL_DIR}/BackView.cpp
  ${QM_GAME_SHELL_DIR}/ColourScene.cpp
  ${QM_GAME_SHELL_DIR}/Diagnostics.cpp
  ${QM_GAME_SHELL_DIR}/GameInit.cpp
  ${QM_GAME_SHELL_DIR}/GameMenusHooks.cpp
  ${QM_GAME_SHELL_DIR}/GameMusic.cpp
  ${QM_GAME_SHELL_DIR}/GameOption.cpp
  ${QM_GAME_SHELL_DIR}/GameStart.cpp
  ${QM_GAME_SHELL_DIR}/GameTables.cpp
  ${QM_GAME_SHELL_DIR}/GameWindow.cpp
  ${QM_GAME_SHELL_DIR}/MenuCommands.cpp
  ${QM_GAME_SHELL_DIR}/MenuServices.cpp
  ${QM_GAME_SHELL_DIR}/PartyPanel.cpp
  ${QM_GAME_SHELL_DIR}/Scene.cpp
  ${QM_GAME_SHELL_DIR}/TestKeys.cpp
  ${QM_GAME_SHELL_DIR}/Thread.cpp
  ${QM_GAME_SHELL_DIR}/WindowInfo.cpp)
# WinMain only in the program.
set(QM_GAME_MAIN_SOURCE ${QM_GAME_SHELL_DIR}/GameMain.cpp)

# Writes the program's 16 x 16, 32-bit icon: no binary file is kept in the
# tree, so the build makes it (a dark blue square with a light frame).
function(qm_write_game_icon path)
  set(bytes "")
  # ICONDIR and its one entry: 16 x 16, 32 bits, 1128 bytes at offset 22.
  string(APPEND bytes "\\x00\\x00\\x01\\x00\\x01\\x00")
  string(APPEND bytes "\\x10\\x10\\x00\\x00\\x01\\x00\\x20\\x00\\x68\\x04\\x00\\x00\\x16\\x00\\x00\\x00")
  # BITMAPINFOHEADER: height doubled for the mask, 32 bits, 1024 pixel bytes.
  string(APPEND bytes "\\x28\\x00\\x00\\x00\\x10\\x00\\x00\\x00\\x20\\x00\\x00\\x00\\x01\\x00\\x20\\x00")
  string(APPEND bytes "\\x00\\x00\\x00\\x00\\x00\\x04\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00")
  string(APPEND bytes "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00")
  foreach(y RANGE 15)
    foreach(x RANGE 15)
      if(x EQUAL 0 OR x EQUAL 15 OR y EQUAL 0 OR y EQUAL 15)
        string(APPEND bytes "\\xe0\\xd8\\xc8\\xff")  # frame (B, G, R, A)
      else()
        string(APPEND bytes "\\x60\\x30\\x20\\xff")
      endif()
    endforeach()
  endforeach()
  # The AND mask: 16 rows of 4 bytes, all opaque.
  foreach(y RANGE 15)
    string(APPEND bytes "\\x00\\x00\\x00\\x00")
  endforeach()
  execute_process(COMMAND printf "${bytes}" OUTPUT_FILE ${path} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot write ${path}")
  endif()
endfunction()
