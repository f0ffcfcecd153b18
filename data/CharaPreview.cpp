#include "data/CharaPreview.h"

#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/System.h"

namespace {

// The preview's copy of the record: for the reference values its own initial
// and final values are cleared, so every value comes from the class.
template <class T>
T PreviewCopy(const T &record, int kind)
{
    T copy = record;
    if (kind == kPreviewReference) {
        for (int i = 0; i < kParamCount; ++i) copy.m_nParamInit[i] = copy.m_nParamFinal[i] = 0;
    }
    return copy;
}

// The class applied to one copy, the game values generated from it into a
// second one (middle values: no draws) and that one raised to the level.
template <class T>
T Preview(const T &record, int level, int kind)
{
    T withClass = PreviewCopy(record, kind);
    withClass.ApplyClass(false);
    T values = PreviewCopy(record, kind);
    values.ComputeGameValues(false, 0, true, false, withClass);
    values.SetLevel(level, 1, true, false);
    return values;
}

void CopyValues(const cChara &c, int out[kParamCount])
{
    for (int i = 0; i < kParamCount; ++i) out[i] = c.m_Param[i].m_nValue;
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
    CopyValues(values, out);
}
