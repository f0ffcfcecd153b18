// Own MIDI sequencer.
// Cases:
//  - stream records of each kind: short message (one and two data bytes),
//    tempo, long message with its padding, end of song;
//  - a meta event's ticks go to the next record, within a buffer and across
//    the boundary of two buffers;
//  - a full buffer stops before the event that does not fit and flags its
//    last record for the refill callback; so does an end of track that does
//    not fit; an event larger than an empty buffer is passed over;
//  - a player on a stand-in stream: a song of several buffers gets exactly
//    one refill per buffer played, ends (stopped, rewound, one buffer
//    waiting), and with looping starts again from its first event;
//  - on wine's own MIDI stream a tiny file plays to its end, or, when this
//    machine has no MIDI device, the failed open is reported and the music
//    manager's own-sequencer path reports the file as not playing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>

#include "framework/Bgm.h"
#include "framework/MidiSequencer.h"
#include "framework/tests/music/MusicTestSupport.h"

namespace {

struct Record {
    uint32_t delta;
    uint32_t stream;
    uint32_t event;
    Bytes params;
    bool operator==(const Record &o) const
    {
        return delta == o.delta && stream == o.stream && event == o.event && params == o.params;
    }
};

std::ostream &operator<<(std::ostream &os, const Record &r)
{
    os << "{" << r.delta << ", " << r.stream << ", 0x" << std::hex << r.event << std::dec << ", "
       << r.params.size() << " params}";
    return os;
}

std::vector<Record> Records(const uint8_t *buf, uint32_t written)
{
    std::vector<Record> out;
    uint32_t pos = 0;
    while (pos + 12 <= written) {
        Record r;
        std::memcpy(&r.delta, buf + pos, 4);
        std::memcpy(&r.stream, buf + pos + 4, 4);
        std::memcpy(&r.event, buf + pos + 8, 4);
        pos += 12;
        if (r.event & kMidiEventLong) {
            uint32_t n = r.event & 0xFFFFFF;
            r.params.assign(buf + pos, buf + pos + n);
            pos += (n + 3) & ~3u;
        }
        out.push_back(r);
    }
    EXPECT_EQ(pos, written);
    return out;
}

struct Filled {
    uint32_t consumed;
    std::vector<Record> records;
};

Filled Fill(const Bytes &events, uint32_t pos, uint32_t bufSize, uint32_t &carry)
{
    Bytes buf(bufSize, 0xCC);
    uint32_t written = 0;
    uint32_t consumed = SmfStreamFill(events.data(), pos, uint32_t(events.size()), buf.data(), bufSize, carry, written);
    return {consumed, Records(buf.data(), written)};
}

const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

TEST(SmfStreamFill, WritesEachRecordKind)
{
    const Bytes events = Cat({{0x00, 0x90, 0x3C, 0x64},                          // note on
                              {0x10, 0xC1, 0x05},                                // program change
                              {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},        // tempo 500000
                              {0x20, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},  // sysex, 6 parameters
                              {0x30}, {0xFF, 0x2F, 0x00}});
    uint32_t carry = 0;
    Filled f = Fill(events, 0, 1000, carry);
    EXPECT_EQ(f.consumed, events.size());
    const std::vector<Record> expected = {
        {0x00, 0, 0x00643C90, {}},
        {0x10, 0, 0x000005C1, {}},
        {0x00, 0, 0x0107A120, {}},
        {0x20, 0, 0x80000006, {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {0x30, 0, 0x40002FFF, {}},
    };
    EXPECT_EQ(f.records, expected);
}

TEST(SmfStreamFill, MetaTicksGoToTheNextRecordAcrossBuffers)
{
    // Note, a lyric 96 ticks later, then a note at the lyric's time.
    const Bytes events = Cat({{0x00, 0x90, 0x3C, 0x64}, {0x60, 0xFF, 0x05, 0x02, 'l', 'a'},
                              {0x00, 0x90, 0x3E, 0x64}, kEnd});
    uint32_t carry = 0;
    Filled one = Fill(events, 0, 1000, carry);
    ASSERT_EQ(one.records.size(), 3u);
    EXPECT_EQ(one.records[1].delta, 96u);
    EXPECT_EQ(one.records[1].event, 0x00643E90u);
    EXPECT_EQ(carry, 0u);

    // A buffer with room for one record: the lyric is consumed with the
    // first buffer, its ticks land on the second buffer's first record.
    carry = 0;
    Filled first = Fill(events, 0, 12, carry);
    ASSERT_EQ(first.records.size(), 1u);
    EXPECT_EQ(first.records[0].event, 0x40643C90u);  // flagged: the refill point
    EXPECT_EQ(first.consumed, 4u + 6u);
    EXPECT_EQ(carry, 96u);
    Filled second = Fill(events, first.consumed, 12, carry);
    ASSERT_EQ(second.records.size(), 1u);
    EXPECT_EQ(second.records[0].delta, 96u);
    EXPECT_EQ(second.records[0].event, 0x40643E90u);
    EXPECT_EQ(carry, 0u);
}

TEST(SmfStreamFill, FullBufferStopsBeforeTheEventThatDoesNotFit)
{
    Bytes events;
    for (int i = 0; i < 5; ++i)
        events = Cat({events, {0x01, 0x90, uint8_t(0x3C + i), 0x64}});
    events = Cat({events, kEnd});

    uint32_t carry = 0;
    Filled a = Fill(events, 0, 36, carry);  // three records
    ASSERT_EQ(a.records.size(), 3u);
    EXPECT_EQ(a.consumed, 12u);
    EXPECT_EQ(a.records[0].event & kMidiEventCallback, 0u);
    EXPECT_EQ(a.records[2].event, 0x40643E90u);

    // Two notes fill the next buffer exactly; the end of track waits for a third.
    Filled b = Fill(events, a.consumed, 24, carry);
    ASSERT_EQ(b.records.size(), 2u);
    EXPECT_EQ(b.records[1].event, 0x40644090u);
    Filled c = Fill(events, a.consumed + b.consumed, 24, carry);
    ASSERT_EQ(c.records.size(), 1u);
    EXPECT_EQ(c.records[0].event, kMidiEndOfSong);
    EXPECT_EQ(a.consumed + b.consumed + c.consumed, events.size());
}

TEST(SmfStreamFill, EventLargerThanAnEmptyBufferIsPassedOver)
{
    Bytes sysex = {0x05, 0xF0, 0x81, 0x00};  // 128 data bytes
    sysex.resize(sysex.size() + 128, 0x11);
    const Bytes events = Cat({sysex, {0x07, 0x90, 0x3C, 0x64}, kEnd});
    uint32_t carry = 0;
    Filled f = Fill(events, 0, 64, carry);
    ASSERT_EQ(f.records.size(), 2u);
    EXPECT_EQ(f.records[0].delta, 12u);  // the skipped event's ticks are kept
    EXPECT_EQ(f.records[0].event, 0x00643C90u);
    EXPECT_EQ(f.records[1].event, kMidiEndOfSong);
}

// ---- a stand-in MIDI stream -------------------------------------------------
// Buffers are queued as the player sends them and "played" one at a time by
// the test: each callback record is reported to the player's worker thread
// as the real stream does, then the buffer is returned.
struct FakeStream {
    std::mutex lock;
    DWORD thread = 0;
    bool running = false;
    int outs = 0;
    std::deque<MIDIHDR *> queue;

    void Return(MIDIHDR *h)
    {
        h->dwFlags = (h->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
        PostThreadMessageA(thread, MM_MOM_DONE, 0, reinterpret_cast<LPARAM>(h));
    }
    // Plays the front buffer; false when nothing is queued or paused.
    bool PlayBuffer()
    {
        MIDIHDR *h;
        {
            std::lock_guard<std::mutex> g(lock);
            if (!running || queue.empty())
                return false;
            h = queue.front();
            queue.pop_front();
        }
        uint32_t pos = 0;
        while (pos + 12 <= h->dwBytesRecorded) {
            uint32_t event;
            std::memcpy(&event, h->lpData + pos + 8, 4);
            if (event & kMidiEventCallback) {
                h->dwOffset = pos;
                PostThreadMessageA(thread, MM_MOM_POSITIONCB, 0, reinterpret_cast<LPARAM>(h));
            }
            pos += 12 + ((event & kMidiEventLong) ? (((event & 0xFFFFFF) + 3) & ~3u) : 0);
        }
        std::lock_guard<std::mutex> g(lock);
        Return(h);
        return true;
    }
    int Outs()
    {
        std::lock_guard<std::mutex> g(lock);
        return outs;
    }
    uint32_t FrontFirstEvent()
    {
        std::lock_guard<std::mutex> g(lock);
        if (queue.empty())
            return 0;
        uint32_t event;
        std::memcpy(&event, queue.front()->lpData + 8, 4);
        return event;
    }
};
FakeStream *g_fake;

MMRESULT WINAPI FakeOpen(LPHMIDISTRM h, LPUINT, DWORD, DWORD_PTR callback, DWORD_PTR, DWORD)
{
    g_fake->thread = DWORD(callback);
    *h = reinterpret_cast<HMIDISTRM>(0x5150);
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeProperty(HMIDISTRM, LPBYTE, DWORD) { return MMSYSERR_NOERROR; }
MMRESULT WINAPI FakeOut(HMIDISTRM, LPMIDIHDR h, UINT)
{
    std::lock_guard<std::mutex> g(g_fake->lock);
    h->dwFlags |= MHDR_INQUEUE;
    h->dwFlags &= ~MHDR_DONE;
    g_fake->queue.push_back(h);
    ++g_fake->outs;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeRestart(HMIDISTRM)
{
    std::lock_guard<std::mutex> g(g_fake->lock);
    g_fake->running = true;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeReturnAll()
{
    std::lock_guard<std::mutex> g(g_fake->lock);
    g_fake->running = false;
    for (MIDIHDR *h : g_fake->queue)
        g_fake->Return(h);
    g_fake->queue.clear();
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeStop(HMIDISTRM) { return FakeReturnAll(); }
MMRESULT WINAPI FakeReset(HMIDIOUT) { return FakeReturnAll(); }
MMRESULT WINAPI FakePause(HMIDISTRM)
{
    std::lock_guard<std::mutex> g(g_fake->lock);
    g_fake->running = false;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeClose(HMIDISTRM) { return MMSYSERR_NOERROR; }
MMRESULT WINAPI FakePrepare(HMIDIOUT, LPMIDIHDR h, UINT)
{
    h->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeUnprepare(HMIDIOUT, LPMIDIHDR h, UINT)
{
    h->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}

const MidiStreamApi kFakeApi = {FakeOpen,  FakeProperty, FakeOut,   FakeRestart, FakeStop,
                                FakePause, FakeClose,    FakeReset, FakePrepare, FakeUnprepare};

template <class Cond>
bool WaitFor(Cond cond, DWORD ms = 3000)
{
    DWORD start = GetTickCount();
    while (!cond()) {
        if (GetTickCount() - start > ms)
            return false;
        Sleep(1);
    }
    return true;
}

class FakeStreamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_fake = &fake;
        previous = SetMidiStreamApi(&kFakeApi);
    }
    void TearDown() override
    {
        SetMidiStreamApi(previous);
        g_fake = nullptr;
    }
    // A song of n notes, one tick apart, then the end.
    std::string Song(int n)
    {
        Bytes track = {0x00, 0x90, 0x3C, 0x64};
        for (int i = 1; i < n; ++i)
            track.insert(track.end(), {0x01, uint8_t(0x3C + i % 12), 0x64});  // running status
        std::string path = dir.Path("long.mid");
        WriteBytes(path, SmfFile(0, {Cat({track, kEnd})}));
        return path;
    }
    FakeStream fake;
    const MidiStreamApi *previous = nullptr;
    ScratchDir dir;
    ReportCapture report;
};

TEST_F(FakeStreamTest, OneRefillPerBufferAndTheEndOfSong)
{
    // 6999 notes and the end: 2000 records per buffer, so four buffers.
    for (int loop = 0; loop < 2; ++loop) {
        SCOPED_TRACE(loop ? "looping" : "once");
        fake.outs = 0;
        cSmfPlay player(Song(6999).c_str());
        ASSERT_TRUE(player.IsStreamOpen());
        EXPECT_EQ(fake.Outs(), 1);  // the first buffer waits while stopped
        player.Play(loop);
        EXPECT_EQ(player.GetState(), cSmfPlay::kPlaying);
        EXPECT_EQ(fake.Outs(), 2);

        for (int played = 1; played <= 2; ++played) {
            ASSERT_TRUE(fake.PlayBuffer());
            EXPECT_TRUE(WaitFor([&] { return fake.Outs() == 2 + played; })) << played;
        }
        ASSERT_TRUE(fake.PlayBuffer());  // the third: nothing left to convert
        Sleep(50);
        EXPECT_EQ(fake.Outs(), 4);
        EXPECT_EQ(player.GetEndCount(), 0);

        ASSERT_TRUE(fake.PlayBuffer());  // the fourth holds the end of song
        ASSERT_TRUE(WaitFor([&] { return player.GetEndCount() == 1; }));
        Sleep(50);
        if (!loop) {
            EXPECT_EQ(player.GetState(), cSmfPlay::kStopped);
            EXPECT_EQ(fake.Outs(), 5);  // rewound, one buffer waiting for the next start
        } else {
            EXPECT_EQ(player.GetState(), cSmfPlay::kPlaying);
            EXPECT_EQ(fake.Outs(), 6);  // both buffers again, from the first event
            EXPECT_EQ(fake.FrontFirstEvent(), 0x00643C90u);
        }
    }
}

TEST_F(FakeStreamTest, PauseResumesWhereItStoppedAndStopRewinds)
{
    cSmfPlay player(Song(100).c_str());
    player.Play(0);
    EXPECT_EQ(fake.Outs(), 1);  // the whole song fits in the first buffer
    player.Stop(1);
    EXPECT_EQ(player.GetState(), cSmfPlay::kPaused);
    EXPECT_FALSE(fake.PlayBuffer());
    player.Play(0);  // resumed: nothing converted again
    EXPECT_EQ(fake.Outs(), 1);
    player.Stop(0);
    EXPECT_EQ(player.GetState(), cSmfPlay::kStopped);
    EXPECT_EQ(fake.Outs(), 2);
    EXPECT_EQ(fake.FrontFirstEvent(), 0x40643C90u & ~kMidiEventCallback);
}

// ---- wine's own stream ------------------------------------------------------

TEST(MidiStreamOnThisMachine, TinyFilePlaysToItsEndOrTheFailureIsHandled)
{
    ScratchDir dir;
    ReportCapture report;
    // Tempo 10 ms a beat, two short notes.
    const Bytes track = {0x00, 0xFF, 0x51, 0x03, 0x00, 0x27, 0x10, 0x00, 0x90, 0x3C, 0x40, 0x10, 0x80,
                         0x3C, 0x00, 0x00, 0x90, 0x40, 0x40, 0x10, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    std::string path = dir.Path("tiny.mid");
    ASSERT_TRUE(WriteBytes(path, SmfFile(0, {track})));
    {
        cSmfPlay player(path.c_str());
        ASSERT_TRUE(player.HasImage());
        if (player.IsStreamOpen()) {
            player.Play(0);
            EXPECT_TRUE(WaitFor([&] { return player.GetEndCount() == 1; }, 5000));
            EXPECT_TRUE(WaitFor([&] { return player.GetState() == cSmfPlay::kStopped; }, 1000));
            return;
        }
        // No MIDI device here: the open failure is in the report, and Play
        // and Stop are harmless.
        EXPECT_NE(report.Text().find("Midi " + path + " Open "), std::string::npos) << report.Text();
        player.Play(1);
        player.Stop(1);
        player.Stop(0);
    }
    std::printf("[   NOTE   ] midiStreamOpen failed on this machine; tested the failure path\n");
    // The own sequencer's path of the music manager reports the file as not playing.
    SmfPlayers players;
    players.Resize(1);
    EXPECT_EQ(players.Play(0, path.c_str(), 1), 0);
    EXPECT_EQ(players.m_vecPlayer[0], nullptr);
    players.Release();
}

}  // namespace
