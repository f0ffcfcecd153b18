# The game's services apart from the graphics: the settings file, input and
# sound effects with the music resume. Listed here rather than globbed, so
# that the engine library of this folder can leave them out.
set(QM_GAMEIO_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QM_GAMEIO_SOURCES
  ${QM_GAMEIO_DIR}/GameSettings.cpp
  ${QM_GAMEIO_DIR}/Input.cpp
  ${QM_GAMEIO_DIR}/GameSound.cpp
  ${QM_GAMEIO_DIR}/BgmResume.cpp)
add_library(qm_gameio STATIC ${QM_GAMEIO_SOURCES})
target_link_libraries(qm_gameio PUBLIC qm_data qm_music qm_flags dsound dxguid winmm user32)

qm_add_tests(gameio_tests WINDOW SOUND
  SOURCES
    ${QM_GAMEIO_DIR}/tests/gameio/GameSettingsTests.cpp
    ${QM_GAMEIO_DIR}/tests/gameio/InputTests.cpp
    ${QM_GAMEIO_DIR}/tests/gameio/GameSoundTests.cpp
    ${QM_GAMEIO_DIR}/tests/gameio/BgmResumeTests.cpp
  LIBS qm_gameio)
# The music resume through the outside MIDI library is tested against the
# music component's stand-in, placed beside the test program under the
# library's name.
set_target_properties(gameio_tests PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/game/shell/tests/gameio)
add_dependencies(gameio_tests music_standin)
add_custom_command(TARGET gameio_tests POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:music_standin>
          $<TARGET_FILE_DIR:gameio_tests>/GuruGuruSMF4.dll)
