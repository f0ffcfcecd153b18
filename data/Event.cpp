#include "data/Event.h"

#include "data/Database.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/Motion.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Stage.h"

VECTOR_CLASS<cEvent> g_vecEventPlt;
VECTOR_CLASS<cEventActPlt> g_vecEventActPlt;

namespace {

// Data versions at which the event streams or the action layouts changed.
constexpr int kVerTurnRange = 27;       // page: condition A got a step, condition B added
constexpr int kVerPageFriend = 42;      // page: ally of the condition
constexpr int kVerOldShopGone = 55;     // action: merchandise moved into the parameters
constexpr int kVerPageContinue = 75;    // page: run on after the previous page
constexpr int kVerPageEnemyCond = 114;  // page: enemy group and character id
constexpr int kVerActionLayout = 261;   // actions older than this are upgraded

bool IsKind(int kind) { return kind >= 0 && kind < kEventActionKinds; }

// A kind outside the table never indexes it: the action becomes empty.
void CheckKind(cEventAct &act)
{
    if (IsKind(act.m_nKind)) return;
    WriteReportEc("イベントアクションの種類 %d は不正です。空のアクションにしました。", act.m_nKind);
    act.m_nKind = 0;
}

void ResizeToKind(cEventAct &act)
{
    const EVENT_ACTION_TYPE &type = g_EventActionType[act.m_nKind];
    act.m_vecInt.resize(static_cast<size_t>(type.nIntCount), 0);
    act.m_vecStr.resize(static_cast<size_t>(type.nStrCount));
}

// Kinds from k on moved up by one when a kind was inserted before them.
void Renumber(cEventAct &act, int k)
{
    if (act.m_nKind >= k) ++act.m_nKind;
}

// A parameter inserted at i: the ones from i move up, the last one is lost,
// the count stays.
void InsertParam(VECTOR_CLASS<int> &v, int i, int value)
{
    if (i < 0 || i >= v.Count()) return;
    for (int j = v.Count() - 1; j > i; --j) v.At(j) = v.At(j - 1);
    v.At(i) = value;
}

int Count(size_t n) { return static_cast<int>(n); }
int Groups() { return Count(StageInContext().m_vecGroupPos.size()); }

// ---- fix-ups, one per kind ----

void FixPicture(cEventAct &a) { ClampValue(&a.m_vecInt.At(0), 0, Count(g_Database.m_vPicture.size()) - 1); }

void FixCursorMove(cEventAct &a)
{
    ClampValue(&a.m_vecInt.At(1), 1, Groups() - 1);
    ClampValue(&a.m_vecInt.At(2), 0, StageInContext().m_nWidth - 1);
    ClampValue(&a.m_vecInt.At(3), 0, StageInContext().m_nHeight - 1);
}

void FixWarp(cEventAct &a)
{
    ClampValue(&a.m_vecInt.At(1), 0, StageInContext().m_nWidth - 1);
    ClampValue(&a.m_vecInt.At(2), 0, StageInContext().m_nHeight - 1);
}

int Allies() { return Count(g_vecFriend.size()); }

void FixAllyPlacement(cEventAct &a)
{
    ClampValue(&a.m_vecInt.At(0), 1, Allies() - 1);
    ClampValue(&a.m_vecInt.At(3), 0, StageInContext().m_nWidth - 1);
    ClampValue(&a.m_vecInt.At(4), 0, StageInContext().m_nHeight - 1);
}

void FixAlly(cEventAct &a) { ClampValue(&a.m_vecInt.At(0), 1, Allies() - 1); }

// i0 a skill list, i1 a skill of it (learning, stock, merchandise).
void FixListAndSkill(cEventAct &a)
{
    int &list = a.m_vecInt.At(0);
    int &skill = a.m_vecInt.At(1);
    if (static_cast<uint32_t>(list) >= g_vecSkillList.size()) {
        list = 0;
        skill = 1;
    }
    // An empty list table leaves list 0 pointing at nothing: no skill to test against.
    const uint32_t skills = list < g_vecSkillList.Count() ? static_cast<uint32_t>(g_vecSkillList.At(list).m_vSkill.size()) : 0;
    if (static_cast<uint32_t>(skill) >= skills) skill = 1;
}

void FixList(cEventAct &a)
{
    if (static_cast<uint32_t>(a.m_vecInt.At(0)) >= g_vecSkillList.size()) a.m_vecInt.At(0) = 0;
}

void FixStartGroup(cEventAct &a) { ClampValue(&a.m_vecInt.At(0), 1, Groups() - 1); }

void FixChipChange(cEventAct &a)
{
    const int lands = Count(g_vecLand.size());
    ClampValue(&a.m_vecInt.At(2), 0, lands - 1);
    ClampValue(&a.m_vecInt.At(3), 0, lands - 1);
    ClampValue(&a.m_vecInt.At(4), 1, Groups() - 1);
}

void FixNothing(cEventAct &) {}

void FixSound(cEventAct &a) { ClampValue(&a.m_vecInt.At(0), 1, Count(g_Database.m_vSound.size()) - 1); }

void FixBgm(cEventAct &a) { ClampValue(&a.m_vecInt.At(1), 1, Count(g_Database.m_vBgm.size()) - 1); }

}  // namespace

const EventActFixupFn g_EventActFixup[kEventActionKinds] = {
    nullptr,          // 0
    nullptr,          // 1 message
    FixPicture,       // 2
    nullptr,          // 3 wait
    FixCursorMove,    // 4
    FixWarp,          // 5
    nullptr,          // 6
    nullptr,          // 7
    FixAllyPlacement, // 8
    FixStartGroup,    // 9
    nullptr,          // 10
    nullptr,          // 11
    FixChipChange,    // 12
    FixNothing,       // 13
    FixSound,         // 14
    FixBgm,           // 15
    FixNothing,       // 16
    nullptr,          // 17
    FixListAndSkill,  // 18
    FixListAndSkill,  // 19
    FixListAndSkill,  // 20
    FixList,          // 21
    FixAlly,          // 22
    FixAlly,          // 23
    nullptr,          // 24
    nullptr,          // 25
    nullptr,          // 26
};

// ---- cEventAct ----

void cEventAct::SetDefault()
{
    Init();
    m_vecInt.clear();
    m_vecStr.clear();
    Normalize();
}

void cEventAct::Normalize()
{
    CheckKind(*this);
    ResizeToKind(*this);
    if (EventActFixupFn fix = g_EventActFixup[m_nKind]) fix(*this);
}

int cEventAct::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEventAct> f(op, this, other, file, version);
    f(&cEventAct::m_nKind)(&cEventAct::m_vecInt)(&cEventAct::m_vecStr);
    f.Below(kVerOldShopGone, &cEventAct::m_vecOldShop);
    return f.Result();
}

void cEventAct::Read(HANDLE file)
{
    cSerial::Read(file);
    CheckKind(*this);
    if (g_nFileVersion < kVerActionLayout) Upgrade(g_nFileVersion);
    Normalize();
}

int cEventAct::Write(HANDLE file)
{
    Normalize();
    return cSerial::Write(file);
}

// Older files numbered the kinds and laid out the parameters differently.
// Each step sees the kind as the steps before it left it.
void cEventAct::Upgrade(int version)
{
    ResizeToKind(*this);  // the counts of the kind as stored
    if (version < 25) {
        Renumber(*this, 5);
        Renumber(*this, 7);
    }
    if (version < 57 && m_nKind == 1) m_vecInt.At(21) = 100;
    if (version < 59) {
        if (m_nKind == 1) {
            InsertParam(m_vecInt, 20, 0);
            InsertParam(m_vecInt, 21, 0);
        } else if (m_nKind == 2) {
            InsertParam(m_vecInt, 9, 0);
            InsertParam(m_vecInt, 10, 0);
        }
    }
    if (version < 60) {
        if (m_nKind == 1) InsertParam(m_vecInt, 9, 0);
        else if (m_nKind == 2) InsertParam(m_vecInt, 16, 0);
    }
    if (version < 62) {
        if (m_nKind == 1) InsertParam(m_vecInt, 23, 255);
        else if (m_nKind == 2) InsertParam(m_vecInt, 11, 255);
    }
    if (version < 67) Renumber(*this, 8);
    if (version < 71 && m_nKind == 15) m_vecInt.assign(15, 0);
    if (version < 95) Renumber(*this, 8);
    if (version < 103) Renumber(*this, 21);
    if (version < 126 && m_nKind == 12) InsertParam(m_vecInt, 1, 0);
}

// ---- cEventActPlt ----

int cEventActPlt::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEventActPlt> f(op, this, other, file, version);
    f(&cEventActPlt::m_strName)(&cEventActPlt::m_strNote)(&cEventActPlt::m_vecAct);
    return f.Result();
}

// ---- cEventPage ----

void cEventPage::SetDefault()
{
    Init();
    m_vecAct.clear();
    m_nGroupPos = 1;
    Validate();
}

void cEventPage::Validate()
{
    if (static_cast<uint32_t>(m_nGroupPos) >= StageInContext().m_vecGroupPos.size()) m_nGroupPos = 0;
    if (static_cast<uint32_t>(m_nFriend) >= g_vecFriend.size()) m_nFriend = 0;
}

int cEventPage::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEventPage> f(op, this, other, file, version);
    f(&cEventPage::m_nGraphic);
    if (f.version() >= kVerTurnRange) {
        f(&cEventPage::m_bTurnA)(&cEventPage::m_nTurnABase)(&cEventPage::m_nTurnAEvery);
        f(&cEventPage::m_bTurnB)(&cEventPage::m_nTurnBFrom)(&cEventPage::m_nTurnBTo);
    } else {
        f(&cEventPage::m_nTurnABase);  // older files hold one turn value
    }
    f(&cEventPage::m_bEventVar)(&cEventPage::m_nEventVarValue)(&cEventPage::m_nEventVarCompare);
    f(&cEventPage::m_nCommonVar)(&cEventPage::m_nCommonVarValue)(&cEventPage::m_nCommonVarCompare);
    f(&cEventPage::m_bFirstTryOnly)(&cEventPage::m_nArea)(&cEventPage::m_nSubject)(&cEventPage::m_nExists);
    f.From(kVerPageFriend, &cEventPage::m_nFriend);
    f(&cEventPage::m_nGroupPos);
    f.From(kVerPageEnemyCond, &cEventPage::m_bEnemyGroup).From(kVerPageEnemyCond, &cEventPage::m_nEnemyGroup);
    f.From(kVerPageEnemyCond, &cEventPage::m_bCharaId).From(kVerPageEnemyCond, &cEventPage::m_nCharaId);
    f(&cEventPage::m_nTrigger)(&cEventPage::m_strCommand);
    f.From(kVerPageContinue, &cEventPage::m_bContinue);
    f(&cEventPage::m_vecAct);
    return f.Result();
}

void cEventPage::Read(HANDLE file)
{
    cSerial::Read(file);
    Validate();
}

int cEventPage::Write(HANDLE file)
{
    Validate();
    return cSerial::Write(file);
}

// ---- cEvent ----

void cEvent::SetDefault()
{
    Init();
    m_vecPage.assign(1, cEventPage());
}

int cEvent::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEvent> f(op, this, other, file, version);
    f(&cEvent::m_nX)(&cEvent::m_nY)(&cEvent::m_bHeldByChara)(&cEvent::m_nHolder);
    f(&cEvent::m_nReserved)(&cEvent::m_bRan)(&cEvent::m_strName)(&cEvent::m_vecPage);
    return f.Result();
}

void RowTextEventName(std::string &text, const cEvent &event) { StrFormat(text, "%s", event.m_strName.c_str()); }
