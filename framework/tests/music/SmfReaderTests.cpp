// Standard MIDI file reader on hand-built files.
// Cases:
//  - format 0: the image is the events with their status bytes and a final
//    end of track, header fields as the sequencer reads them;
//  - running status is written out in full, across a program change and a
//    meta event;
//  - format 1 merge: time order, ties go to the lower track, one end of track
//    at the time of the longest track (whichever track that is);
//  - sysex and meta events pass through byte for byte;
//  - variable-length quantities as a table, including the 4-byte limit;
//  - refusals: each header fault with its own report line, broken tracks,
//    a missing file, and every cut-short prefix of a good file.
#include <gtest/gtest.h>

#include "framework/SmfReader.h"
#include "framework/tests/music/MusicTestSupport.h"

namespace {

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

Bytes ImageEvents(const SmfFormat &smf)
{
    const Bytes &img = smf.Image();
    return Bytes(img.begin() + kSmfImageEvents, img.end());
}

class SmfReaderTest : public ::testing::Test {
protected:
    std::string Write(const Bytes &bytes, const char *name = "song.mid")
    {
        std::string path = dir.Path(name);
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }
    ScratchDir dir;
    ReportCapture report;
};

TEST_F(SmfReaderTest, Format0BuildsTheImage)
{
    SmfFormat smf(Write(SmfFile(0, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00}, kEnd})},
                                0x01E0))
                      .c_str());
    ASSERT_TRUE(smf.HasImage());
    const Bytes &img = smf.Image();
    const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k',
                          0, 0, 0, 12};
    EXPECT_EQ(Bytes(img.begin(), img.begin() + kSmfImageEvents), header);
    EXPECT_EQ(ImageEvents(smf), (Bytes{0x00, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST_F(SmfReaderTest, RunningStatusIsWrittenOut)
{
    SmfFormat smf(Write(SmfFile(0, {Cat({{0x00, 0x90, 0x3C, 0x64, 0x10, 0x3E, 0x64,  // note, running note
                                          0x10, 0xC0, 0x05, 0x10, 0x06,              // program, running program
                                          0x00, 0xFF, 0x01, 0x01, 'x',               // meta between
                                          0x10, 0x07},                               // running program still
                                         kEnd})}))
                      .c_str());
    ASSERT_TRUE(smf.HasImage());
    EXPECT_EQ(ImageEvents(smf), (Bytes{0x00, 0x90, 0x3C, 0x64, 0x10, 0x90, 0x3E, 0x64, 0x10, 0xC0, 0x05,
                                       0x10, 0xC0, 0x06, 0x00, 0xFF, 0x01, 0x01, 'x', 0x10, 0xC0, 0x07,
                                       0x00, 0xFF, 0x2F, 0x00}));
}

TEST_F(SmfReaderTest, Format1MergesInTimeOrderWithTiesToTheLowerTrack)
{
    // Track 0: tempo at 0, note at 96, ends at 192.
    // Track 1: two notes at 96 (tie with track 0), note off at 240, ends at 240.
    // Track 2: a note off at 96, the last of the four at that time.
    const Bytes t0 = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x60, 0x90, 0x3C, 0x64, 0x60, 0xFF, 0x2F, 0x00};
    const Bytes t1 = {0x60, 0x91, 0x40, 0x64, 0x00, 0x41, 0x64, 0x81, 0x10, 0x81, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes t2 = {0x60, 0x82, 0x30, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    SmfFormat smf(Write(SmfFile(1, {t0, t1, t2})).c_str());
    ASSERT_TRUE(smf.HasImage());
    EXPECT_EQ(ImageEvents(smf), (Bytes{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 0   tempo (track 0)
                                       0x60, 0x90, 0x3C, 0x64,                    // 96  track 0
                                       0x00, 0x91, 0x40, 0x64,                    // 96  track 1
                                       0x00, 0x91, 0x41, 0x64,                    // 96  track 1
                                       0x00, 0x82, 0x30, 0x00,                    // 96  track 2
                                       0x81, 0x10, 0x81, 0x40, 0x00,              // 240 track 1
                                       0x00, 0xFF, 0x2F, 0x00}));                 // 240 end

    // The longest track may be the first: the end follows it, not the last.
    SmfFormat longFirst(Write(SmfFile(1, {{0x83, 0x00, 0xFF, 0x2F, 0x00}, Cat({{0x10, 0x90, 0x3C, 0x64}, kEnd})}),
                              "long.mid")
                            .c_str());
    ASSERT_TRUE(longFirst.HasImage());
    EXPECT_EQ(ImageEvents(longFirst), (Bytes{0x10, 0x90, 0x3C, 0x64, 0x82, 0x70, 0xFF, 0x2F, 0x00}));
}

TEST_F(SmfReaderTest, SysexAndMetaPassThrough)
{
    const Bytes events = {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7,  // GM on
                          0x05, 0xFF, 0x01, 0x03, 'a', 'b', 'c',           // text
                          0x00, 0xF7, 0x02, 0x43, 0x12};                   // escape
    SmfFormat smf(Write(SmfFile(0, {Cat({events, kEnd})})).c_str());
    ASSERT_TRUE(smf.HasImage());
    EXPECT_EQ(ImageEvents(smf), Cat({events, kEnd}));
}

TEST(SmfVarLen, EncodeAndDecodeTable)
{
    struct Row {
        uint32_t value;
        Bytes bytes;  // empty: not encodable
    };
    const Row rows[] = {
        {0, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
        {0x10000000, {}},
    };
    for (const Row &row : rows) {
        uint8_t out[4] = {};
        int n = SmfFormat::EncodeVarLen(row.value, out);
        EXPECT_EQ(Bytes(out, out + n), row.bytes) << row.value;
        if (row.bytes.empty())
            continue;
        uint32_t value = 0;
        EXPECT_EQ(SmfFormat::DecodeVarLen(row.bytes.data(), row.bytes.size(), value), int(row.bytes.size()));
        EXPECT_EQ(value, row.value);
    }
    uint32_t value;
    const uint8_t fiveBytes[] = {0x81, 0x80, 0x80, 0x80, 0x00};
    EXPECT_EQ(SmfFormat::DecodeVarLen(fiveBytes, sizeof fiveBytes, value), 0);
    const uint8_t cut[] = {0x81, 0x80};
    EXPECT_EQ(SmfFormat::DecodeVarLen(cut, sizeof cut, value), 0);
}

TEST_F(SmfReaderTest, FaultyFilesAreRefusedWithTheirReportLine)
{
    const Bytes good = SmfFile(0, {Cat({{0x00, 0x90, 0x3C, 0x64}, kEnd})});
    Bytes badName = good;
    badName[3] = 'x';
    Bytes length7 = good;
    length7[7] = 7;
    Bytes format2 = good;
    format2[9] = 2;
    Bytes format3 = good;
    format3[9] = 3;
    Bytes noTrack = good;
    noTrack[14] = 'X';
    Bytes missingTrack = SmfFile(1, {Cat({{0x00, 0x90, 0x3C, 0x64}, kEnd})});
    missingTrack[11] = 2;  // says two tracks, holds one
    struct Row {
        const char *name;
        Bytes bytes;
        const char *line;  // after "Midi <path> "
    };
    const Row rows[] = {
        {"name", badName, "Init 標準MIDIでない(4)"},
        {"length7", length7, "Init 標準MIDIでない(6)"},
        {"format2", format2, "Init 対応フォーマットが2でない"},
        {"format3", format3, "Init 対応フォーマットが0または1でない"},
        {"notrack", noTrack, "Init 標準MIDIでない(4)"},
        {"empty", {}, "Init 標準MIDIでない(4)"},
        {"noend", SmfFile(0, {{0x00, 0x90, 0x3C, 0x64}}), "Init トラックが壊れています"},
        {"norunning", SmfFile(0, {Cat({{0x00, 0x3C, 0x64}, kEnd})}), "Init トラックが壊れています"},
        {"longsysex", SmfFile(0, {Cat({{0x00, 0xF0, 0x7F, 0x01}, kEnd})}), "Init トラックが壊れています"},
        {"fivebytedelta", SmfFile(0, {Cat({{0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 0x3C, 0x64}, kEnd})}),
         "Init トラックが壊れています"},
        {"missingtrack", missingTrack, "Init トラックが壊れています"},
    };
    for (const Row &row : rows) {
        report.Clear();
        std::string path = Write(row.bytes, (std::string(row.name) + ".mid").c_str());
        SmfFormat smf(path.c_str());
        EXPECT_FALSE(smf.HasImage()) << row.name;
        EXPECT_EQ(report.Text(), "Midi " + path + " " + row.line + "\r\n") << row.name;
    }

    report.Clear();
    std::string missing = dir.Path("missing.mid");
    SmfFormat none(missing.c_str());
    EXPECT_FALSE(none.HasImage());
    EXPECT_EQ(report.Text(), "Midi " + missing + " Create ファイルが開けません\r\n");
}

TEST_F(SmfReaderTest, EveryCutShortPrefixIsRefused)
{
    const Bytes good = SmfFile(1, {Cat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xF0, 0x03, 0x01, 0x02,
                                         0xF7, 0x81, 0x00, 0x90, 0x3C, 0x64, 0x60, 0x3C, 0x00}, kEnd}),
                                   Cat({{0x60, 0xC1, 0x05, 0x00, 0xFF, 0x03, 0x02, 'h', 'i'}, kEnd})});
    ASSERT_TRUE(SmfFormat(Write(good, "good.mid").c_str()).HasImage());
    for (size_t n = 0; n < good.size(); ++n) {
        SmfFormat smf(Write(Bytes(good.begin(), good.begin() + long(n)), "cut.mid").c_str());
        EXPECT_FALSE(smf.HasImage()) << "prefix of " << n << " bytes";
    }
}

}  // namespace
