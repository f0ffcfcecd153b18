#include "data/CharaPreview.h"

#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/System.h"

namespace {

// The preview's copy of the record: for the reference values its own initial
// and final values are cleared, so every value comes from the class. The
// random sense and skill switches are off in the copies: the preview draws
// nothing (they change no value it shows).
template <class T>
T PreviewCopy(const T &record, int kind)
{
    T copy = record;
    copy.m_bRandomSense = 0;
    copy.m_bRandomSkill = 0;
    if (kind == kPreviewReference) {
        for (int i = 0; i < kParamCount; ++i) copy.m_nParamInit[i] = copy.m_nParamFinal[i] = 0;
    }
    return copy;
}

// The class applied to one copy, the game values generated from it into a
// second one (middle values: no draws) and that one raised to the level.
// With random growth on, the timing is the middle of the system's range.
template <class T>
T Preview(const T &record, int level, int kind)
{
    T withClass = PreviewCopy(record, kind);
    withClass.ApplyClass(false);
    T values = PreviewCopy(record, kind);
    values.ComputeGameValues(record.m_bRandomGrowth != 0, 0, true, false, withClass);
    values.SetLevel(level, 1, true, false);
    return values;
}

void CopyValues(const cChara &c, int out[kParamCount])
{
    for (int i = 0; i < kParamCount; ++i) out[i] = c.m_Param[i].m_nValue;
}

void CopyCurrentValues(const cChara &c, int out[kParamCount])
{
    for (int i = 0; i < kParamCount; ++i) out[i] = c.m_Param[i].m_nCurrent;
}

}  // namespace

void PreviewValues(const cFriend &record, int level, int kind, int out[kParamCount])
{
    CopyValues(Preview(record, level, kind), out);
}

void PreviewValues(const cEnemy &record, int level, int kind, int out[kParamCount])
{
    cEnemy values = Preview(record, level, kind);
    values.ApplyStatPercents(g_System.m_nEnemyStatPercent, kind == kPreviewReference);
    // An enemy shows the values it fights with: the current ones.
    CopyCurrentValues(values, out);
}
