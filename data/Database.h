#pragma once
// cDatabase: the nine resource tables of a project, one global instance
// (g_Database, data/Project.h) for the whole run of each program.
#include "data/Anim.h"
#include "data/CompatiType.h"
#include "data/Containers.h"
#include "data/Help.h"
#include "data/Media.h"
#include "data/PartyVal.h"
#include "data/Project.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

// Table identities, in member order.
enum ResourceTable {
    kResCompatiType,
    kResPartyVal,
    kResCharaAnim,
    kResEffectAnim,
    kResPicture,
    kResBack,
    kResSound,
    kResBgm,
    kResHelp,
    kResourceTableCount
};

// Data versions of the database's own stream.
constexpr int kVerDatabaseBack = 66;
constexpr int kVerDatabaseCompatiType = 99;
constexpr int kVerDatabaseHelp = 211;
// Help.dat belongs to projects whose Bgm.dat is at least this version; an
// older project has no help file and keeps the default topic.
constexpr int kVerHelpFile = 212;

class cDatabase : public cSerial {
public:
    VECTOR_CLASS<cCompatiType> m_vCompatiType;
    VECTOR_CLASS<cPtVal> m_vPtVal;
    VECTOR_CLASS<cCharaAnimPat> m_vCharaAnim;
    VECTOR_CLASS<cEffectAnimPat> m_vEffectAnim;
    VECTOR_CLASS<cEdPicture> m_vPicture;
    VECTOR_CLASS<cEdBack> m_vBack;
    VECTOR_CLASS<cEdSound> m_vSound;
    VECTOR_CLASS<cEdBgm> m_vBgm;
    VECTOR_CLASS<cEdHelp> m_vHelp;

    cDatabase() { SetDefault(); }
    // Two default records in every table, one default help topic.
    void SetDefault();
    // No project file holds this stream; reset, copy and compare of a whole
    // database pass through it.
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    // Reads the nine table files in the order CompatiType, PartyVal,
    // CharaAnim, EffectAnim, Picture, Back, Sound, Bgm, Help (Help only when
    // Bgm.dat is recent enough). Stops at the first failure, reports it and
    // returns 0; the tables read before it keep their new contents.
    int LoadResources();
    // Writes the nine table files. A file that cannot be written is reported
    // by the data-file layer and skipped; the others are still written.
    // Returns 1 when every table was written, else 0.
    int SaveResources();

    // The project-relative file of a table.
    static const char *TablePath(int table);
};
