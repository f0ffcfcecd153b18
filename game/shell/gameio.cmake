# The game's services apart from the graphics: the settings file, input and
# sound effects with the music resume. Listed here rather than globbed, so
# that the engine library of this folder can leave them out.
set(QM_GAMEIO_DIR ${CMAKE_CURRENT_LIST_DIR})
set(QM_GAMEIO_SOURCES
  ${QM_GAMEIO_DIR}/GameSettings.cpp
  ${QM_GAMEIO_DIR}/Input.cpp
  ${QM_GAMEIO_DIR}/GameSound.cpp)
add_library(qm_gameio STATIC ${QM_GAMEIO_SOURCES})
target_link_libraries(qm_gameio PUBLIC qm_data qm_music qm_flags dsound dxguid winmm user32)

qm_add_tests(gameio_tests WINDOW
  SOURCES
    ${QM_GAMEIO_DIR}/tests/gameio/GameSettingsTests.cpp
    ${QM_GAMEIO_DIR}/tests/gameio/InputTests.cpp
    ${QM_GAMEIO_DIR}/tests/gameio/GameSoundTests.cpp
  LIBS qm_gameio)
