/*
 * Reads and writes animation frames and named animation patterns through cFields, one chain per
 * class. Frame fields added by later data versions are named with the version that added them.
 * Effect frames read from files older than the instant-move switch are set to move at once after
 * the ordinary read.
 */
#include "data/Anim.h"

int cCharaAnim::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cCharaAnim> f(op, this, other, file, version);
    f(&cCharaAnim::m_nFrame)(&cCharaAnim::m_nTime)(&cCharaAnim::m_bEffectStart);
    f.From(kVerCharaAnimMove, &cCharaAnim::m_nMoveX).From(kVerCharaAnimMove, &cCharaAnim::m_nMoveY);
    f.From(kVerCharaAnimInstant, &cCharaAnim::m_bInstantMove);
    return f.Result();
}

int cEffectAnim::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEffectAnim> f(op, this, other, file, version);
    f(&cEffectAnim::m_nFrame)(&cEffectAnim::m_nTime);
    f.From(kVerEffectAnimMove, &cEffectAnim::m_nMoveX).From(kVerEffectAnimMove, &cEffectAnim::m_nMoveY);
    f.From(kVerEffectAnimInstant, &cEffectAnim::m_bInstantMove);
    return f.Result();
}

void cEffectAnim::Read(HANDLE file)
{
    // The base read runs first, so the value forced below replaces whatever the read left.
    cSerial::Read(file);
    // g_nFileVersion is the version of the file being read. For example, a file of version 200 is
    // below 201, so every effect frame read from it moves at once.
    if (g_nFileVersion < kVerEffectAnimInstant) m_bInstantMove = 1;
}

int cCharaAnimPat::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cCharaAnimPat> f(op, this, other, file, version);
    f(&cCharaAnimPat::m_strName)(&cCharaAnimPat::m_nGraphic)(&cCharaAnimPat::m_vFrame);
    return f.Result();
}

int cEffectAnimPat::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEffectAnimPat> f(op, this, other, file, version);
    f(&cEffectAnimPat::m_strName)(&cEffectAnimPat::m_nGraphic)(&cEffectAnimPat::m_vFrame);
    return f.Result();
}
