/*
 * Reads, writes and checks stages and their parts. StageContext points the thread's current stage
 * at the stage being read, validated or written, and StageInContext falls back to g_Stage
 * otherwise, so a group's or end condition's Validate measures against the right stage.
 * cStage::Read stops on a failed read or on a grid whose sizes do not fit its cells, and validates
 * otherwise; Write validates first. Validate resets out-of-range indices to fixed defaults,
 * unplaces enemies off the map, and drops events and group cells beyond its right or bottom edge.
 */
#include "data/Stage.h"

#include <algorithm>

#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"

cStage g_Stage;

namespace {
// Holds the stage installed by the innermost active StageContext on this thread; it is null when
// no context is active, and each thread has its own value.
thread_local cStage *t_lpStageInContext = nullptr;

// Makes a stage the one its parts are checked against for a scope.
class StageContext {
public:
    // Saving the previous pointer and restoring it in the destructor lets contexts nest. Read
    // installs this stage, Validate installs it again, and leaving each scope restores exactly
    // what was there before.
    explicit StageContext(cStage *stage) : m_lpPrevious(t_lpStageInContext) { t_lpStageInContext = stage; }
    ~StageContext() { t_lpStageInContext = m_lpPrevious; }
    StageContext(const StageContext &) = delete;
    StageContext &operator=(const StageContext &) = delete;

private:
    cStage *m_lpPrevious;
};
}  // namespace

cStage &StageInContext()
{
    return t_lpStageInContext ? *t_lpStageInContext : g_Stage;
}

namespace {

// Data versions at which the stage stream changed.
constexpr int kVerEnemyGroupFlag = 46;    // placed enemy: group flag beside the number
constexpr int kVerAllGroupsAtStart = 47;
constexpr int kVerCharaId = 52;           // placed enemy: character id
constexpr int kVerStageBack = 66;
constexpr int kVerGroupsFirst = 68;       // position groups moved before the enemies
constexpr int kVerShowClear = 84;
constexpr int kVerRewardVar = 87;         // reward variable and the money modifiers
constexpr int kVerNoOldEvents = 108;      // the second event vector dropped
constexpr int kVerRewardPerTurn = 118;
constexpr int kVerRewardPercent = 127;

template <class T>
void EraseWhere(VECTOR_CLASS<T> &v, bool (*off)(const T &, int, int), int width, int height)
{
    v.erase(std::remove_if(v.begin(), v.end(), [&](const T &e) { return off(e, width, height); }), v.end());
}

// Signed comparisons: a negative coordinate is kept (the editor's "not placed").
template <class T>
bool OffRightOrBottom(const T &e, int width, int height)
{
    return e.m_nX >= width || e.m_nY >= height;
}

bool PosOff(const POINT &p, int width, int height) { return p.x >= width || p.y >= height; }

}  // namespace

// ---- cPutEnemy ----

void cPutEnemy::InitUnplaced()
{
    Init();
    m_nX = -1;
    m_nY = -1;
}

void cPutEnemy::Validate()
{
    // Casting to unsigned folds negative rows into the range test: -1 becomes 4294967295 and falls
    // back to row 0, like any row past the enemy table.
    if (static_cast<uint32_t>(m_nEnemy) >= g_vecEnemy.size()) m_nEnemy = 0;
    for (cMoveAI &ai : m_vecMoveAI) ai.FixReferences();
}

int cPutEnemy::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cPutEnemy> f(op, this, other, file, version);
    f(&cPutEnemy::m_nEnemy)(&cPutEnemy::m_nX)(&cPutEnemy::m_nY);
    f.From(kVerEnemyGroupFlag, &cPutEnemy::m_bEnemyGroup);
    f(&cPutEnemy::m_nEnemyGroup);
    f.From(kVerCharaId, &cPutEnemy::m_bCharaId).From(kVerCharaId, &cPutEnemy::m_nCharaId);
    f(&cPutEnemy::m_vecMoveAI);
    return f.Result();
}

void cPutEnemy::Read(HANDLE file)
{
    cSerial::Read(file);
    // Older files stored only the group number. A non-zero number, such as 5, sets the flag to 1,
    // and 0 leaves it 0; this runs before Validate.
    if (g_nFileVersion < kVerEnemyGroupFlag) m_bEnemyGroup = m_nEnemyGroup != 0 ? 1 : 0;
    Validate();
}

int cPutEnemy::Write(HANDLE file)
{
    Validate();
    return cSerial::Write(file);
}

// ---- cGroupPos ----

void cGroupPos::SetDefault()
{
    Init();
    m_vecPos.clear();
}

void cGroupPos::Validate()
{
    const cStage &stage = StageInContext();
    // Cells beyond the stage's width or height are dropped. The centre is kept and only the
    // offending axis is reset to 0, so on a 20 by 15 stage a centre of (25, 4) becomes (0, 4).
    EraseWhere(m_vecPos, PosOff, stage.m_nWidth, stage.m_nHeight);
    if (m_nX >= stage.m_nWidth) m_nX = 0;
    if (m_nY >= stage.m_nHeight) m_nY = 0;
}

int cGroupPos::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cGroupPos> f(op, this, other, file, version);
    f(&cGroupPos::m_nX)(&cGroupPos::m_nY)(&cGroupPos::m_strName)(&cGroupPos::m_vecPos);
    return f.Result();
}

void cGroupPos::Read(HANDLE file)
{
    cSerial::Read(file);
    Validate();
}

int cGroupPos::Write(HANDLE file)
{
    Validate();
    return cSerial::Write(file);
}

// ---- cEndCond ----

void cEndCond::Validate()
{
    const cStage &stage = StageInContext();
    const uint32_t groups = static_cast<uint32_t>(stage.m_vecGroupPos.size());
    // Group indices past the stage's groups, negative ones included through the cast, fall back to
    // group 1; the shown group falls back to 0 instead.
    if (static_cast<uint32_t>(m_nGroupPos) >= groups) m_nGroupPos = 1;
    // Unlike a group centre, a coordinate off the map is pulled to the last column or row: with
    // width 20, x = 25 becomes 19.
    if (m_nX >= stage.m_nWidth) m_nX = stage.m_nWidth - 1;
    if (m_nY >= stage.m_nHeight) m_nY = stage.m_nHeight - 1;
    if (static_cast<uint32_t>(m_nShowGroupPosNum) >= groups) m_nShowGroupPosNum = 0;
}

int cEndCond::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEndCond> f(op, this, other, file, version);
    f(&cEndCond::m_nKind)(&cEndCond::m_nCharaId)(&cEndCond::m_nGroupPos)(&cEndCond::m_nX)(&cEndCond::m_nY);
    f(&cEndCond::m_nShowGroupPosNum)(&cEndCond::m_strText);
    return f.Result();
}

// ---- cStage ----

void cStage::SetDefault()
{
    Init();
    m_strName = "ステージ";
    Resize(20, 15);
    m_vecEnemy.clear();
    m_vecEvent.clear();
    m_vecGroupPos.assign(2, cGroupPos());
    m_vecWinCond.clear();
    m_vecLoseCond.clear();
    m_vecOtherCond.clear();
    m_nRewardVar = 1;
    m_nRewardValue = 0;
    m_nRewardPerTurn = 0;
    m_bRewardPerTurnPercent = 1;
    m_nRewardRepeatPercent = 50;
    m_nExpPercent = 100;
    m_nExpClearedPercent = 50;
    m_nMoneyPercent = 100;
    m_nMoneyClearedPercent = 50;
    m_nBack = 1;
    m_bAllGroupsAtStart = 1;
    m_bShowClear = 1;
    m_bShowGameOver = 1;
}

int cStage::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cStage> f(op, this, other, file, version);
    f(&cStage::m_nWidth)(&cStage::m_nHeight)(&cStage::m_nStride)(&cStage::m_nShift);
    f(&cStage::m_nAllyStartGroup);
    f.From(kVerRewardVar, &cStage::m_nRewardVar);
    f(&cStage::m_nRewardValue);
    f.From(kVerRewardPerTurn, &cStage::m_nRewardPerTurn);
    f.From(kVerRewardPercent, &cStage::m_bRewardPerTurnPercent);
    f(&cStage::m_nRewardRepeatPercent)(&cStage::m_nExpPercent)(&cStage::m_nExpClearedPercent);
    f.From(kVerRewardVar, &cStage::m_nMoneyPercent).From(kVerRewardVar, &cStage::m_nMoneyClearedPercent);
    f(&cStage::m_strName);
    f.From(kVerStageBack, &cStage::m_nBack);
    f(&cStage::m_nBgm);
    f.From(kVerAllGroupsAtStart, &cStage::m_bAllGroupsAtStart);
    f.From(kVerShowClear, &cStage::m_bShowClear).From(kVerShowClear, &cStage::m_bShowGameOver);

    // The vectors moved twice; every reset, copy, compare and write uses the
    // newest order, without the old second event vector.
    f(&cStage::m_vecChip);
    // f.version() picks the layout. A stream of version 60 holds enemies, events, old events, then
    // groups; one of version 100 holds groups, enemies, old events, then events; from 108 on the
    // old event vector is absent.
    if (f.version() < kVerGroupsFirst) {
        f(&cStage::m_vecEnemy)(&cStage::m_vecEvent)(&cStage::m_vecOldEvent)(&cStage::m_vecGroupPos);
    } else if (f.version() < kVerNoOldEvents) {
        f(&cStage::m_vecGroupPos)(&cStage::m_vecEnemy)(&cStage::m_vecOldEvent)(&cStage::m_vecEvent);
    } else {
        f(&cStage::m_vecGroupPos)(&cStage::m_vecEnemy)(&cStage::m_vecEvent);
    }
    f(&cStage::m_vecWinCond)(&cStage::m_vecLoseCond)(&cStage::m_vecOtherCond);
    return f.Result();
}

void cStage::Read(HANDLE file)
{
    StageContext context(this);
    cSerial::Read(file);
    // After a failed read nothing is checked or repaired.
    if (DataReadFailed()) return;
    // Width, height, stride and shift are taken as stored; a file whose
    // numbers do not describe its own grid is damaged.
    if (!GridFitsCells(m_nWidth, m_nHeight, m_nStride, m_nShift, m_vecChip.size())) {
        // A grid that does not fit its cells marks the whole read as failed and skips Validate.
        DataMarkReadFailed();
        return;
    }
    Validate();
}

int cStage::Write(HANDLE file)
{
    StageContext context(this);
    Validate();
    return cSerial::Write(file);
}

// For example, 20 (binary 10100) gives 5, and so does 16 (10000); a zero or negative width gives
// 0.
int cStage::ShiftForWidth(int width) { return width <= 0 ? 0 : BitLength(static_cast<uint32_t>(width)); }

void cStage::Validate()
{
    // Validate may be called outside Read and Write, so it installs this stage itself for the
    // parts checked below.
    StageContext context(this);
    const uint32_t groups = static_cast<uint32_t>(m_vecGroupPos.size());
    if (static_cast<uint32_t>(m_nAllyStartGroup) >= groups) m_nAllyStartGroup = 0;
    // An out-of-range reward variable, negative ones included, falls back to variable 1.
    if (static_cast<uint32_t>(m_nRewardVar) >= g_Database.m_vPtVal.size()) m_nRewardVar = 1;
    // The terrain cells go to ClampCells with the number of land types.
    Grid().ClampCells(static_cast<uint32_t>(g_vecLand.size()));
    for (cPutEnemy &enemy : m_vecEnemy) {
        enemy.Validate();
        // Enemies beyond the map edge are kept but unplaced at (-1, -1), whereas events beyond it
        // are deleted below.
        if (enemy.m_nX >= m_nWidth || enemy.m_nY >= m_nHeight) {
            enemy.m_nX = -1;
            enemy.m_nY = -1;
        }
    }
    EraseWhere(m_vecEvent, OffRightOrBottom<cEvent>, m_nWidth, m_nHeight);
    for (cGroupPos &group : m_vecGroupPos) group.Validate();
    for (VECTOR_CLASS<cEndCond> *conds : {&m_vecWinCond, &m_vecLoseCond, &m_vecOtherCond})
        for (cEndCond &cond : *conds) cond.Validate();
    if (static_cast<uint32_t>(m_nBack) >= g_Database.m_vBack.size()) m_nBack = 1;
    if (static_cast<uint32_t>(m_nBgm) >= g_Database.m_vBgm.size()) m_nBgm = 0;
}
