#include "data/Database.h"

#include "data/Skill.h"

#include "data/DataFile.h"
#include "data/ProjectPaths.h"

cDatabase g_Database;

namespace {

// The table files, by ResourceTable.
const char *const kTableFiles[kResourceTableCount] = {
    g_strPathCompatiType, g_strPathPartyVal, g_strPathCharaAnim, g_strPathEffectAnim, g_strPathPicture,
    g_strPathBack,        g_strPathSound,    g_strPathBgm,       g_strPathHelp,
};

// Influence entries name compatibility types by number, so the types are read
// first; Help must follow Bgm, whose version tells whether Help.dat exists.
const ResourceTable kLoadOrder[] = {kResCompatiType, kResPartyVal, kResCharaAnim, kResEffectAnim,
                                    kResPicture,     kResBack,     kResSound,     kResBgm,
                                    kResHelp};
const ResourceTable kSaveOrder[] = {kResCompatiType, kResPartyVal, kResPicture, kResBack,
                                    kResCharaAnim,   kResEffectAnim, kResSound, kResBgm,
                                    kResHelp};
static_assert(sizeof kLoadOrder / sizeof kLoadOrder[0] == kResourceTableCount, "every table is read");
static_assert(sizeof kSaveOrder / sizeof kSaveOrder[0] == kResourceTableCount, "every table is written");

// Calls f with the vector of one table.
template <class F>
void VisitTable(cDatabase &db, int table, F &&f)
{
    switch (table) {
    case kResCompatiType: f(db.m_vCompatiType); break;
    case kResPartyVal: f(db.m_vPtVal); break;
    case kResCharaAnim: f(db.m_vCharaAnim); break;
    case kResEffectAnim: f(db.m_vEffectAnim); break;
    case kResPicture: f(db.m_vPicture); break;
    case kResBack: f(db.m_vBack); break;
    case kResSound: f(db.m_vSound); break;
    case kResBgm: f(db.m_vBgm); break;
    case kResHelp: f(db.m_vHelp); break;
    default: break;
    }
}

// Learning classes of skills are checked against the class table whenever
// the resources are read or written.
void FixSkillReferences()
{
    FixSkillClassRefs();
}

}  // namespace

const char *cDatabase::TablePath(int table)
{
    return table >= 0 && table < kResourceTableCount ? kTableFiles[table] : "";
}

void cDatabase::SetDefault()
{
    Init();
    m_vCompatiType.resize(2);
    m_vPtVal.resize(2);
    m_vCharaAnim.resize(2);
    m_vEffectAnim.resize(2);
    m_vPicture.resize(2);
    m_vBack.resize(2);
    m_vSound.resize(2);
    m_vBgm.resize(2);
    m_vHelp.resize(1);
}

int cDatabase::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cDatabase> f(op, this, other, file, version);
    f.From(kVerDatabaseCompatiType, &cDatabase::m_vCompatiType);
    f(&cDatabase::m_vPtVal)(&cDatabase::m_vCharaAnim)(&cDatabase::m_vEffectAnim)(&cDatabase::m_vPicture);
    f.From(kVerDatabaseBack, &cDatabase::m_vBack);
    f(&cDatabase::m_vSound)(&cDatabase::m_vBgm);
    f.From(kVerDatabaseHelp, &cDatabase::m_vHelp);
    return f.Result();
}

int cDatabase::LoadResources()
{
    // The table load reads into a work copy; the influence clean-up must
    // measure against the types of the file, so it runs once they are in place.
    cCompatiType::DeferCleanup defer;
    int bgmVersion = 0;
    for (ResourceTable table : kLoadOrder) {
        if (table == kResHelp && bgmVersion < kVerHelpFile) continue;
        const char *path = kTableFiles[table];
        int ok = 0;
        VisitTable(*this, table, [&](auto &v) { ok = LoadVectorFile(v, path); });
        if (!ok) {
            ReportLoadFailure(path);
            return 0;
        }
        if (table == kResBgm) bgmVersion = g_nFileVersion;
        if (table == kResCompatiType) {
            for (auto &type : m_vCompatiType) type.CleanInfl(g_Database.m_vCompatiType.size());
        }
    }
    FixSkillReferences();
    return 1;
}

int cDatabase::SaveResources()
{
    FixSkillReferences();
    int allWritten = 1;
    for (ResourceTable table : kSaveOrder) {
        int ok = 0;
        VisitTable(*this, table, [&](auto &v) { ok = SaveVectorFile(v, kTableFiles[table]); });
        if (!ok) allWritten = 0;
    }
    return allWritten;
}
