// The battle scene's phases and drawing on the draw recorder, with scripted
// buttons (a training battle of two allies, manual mode):
//  - commands: "クイック" a second time in a turn is refused with sound 3
//    and stays; "スキル" without a usable entry refuses and returns; a
//    usable skill goes to the target step with the hand on the target;
//  - the end check: a quick action after the time ran out leads to the
//    results, with time left the same actor chooses again, any other action
//    goes back to the clock;
//  - the name phase of a normal attack lasts half as long as a skill's;
//  - the fourth button ends a training in every phase but the end check,
//    writing nothing to the units;
//  - damage digits: a miss's three cells, a value's digits dropping into
//    place, the end after 60 frames;
//  - the frame: grey clear, status windows (formats) in manual mode, none
//    and the 50-pixel drop in automatic mode without the forecast, training
//    labels, win markers and the blinking text 28;
//  - the forecast window's lines; the hand's place by target code;
//  - the effect: mirrored on the left side, tone per picture frame, ended by
//    the end code;
//  - the report: lines on decide, then the next scene and the recreate flag
//    of a training that goes on; after a level-up in a map battle the left
//    status window shows the new maxima, never a value above its maximum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Stage.h"
#include "data/System.h"
#include "game/battle/tests/draw/BattleSceneFixture.h"
#include "game/shell/Blit.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/GameScene.h"

namespace {

class BattleSceneTest : public BattleSceneFixture {
protected:
    // Runs the scene to the command menu of the left character.
    void ToLeftCommand()
    {
        Start();
        for (int guard = 0; guard < 50; ++guard) {
            ASSERT_TRUE(RunTo(cBattleScene::kPhaseCommand)) << scene->m_nPhase << " step " << scene->m_nStep;
            if (scene->m_lpActor == &scene->m_Left) return;
            // The right character attacks with "攻撃" and the battle goes on.
            g_Cursor.m_lpCurrent->nRow = 0;
            Step(kZ);
            Step(kZ);
        }
        FAIL() << "the left character never acts";
    }
    // The row of a command among the enabled ones.
    static int Row(int command) { return cCmd::GetCursorPos(command, g_System.m_vecBattleCmd); }
};

TEST_F(BattleSceneTest, QuickTwiceRefusedSkillWithoutEntriesReturns)
{
    ToLeftCommand();
    scene->m_lpActor->m_bQuickUsed = 1;
    g_Cursor.m_lpCurrent->nRow = Row(2);
    Step(kZ);
    EXPECT_EQ(std::vector<int>{kSeError}, Sounds());
    EXPECT_EQ(cBattleScene::kPhaseCommand, scene->m_nPhase);

    // "スキル": nothing usable in any list.
    const int levels = g_Cursor.Levels();
    g_Cursor.m_lpCurrent->nRow = Row(1);
    Step(kZ);
    EXPECT_EQ(std::vector<int>{kSeDecide}, Sounds());
    ASSERT_EQ(cBattleScene::kPhaseSkill, scene->m_nPhase);
    Step();
    EXPECT_EQ(std::vector<int>{kSeError}, Sounds());
    EXPECT_EQ(cBattleScene::kPhaseCommand, scene->m_nPhase);
    EXPECT_EQ(levels, g_Cursor.Levels());
}

TEST_F(BattleSceneTest, UsableSkillPointsAtItsTargetAndConfirms)
{
    const int heal = AddSkill(kSkillPhysical);
    Skill(heal).m_bBattleSkill = 1;
    Skill(heal).m_strName = "Slash";
    Skill(heal).m_nTarget = 1;  // "相手"
    Hold(left, 2, heal);
    ToLeftCommand();
    g_Cursor.m_lpCurrent->nRow = Row(1);
    Step(kZ);
    Step();  // the list
    ASSERT_EQ(1, scene->m_nStep);
    EXPECT_TRUE(rec.TextRecord("SP 10 / 10"));
    g_Cursor.m_lpCurrent->nRow = 0;
    Step(kZ);
    EXPECT_EQ(std::vector<int>{kSeError}, Sounds()) << "an empty entry";
    g_Cursor.m_lpCurrent->nRow = 2;
    Step(kZ);
    ASSERT_EQ(2, scene->m_nStep);
    EXPECT_EQ(kActSkill, scene->m_nActKind);
    EXPECT_EQ(heal, scene->m_nSkill);
    EXPECT_EQ(&scene->m_Left.m_vAcqSkill[0][2], scene->m_lpAcqSkill);
    EXPECT_EQ(0, left.m_nBattleSkillList) << "the unit remembers the list and entry";
    EXPECT_EQ(2, left.m_nBattleSkillEntry);
    // The hand stands above the right character's hit box.
    EXPECT_EQ(scene->m_Right.GetCenterX() - 16, scene->m_nHandX);
    EXPECT_EQ(std::max(2, scene->m_Right.m_rcHit[1] - 32), scene->m_nHandY);
    Step(kX);
    EXPECT_EQ(1, scene->m_nStep) << "cancel goes back to the list";
    Step(kZ);
    Step(kZ);
    EXPECT_EQ(cBattleScene::kPhaseActionName, scene->m_nPhase);

    // The next battle's skill menu opens on the remembered entry.
    ToLeftCommand();
    g_Cursor.m_lpCurrent->nRow = Row(1);
    Step(kZ);
    Step();
    EXPECT_EQ(2, g_Cursor.m_lpCurrent->nRow);
}

TEST_F(BattleSceneTest, EndCheckAfterQuickActionAndOthers)
{
    struct Case {
        int kind;
        bool timeOver;
        int phase;
    };
    const Case cases[] = {
        {kActQuick, true, cBattleScene::kPhaseEnd},
        {kActQuick, false, cBattleScene::kPhaseCommand},
        {kActNormal, true, cBattleScene::kPhaseTick},
        {kActSkill, false, cBattleScene::kPhaseTick},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.timeOver);
        g_System.m_nTurnMode = 1;  // no rebuilding of the time line
        Start();
        scene->m_lpActor = &scene->m_Left;
        scene->m_lpActTarget = &scene->m_Right;
        scene->m_nActKind = c.kind;
        scene->m_nClockEnd = 100;
        scene->m_nClock = c.timeOver ? 100 : 50;
        scene->m_nPhase = cBattleScene::kPhaseEndCheck;
        Step(kV);  // the end check makes no abort test
        EXPECT_EQ(c.phase, scene->m_nPhase);
    }
}

TEST_F(BattleSceneTest, NormalAttackNameLastsHalfAsLong)
{
    const int skill = AddSkill(kSkillPhysical);
    for (int kind : {kActNormal, kActSkill}) {
        Start();
        scene->m_lpActor = &scene->m_Left;
        scene->m_lpActTarget = &scene->m_Right;
        scene->m_nActKind = kind;
        scene->m_nSkillList = 0;
        scene->m_nSkill = kind == kActNormal ? m_nAttack : skill;
        scene->m_nPhase = cBattleScene::kPhaseActionName;
        int frames = 0;
        while (scene->m_nPhase == cBattleScene::kPhaseActionName && frames < 200) {
            Step();
            ++frames;
            if (frames == 1 && kind == kActSkill) {
                // The name box: symbol and name, one cell each, centred on
                // the actor 36 pixels above its hit box.
                const DRAW_RECORD *name = rec.TextRecord("skill");
                ASSERT_TRUE(name) << "the skill's name";
                const int boxX = scene->m_Left.GetCenterX() - 48;
                const int boxY = scene->m_Left.m_rcHit[1] - 36;
                EXPECT_EQ(boxX + 16, name->x);
                EXPECT_EQ(boxY, name->y);
                bool box = false;
                for (const DRAW_RECORD &b : rec.OfKind(kRecBox))
                    box = box || (b.x == boxX && b.y == boxY && b.w == 96 && b.h == 16);
                EXPECT_TRUE(box) << "no 96 x 16 name box";
                bool symbol = false;
                for (const DRAW_RECORD &b : rec.BltsFrom(Symbols())) symbol = symbol || (b.x == boxX && b.y == boxY);
                EXPECT_TRUE(symbol) << "no category symbol before the name";
            }
        }
        EXPECT_EQ(kind == kActNormal ? 30 : 60, frames);
        EXPECT_EQ(cBattleScene::kPhaseExecute, scene->m_nPhase);
    }
}

TEST_F(BattleSceneTest, FourthButtonEndsTheTrainingInEveryPhaseButTheEndCheck)
{
    for (int phase = cBattleScene::kPhaseTick; phase <= cBattleScene::kPhaseEnd; ++phase) {
        SCOPED_TRACE(phase);
        Start();
        scene->m_lpActor = &scene->m_Left;
        scene->m_lpActTarget = &scene->m_Right;
        scene->m_nActKind = kActNormal;
        scene->m_nSkill = m_nAttack;
        scene->m_Left.m_Param[kParamHP].m_nCurrent = 3;
        scene->m_nPhase = phase;
        Step(kV);
        if (phase == cBattleScene::kPhaseEndCheck) {
            EXPECT_NE(cBattleScene::kPhaseFadeOut, scene->m_nPhase);
            continue;
        }
        EXPECT_EQ(cBattleScene::kPhaseFadeOut, scene->m_nPhase);
        EXPECT_EQ(1, scene->m_bTrainingEnd);
        EXPECT_EQ(kSceneReady, scene->m_nNextScene);
        EXPECT_EQ(10, left.m_Param[kParamHP].m_nCurrent) << "nothing written to the unit";
    }
    // Outside a training the button does nothing.
    g_BattleRequest.m_bTraining = 0;
    Start();
    scene->m_nPhase = cBattleScene::kPhaseTick;
    Step(kV);
    EXPECT_EQ(cBattleScene::kPhaseTick, scene->m_nPhase);
}

TEST_F(BattleSceneTest, DamageDigitsMissAndValueDropIntoPlace)
{
    Start();
    cBattleChara &r = scene->m_Right;
    r.m_Digits.m_nKind = kDigitsMiss;
    r.m_Digits.Show(0);
    ASSERT_TRUE(scene->PrepareDigits(r));
    rec.Clear();
    scene->DrawDigits(r);
    auto cells = rec.BltsFrom(Digits());
    ASSERT_EQ(3u, cells.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(16 * i, cells[static_cast<size_t>(i)].sx);
        EXPECT_EQ(0, cells[static_cast<size_t>(i)].sy);
        EXPECT_EQ(r.m_rcHit[3] - 32 - 40, cells[static_cast<size_t>(i)].y);
    }

    r.m_Digits.m_nKind = kDigitsCritical;
    r.m_Digits.Show(120);
    ASSERT_TRUE(scene->PrepareDigits(r));
    rec.Clear();
    EXPECT_EQ(0, scene->DrawDigits(r));
    cells = rec.BltsFrom(Digits());
    ASSERT_EQ(3u, cells.size());
    const int top = r.m_rcHit[3] - 32;
    const int x0 = r.GetCenterX() - 24;
    const int glyphs[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(x0 + 16 * i, cells[static_cast<size_t>(i)].x);
        EXPECT_EQ(glyphs[i] * 16, cells[static_cast<size_t>(i)].sx);
        EXPECT_EQ(64, cells[static_cast<size_t>(i)].sy) << "row 2: critical";
        EXPECT_EQ(top - 40 - 10 * i, cells[static_cast<size_t>(i)].y);
    }
    int frames = 1;
    while (!scene->DrawDigits(r) && frames < 500) ++frames;
    EXPECT_EQ(60, frames + 1);
    rec.Clear();
    // In place after the drop: the last frame drew every digit at the top.
    r.m_Digits.Show(7);
    scene->PrepareDigits(r);
    for (int i = 0; i < 25; ++i) scene->DrawDigits(r);
    rec.Clear();
    scene->DrawDigits(r);
    EXPECT_EQ(top, rec.BltsFrom(Digits()).at(0).y);
}

TEST_F(BattleSceneTest, FrameInManualAndAutomaticModeAndTrainingMarks)
{
    g_System.m_vecParamInfo.resize(kParamInfoCount);
    for (int i = 0; i < kParamInfoCount; ++i) {
        cParamInfo &p = g_System.m_vecParamInfo[static_cast<size_t>(i)];
        p.m_strName = i == 0 ? "HP" : i == 2 ? "ATK" : "X" + std::to_string(i);
        p.m_bShow = i == 0 || i == 2;
        p.m_nDigits = 3;
    }
    g_BattleRequest.m_nWinsNeeded = 3;
    g_BattleRequest.m_nLeftWins = 1;
    Start();
    scene->m_Left.m_Param[kParamAttack].m_nCurrent = 12;
    scene->m_nSceneFrames = 10;
    rec.Clear();
    scene->DrawBattle();
    auto fills = rec.OfKind(kRecFill);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(0xFF505050u, fills[0].colour);
    auto boxes = rec.OfKind(kRecBox);
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(2, boxes[0].x);
    EXPECT_EQ(318, boxes[0].y);
    EXPECT_EQ(316, boxes[0].w);
    EXPECT_EQ(160, boxes[0].h);
    EXPECT_EQ(322, boxes[1].x);
    EXPECT_TRUE(rec.TextRecord("Lefty  \nHP   10 /  10\nATK  12  ( 10)")) << rec.Texts().front();
    EXPECT_TRUE(rec.TextRecord("T28"));
    // Labels: the left attacks, the right defends; wins 1 of 3 on the left.
    auto ui = rec.BltsFrom(Ui());
    int labels = 0, filled = 0, empty = 0;
    for (const DRAW_RECORD &b : ui) {
        if (b.sy == battleui::kLabelY && b.w == battleui::kLabelW) {
            ++labels;
            EXPECT_EQ(b.x == battlelayout::kLeftX ? 0 : 64, b.sx);
            EXPECT_EQ(battlelayout::kLeftY - 112, b.y);
        } else if (b.w == battleui::kWinSize) {
            if (b.sx == battleui::kWinX + 32) {
                ++filled;
                EXPECT_EQ(9 * 32, b.x);
            } else {
                ++empty;
            }
        }
    }
    EXPECT_EQ(2, labels);
    EXPECT_EQ(1, filled);
    EXPECT_EQ(5, empty);
    scene->m_nSceneFrames = 70;
    rec.Clear();
    scene->DrawBattle();
    EXPECT_FALSE(rec.TextRecord("T28")) << "the second half of 120 frames";

    // "オート" without the forecast: no status windows, everything 50 lower.
    g_System.m_nBattleMode = kBattleModeAuto;
    g_System.m_bShowForecast = 0;
    Start();
    EXPECT_EQ(battlelayout::kLandY + 50, scene->m_nLandY);
    EXPECT_EQ(battlelayout::kLeftY + 50, scene->m_nCharaY[0]);
    rec.Clear();
    scene->DrawBattle();
    for (const DRAW_RECORD &b : rec.OfKind(kRecBox)) EXPECT_NE(318, b.y);
}

// The status windows are laid out in the font's cells (one a character,
// single- or double-byte): "HP" and "SP" are padded to "攻撃" by characters,
// so every value starts in the same column, and the block stays inside its
// window with a name of full length, left and right.
TEST_F(BattleSceneTest, StatusTextInCellsInsideItsWindow)
{
    const char *names[] = {"HP", "SP", "攻撃", "守備", "魔力", "抵抗", "技能", "反応", "敏捷", "LV"};
    g_System.m_vecParamInfo.resize(kParamInfoCount);
    for (int i = 0; i < kParamInfoCount; ++i) {
        cParamInfo &p = g_System.m_vecParamInfo[static_cast<size_t>(i)];
        p.m_strName = i < 10 ? names[i] : "X";
        p.m_bShow = 1;
        p.m_nDigits = i == 9 ? 2 : 3;
    }
    for (const char *name : {"Lefty", "あいうえおかきくけこさし"}) {
        SCOPED_TRACE(name);
        left.m_strName = name;
        right.m_strName = name;
        left.m_nLevel = right.m_nLevel = 99;
        Start();
        rec.Clear();
        scene->DrawBattle();
        const auto boxes = rec.OfKind(kRecBox);
        ASSERT_GE(boxes.size(), 2u);
        const auto texts = rec.OfKind(kRecText);
        ASSERT_GE(texts.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            const DRAW_RECORD &box = boxes[static_cast<size_t>(s)];
            const DRAW_RECORD &text = texts[static_cast<size_t>(s)];
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t nl; (nl = text.text.find('\n', start)) != std::string::npos; start = nl + 1)
                lines.push_back(text.text.substr(start, nl - start));
            lines.push_back(text.text.substr(start));
            ASSERT_EQ(10u, lines.size()) << text.text;
            EXPECT_EQ(std::string(name) + "  LV 99", lines[0]);
            int widest = 0;
            for (const std::string &line : lines) widest = std::max(widest, GetStringWidth(line.c_str()));
            // Every value's field starts in cell 3 (a two-cell name and a
            // blank), so after its three digits "/" stands in cell 7 and
            // "(" in cell 8.
            for (size_t i = 1; i < lines.size(); ++i) {
                const std::string &line = lines[i];
                EXPECT_EQ(0u, line.find(std::string(names[i - 1]) + " ")) << line;
                const bool hpSp = i <= 2;
                const size_t mark = line.find(hpSp ? '/' : '(');
                ASSERT_NE(std::string::npos, mark) << line;
                EXPECT_EQ(hpSp ? 7 : 8, GetStringWidth(line.substr(0, mark).c_str())) << line;
            }
            EXPECT_GE(text.x, box.x) << "left of the window";
            EXPECT_LE(text.x + 16 * widest, box.x + box.w) << "past the window's right edge";
            EXPECT_GE(text.y, box.y);
            EXPECT_LE(text.y + 16 * static_cast<int>(lines.size()), box.y + box.h) << "past the window's bottom";
            EXPECT_LE(box.x + box.w, 640);
        }
    }
}

// The 20 cells a status text is centred in are wider than its window (316
// pixels): the longest texts the names and maxima allow still stay inside
// the window on both sides, the left one off the right window and the right
// one on the screen. A single-byte glyph takes the left half of its cell,
// so a line ends where its last character's ink ends; a line that could not
// fit even from the window's left edge loses its last characters.
TEST_F(BattleSceneTest, TheWidestStatusTextsStayInsideTheirWindows)
{
    // Where a line's last drawn character ends, in pixels from its start.
    const auto reach = [](const std::string &line) {
        int cells = 0, end = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const bool wide = IsDBCSLeadByteEx(932, static_cast<BYTE>(line[i])) && i + 1 < line.size();
            if (line[i] != ' ') end = cells * 16 + (wide ? 16 : 8);
            if (wide) ++i;
            ++cells;
        }
        return end;
    };
    const struct Case {
        const char *name, *levelName, *hpName;
        int digits;
        bool cut;
    } cases[] = {
        {"あいうえおかきくけこさし", "レベル", "HP", 3, false},  // 12 + 2 + 3 + 1 + 2 cells
        {"Lefty", "LV", "体力最大", 6, false},                   // 4 + 1 + 6 + 3 + 6 cells
        {"あいうえおかきくけこさし", "レベル", "体力最大", 6, false},
        {"Lefty", "LV", "体力最大", 9, true},                    // 23 cells: cut
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.hpName + " " + std::to_string(c.digits));
        g_System.m_vecParamInfo.resize(kParamInfoCount);
        for (int i = 0; i < kParamInfoCount; ++i) {
            cParamInfo &p = g_System.m_vecParamInfo[static_cast<size_t>(i)];
            p.m_strName = i == 9 ? c.levelName : c.hpName;
            p.m_bShow = i <= 1 || i == 9;
            p.m_nDigits = i == 9 ? 2 : c.digits;
        }
        left.m_strName = right.m_strName = c.name;
        left.m_nLevel = right.m_nLevel = 99;
        Start();
        rec.Clear();
        scene->DrawBattle();
        const auto boxes = rec.OfKind(kRecBox);
        const auto texts = rec.OfKind(kRecText);
        ASSERT_GE(boxes.size(), 2u);
        ASSERT_GE(texts.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            const DRAW_RECORD &box = boxes[static_cast<size_t>(s)];
            const DRAW_RECORD &text = texts[static_cast<size_t>(s)];
            std::vector<std::string> lines;
            size_t start = 0;
            for (size_t nl; (nl = text.text.find('\n', start)) != std::string::npos; start = nl + 1)
                lines.push_back(text.text.substr(start, nl - start));
            lines.push_back(text.text.substr(start));
            ASSERT_EQ(3u, lines.size()) << text.text;
            EXPECT_EQ(std::string(c.name) + "  " + c.levelName + " 99", lines[0]);
            EXPECT_EQ(0u, lines[1].find(std::string(c.hpName) + " ")) << lines[1];
            const size_t whole = GetStringWidth(c.hpName) + 1 + 2 * c.digits + 3;
            EXPECT_EQ(c.cut, static_cast<size_t>(GetStringWidth(lines[1].c_str())) < whole) << lines[1];
            EXPECT_GE(text.x, box.x) << "left of the window";
            for (const std::string &line : lines)
                EXPECT_LE(text.x + reach(line), box.x + box.w) << "past the window's right edge: " << line;
        }
        EXPECT_LE(boxes[1].x + boxes[1].w, 640);
    }
}

TEST_F(BattleSceneTest, ForecastLinesAndHandByTarget)
{
    g_System.m_bShowForecast = 1;
    g_System.m_vecForecastItem.assign({1, 1, 1, 0});
    Start();
    scene->m_lpActor = &scene->m_Left;
    scene->m_lpActTarget = &scene->m_Right;
    scene->m_nActKind = kActNormal;
    scene->m_Calc.m_nHitRate = 95;
    scene->m_Calc.m_nCritRate = -5;
    scene->m_Calc.m_nAmount = 7;
    rec.Clear();
    scene->DrawForecast();
    const std::string first = g_System.m_vecBattleCmd[0].m_strName;
    const DRAW_RECORD *box = rec.TextRecord(first + "\nT1  95%\nT2   0%\nT3 -7");
    ASSERT_TRUE(box) << rec.Texts().front();
    EXPECT_LT(box->x, 320) << "centred on the screen";
    EXPECT_EQ(224, box->y);
    scene->m_Calc.m_nAmount = -4;
    g_System.m_vecForecastItem.assign({0, 0, 1, 0});
    rec.Clear();
    scene->DrawForecast();
    EXPECT_TRUE(rec.TextRecord(first + "\nT3 +4"));

    // The hand: characters above their hit box, the time line and terrain
    // at their fixed places.
    const int timeSkill = AddSkill(kSkillTime);
    const int landSkill = AddSkill(kSkillLand);
    Skill(timeSkill).m_nTarget = 2;
    Skill(landSkill).m_nTarget = 3;
    scene->PointAtTarget(&scene->m_Left, kActNormal, 0, m_nAttack);
    EXPECT_EQ(scene->m_Right.GetCenterX() - 16, scene->m_nHandX);
    scene->PointAtTarget(&scene->m_Left, kActSkill, 0, timeSkill);
    EXPECT_EQ(70 + 234, scene->m_nHandX);
    EXPECT_EQ(40 - 32, scene->m_nHandY);
    scene->PointAtTarget(&scene->m_Left, kActSkill, 0, landSkill);
    EXPECT_EQ(304, scene->m_nHandX);
    EXPECT_EQ(296 - 32, scene->m_nHandY);
}

TEST_F(BattleSceneTest, EffectMirroredOnTheLeftToneEveryPictureFrame)
{
    const VECTOR_CLASS<cEffectAnimPat> kept = g_Database.m_vEffectAnim;
    g_Database.m_vEffectAnim.resize(2);
    cEffectAnimPat &pat = g_Database.m_vEffectAnim[1];
    pat.m_vFrame.resize(2);
    pat.m_vFrame[0].m_nFrame = 0;
    pat.m_vFrame[0].m_nTime = 3;
    pat.m_vFrame[1].m_nFrame = 1;
    pat.m_vFrame[1].m_nTime = 2;
    pat.m_vFrame[1].m_nMoveX = 10;
    pat.m_vFrame[1].m_bInstantMove = 1;
    Skill(m_nAttack).m_nEffectAnim = 1;
    Skill(m_nAttack).m_nEffectNo = 17;  // sheet 2, column 1
    Start();
    // The right character attacks the left one: mirrored, centred on it.
    scene->StartAction(&scene->m_Right, kActNormal, 0, m_nAttack, &scene->m_Left);
    const BattleEffect &e = scene->m_Effect;
    EXPECT_EQ(kEffectFirstImage + 1, e.m_nImage);
    EXPECT_EQ(1, e.m_bMirror);
    EXPECT_EQ(scene->m_Left.GetCenterX() - e.m_nSize / 2, e.m_nX);
    int frames = 0, tones = 0;
    std::vector<int> xs;
    rec.Clear();
    while (!scene->DrawEffect() && frames < 50) ++frames;
    EXPECT_EQ(5, frames);
    tones = static_cast<int>(rec.OfKind(kRecTone).size());
    EXPECT_EQ(2, tones) << "the tone once per picture frame";
    for (const DRAW_RECORD &b : rec.BltsFrom(&g_SystemSurface[kEffectWorkImage])) xs.push_back(b.x);
    ASSERT_EQ(5u, xs.size());
    EXPECT_EQ(e.m_nX, xs[0]);
    EXPECT_EQ(e.m_nX - 10, xs[3]) << "the jump, reversed when mirrored";
    // The copy into the work surface reads the cell backwards.
    const auto copies = rec.BltsFrom(&g_SystemSurface[kEffectFirstImage + 1]);
    ASSERT_EQ(2u, copies.size());
    EXPECT_EQ(-64, copies[0].sw);
    EXPECT_EQ(2 * 64, copies[0].sx);
    EXPECT_EQ(64, copies[1].sy);
    g_Database.m_vEffectAnim = kept;
}

TEST_F(BattleSceneTest, ReportLinesThenTheNextTrainingBattle)
{
    Start();
    scene->m_Right.m_nDown = 1;
    scene->m_Results.Clear();
    scene->ShowResults(scene->m_Results);
    ASSERT_EQ(1, scene->m_Results.m_vLine.Count());
    scene->m_nPhase = cBattleScene::kPhaseEnd;
    Step();
    EXPECT_TRUE(rec.TextRecord(scene->m_Results.m_vLine[0]));
    EXPECT_EQ(cBattleScene::kPhaseEnd, scene->m_nPhase);
    Step(kZ);
    EXPECT_EQ(std::vector<int>{kSeDecide}, Sounds());
    EXPECT_EQ(cBattleScene::kPhaseFadeOut, scene->m_nPhase);
    EXPECT_EQ(kSceneBattle, scene->m_nNextScene) << "no wins counted: the training goes on";
    EXPECT_EQ(0, g_BattleRequest.m_bLeftCharges) << "the sides change";
    const int recreate = g_Game.m_bRecreate;
    for (int i = 0; i < 300 && scene->m_nPhase == cBattleScene::kPhaseFadeOut; ++i) Step();
    EXPECT_EQ(-1, scene->m_nPhase);
    EXPECT_EQ(1, g_Game.m_bRecreate);
    EXPECT_EQ(kSceneBattle, g_Game.m_nCurrentType);
    g_Game.m_bRecreate = recreate;
}


// A map battle the left ally wins with a level-up (3 points of HP and SP a
// level): the report's status window shows the grown maxima, the current
// values raised by the gain and never above them, whatever the gauges held.
TEST_F(BattleSceneTest, ReportAfterALevelUpShowsTheNewMaxima)
{
    g_System.m_vecParamInfo.resize(kParamInfoCount);
    for (int i = 0; i < kParamInfoCount; ++i) {
        cParamInfo &p = g_System.m_vecParamInfo[static_cast<size_t>(i)];
        p.m_strName = i == 0 ? "HP" : i == 1 ? "SP" : i == 9 ? "LV" : i == 10 ? "EX" : "X" + std::to_string(i);
        p.m_bShow = i <= 1;
        p.m_nDigits = 3;
    }
    g_System.m_nExpMin = 0;
    g_System.m_nExpMax = 9999;
    g_System.m_dExpFinishRate = 1.0;
    g_vecClass[1].m_nExpRate = 100;
    const cStage stage = g_Stage;
    g_Stage.m_nExpPercent = 100;
    g_Stage.m_nMoneyPercent = 100;
    // The gauge of the left status window: "HP  cur / max".
    const auto gauge = [this](const char *name, int *now, int *max) {
        for (const DRAW_RECORD &t : rec.OfKind(kRecText)) {
            if (t.text.rfind("Lefty", 0) != 0) continue;
            const size_t at = t.text.find(std::string("\n") + name + " ");
            if (at == std::string::npos) return false;
            return std::sscanf(t.text.c_str() + at + 1 + std::string(name).size(), " %d / %d", now, max) == 2;
        }
        return false;
    };
    const struct {
        int hp, sp, wantHp, wantSp;
    } cases[] = {
        {10, 10, 13, 13},  // full: full at the new maxima
        {4, 9, 7, 12},     // wounded: raised by the gain
        {1, 0, 4, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + " / " + std::to_string(c.sp));
        left = MakeAlly();
        left.m_strName = "Lefty";
        left.m_nLevel = 1;
        left.m_nMaxLevel = 5;
        left.m_nExp = 50;
        for (int i = 0; i < kParamCount; ++i) left.m_vGrowth[i].assign(10, 300);
        cEnemy foe;
        foe.m_nClass = 1;
        foe.m_bEnemy = 1;
        foe.m_strName = "Foe";
        foe.m_nLevel = 1;
        foe.m_bFixedExp = 1;
        foe.m_nFixedExp = 60;
        for (int i = 0; i < kParamCount; ++i) foe.m_Param[i].m_nValue = foe.m_Param[i].m_nCurrent = 10;
        g_BattleRequest = BATTLE_REQUEST();
        g_BattleRequest.m_lpLeftFriend = &left;
        g_BattleRequest.m_lpRightEnemy = &foe;
        g_BattleRequest.m_bLeftCharges = 1;
        g_BattleRequest.m_nLand = 1;
        Start();
        scene->m_Left.m_Param[kParamHP].m_nCurrent = c.hp;
        scene->m_Left.m_Param[kParamSP].m_nCurrent = c.sp;
        scene->m_Right.m_nDown = 1;
        scene->m_Results.Clear();
        scene->ShowResults(scene->m_Results);
        ASSERT_EQ(2, left.m_nLevel);
        ASSERT_EQ(13, left.m_Param[kParamHP].m_nValue);
        rec.Clear();
        scene->DrawBattle();
        int hp = -1, hpMax = -1, sp = -1, spMax = -1;
        ASSERT_TRUE(gauge("HP", &hp, &hpMax)) << (rec.Texts().empty() ? "" : rec.Texts().front());
        ASSERT_TRUE(gauge("SP", &sp, &spMax));
        EXPECT_EQ(13, hpMax);
        EXPECT_EQ(13, spMax);
        EXPECT_EQ(c.wantHp, hp);
        EXPECT_EQ(c.wantSp, sp);
        // The write-back carries the same values to the unit.
        scene->m_Left.RenewMapChara();
        EXPECT_EQ(c.wantHp, left.m_Param[kParamHP].m_nCurrent);
        EXPECT_EQ(c.wantSp, left.m_Param[kParamSP].m_nCurrent);
    }
    g_Stage = stage;
}

// The skill menu with "show two skill lists": the next list with a usable
// skill beside the current one, the key help under it, the hand (a 32-pixel
// cell of the battle interface picture) pointing right at the row and down
// at the target; without the option the key help stands beside the list.
TEST_F(BattleSceneTest, SkillMenuPreviewsTheNextListAndTheHandPoints)
{
    g_vecSkillList.push_back(g_vecSkillList[0]);
    g_vecSkillList[0].m_strName = "First";
    g_vecSkillList[1].m_strName = "Second";
    RenumberSkillLists(g_vecSkillList);
    const int slash = AddSkill(kSkillPhysical);
    const int burn = AddSkill(kSkillPhysical, 1);
    for (int list : {0, 1}) {
        cSkill &s = Skill(list == 0 ? slash : burn, list);
        s.m_bBattleSkill = 1;
        s.m_nTarget = 1;  // "相手"
        s.m_strName = list == 0 ? "Slash" : "Burn";
    }
    left.BuildSkillSlots(true);
    Hold(left, 0, slash);
    Hold(left, 1, burn, 1);
    g_System.m_bTwoSkillLists = 1;
    ToLeftCommand();
    g_Cursor.m_lpCurrent->nRow = Row(1);
    Step(kZ);
    Step();
    ASSERT_EQ(cBattleScene::kPhaseSkill, scene->m_nPhase);
    ASSERT_EQ(1, scene->m_nStep);
    ASSERT_EQ(0, scene->m_nSkillList);
    const DRAW_RECORD *next = nullptr;
    for (const DRAW_RECORD &t : rec.OfKind(kRecText))
        if (t.text.find("Burn") != std::string::npos) next = &t;
    ASSERT_TRUE(next) << "no preview of the second list";
    const int rows = left.m_vSlotSkill[1].Count();
    bool previewBox = false;
    std::string boxes;
    for (const DRAW_RECORD &b : rec.OfKind(kRecBox)) {
        boxes += " " + std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.w) + "x" + std::to_string(b.h);
        previewBox = previewBox || (b.x == battlelayout::kSkillHelpX && b.y == battlelayout::kSkillListY &&
                                    b.h == (rows + 1) * 16);
    }
    EXPECT_TRUE(previewBox) << "the preview's window beside the list:" << boxes << " rows " << rows;
    const DRAW_RECORD *help = rec.TextRecord("T8");
    ASSERT_TRUE(help) << "the key help (term 8: more than one list)";
    EXPECT_GT(help->y, battlelayout::kSkillListY + (rows + 1) * 16) << "under the preview";
    // The tabs over the window: the current list in the row font, the
    // other dimmed.
    const DRAW_RECORD *first = rec.TextRecord("First"), *second = rec.TextRecord("Second");
    ASSERT_TRUE(first && second) << "the list tabs";
    EXPECT_EQ(battlelayout::kSkillListY - 20, first->y);
    EXPECT_EQ(first->y, second->y);
    EXPECT_LT(first->x, second->x);
    EXPECT_EQ(&g_Font[2], first->font);
    EXPECT_EQ(&g_Font[3], second->font);
    // The hand at the row: the right-pointing cell.
    bool rowHand = false;
    for (const DRAW_RECORD &b : rec.BltsFrom(Ui()))
        rowHand = rowHand || (b.sx == battleui::kHandRightX && b.sy == battleui::kHandY && b.w == 32 &&
                              b.x == g_Cursor.m_lpCurrent->nX - 16 && b.y == g_Cursor.m_lpCurrent->nY - 8);
    EXPECT_TRUE(rowHand);

    // The preview follows the list: on the second list it shows the first.
    Step(kC);
    ASSERT_EQ(1, scene->m_nSkillList);
    Step();
    EXPECT_TRUE(rec.TextRecord("Slash")) << "the first list previewed";
    ASSERT_TRUE(rec.TextRecord("Second"));
    EXPECT_EQ(&g_Font[2], rec.TextRecord("Second")->font) << "the current tab follows";

    // Target step: the hand points down above the right character.
    g_Cursor.m_lpCurrent->nRow = 1;
    Step(kZ);
    ASSERT_EQ(2, scene->m_nStep);
    Step();
    bool targetHand = false;
    for (const DRAW_RECORD &b : rec.BltsFrom(Ui()))
        targetHand = targetHand || (b.sx == battleui::kHandDownX && b.x == scene->m_Right.GetCenterX() - 16);
    EXPECT_TRUE(targetHand);

    // Without the option: no preview, the key help beside the list.
    Step(kX);
    g_System.m_bTwoSkillLists = 0;
    Step();
    for (const DRAW_RECORD &t : rec.OfKind(kRecText)) EXPECT_EQ(std::string::npos, t.text.find("Slash"));
    ASSERT_TRUE(rec.TextRecord("T8"));
    EXPECT_LE(rec.TextRecord("T8")->y, battlelayout::kSkillListY + 16) << "beside the list, at its top";
}

// The battle's own picture ("image\Back_Battle.*") is drawn whole over the
// terrain's background, colour-keyed, when it was loaded; not otherwise.
TEST_F(BattleSceneTest, BattlePictureOverTheTerrainBackground)
{
    Start();
    SURFACE_DATA *frame = &g_SystemSurface[kBattleFrameImage];
    rec.Clear();
    scene->DrawBattle();
    EXPECT_TRUE(rec.BltsFrom(frame).empty()) << "not loaded: not drawn";
    const int w = frame->nWidth, h = frame->nHeight;
    frame->nWidth = 640;
    frame->nHeight = 480;
    rec.Clear();
    scene->DrawBattle();
    const auto blts = rec.BltsFrom(frame);
    frame->nWidth = w;
    frame->nHeight = h;
    ASSERT_EQ(1u, blts.size());
    EXPECT_EQ(0, blts[0].x);
    EXPECT_EQ(0, blts[0].y);
    EXPECT_EQ(640, blts[0].w);
    EXPECT_EQ(480, blts[0].h);
    EXPECT_NE(0, blts[0].flags & DDBLT_TRANSPARENT);
    // Before the status windows.
    const auto &all = rec.records;
    size_t at = 0, box = all.size();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].src == frame) at = i;
        if (all[i].kind == kRecBox && box == all.size()) box = i;
    }
    EXPECT_LT(at, box);
}

}  // namespace
