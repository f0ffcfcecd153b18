#include "editor/events/ActionRowTexts.h"

#include "data/Database.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Strings.h"
#include "data/TextTable.h"
#include "data/Vocabulary.h"

int ActParam(const cEventAct &act, int n) { return n >= 0 && n < act.m_vecInt.Count() ? act.m_vecInt[n] : 0; }

const char *VocabRow(const char *const *rows, int n)
{
    return n >= 0 && n < CountTextRows(rows) ? rows[n] : kUnknownRowText;
}

void ActRowText_Message(std::string &text, const cEventAct &act)
{
    if (ActParam(act, 15)) {
        text = " : メッセージの消去";
        return;
    }
    StrFormat(text, " : %s", act.m_vecStr.empty() ? "" : act.m_vecStr[0].c_str());
}

void ActRowText_Picture(std::string &text, const cEventAct &act)
{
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
