// The game program with a damaged save slot, driven by keys from outside:
// slot 1 saved from the preparation scene and then cut to half its bytes
// shows in the title's load list as damaged (a mark on its row, no date),
// deciding on it brings the box that names the file and the list stays;
// saving into slot 1 again from the preparation menu keeps the damaged
// file as "SaveData01.dat.bak", byte for byte, with the box that says so.
#include <gtest/gtest.h>

#include <string>

#include "data/System.h"
#include "data/SystemRecords.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;

bool FileThere(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// Presses the key until the game shows an error box, takes a screenshot
// once the screen has settled with it open, answers it and gives its text
// ("" when none came).
std::string AnswerBoxAfter(Game &game, HWND wnd, WORD vk, const char *shot)
{
    auto boxShown = [&] { return FindProcessWindow(game.Pid(), "#32770", "エラー") != nullptr; };
    if (!PressUntil(nullptr, wnd, vk, boxShown, "an error box of the game")) return std::string();
    WaitStill(nullptr, wnd, "the screen settled with the box open");
    SaveScreen(shot);
    const size_t before = game.errorTexts.size();
    game.AnswerErrorBoxes();
    return game.errorTexts.size() > before ? game.errorTexts.back() : std::string();
}

// From a still title, its pointer on "初めから", through "続きから" to the
// load list (its pointer on the first row).
bool TitleToLoadList(Game &game, HWND wnd)
{
    if (!WaitStill(&game, wnd, "the title standing still")) return false;
    if (!PressTaken(&game, wnd, VK_DOWN, "the title's pointer on \"続きから\"")) return false;
    return PressUntil(
        &game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 12, 56) == kListPointer; }, "the load list's pointer");
}

TEST_F(GameProgram, ADamagedSlotIsMarkedRefusedWithABoxAndKeptAsideByTheNextSave)
{
    const char kSlot[] = "user_data\\SaveData01.dat";
    const char kKept[] = "user_data\\SaveData01.dat.bak";
    // The preparation menu's rows count only its shown commands: the rows of
    // "セーブ" (7) and "ゲーム終了" (12) as the project shows them.
    const int saveRow = cCmd::GetCursorPos(7, g_System.m_vecFormCmd);
    const int quitRow = cCmd::GetCursorPos(12, g_System.m_vecFormCmd);
    ASSERT_EQ(g_System.m_vecFormCmd[7].m_bEnable, 1) << "the project hides the save command";
    ASSERT_EQ(g_System.m_vecFormCmd[12].m_bEnable, 1) << "the project hides the quit command";
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "no title";
    ASSERT_TRUE(WaitStill(&game, wnd, "the title standing still"));
    ReadyMenu menu(wnd);
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "\"初めから\" decided"));
    ASSERT_TRUE(menu.Find()) << "no preparation menu";
    constexpr int menuX = ReadyMenu::kX, menuY = ReadyMenu::kY;

    // A real slot 1, written by the game.
    DeleteFileA(kSlot);
    ASSERT_TRUE(menu.Row(saveRow, VK_DOWN));
    ASSERT_TRUE(menu.SaveToSlotOne());
    ASSERT_TRUE(menu.WaitFor([&] { return FileThere(kSlot); })) << "slot 1 not written";
    ASSERT_TRUE(menu.WaitFor(menu.To(8, 48)));
    ASSERT_TRUE(menu.Step('X', menu.To(menuX, menuY + 16 * saveRow)));
    ASSERT_TRUE(menu.Row(quitRow, VK_DOWN));
    ASSERT_TRUE(menu.Step('Z', menu.To(240, 240)));  // "ゲーム終了"
    ASSERT_TRUE(menu.Step(VK_UP, menu.To(240, 224)));
    ASSERT_TRUE(PressUntil(
        &game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 320, 240) == kTitleCentre; },
        "the title after \"終了する\""));

    // Cut to half: the party still reads, the roster does not.
    std::string damaged = testsupport::ReadAll(kSlot);
    ASSERT_GT(damaged.size(), 1000u);
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(testsupport::WriteAll(kSlot, damaged));

    ASSERT_TRUE(TitleToLoadList(game, wnd)) << "no load list";
    ASSERT_TRUE(WaitStill(&game, wnd, "the load list standing still"));
    SaveScreen("DamagedSlot_1_LoadList");
    // Slot 1's row carries the damaged mark where a date would stand; slot
    // 2's (no file) is empty.
    const int markedRow = Brightness(wnd, 72, 48, 240, 15, 2);
    const int emptyRow = Brightness(wnd, 72, 64, 240, 15, 2);
    EXPECT_NE(markedRow, emptyRow) << "slot 1 is not marked in the load list";

    const std::string refused = AnswerBoxAfter(game, wnd, 'Z', "DamagedSlot_2_LoadBox");  // slot 1
    EXPECT_EQ(refused, "user_data\\SaveData01.dat を読み込めません。\n（ファイルが壊れています）");
    // The load list stays, on slot 1.
    ASSERT_TRUE(WaitStill(&game, wnd, "the load list after the box"));
    ASSERT_TRUE(WaitPixel(game, wnd, 12, 56, kListPointer)) << "the load list did not stay";
    SaveScreen("DamagedSlot_3_ListStays");
    EXPECT_EQ(testsupport::ReadAll(kSlot), damaged) << "the refused load changed the file";

    // Back to the title and a new game saved into slot 1.
    ASSERT_TRUE(PressUntil(
        &game, wnd, 'X', [&] { return gametest::ScreenPixel(wnd, 320, 240) == kTitleCentre; }, "the title"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the title standing still"));
    ASSERT_TRUE(PressTaken(&game, wnd, VK_UP, "the title's pointer on \"初めから\""));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "\"初めから\" decided"));
    ASSERT_TRUE(menu.Find()) << "no preparation menu";
    ASSERT_TRUE(menu.Row(saveRow, VK_DOWN));
    ASSERT_TRUE(menu.Step('Z', menu.To(8, 48)));  // "セーブ"
    ASSERT_TRUE(WaitStill(&game, wnd, "the save list standing still"));
    SaveScreen("DamagedSlot_4_SaveList");
    ASSERT_TRUE(menu.Step('Z', menu.To(272, 416)));
    ASSERT_TRUE(menu.Step(VK_UP, menu.To(272, 400)));
    const std::string kept = AnswerBoxAfter(game, wnd, 'Z', "DamagedSlot_5_KeptBox");  // "セーブする"
    EXPECT_EQ(kept, "user_data\\SaveData01.dat は読み込めなかったため、上書きせずに "
                    "user_data\\SaveData01.dat.bak として残しました。\n（ファイルが壊れています）");
    ASSERT_TRUE(menu.WaitFor([&] { return FileThere(kKept) && FileThere(kSlot); }));
    ASSERT_TRUE(menu.WaitFor(menu.To(8, 48)));
    ASSERT_TRUE(WaitStill(&game, wnd, "the save list after the save"));
    SaveScreen("DamagedSlot_6_Saved");
    EXPECT_EQ(testsupport::ReadAll(kKept), damaged) << "the kept copy is not the damaged file";
    EXPECT_GT(testsupport::ReadAll(kSlot).size(), damaged.size()) << "slot 1 was not written whole";
    EXPECT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
