/*
 * Fills the program's project-wide objects with small contents that still put something in every
 * vector and string they stream, as seeds for the sweep over damaged files. BuildRichProject runs
 * the fillers in one fixed order: database, system defaults, editor tables, skill lists,
 * characters, stage, event palettes, world map, then editor config and test-play settings. Most
 * tables get kRows entries. Their names are a stem plus the row index, so the entries stay apart.
 * Each event is built by RichEvent, and each action by ActionOfKind.
 */
#include "tests/loadsweep/SweepSeeds.h"

#include <string>

#include "data/Class.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/WorldMap.h"

namespace sweepseed {
namespace {

constexpr int kRows = 3;  // rows of every table: entry 0 ("none") and two real ones

// The index is appended in decimal with no separator, e.g. Name("相性", 2) gives "相性2".
std::string Name(const char *stem, int i) { return std::string(stem) + std::to_string(i); }

void FillDatabase()
{
    cDatabase &db = g_Database;
    // SetDefault runs first. Each table is then resized to exactly kRows, which cuts or extends
    // whatever the defaults held before the loop overwrites the fields.
    db.SetDefault();
    db.m_vCompatiType.resize(kRows);
    db.m_vPtVal.resize(kRows);
    db.m_vCharaAnim.resize(kRows);
    db.m_vEffectAnim.resize(kRows);
    db.m_vPicture.resize(kRows);
    db.m_vBack.resize(kRows);
    db.m_vSound.resize(kRows);
    db.m_vBgm.resize(kRows);
    db.m_vHelp.resize(kRows);
    for (int i = 0; i < kRows; ++i) {
        cCompatiType &type = db.m_vCompatiType[i];
        type.m_strName = Name("相性", i);
        // Only the second entry of each nested vector gets non-default values, so the stream holds
        // both a default entry and a changed one.
        type.m_vInfl.resize(2);
        type.m_vInfl[1].m_nType = 2;
        type.m_vInfl[1].m_nValue = 50;
        db.m_vPtVal[i].m_strName = Name("資金", i);
        db.m_vPtVal[i].m_strUnit = "G";
        db.m_vCharaAnim[i].m_strName = Name("キャラアニメ", i);
        db.m_vCharaAnim[i].m_vFrame.resize(3);
        db.m_vCharaAnim[i].m_vFrame[1].m_nFrame = 4;
        db.m_vEffectAnim[i].m_strName = Name("エフェクト", i);
        db.m_vEffectAnim[i].m_vFrame.resize(3);
        db.m_vEffectAnim[i].m_vFrame[2].m_nMoveX = -8;
        db.m_vPicture[i].m_strName = Name("ピクチャ", i);
        db.m_vPicture[i].m_strFile = Name("image\\picture\\p", i) + ".png";
        db.m_vBack[i].m_strName = Name("背景", i);
        db.m_vBack[i].m_strFile = Name("image\\back\\b", i) + ".png";
        db.m_vSound[i].m_strName = Name("効果音", i);
        db.m_vBgm[i].m_strName = Name("音楽", i);
        cEdHelp &help = db.m_vHelp[i];
        help.m_strParent = "親";
        help.m_strTitle = Name("ヘルプ", i);
        help.m_vText.resize(2);
        help.m_vText[0].m_strText = "一行目\n二行目";
        help.m_vText[1].m_strText = "続き";
    }
}

void FillSkillLists()
{
    // assign drops any lists already present, so the project always ends with exactly two lists.
    g_vecSkillList.assign(2, cSkillList());
    for (int l = 0; l < 2; ++l) {
        cSkillList &list = g_vecSkillList[l];
        list.m_strName = Name("スキル表", l);
        list.m_strSenseLabel = "センス";
        // Few slot and reserve entries per character keep the character files small.
        list.m_nFreeSlotCount = 2;
        list.m_bReserve = 1;
        list.m_nReserveCount = 2;
        list.m_vCateg.resize(3);
        for (int c = 0; c < 3; ++c) list.m_vCateg[c].m_strName = Name("分類", c);
        list.m_vSlot.resize(2);
        for (cSlot &slot : list.m_vSlot) {
            slot.m_vCond.resize(2);
            slot.m_vCond[1].m_nCategory = 2;
        }
        // Scene flags and the four command lists are filled only when a fresh cSkillList leaves
        // them empty, so any preset entries are kept. Every command is still renamed by its
        // position.
        if (list.m_vSceneFlag.empty()) list.m_vSceneFlag.assign(4, 1);
        for (VECTOR_CLASS<cCmd> *cmds : {&list.m_vCmd, &list.m_vLearnCmd, &list.m_vSellCmd, &list.m_vForgetCmd}) {
            if (cmds->empty()) cmds->resize(2);
            for (size_t i = 0; i < cmds->size(); ++i) (*cmds)[i].m_strName = Name("コマンド", static_cast<int>(i));
        }
        list.m_vSkill.resize(4);
        for (int s = 0; s < 4; ++s) {
            cSkill &skill = list.m_vSkill[s];
            skill.m_strName = Name("スキル", s);
            skill.m_strHelp = "説明文";
            // s % 3 spreads the four skills over the three categories as 0, 1, 2, 0.
            skill.m_nCategory = s % 3;
        }
    }
    // Runs once, on the finished lists.
    RenumberSkillLists(g_vecSkillList);
}

void FillChara(cChara &chara, int i, const char *stem)
{
    chara.m_nIndex = i;
    chara.m_strName = Name(stem, i);
    chara.m_strHelp = "人物の説明";
    chara.m_nClass = 1;
    chara.m_vLearn.resize(2);
    chara.m_vLearn[1].m_nList = 1;
    chara.m_vLearn[1].m_nSkill = 2;
    chara.m_vLearn[1].m_nLevel = 3;
    // The slot-skill lists are read only after FixReferences. Only the non-empty ones get their
    // first entry set to skill 1.
    chara.FixReferences();
    for (auto &list : chara.m_vSlotSkill) {
        if (!list.empty()) list[0].m_nSkill = 1;
    }
}

void FillCharacters()
{
    g_vecClass.assign(kRows, cClass());
    for (int i = 0; i < kRows; ++i) {
        cClass &c = g_vecClass[i];
        c.m_nIndex = i;
        c.m_strName = Name("クラス", i);
        c.m_nMaxLevel = 6;  // growth tables of six levels: rich, yet a small file
        // FixReferences runs after m_nMaxLevel is set. The element resists are filled only if they
        // are still empty after it.
        c.FixReferences();
        if (c.m_vElementResist.empty()) c.m_vElementResist.assign(2, 100);
    }
    g_vecFriend.assign(kRows, cFriend());
    for (int i = 0; i < kRows; ++i) FillChara(g_vecFriend[i], i, "味方");
    g_vecEnemy.assign(kRows, cEnemy());
    for (int i = 0; i < kRows; ++i) {
        cEnemy &e = g_vecEnemy[i];
        FillChara(e, i, "敵");
        e.m_vMoveAI.resize(2);
        e.m_vMoveAI[1].m_nAction = 1;
        e.m_vBattleAI.resize(2);
        for (cBattleAI &ai : e.m_vBattleAI) {
            ai.m_vCond.resize(2);
            ai.m_vCond[1].m_nValue = 30;
        }
        // An enemy goes through FixReferences twice: once inside FillChara before its AI lists
        // exist, and again after they are filled.
        e.FixReferences();
    }
}

void FillEditorTables()
{
    g_vecGValInfo.assign(1000, cGValInfo());
    // Names only every 97th entry of the 1000: indices 0, 97, …, 970, which is eleven names. The
    // rest stay default.
    for (int i = 0; i < 1000; i += 97) g_vecGValInfo[i].m_strName = Name("変数", i);
    g_vecLand.assign(kRows, cLand());
    for (int i = 0; i < kRows; ++i) {
        g_vecLand[i].m_nIndex = i;
        g_vecLand[i].m_strName = Name("地形", i);
        g_vecLand[i].m_strHelp = "地形の説明";
        if (g_vecLand[i].m_vElementMod.empty()) g_vecLand[i].m_vElementMod.assign(2, 10);
    }
    g_vecMoveAITemplate.assign(2, cMoveAITemplate());
    for (int i = 0; i < 2; ++i) {
        g_vecMoveAITemplate[i].m_strName = Name("テンプレート", i);
        g_vecMoveAITemplate[i].m_strHelp = "説明";
        g_vecMoveAITemplate[i].m_vMoveAI.resize(2);
    }
}

// Setting the kind and normalizing gives the action the int and string slots that kind has. Every
// slot is then filled, and Normalize runs again so the kind's own rules apply to those filled
// values.
cEventAct ActionOfKind(int kind)
{
    cEventAct act;
    act.m_nKind = kind;
    act.Normalize();
    for (int &v : act.m_vecInt) v = 1;
    for (std::string &s : act.m_vecStr) s = "文字列";
    act.Normalize();
    return act;
}

void FillStage()
{
    cStage &st = g_Stage;
    st.SetDefault();
    st.m_strName = "豊かなステージ";
    st.Resize(12, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) *st.Cell(x, y) = (x + y) % kRows;
    st.m_vecGroupPos.assign(3, cGroupPos());
    for (int g = 0; g < 3; ++g) {
        cGroupPos &group = st.m_vecGroupPos[g];
        group.m_strName = Name("位置", g);
        group.m_nX = g;
        group.m_nY = g;
        group.m_vecPos.push_back(POINT{g, g});
        group.m_vecPos.push_back(POINT{g + 1, g});
    }
    st.m_vecEnemy.resize(3);
    for (int i = 0; i < 3; ++i) {
        cPutEnemy &e = st.m_vecEnemy[i];
        // Gives 1, 2, 1, so no placed enemy uses row 0, the "none" entry.
        e.m_nEnemy = 1 + i % 2;
        e.m_nX = i + 2;
        e.m_nY = i + 3;
        e.m_vecMoveAI.resize(2);
        e.m_vecMoveAI[1].m_nDestination = 1;
    }
    // Cleared first, so the stage holds exactly these two events.
    st.m_vecEvent.clear();
    st.m_vecEvent.push_back(RichEvent(1, 1, "イベント1"));
    st.m_vecEvent.push_back(RichEvent(4, 5, "イベント2"));
    // Each of the three condition lists gets two entries. The second one points at position group
    // 2, which exists because three groups were placed above.
    for (VECTOR_CLASS<cEndCond> *conds : {&st.m_vecWinCond, &st.m_vecLoseCond, &st.m_vecOtherCond}) {
        conds->resize(2);
        (*conds)[0].m_strText = "条件その一";
        (*conds)[1].m_strText = "条件その二";
        (*conds)[1].m_nGroupPos = 2;
    }
    // Runs once everything on the stage is set.
    st.Validate();
}

void FillWorldMap()
{
    cWorldMap &wm = g_WorldMap;
    wm.SetDefault();
    wm.m_strName = "世界";
    wm.m_strBackImage = "image\\WorldBack.png";
    wm.m_vecWorldChip.resize(3);
    for (int i = 0; i < 3; ++i) {
        wm.m_vecWorldChip[i].m_strName = Name("ワールドチップ", i);
        wm.m_vecWorldChip[i].m_strExtra = "予備";
    }
    // The chips cycle 0, 1, 2 over whatever chip count SetDefault left.
    for (size_t i = 0; i < wm.m_vecChip.size(); ++i) wm.m_vecChip[i] = static_cast<int>(i % 3);
    for (VECTOR_CLASS<cWorldEvent> *events : {&wm.m_vecEvent, &wm.m_vecPaletteEvent}) {
        events->resize(2);
        for (int i = 0; i < 2; ++i) {
            cWorldEvent &ev = (*events)[i];
            ev.m_nX = i;
            ev.m_nY = i + 1;
            ev.m_strName = Name("ワールドイベント", i);
            ev.m_vecPage.resize(2);
            for (cWorldEventPage &page : ev.m_vecPage) {
                page.m_strStageName = "ステージ名";
                page.m_strStagePath = "data\\stg\\Default.stg2";
                page.m_nStageNo = i + 1;
            }
        }
    }
    // Runs after both event lists are filled.
    wm.Validate();
}

}  // namespace

// Page p gets the kinds p, p+3, p+6, … below kEventActionKinds, so the three pages together hold
// each kind exactly once. With ten kinds, page 0 gets 0, 3, 6, 9, page 1 gets 1, 4, 7, and page 2
// gets 2, 5, 8.
cEvent RichEvent(int x, int y, const char *name)
{
    cEvent event;
    event.m_nX = x;
    event.m_nY = y;
    event.m_strName = name;
    event.m_vecPage.resize(3);
    for (int p = 0; p < 3; ++p) {
        cEventPage &page = event.m_vecPage[p];
        page.m_strCommand = Name("コマンド", p);
        page.m_nGroupPos = 1;
        for (int kind = p; kind < kEventActionKinds; kind += 3) page.m_vecAct.push_back(ActionOfKind(kind));
    }
    return event;
}

// Overwrites the global objects in place. The start event is not global, so it is returned through
// startEvent.
void BuildRichProject(cEvent &startEvent)
{
    FillDatabase();
    g_System.SetDefault();
    FillEditorTables();
    FillSkillLists();
    FillCharacters();
    FillStage();
    g_vecEventPlt.clear();
    g_vecEventPlt.push_back(RichEvent(0, 0, "パレット1"));
    g_vecEventPlt.push_back(RichEvent(0, 0, "パレット2"));
    g_vecEventActPlt.assign(2, cEventActPlt());
    for (int i = 0; i < 2; ++i) {
        cEventActPlt &entry = g_vecEventActPlt[i];
        entry.m_strName = Name("アクション集", i);
        entry.m_strNote = "備考";
        // Unlike an event, each palette entry holds one action of every kind in order.
        for (int kind = 0; kind < kEventActionKinds; ++kind) entry.m_vecAct.push_back(ActionOfKind(kind));
    }
    FillWorldMap();
    startEvent = RichEvent(0, 0, "初期イベント");
    g_EditConfig.SetDefault();
    g_EditConfig.m_strLastStage = "data\\stg\\Last.stg2";
    g_EditConfig.m_strOldTestPath = "old\\Game.exe";
    g_EditConfig.m_strReserved = "予備";
    // Each editor window entry gets values that differ by its index, so a misplaced entry would
    // show after a write and read.
    for (int i = 0; i < kEditWindowCount; ++i) g_EditConfig.m_aWndPos[i].Set(10 * i, 20 * i, 300, 200);
    g_TestPlay.SetDefault();
    g_TestPlay.m_strGamePath = "Quillmoor2_Game.exe";
}

}  // namespace sweepseed
