// Resource records and the resource database.
//  - old files: character frames of v27/v28/v120, effect frames of v28/v150/v201
//    (alone and inside an animation), party variables of v30, music of v99/v100:
//    which fields are read (the next bytes are a sentinel) and the upgrades
//  - defaults of new records and of a new database
//  - influence clean-up: on read against the file's type count, on save
//    against the table being written
//  - LoadResources: stops at a missing Sound.dat; Help.dat only with Bgm.dat >= 212
//  - SaveResources: an unwritable Picture.dat is reported once, the others written
#include <gtest/gtest.h>

#include <string>

#include "data/Database.h"
#include "data/tests/TestBytes.h"
#include "tests/common/TempDir.h"

namespace {

constexpr int32_t kSentinel = 0x5EA1ED00;

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\database", nullptr);
        g_bConvert = 0;
        g_Database.SetDefault();
    }
    void TearDown() override { g_Database.SetDefault(); }

    // Reads one record from a file of the given version holding `fields`
    // and a sentinel; true when the read stopped exactly at the sentinel.
    template <class R>
    bool ReadOne(R &rec, int version, const TestBytes &fields)
    {
        TestBytes file;
        file.I32(version);
        file.b.insert(file.b.end(), fields.b.begin(), fields.b.end());
        file.I32(kSentinel);
        TempDir::WriteBytes("one.dat", file.b);
        HANDLE h = OpenDataFileRead("one.dat");
        if (h == INVALID_HANDLE_VALUE) return false;
        rec.Read(h);
        int32_t next = 0;
        const bool ok = DataReadBytes(h, &next, 4) && next == kSentinel && !DataReadFailed();
        CloseDataFile(h);
        return ok;
    }

    // Gives the first record of every table a recognisable name.
    static void Mark(cDatabase &db, const std::string &tag)
    {
        db.m_vCompatiType[0].m_strName = tag;
        db.m_vPtVal[0].m_strName = tag;
        db.m_vCharaAnim[0].m_strName = tag;
        db.m_vEffectAnim[0].m_strName = tag;
        db.m_vPicture[0].m_strName = tag;
        db.m_vBack[0].m_strName = tag;
        db.m_vSound[0].m_strName = tag;
        db.m_vBgm[0].m_strName = tag;
        db.m_vHelp[0].m_strTitle = tag;
    }
    static void WriteProject(const std::string &tag)
    {
        Mark(g_Database, tag);
        ASSERT_EQ(1, g_Database.SaveResources());
        g_Database.SetDefault();
    }

    TempDir m_dir;
    BoxRecorder m_boxes;
};

}  // namespace

TEST_F(ResourceTest, CharacterFramesByVersion)
{
    struct Case { int version; int ints; int moveX, instant; } cases[] = {
        {27, 3, 7, 1},    // movement and switch keep their prior values
        {28, 5, -4, 1},
        {120, 6, -4, 0},
    };
    for (const Case &c : cases) {
        cCharaAnim rec;
        rec.m_nMoveX = 7;
        rec.m_nMoveY = 8;
        rec.m_bInstantMove = 1;
        TestBytes fields;
        const int32_t values[6] = {5, 6, 1, -4, 3, 0};
        for (int i = 0; i < c.ints; ++i) fields.I32(values[i]);
        ASSERT_TRUE(ReadOne(rec, c.version, fields)) << c.version;
        EXPECT_EQ(5, rec.m_nFrame);
        EXPECT_EQ(6, rec.m_nTime);
        EXPECT_EQ(1, rec.m_bEffectStart);
        EXPECT_EQ(c.moveX, rec.m_nMoveX) << c.version;
        EXPECT_EQ(c.version < 28 ? 8 : 3, rec.m_nMoveY) << c.version;
        EXPECT_EQ(c.instant, rec.m_bInstantMove) << c.version;
    }
}

TEST_F(ResourceTest, EffectFramesBeforeTheSwitchMoveAtOnce)
{
    struct Case { int version; int ints; int moveX, instant; } cases[] = {
        {28, 2, 0, 1},
        {150, 4, 9, 1},
        {200, 4, 9, 1},
        {201, 5, 9, 0},   // the stored switch is kept
    };
    for (const Case &c : cases) {
        cEffectAnim rec;
        TestBytes fields;
        const int32_t values[5] = {2, 3, 9, 10, 0};
        for (int i = 0; i < c.ints; ++i) fields.I32(values[i]);
        ASSERT_TRUE(ReadOne(rec, c.version, fields)) << c.version;
        EXPECT_EQ(3, rec.m_nTime);
        EXPECT_EQ(c.moveX, rec.m_nMoveX) << c.version;
        EXPECT_EQ(c.instant, rec.m_bInstantMove) << c.version;
    }

    // Inside an animation every frame is upgraded.
    cEffectAnimPat pat;
    TestBytes fields;
    fields.Str("炎").I16(4).I32(2);
    for (int i = 0; i < 2; ++i) fields.I32(1).I32(2).I32(3).I32(4);
    ASSERT_TRUE(ReadOne(pat, 150, fields));
    EXPECT_EQ("炎", pat.m_strName);
    EXPECT_EQ(4, pat.m_nGraphic);
    ASSERT_EQ(2u, pat.m_vFrame.size());
    EXPECT_EQ(1, pat.m_vFrame[0].m_bInstantMove);
    EXPECT_EQ(1, pat.m_vFrame[1].m_bInstantMove);
}

TEST_F(ResourceTest, PartyVariablesAndMusicOfOldFiles)
{
    // Version 30: no save-slot switch, but the four link bytes still follow.
    cPtVal var;
    TestBytes fields;
    fields.Str("ゴールド").Str("G").I32(3).I32(-5).I32(500).I32(1).I32(0x12345678);
    ASSERT_TRUE(ReadOne(var, 30, fields));
    EXPECT_EQ("G", var.m_strUnit);
    EXPECT_EQ(3, var.m_nVar);
    EXPECT_EQ(500, var.m_nMax);
    EXPECT_EQ(1, var.m_bShowStatus);
    EXPECT_EQ(0, var.m_bShowSave);
    EXPECT_EQ(0x12345678, var.m_lpValue);

    // The link bytes are written back as read.
    var.m_bShowSave = 1;
    ASSERT_EQ(1, var.Save("var.dat"));
    TestBytes expected;
    expected.I32(261);
    expected.Str("ゴールド").Str("G").I32(3).I32(-5).I32(500).I32(1).I32(1).I32(0x12345678);
    EXPECT_EQ(expected.b, TempDir::ReadBytes("var.dat"));

    cEdBgm bgm;
    TestBytes old;
    old.Str("戦闘").I32(0).Str("bgm\\battle.mid");
    ASSERT_TRUE(ReadOne(bgm, 99, old));
    EXPECT_EQ(100, bgm.m_nVolume);
    EXPECT_EQ("bgm\\battle.mid", bgm.m_strFile);
    old.I32(70);
    ASSERT_TRUE(ReadOne(bgm, 100, old));
    EXPECT_EQ(70, bgm.m_nVolume);
}

TEST_F(ResourceTest, DefaultsOfNewRecordsAndDatabase)
{
    EXPECT_TRUE(cCompatiType().m_vInfl.empty());
    EXPECT_EQ(1, cInfl().m_nType);
    cCharaAnimPat chara;
    ASSERT_EQ(1u, chara.m_vFrame.size());
    EXPECT_EQ(1, chara.m_vFrame[0].m_nTime);
    ASSERT_EQ(1u, cEffectAnimPat().m_vFrame.size());
    cEdHelp help;
    ASSERT_EQ(1u, help.m_vText.size());
    EXPECT_EQ("", help.m_vText[0].m_strText);
    EXPECT_EQ(32, cEdBack().m_nChipH);
    EXPECT_EQ(1, cEdSound().m_bNameIsFile);
    EXPECT_EQ(999999, cPtVal().m_nMax);

    // SetDefault puts back exactly what the constructor gives.
    cEdBgm bgm;
    bgm.m_nVolume = 5;
    bgm.m_strName = "x";
    bgm.SetDefault();
    EXPECT_EQ(1, bgm.Compare(cEdBgm()));

    cDatabase db;
    EXPECT_EQ(2u, db.m_vCompatiType.size());
    EXPECT_EQ(2u, db.m_vPtVal.size());
    EXPECT_EQ(2u, db.m_vCharaAnim.size());
    EXPECT_EQ(2u, db.m_vEffectAnim.size());
    EXPECT_EQ(2u, db.m_vPicture.size());
    EXPECT_EQ(2u, db.m_vBack.size());
    EXPECT_EQ(2u, db.m_vSound.size());
    EXPECT_EQ(2u, db.m_vBgm.size());
    EXPECT_EQ(1u, db.m_vHelp.size());

    // Copy and compare of a whole database walk every table.
    cDatabase other;
    other.m_vHelp[0].m_vText[0].m_strText = "本文";
    EXPECT_EQ(0, db.Compare(other));
    db.Copy(other);
    EXPECT_EQ(1, db.Compare(other));
}

TEST_F(ResourceTest, InfluencesNamingMissingTypesAreDropped)
{
    WriteProject("p");

    // Three types; the first names types 0, 5, -1 and 2. The global table
    // still holds its two defaults while the file is read: type 2 must survive.
    TestBytes file;
    file.I32(261).I32(3);
    file.Str("剣").I32(4);
    for (int type : {0, 5, -1, 2}) file.I32(type).I32(0).I32(1).I32(10);
    file.Str("槍").I32(0);
    file.Str("弓").I32(0);
    TempDir::WriteBytes(cDatabase::TablePath(kResCompatiType), file.b);

    ASSERT_EQ(1, g_Database.LoadResources());
    ASSERT_EQ(3u, g_Database.m_vCompatiType.size());
    const auto &infl = g_Database.m_vCompatiType[0].m_vInfl;
    ASSERT_EQ(2u, infl.size());
    EXPECT_EQ(0, infl[0].m_nType);
    EXPECT_EQ(2, infl[1].m_nType);

    // Saving measures against the table being written.
    g_Database.m_vCompatiType.resize(2);
    ASSERT_EQ(1, g_Database.SaveResources());
    ASSERT_EQ(1u, g_Database.m_vCompatiType[0].m_vInfl.size());
    VECTOR_CLASS<cCompatiType> back;
    ASSERT_EQ(1, LoadVectorFile(back, cDatabase::TablePath(kResCompatiType)));
    ASSERT_EQ(2u, back.size());
    ASSERT_EQ(1u, back[0].m_vInfl.size());
    EXPECT_EQ(0, back[0].m_vInfl[0].m_nType);
}

TEST_F(ResourceTest, LoadStopsAtTheFirstMissingTable)
{
    WriteProject("new");
    ASSERT_TRUE(DeleteFileA(cDatabase::TablePath(kResSound)));
    Mark(g_Database, "old");
    BoxRecorder::Texts().clear();

    EXPECT_EQ(0, g_Database.LoadResources());
    EXPECT_EQ("new", g_Database.m_vCompatiType[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vPtVal[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vCharaAnim[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vEffectAnim[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vPicture[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vBack[0].m_strName);
    EXPECT_EQ("old", g_Database.m_vSound[0].m_strName);
    EXPECT_EQ("old", g_Database.m_vBgm[0].m_strName);
    EXPECT_EQ("old", g_Database.m_vHelp[0].m_strTitle);
    ASSERT_EQ(1u, BoxRecorder::Texts().size());
    EXPECT_EQ(0u, BoxRecorder::Texts()[0].find("data\\database\\Sound.dat の読み込みに失敗しました！"));
}

TEST_F(ResourceTest, HelpIsReadOnlyWithARecentMusicTable)
{
    for (int bgmVersion : {211, 212}) {
        WriteProject("new");
        std::vector<unsigned char> bgm = TempDir::ReadBytes(cDatabase::TablePath(kResBgm));
        ASSERT_GE(bgm.size(), 4u);
        bgm[0] = static_cast<unsigned char>(bgmVersion);
        bgm[1] = 0;
        TempDir::WriteBytes(cDatabase::TablePath(kResBgm), bgm);

        Mark(g_Database, "old");
        ASSERT_EQ(1, g_Database.LoadResources()) << bgmVersion;
        EXPECT_EQ("new", g_Database.m_vBgm[0].m_strName);
        EXPECT_EQ(bgmVersion >= 212 ? "new" : "old", g_Database.m_vHelp[0].m_strTitle) << bgmVersion;
    }
}

TEST_F(ResourceTest, SaveGoesOnPastAnUnwritableTable)
{
    WriteProject("old");
    const std::vector<unsigned char> picture = TempDir::ReadBytes(cDatabase::TablePath(kResPicture));
    HANDLE held = CreateFileA(cDatabase::TablePath(kResPicture), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    Mark(g_Database, "new");
    BoxRecorder::Texts().clear();
    EXPECT_EQ(0, g_Database.SaveResources());
    CloseHandle(held);

    ASSERT_EQ(1u, BoxRecorder::Texts().size()) << "one box for the one file";
    EXPECT_NE(std::string::npos, BoxRecorder::Texts()[0].find("Picture.dat"));
    EXPECT_EQ(picture, TempDir::ReadBytes(cDatabase::TablePath(kResPicture)));

    g_Database.SetDefault();
    ASSERT_EQ(1, g_Database.LoadResources());
    EXPECT_EQ("old", g_Database.m_vPicture[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vCompatiType[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vBack[0].m_strName);
    EXPECT_EQ("new", g_Database.m_vHelp[0].m_strTitle);
}
