// The sweep over damaged files: every file kind that either program reads,
// from a rich seed, through every mutation of tests/loadsweep/SweepHarness,
// each loaded by the program's own loader in this one process. Each kind
// prints one line: cases tried, rejected, accepted-and-valid, faults.
//
// Kinds and what separates them:
//  - the nine resource tables, read together by cDatabase::LoadResources,
//    which reports the failing table itself;
//  - the editor's required tables and records (common variables, system
//    settings, terrain, skill lists, classes, allies, enemies, movement-AI
//    templates, action palette, world map, initial event): a refusal is
//    reported with the standard load-failure text and leaves the table as it
//    was (a record may also be reset, as cSerial::Load does);
//  - files whose failure is silent and falls back: the event palette and its
//    fallback palette, the stage file, editor and test-play settings, the
//    game's option and window files;
//  - files without a version: key bindings (raw 108 bytes), "System.ini",
//    a random-name list;
//  - the game's own files, which it goes on without and keeps aside before
//    it writes them: the option and window files (refused in silence, the
//    values in use as they were) and save slot 1, read by the load list and
//    decided on as the title does (refused with the slot's box, marked
//    damaged in the list, the running party and roster as they were); each
//    is then written over, which must keep the refused file as "<name>.bak".
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/Class.h"
#include "data/DataFile.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/SystemIni.h"
#include "data/SystemRecords.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/RandomNameLists.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/GameOption.h"
#include "game/shell/Input.h"
#include "game/shell/WindowInfo.h"
#include "tests/common/TempDir.h"
#include "tests/loadsweep/SweepHarness.h"
#include "tests/loadsweep/SweepSeeds.h"

namespace {

using sweep::Kind;

// Random byte changes per kind.
constexpr int kRandomCases = 1000;
const char kRoundTrip[] = "sweep_roundtrip.dat";
const char kRandomNamePath[] = "data\\random_name\\RandomName000_一般.txt";
const char kDefaultPltPath[] = "data\\plt\\default.plt";

cEvent g_SweepStartEvent;

// ---- validity: an accepted state is a fixed point of write and read ----

template <class T>
std::string TableRoundTrip(VECTOR_CLASS<T> &table)
{
    VECTOR_CLASS<T> written(table);
    if (!SaveVectorFile(written, kRoundTrip)) return "the accepted table could not be written";
    VECTOR_CLASS<T> reread;
    if (!LoadVectorFile(reread, kRoundTrip)) return "the accepted table, written, does not read back";
    if (!SerialVectorCompare(reread, written)) return "the accepted table changes when written and read again";
    return "";
}

template <class R>
std::string RecordRoundTrip(R &record)
{
    std::unique_ptr<R> written(new R(record));
    if (!written->Save(kRoundTrip)) return "the accepted record could not be written";
    std::unique_ptr<R> reread(new R());
    if (!reread->Load(kRoundTrip)) return "the accepted record, written, does not read back";
    if (!reread->Compare(*written)) return "the accepted record changes when written and read again";
    return "";
}

// ---- kind builders ----

// A table read by `load` (by default LoadVectorFile, reported when refused).
template <class T>
Kind TableKind(const char *name, const char *path, VECTOR_CLASS<T> &table, bool reports,
               std::function<bool()> load = nullptr)
{
    auto saved = std::make_shared<VECTOR_CLASS<T>>();
    Kind k;
    k.name = name;
    k.path = path;
    k.reports = reports;
    k.writeSeed = [&table, path] { SaveVectorFile(table, path); };
    k.load = load ? load : [&table, path, reports] {
        if (LoadVectorFile(table, path)) return true;
        if (reports) ReportLoadFailure(path);
        return false;
    };
    k.remember = [&table, saved] { *saved = table; };
    k.check = [&table, saved](bool accepted) -> std::string {
        if (accepted) return TableRoundTrip(table);
        return SerialVectorCompare(table, *saved) ? "" : "a refused load changed the table";
    };
    k.restore = [&table, saved] { table = *saved; };
    return k;
}

// A single record. After a refusal the record is as it was, or reset as the
// loader specifies (`reset` builds that state; null: only "as it was").
template <class R>
Kind RecordKind(const char *name, const char *path, R &record, bool reports, std::function<bool()> load = nullptr,
                std::function<void(R &)> reset = nullptr)
{
    auto saved = std::make_shared<std::unique_ptr<R>>();
    Kind k;
    k.name = name;
    k.path = path;
    k.reports = reports;
    k.writeSeed = [&record, path] { record.Save(path); };
    k.load = load ? load : [&record, path, reports] {
        if (record.Load(path)) return true;
        if (reports) ReportLoadFailure(path);
        return false;
    };
    k.remember = [&record, saved] { saved->reset(new R(record)); };
    k.check = [&record, saved, reset](bool accepted) -> std::string {
        if (accepted) return RecordRoundTrip(record);
        if (record.Compare(**saved)) return "";
        if (reset) {
            std::unique_ptr<R> fresh(new R(**saved));
            reset(*fresh);
            if (record.Compare(*fresh)) return "";
        }
        return "a refused load left the record neither as it was nor reset";
    };
    k.restore = [&record, saved] { record = **saved; };
    return k;
}

// cSerial::Load resets a record whose file is damaged midway.
template <class R>
void InitReset(R &r)
{
    r.Init();
}

Kind ResourceKind(int table)
{
    const char *path = cDatabase::TablePath(table);
    static const char *const kNames[kResourceTableCount] = {
        "CompatiType.dat", "PartyVal.dat", "CharaAnim.dat", "EffectAnim.dat", "Picture.dat",
        "Back.dat",        "Sound.dat",    "Bgm.dat",       "Help.dat"};
    auto saved = std::make_shared<cDatabase>();
    Kind k;
    k.name = kNames[table];
    k.path = path;
    k.reports = true;
    k.writeSeed = [] { g_Database.SaveResources(); };
    k.load = [] { return g_Database.LoadResources() != 0; };
    k.remember = [saved] { *saved = g_Database; };
    k.check = [saved, table](bool accepted) -> std::string {
        if (!accepted) return g_Database.Compare(*saved) ? "" : "a refused load changed the resource tables";
        std::string fault;
        switch (table) {
        case kResCompatiType: fault = TableRoundTrip(g_Database.m_vCompatiType); break;
        case kResPartyVal: fault = TableRoundTrip(g_Database.m_vPtVal); break;
        case kResCharaAnim: fault = TableRoundTrip(g_Database.m_vCharaAnim); break;
        case kResEffectAnim: fault = TableRoundTrip(g_Database.m_vEffectAnim); break;
        case kResPicture: fault = TableRoundTrip(g_Database.m_vPicture); break;
        case kResBack: fault = TableRoundTrip(g_Database.m_vBack); break;
        case kResSound: fault = TableRoundTrip(g_Database.m_vSound); break;
        case kResBgm: fault = TableRoundTrip(g_Database.m_vBgm); break;
        default: fault = TableRoundTrip(g_Database.m_vHelp); break;
        }
        return fault;
    };
    k.restore = [saved] { g_Database = *saved; };
    return k;
}

// A raw file: every load is taken; the state must then serve its consumer.
Kind RawKind(const char *name, const char *path, std::function<void()> writeSeed, std::function<bool()> load,
             std::function<std::string()> use, std::function<void()> reset)
{
    Kind k;
    k.name = name;
    k.path = path;
    k.form = sweep::kRaw;
    k.writeSeed = writeSeed;
    k.load = load;
    k.remember = [] {};
    k.check = [use](bool) { return use(); };
    k.restore = reset;
    return k;
}

// A game file refused in silence and kept aside by the save that follows.
Kind KeptAside(Kind k, std::function<void()> save)
{
    k.refusedBox = [](bool) { return std::string(); };
    k.save = save;
    return k;
}

// ---- save slot 1 ----

SYSTEMTIME g_sweepClock = {2026, 4, 0, 12, 9, 30, 0, 0};
void SweepClock(SYSTEMTIME *t) { *t = g_sweepClock; }

// The running party and roster, kept in memory for before/after
// comparisons: every field the slot file holds, the save stamp with them.
struct RunningGame {
    std::unique_ptr<cParty> party;
    VECTOR_CLASS<cFriend> roster;

    static RunningGame Now()
    {
        RunningGame game;
        game.party.reset(new cParty(g_Party));
        game.roster = g_vecRoster;
        return game;
    }
    bool IsRunning() const
    {
        return g_Party.Compare(*party) &&
               memcmp(&g_Party.m_stSaveTime, &party->m_stSaveTime, sizeof g_Party.m_stSaveTime) == 0 &&
               SerialVectorCompare(g_vecRoster, roster);
    }
    void MakeRunning() const
    {
        g_Party = *party;
        g_vecRoster = roster;
    }
};

// The bytes a record takes in a data file of its own, without the version.
template <class R>
size_t WrittenSize(const R &record)
{
    std::unique_ptr<R> copy(new R(record));
    WIN32_FILE_ATTRIBUTE_DATA attr = {};
    if (!copy->Save(kRoundTrip) || !GetFileAttributesExA(kRoundTrip, GetFileExInfoStandard, &attr)) return 0;
    return attr.nFileSizeLow >= 4 ? attr.nFileSizeLow - 4 : 0;
}

// The slot's 64 roster records, behind the version, the party and the
// roster's count; none when they do not fill the rest of the file exactly.
std::vector<sweep::Span> RosterRecords(const std::vector<unsigned char> &seed)
{
    std::vector<sweep::Span> records;
    size_t at = 4 + WrittenSize(g_Party) + 4;
    for (const cFriend &member : g_vecRoster) {
        const size_t size = WrittenSize(member);
        records.push_back({at, at + size});
        at += size;
    }
    if (at != seed.size()) records.clear();
    return records;
}

Kind SaveSlotKind()
{
    static char path[kSaveFileNameSize];
    MakeSaveFileName(path, 0);
    auto before = std::make_shared<RunningGame>();
    Kind k;
    k.name = "SaveData01.dat";
    k.path = path;
    // The sweep decides on slot 1 only (slot 2 is the fixed point's scratch
    // file): the load list holds slot 1's summary alone, so that a case does
    // not open the 98 other slot files a full list would read.
    k.writeSeed = [] {
        SetLocalTimeFn(&SweepClock);
        g_vecSaveFileInfo.assign(1, cSaveFileInfo());
        g_Party.ResetForNewGame();
        g_Party.Validate();
        g_Party.SetMoney(1234);
        g_vecRoster.assign(kRosterSize, cFriend());
        for (int i = 0; i < kRosterSize; ++i) g_vecRoster[i].m_nClass = 0;
        for (int i = 1; i < g_vecFriend.Count() && i < 6; ++i) g_vecRoster[i * 3] = g_vecFriend[i];
        SaveGame(0);
    };
    // The load list, then the title's decide on slot 1.
    k.load = [] {
        ReadSaveFileInfos(g_vecSaveFileInfo);
        return LoadSlotFromList(g_vecSaveFileInfo, 0) == kSlotLoaded;
    };
    k.remember = [before] { *before = RunningGame::Now(); };
    k.check = [before](bool accepted) -> std::string {
        const cSaveFileInfo &info = g_vecSaveFileInfo[0];
        if (!accepted) {
            if (!info.m_bDamaged || info.m_bValid || info.FormatInfo() != kDamagedSlotText)
                return "a refused slot is not marked damaged in the list";
            return before->IsRunning() ? "" : "a refused slot changed the running party or roster";
        }
        if (!info.m_bValid || info.m_bDamaged) return "a slot that loaded is not valid in the list";
        // The loaded game is a fixed point of save and load: the save
        // repairs what it writes, the load of that file gives it back.
        if (!SaveGame(1)) return "the loaded game could not be saved";
        const RunningGame once = RunningGame::Now();
        if (!LoadGame(1)) return "the loaded game, saved, does not load back";
        return once.IsRunning() ? "" : "the loaded game changes when saved and loaded again";
    };
    k.restore = [before] { before->MakeRunning(); };
    k.refusedBox = [](bool tooNew) {
        return std::string(path) + " を読み込めません。\n（" +
               (tooNew ? "ソフトより上位のバージョンのファイルです" : "ファイルが壊れています") + "）";
    };
    k.save = [] { SaveGame(0); };
    k.repeats = RosterRecords;
    return k;
}

void WriteText(const char *path, const char *text)
{
    FILE *f = fopen(path, "wb");
    if (!f) return;
    fputs(text, f);
    fclose(f);
}

GAME_SETTINGS g_SweepSettings;

std::vector<Kind> AllKinds()
{
    std::vector<Kind> kinds;
    for (int t = 0; t < kResourceTableCount; ++t) kinds.push_back(ResourceKind(t));
    kinds.push_back(TableKind("GValInfo.dat", g_strPathGValInfo, g_vecGValInfo, true));
    kinds.push_back(RecordKind("System.dat", g_strPathSystem, g_System, true, nullptr,
                               std::function<void(cSystem &)>(InitReset<cSystem>)));
    kinds.push_back(TableKind("Land.dat", g_strPathLand, g_vecLand, true));
    kinds.push_back(TableKind("Skill.dat", g_strPathSkill, g_vecSkillList, true));
    kinds.push_back(TableKind("Class.dat", g_strPathClass, g_vecClass, true));
    kinds.push_back(TableKind("Friend.dat", g_strPathFriend, g_vecFriend, true));
    kinds.push_back(TableKind("Enemy.dat", g_strPathEnemy, g_vecEnemy, true));
    kinds.push_back(TableKind("MoveAITemplate.dat", g_strPathMoveAITemplate, g_vecMoveAITemplate, true));
    kinds.push_back(TableKind("EventPlt.dat", g_strPathEventPlt, g_vecEventPlt, false));
    kinds.push_back(TableKind("default.plt", kDefaultPltPath, g_vecEventPlt, false));
    kinds.push_back(TableKind("EventActionPlt.dat", g_strPathEventActionPlt, g_vecEventActPlt, true));
    kinds.push_back(RecordKind("WorldMap.dat", g_strPathWorldMap, g_WorldMap, true, nullptr,
                               std::function<void(cWorldMap &)>(InitReset<cWorldMap>)));
    kinds.push_back(RecordKind("StartEvent.dat", g_strPathStartEvent, g_SweepStartEvent, true, nullptr,
                               std::function<void(cEvent &)>(InitReset<cEvent>)));
    kinds.push_back(RecordKind("Default.stg2", g_strPathDefaultStage, g_Stage, false, nullptr,
                               std::function<void(cStage &)>(InitReset<cStage>)));
    kinds.push_back(RecordKind(
        "EditConfig.dat", g_strPathEditConfig, g_EditConfig, false, [] { return LoadEditConfig() != 0; },
        std::function<void(cEditConfig &)>([](cEditConfig &c) { c = cEditConfig(); })));
    kinds.push_back(RecordKind(
        "Testplay.dat", g_strPathTestPlay, g_TestPlay, false, [] { return LoadTestPlay(261) != 0; },
        std::function<void(cTestPlay &)>([](cTestPlay &c) { c.SetDefault(); })));
    kinds.push_back(KeptAside(RecordKind("Option.dat", g_strPathOption, g_Option, false),
                              [] { g_Option.Save(g_strPathOption); }));
    kinds.push_back(KeptAside(RecordKind("Window.dat", g_strPathWindow, g_WindowInfo, false),
                              [] { g_WindowInfo.Save(g_strPathWindow); }));
    kinds.push_back(SaveSlotKind());

    kinds.push_back(RawKind(
        "KeyConfig.dat", g_strPathKeyConfig,
        [] {
            KEY_CONFIG config;
            SetDefaultKeyConfig(config);
            config.bUse = 1;
            config.Bind[5].nDevice = 0;
            FILE *f = fopen(g_strPathKeyConfig, "wb");
            if (f) {
                fwrite(&config, sizeof config, 1, f);
                fclose(f);
            }
        },
        [] { return LoadKeyConfig(g_strPathKeyConfig, g_KeyConfig); },
        [] {
            // The bindings serve the configured scheme as they stand.
            g_KeyConfig.bUse = 1;
            PollInput(g_vecInput.At(0), 1, 60);
            return std::string();
        },
        [] { SetDefaultKeyConfig(g_KeyConfig); }));
    kinds.push_back(RawKind(
        "System.ini", "System.ini",
        [] {
            std::string text;
            for (const cIni &key : g_System.m_vecIni) text += key.m_strKey + "=" + std::to_string(key.m_nValue) + "\r\n";
            text += "Exit\r\n";
            WriteText("System.ini", text.c_str());
        },
        [] {
            SetSystemIniDefaults(g_SweepSettings, g_System.m_vecIni);
            if (!ReadSystemIni("System.ini", g_SweepSettings, g_System.m_vecIni))
                SetSystemIniDefaults(g_SweepSettings, g_System.m_vecIni);
            return true;
        },
        [] { return std::string(); }, [] {}));
    kinds.push_back(RawKind(
        "random name list", kRandomNamePath,
        [] { WriteText(kRandomNamePath, "アルフレッド\r\nベアトリス\r\nセドリック\r\n\r\nダリア\r\n"); },
        [] { return LoadRandomNames(g_vecRandomName) >= 0; },
        [] {
            if (g_vecRandomName.Count() != 1) return std::string("the list was not read");
            return std::string();
        },
        [] { g_vecRandomName.clear(); }));
    return kinds;
}

// The sweep writes and reads some hundred thousand small files: it runs in a
// folder on the machine's memory file system when wine can reach one (the
// checked saves flush every file they write), else in the usual temporary
// folder.
class SweepFolder {
public:
    SweepFolder()
    {
        GetCurrentDirectoryA(MAX_PATH, m_previous);
        const char kMemoryFs[] = "Z:\\dev\\shm";
        const DWORD attributes = GetFileAttributesA(kMemoryFs);
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            char name[MAX_PATH];
            snprintf(name, sizeof name, "%s\\qm_sweep_%lu", kMemoryFs, GetCurrentProcessId());
            if (CreateDirectoryA(name, nullptr) && SetCurrentDirectoryA(name)) {
                m_path = name;
                return;
            }
        }
        m_fallback.reset(new TempDir());
    }
    ~SweepFolder()
    {
        if (m_fallback) return;
        SetCurrentDirectoryA(m_previous);
        std::string from = m_path;
        from.push_back('\0');
        SHFILEOPSTRUCTA op = {};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
        SHFileOperationA(&op);
    }

private:
    char m_previous[MAX_PATH];
    std::string m_path;
    std::unique_ptr<TempDir> m_fallback;
};

class LoadSweep : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // The load-failure report shows its box only while the report file can be written.
        char report[MAX_PATH];
        GetFullPathNameA("Report_Sweep.txt", MAX_PATH, report, nullptr);
        CreateReportFile(report);
        const char *const folders[] = {"data", "data\\database", "data\\stg", "data\\plt", "data\\random_name",
                                       "e_data", "user_data"};
        for (const char *folder : folders) CreateDirectoryA(folder, nullptr);
        sweepseed::BuildRichProject(g_SweepStartEvent);
        // Every kind's seed is present, so a load that reads several files
        // finds the others intact.
        g_Database.SaveResources();
        g_Option.SetDefault();
        g_WindowInfo.Set(40, 30, 640, 480, 0);
        if (g_vecInput.empty()) g_vecInput.resize(1);
    }

    SweepFolder m_dir;
};

TEST_P(LoadSweep, EveryMutationIsRefusedOrLoadsValid)
{
    std::vector<Kind> kinds = AllKinds();
    ASSERT_LT(GetParam(), static_cast<int>(kinds.size()));
    Kind &kind = kinds[static_cast<size_t>(GetParam())];
    const sweep::Result r = sweep::Run(kind, kRandomCases);
    printf("%s\n", sweep::Summary(kind, r).c_str());
    for (const std::string &fault : r.firstFaults) printf("    %s\n", fault.c_str());
    fflush(stdout);
    EXPECT_EQ(r.faults, 0) << kind.name;
    EXPECT_GT(r.tried, 0) << kind.name;
}

int KindCount() { return static_cast<int>(AllKinds().size()); }

INSTANTIATE_TEST_SUITE_P(AllKinds, LoadSweep, ::testing::Range(0, KindCount()),
                         [](const ::testing::TestParamInfo<int> &info) {
                             std::string name = AllKinds()[static_cast<size_t>(info.param)].name;
                             for (char &c : name)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
