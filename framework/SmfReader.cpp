/*
 * Reads a standard MIDI file of format 0 or 1 and rewrites it as a single-track format-0 image in
 * memory. The constructor loads the whole file and hands it to Check, which tests the header and
 * the first chunk tag. Convert then runs ReadTracks (events with absolute times and offsets into
 * the file bytes), MergeTracks (one time-ordered stream) and WriteFormat0 (the image with a status
 * byte on every event). Every failure is reported and leaves m_vecImage empty, which is what
 * HasImage tests.
 */
#include "framework/SmfReader.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "data/Report.h"

namespace {

uint32_t ReadBe32(const uint8_t *p)
{
    // Big-endian, as the file stores its numbers: the bytes 00 00 00 06 give 6.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

uint16_t ReadBe16(const uint8_t *p)
{
    return uint16_t((p[0] << 8) | p[1]);
}

void WriteBe32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Data bytes after a channel or system status byte (not F0, F7, FF). The
// system common and real-time statuses take two, as the image format says.
uint32_t ShortDataLength(uint8_t status)
{
    // Statuses C0 to DF take one data byte, e.g. 0xC3 gives 1 and 0x93 gives 2.
    return (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
}

}  // namespace

SmfFormat::SmfFormat(const char *path) : m_strFileName(path ? path : "")
{
    HANDLE h = CreateFileA(m_strFileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        WriteReportEc("Midi %s Create ファイルが開けません", m_strFileName.c_str());
        return;
    }
    LARGE_INTEGER size{};
    // The size is checked before the buffer is allocated, so a huge file never gets a vector of
    // its size.
    if (!GetFileSizeEx(h, &size) || size.QuadPart > kSmfMaxFileSize) {
        CloseHandle(h);
        WriteReportEc("Midi %s Create ファイルが大きすぎます", m_strFileName.c_str());
        return;
    }
    std::vector<uint8_t> bytes(size_t(size.QuadPart), 0);
    DWORD got = 0;
    // An empty file skips ReadFile; Check then refuses it as shorter than 4 bytes.
    BOOL ok = bytes.empty() || ReadFile(h, bytes.data(), DWORD(bytes.size()), &got, nullptr);
    CloseHandle(h);
    // A short read fails in the same way as a failed one.
    if (!ok || got != bytes.size()) {
        WriteReportEc("Midi %s Create ファイルが開けません", m_strFileName.c_str());
        return;
    }
    Check(bytes.data(), bytes.size());
}

SmfFormat::~SmfFormat() = default;

int SmfFormat::EncodeVarLen(uint32_t value, uint8_t *out)
{
    // Above 0x0FFFFFFF a fifth group would be needed, and the 4-byte buffer cannot hold it.
    if (value > kSmfMaxVarLen)
        return 0;
    uint8_t groups[4];
    int n = 0;
    // Groups are collected low first and written high first, with bit 7 set on all but the last.
    // For example, 200 = 1*128 + 72 gives the bytes 0x81 0x48, and 0 still gives one byte.
    do {
        groups[n++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    for (int i = 0; i < n; ++i)
        out[i] = uint8_t(groups[n - 1 - i] | (i + 1 < n ? 0x80 : 0));
    return n;
}

int SmfFormat::DecodeVarLen(const uint8_t *p, size_t avail, uint32_t &value)
{
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (size_t(i) >= avail)
            return 0;
        // Each byte adds its low 7 bits below the earlier ones, e.g. 0x81 0x48 gives 1*128 + 72 =
        // 200 and returns 2.
        value = (value << 7) | (p[i] & 0x7F);
        if (!(p[i] & 0x80))
            return i + 1;
    }
    return 0;
}

bool SmfFormat::Check(const uint8_t *bytes, size_t size)
{
    const char *name = m_strFileName.c_str();
    if (size < 4 || std::memcmp(bytes, "MThd", 4) != 0) {
        WriteReportEc("Midi %s Init 標準MIDIでない(4)", name);
        return false;
    }
    // The header chunk's length must be 6; bytes 8 to 13 then hold the format, the track count and
    // the division.
    if (size < 8 || ReadBe32(bytes + 4) != 6) {
        WriteReportEc("Midi %s Init 標準MIDIでない(6)", name);
        return false;
    }
    if (size < 14) {
        WriteReportEc("Midi %s Init 標準MIDIでない(4)", name);
        return false;
    }
    const uint16_t format = ReadBe16(bytes + 8);
    // Format 2 gets its own message, and anything above 2 gets the other one.
    if (format == 2) {
        WriteReportEc("Midi %s Init 対応フォーマットが2でない", name);
        return false;
    }
    if (format > 2) {
        WriteReportEc("Midi %s Init 対応フォーマットが0または1でない", name);
        return false;
    }
    // Only the first chunk after the header is tested for the track tag.
    if (size < 18 || std::memcmp(bytes + 14, "MTrk", 4) != 0) {
        WriteReportEc("Midi %s Init 標準MIDIでない(4)", name);
        return false;
    }
    return Convert(bytes, size);
}

bool SmfFormat::Convert(const uint8_t *bytes, size_t size)
{
    std::vector<Event> events;
    uint64_t endTime = 0;
    if (!ReadTracks(bytes, size, events, endTime)) {
        WriteReportEc("Midi %s Init トラックが壊れています", m_strFileName.c_str());
        return false;
    }
    MergeTracks(events);
    if (!WriteFormat0(bytes, events, endTime)) {
        WriteReportEc("Midi %s Init トラックが壊れています", m_strFileName.c_str());
        // The partly written image is dropped, so HasImage reports the file as unusable.
        m_vecImage.clear();
        return false;
    }
    return true;
}

// Each chunk's 8-byte header is stepped over and its events read up to the
// end of track; the next chunk starts right after it. Every read is checked
// against the end of the file, so a file cut short or with a broken length
// is refused instead of read past.
bool SmfFormat::ReadTracks(const uint8_t *bytes, size_t size, std::vector<Event> &events,
                           uint64_t &endTime)
{
    // The track count comes from the header. Each track's chunk header must still fit in the file,
    // or the read fails.
    const uint32_t tracks = ReadBe16(bytes + 10);
    size_t pos = 14;
    endTime = 0;
    for (uint32_t t = 0; t < tracks; ++t) {
        // size - pos cannot wrap, because every earlier advance was checked to stay within size.
        if (size - pos < 8)
            return false;
        pos += 8;
        uint64_t time = 0;
        // Running status starts afresh in each track.
        uint8_t running = 0;  // last channel status, for running status
        for (;;) {
            uint32_t delta = 0;
            int n = DecodeVarLen(bytes + pos, size - pos, delta);
            if (!n)
                return false;
            pos += n;
            time += delta;
            if (pos >= size)
                return false;
            uint8_t status = bytes[pos];
            // A status byte is consumed. A data byte is left in place as the first data byte of a
            // running-status event. Statuses F0 and above never replace the running channel
            // status.
            if (status & 0x80) {
                ++pos;
                if (status < 0xF0)
                    running = status;
            } else if (running) {
                status = running;
            } else {
                return false;  // data byte with no status to repeat
            }
            // For a meta event, data points at the type byte, so both the end-of-track test and
            // the image keep the type.
            const size_t data = pos;
            if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
                if (status == 0xFF) {
                    if (pos >= size)
                        return false;
                    ++pos;  // meta type
                }
                uint32_t length = 0;
                n = DecodeVarLen(bytes + pos, size - pos, length);
                // The length's own bytes and the length it gives must both fit in what remains.
                if (!n || length > size - pos - n)
                    return false;
                pos += n + length;
                // End of track (meta 2F) ends the track without becoming an event; WriteFormat0
                // writes a single end at the latest end time.
                if (status == 0xFF && bytes[data] == 0x2F)
                    break;
            } else {
                const uint32_t length = ShortDataLength(status);
                if (size - pos < length)
                    return false;
                pos += length;
            }
            // Offsets are stored in 32 bits, and the file size limit keeps them in range.
            events.push_back(Event{time, t, uint32_t(data), uint32_t(pos - data), status});
        }
        // For example, tracks ending at 480 and 960 give an endTime of 960.
        endTime = std::max(endTime, time);
    }
    return true;
}

// Tracks are in time order already; a stable sort on (time, track) is the
// merge that takes the lower track first on equal times.
void SmfFormat::MergeTracks(std::vector<Event> &events)
{
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.time != b.time ? a.time < b.time : a.track < b.track;
    });
}

bool SmfFormat::WriteFormat0(const uint8_t *bytes, const std::vector<Event> &events, uint64_t endTime)
{
    std::vector<uint8_t> &img = m_vecImage;
    // The two headers are first written as 22 bytes with zeros where values are still unknown.
    // Events are appended after them, and the track length is filled in last.
    img.assign(kSmfImageEvents, 0);
    std::memcpy(&img[0], "MThd", 4);
    WriteBe32(&img[4], 6);
    img[8] = 0;
    img[9] = 0;   // format 0
    img[10] = 0;
    img[11] = 1;  // one track
    // The division is copied unchanged from bytes 12 and 13 of the source.
    img[kSmfImageDivision] = bytes[12];
    img[kSmfImageDivision + 1] = bytes[13];
    std::memcpy(&img[14], "MTrk", 4);

    uint64_t previous = 0;
    uint8_t var[4];
    for (const Event &e : events) {
        // Times are absolute, so each delta is the gap to the previous merged event. For example,
        // track 0 at 100 and track 1 at 120 give deltas of 100 and 20.
        const uint64_t delta = e.time - previous;
        int n = delta <= kSmfMaxVarLen ? EncodeVarLen(uint32_t(delta), var) : 0;
        if (!n)
            return false;
        img.insert(img.end(), var, var + n);
        // Every event's status byte is written, even where the source relied on running status.
        img.push_back(e.status);
        img.insert(img.end(), bytes + e.data, bytes + e.data + e.length);
        previous = e.time;
    }
    // The last delta runs to the latest end of track, so the image lasts as long as its longest
    // track.
    const uint64_t delta = endTime - previous;
    int n = delta <= kSmfMaxVarLen ? EncodeVarLen(uint32_t(delta), var) : 0;
    if (!n)
        return false;
    img.insert(img.end(), var, var + n);
    const uint8_t end[3] = {0xFF, 0x2F, 0x00};
    img.insert(img.end(), end, end + 3);
    // The track length counts every byte after the 22 header bytes, including the end-of-track
    // event.
    WriteBe32(&img[kSmfImageTrackLength], uint32_t(img.size() - kSmfImageEvents));
    return true;
}
