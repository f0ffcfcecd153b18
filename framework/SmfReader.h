#pragma once
// Standard MIDI file reader: takes a format 0 or 1 file and builds one
// format-0 image in memory with every track merged into a single stream.
// The image always writes the status byte (no running status), so the
// sequencer can walk it one event at a time without any track state.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Layout of the image that SmfFormat builds.
constexpr uint32_t kSmfImageDivision = 12;  // 2 bytes, copied from the source
constexpr uint32_t kSmfImageTrackLength = 18;  // 4 bytes, big-endian
constexpr uint32_t kSmfImageEvents = 22;  // first event
constexpr uint32_t kSmfMaxVarLen = 0x0FFFFFFF;  // four 7-bit groups
// A music file bigger than this is refused before it is read: the reader
// holds the file and an image of about the same size in memory.
constexpr uint32_t kSmfMaxFileSize = 32u * 1024 * 1024;

class SmfFormat {
public:
    explicit SmfFormat(const char *path);
    virtual ~SmfFormat();
    SmfFormat(const SmfFormat &) = delete;
    SmfFormat &operator=(const SmfFormat &) = delete;

    bool HasImage() const { return !m_vecImage.empty(); }
    const std::vector<uint8_t> &Image() const { return m_vecImage; }
    const std::string &FileName() const { return m_strFileName; }

    // Writes value into out (4 bytes of room); the bytes used, 0 when the
    // value needs more than four groups.
    static int EncodeVarLen(uint32_t value, uint8_t *out);
    // Reads at most 4 bytes and never past avail; the bytes used, 0 when the
    // data ends first or a fourth byte is still marked as continued.
    static int DecodeVarLen(const uint8_t *p, size_t avail, uint32_t &value);

protected:
    // One source event: its data stays in the file bytes while converting.
    struct Event {
        uint64_t time;     // absolute ticks from the start of its track
        uint32_t track;
        uint32_t data;     // offset of the bytes after the status byte
        uint32_t length;   // number of those bytes
        uint8_t status;
    };

    bool Check(const uint8_t *bytes, size_t size);
    bool Convert(const uint8_t *bytes, size_t size);
    bool ReadTracks(const uint8_t *bytes, size_t size, std::vector<Event> &events, uint64_t &endTime);
    void MergeTracks(std::vector<Event> &events);
    bool WriteFormat0(const uint8_t *bytes, const std::vector<Event> &events, uint64_t endTime);

    std::vector<uint8_t> m_vecImage;  // empty when the file was not usable
    std::string m_strFileName;
};
