# The music component (music manager, own MIDI sequencer, MCI previews and
# the sound-effect release), built into both programs.
set(QM_MUSIC_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(qm_music STATIC
  ${QM_MUSIC_DIR}/Bgm.cpp
  ${QM_MUSIC_DIR}/BgmGgs4.cpp
  ${QM_MUSIC_DIR}/BgmOgg.cpp
  ${QM_MUSIC_DIR}/Mci.cpp
  ${QM_MUSIC_DIR}/MidiSequencer.cpp
  ${QM_MUSIC_DIR}/SmfReader.cpp
  ${QM_MUSIC_DIR}/SoundEffects.cpp)
target_link_libraries(qm_music PUBLIC qm_data winmm)

# Tests run next to a stand-in for the two outside libraries, copied under
# their names by the tests themselves.
set(QM_MUSIC_TEST_DIR ${CMAKE_BINARY_DIR}/framework/tests/music)
add_library(music_standin SHARED ${QM_MUSIC_DIR}/tests/music/standin/StandIn.cpp)
target_link_libraries(music_standin PRIVATE qm_flags)
# Undecorated stdcall names on i686, as the outside libraries export them.
target_link_options(music_standin PRIVATE -Wl,--kill-at)
set_target_properties(music_standin PROPERTIES PREFIX "" OUTPUT_NAME music_standin
                      RUNTIME_OUTPUT_DIRECTORY ${QM_MUSIC_TEST_DIR})
qm_test_only(music_standin)

file(GLOB QM_MUSIC_TESTS CONFIGURE_DEPENDS ${QM_MUSIC_DIR}/tests/music/*.cpp)
qm_add_tests(music_tests SOUND SOURCES ${QM_MUSIC_TESTS} LIBS qm_music)
set_target_properties(music_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QM_MUSIC_TEST_DIR})
add_dependencies(music_tests music_standin)
