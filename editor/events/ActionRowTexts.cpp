/*
 * Builds the text each action kind adds after its name in the action list, from the action's
 * integer and string parameters. Every read goes through ActParam, VocabRow or RecordName. These
 * turn a missing parameter into 0 and an out-of-range number into "?", so a stored action never
 * indexes outside a table. RowTextStatus appends to the text it is given; the other functions
 * replace it. The helpers in the unnamed namespace format signed counts, skill names and common
 * variables for the kinds 16 to 23.
 */
#include "editor/events/ActionRowTexts.h"

#include "data/Database.h"
#include "data/Event.h"
#include "data/Formatting.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Strings.h"
#include "data/TextTable.h"
#include "data/Vocabulary.h"

// A parameter vector shorter than n reads as 0, so an action stored with fewer parameters shows
// its zero setting.
int ActParam(const cEventAct &act, int n) { return n >= 0 && n < act.m_vecInt.Count() ? act.m_vecInt[n] : 0; }

const char *VocabRow(const char *const *rows, int n)
{
    // The table's length is counted on every call, up to its ending empty row.
    return n >= 0 && n < CountTextRows(rows) ? rows[n] : kUnknownRowText;
}

void ActRowText_Message(std::string &text, const cEventAct &act)
{
    // A set parameter 15 shows the erase text whatever the message holds. Otherwise the first
    // string shows, or "" when the action has no strings.
    if (ActParam(act, 15)) {
        text = " : メッセージの消去";
        return;
    }
    StrFormat(text, " : %s", act.m_vecStr.empty() ? "" : act.m_vecStr[0].c_str());
}

void ActRowText_Picture(std::string &text, const cEventAct &act)
{
    // A set parameter 3 shows the erase text; otherwise the picture record named by parameter 0
    // shows.
    if (ActParam(act, 3)) {
        text = " : ピクチャーの消去";
        return;
    }
    StrFormat(text, " : %s", RecordName(g_Database.m_vPicture, ActParam(act, 0)));
}

void ActRowText_Wait(std::string &text, const cEventAct &act) { StrFormat(text, " : %d", ActParam(act, 0)); }

void ActRowText_SetMapCursor(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s", VocabRow(g_strCursorTarget, ActParam(act, 0)));
}

void ActRowText_Warp(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : (%d,%d)", ActParam(act, 1), ActParam(act, 2));
}

void RowTextCreaseEnemyGroup(std::string &text, const cEventAct &act)
{
    // Any switch value but 1 switches the group off.
    StrFormat(text, ActParam(act, 1) == 1 ? " : グループ %d を ON" : " : グループ %d を OFF", ActParam(act, 0));
}

void RowTextCopyEnemy(std::string &text, const cEventAct &act) { StrFormat(text, " : グループ %d", ActParam(act, 0)); }

// Record A with parameter 2 at 0 and cells 4 and 7 gives " : A (4,7)"; a nonzero parameter 2
// leaves only " : A".
void RowTextPutFriend(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s", RecordName(g_vecFriend, ActParam(act, 0)));
    // The event's own cell is not shown.
    if (ActParam(act, 2) == 0) {
        std::string cell;
        StrFormat(cell, " (%d,%d)", ActParam(act, 3), ActParam(act, 4));
        text += cell;
    }
}

void RowTextCreaseEventVal(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : イベント変数 %s %d", VocabRow(g_strOperator, ActParam(act, 0)), ActParam(act, 1));
}

void RowTextCreaseGVal(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : コモン変数「%s」%s %d", RecordName(g_vecGValInfo, ActParam(act, 0)),
              VocabRow(g_strOperator, ActParam(act, 1)), ActParam(act, 2));
}

void RowTextChangeMapChip(std::string &text, const cEventAct &act)
{
    // Terrain names without their number; "全て" when every cell changes.
    const char *from = ActParam(act, 1) ? RecordName(g_vecLand, ActParam(act, 2)) : "全て";
    StrFormat(text, " : %s の %s を %s に変更", VocabRow(g_strEventArea, ActParam(act, 0)), from,
              RecordName(g_vecLand, ActParam(act, 3)));
}

namespace {

// The name of a status row ("HP", "SP"); "?" outside the table.
const char *StatusName(int n) { return n >= 0 && n < kHpSpRangeRows ? g_HpSpRange[n].szName : kUnknownRowText; }

// Skill `skill` of list `list`; "?" when either is outside its table.
const char *SkillName(int list, int skill)
{
    // The list index is checked here before g_vecSkillList is indexed, and RecordName checks the
    // skill index.
    if (list < 0 || list >= g_vecSkillList.Count()) return kUnknownRowText;
    return RecordName(g_vecSkillList[list].m_vSkill, skill);
}

// A count with its sign: "+0", "+3", "-2".
std::string Signed(int value)
{
    std::string out;
    return FormatDigits(out, value, 1, 0, 1);
}

// The common variable of a status side: " 「001 name」".
void AppendVariable(std::string &out, int var)
{
    std::string number;
    IntToStrZeroPad(number, var, 3);
    AppendFormat(out, " 「%s %s」", number.c_str(), RecordName(g_vecGValInfo, var));
}

}  // namespace

void RowTextChangeEventPic(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %d 番に変更", ActParam(act, 0));
}

void RowTextPlaySound(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s", RecordName(g_Database.m_vSound, ActParam(act, 0)));
}

void RowTextChangeBgm(std::string &text, const cEventAct &act)
{
    // Music 0 shows record 0's name, as the game plays it.
    StrFormat(text, " : %s のBGMを %s に変更", VocabRow(g_strSceneName, ActParam(act, 0)),
              RecordName(g_Database.m_vBgm, ActParam(act, 1)));
}

// Appends to the caller's text, unlike the other kinds, and starts with a full-width colon.
void RowTextStatus(std::string &text, const cEventAct &act)
{
    std::string row = "：";
    const int left = ActParam(act, 0);
    // The left side depends on parameter 0. Value 0 names a character and a status, but only when
    // parameter 3 is 0. Value 1 names the common variable of parameter 2 when parameter 1 is 0, or
    // the event variable when parameter 1 is 1. Any other combination adds no left side.
    if (left == 0 && ActParam(act, 3) == 0) {
        AppendFormat(row, " %s の %s を", VocabRow(g_strChara, ActParam(act, 3)), StatusName(ActParam(act, 4)));
    } else if (left == 1 && ActParam(act, 1) == 0) {
        AppendVariable(row, ActParam(act, 2));
        row += "を";
    } else if (left == 1 && ActParam(act, 1) == 1) {
        row += " イベント変数 を";
    }
    AppendFormat(row, " %s", VocabRow(g_strOperator, ActParam(act, 5)));
    // Parameter 6 chooses the operand: 0 is the constant in parameter 7 and 1 the range in 8 to 9.
    // 2 is a status, shown only when parameter 12 is 0, and 3 a variable chosen by parameter 10.
    // Other values add no operand.
    switch (ActParam(act, 6)) {
    case 0:
        AppendFormat(row, " %d", ActParam(act, 7));
        break;
    case 1:
        AppendFormat(row, " %d～%d", ActParam(act, 8), ActParam(act, 9));
        break;
    case 2:
        if (ActParam(act, 12) == 0)
            AppendFormat(row, " %s の %s", VocabRow(g_strChara, ActParam(act, 12)), StatusName(ActParam(act, 13)));
        break;
    case 3:
        if (ActParam(act, 10) == 0)
            AppendVariable(row, ActParam(act, 11));
        else if (ActParam(act, 10) == 1)
            row += " イベント変数";
        break;
    default:
        break;
    }
    // With variable 2, a constant 5 and parameter 14 set, the row reads "： 「002 name」を <operator>
    // 5％".
    if (ActParam(act, 14)) row += "％";
    text += row;
}

void RowTextCreaseSalt(std::string &text, const cEventAct &act)
{
    // Parameter 0 at 3 gives " : +3", and at 0 it gives " : +0".
    StrFormat(text, " : %s", Signed(ActParam(act, 0)).c_str());
}

void RowTextAcquireSkill(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s", SkillName(ActParam(act, 0), ActParam(act, 1)));
}

void RowTextCreaseStock(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s %s", SkillName(ActParam(act, 0), ActParam(act, 1)), Signed(ActParam(act, 2)).c_str());
}

// Parameter 2 nonzero marks an unlimited stock, so the signed count in parameter 3 is left out.
void RowTextAddShopSkill(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s", SkillName(ActParam(act, 0), ActParam(act, 1)));
    // An unlimited stock shows no count.
    if (ActParam(act, 2) == 0) AppendFormat(text, " %s", Signed(ActParam(act, 3)).c_str());
}

void RowTextGetRandomSkill(std::string &text, const cEventAct &act)
{
    // Parameter 0 names a skill list record itself, not a skill inside a list; parameters 1 and 2
    // are the rank range.
    StrFormat(text, " : %s ランク %d～%d の %s 回数%d", RecordName(g_vecSkillList, ActParam(act, 0)), ActParam(act, 1),
              ActParam(act, 2), VocabRow(g_strStockOp, ActParam(act, 3)), ActParam(act, 4));
}

// Kinds 22 and 23 share this text: the friend record of parameter 0 and the signed change in
// parameter 1.
void RowTextAllyCount(std::string &text, const cEventAct &act)
{
    StrFormat(text, " : %s %s", RecordName(g_vecFriend, ActParam(act, 0)), Signed(ActParam(act, 1)).c_str());
}
