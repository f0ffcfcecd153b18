/*
 * Streams the four media entries through cFields, one call per field. Each field is handled in
 * call order, so the order here must stay in step with stored files.
 */
#include "data/Media.h"

int cEdPicture::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdPicture> f(op, this, other, file, version);
    f(&cEdPicture::m_strName)(&cEdPicture::m_bNameIsFile)(&cEdPicture::m_strFile);
    return f.Result();
}

int cEdBack::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdBack> f(op, this, other, file, version);
    f(&cEdBack::m_strName)(&cEdBack::m_nDrawKind)(&cEdBack::m_nChipW)(&cEdBack::m_nChipH);
    f(&cEdBack::m_strFile)(&cEdBack::m_byTransR)(&cEdBack::m_byTransG)(&cEdBack::m_byTransB);
    f(&cEdBack::m_dScrollX)(&cEdBack::m_dScrollY);
    return f.Result();
}

int cEdSound::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdSound> f(op, this, other, file, version);
    f(&cEdSound::m_strName)(&cEdSound::m_bNameIsFile)(&cEdSound::m_strFile);
    return f.Result();
}

int cEdBgm::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdBgm> f(op, this, other, file, version);
    f(&cEdBgm::m_strName)(&cEdBgm::m_bNameIsFile)(&cEdBgm::m_strFile);
    // Tied by From to kVerBgmVolume, the version at which music entries gained their volume. It
    // follows the three fields that music shares with sound entries.
    f.From(kVerBgmVolume, &cEdBgm::m_nVolume);
    return f.Result();
}
