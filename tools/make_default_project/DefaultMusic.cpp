// Music of the default project: two short tunes of our own, synthesised
// from note tables and encoded as Ogg Vorbis, so that the editor's preview
// ("bgm\\Free.ogg") and the game's title ("bgm\\Title.ogg") have real music.
// Each tune ends where it began, so it loops without a seam.
#include "tools/make_default_project/DefaultProject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "audio/vox/OggWrite.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A note: MIDI key number (0 a rest) and length in eighth notes.
struct Note {
    int key;
    int eighths;
};

struct Voice {
    const Note *notes;
    int count;
    double level;  // loudness, 0..1
    double pan;    // -1 left .. 1 right
    int shape;     // 0 soft (sine with a little overtone), 1 round (triangle)
};

struct Tune {
    const char *path;
    double bpm;
    const Voice *voices;
    int voiceCount;
};

// "Free": a light walk in C major, melody over a walking bass.
const Note kFreeMelody[] = {
    {72, 2}, {76, 2}, {79, 2}, {76, 2}, {77, 2}, {76, 2}, {74, 4},
    {71, 2}, {74, 2}, {77, 2}, {74, 2}, {76, 2}, {74, 2}, {72, 4},
    {72, 2}, {76, 2}, {79, 2}, {81, 2}, {79, 2}, {77, 2}, {76, 2}, {74, 2},
    {72, 2}, {74, 2}, {76, 2}, {74, 2}, {72, 6}, {0, 2},
};
const Note kFreeBass[] = {
    {48, 4}, {52, 4}, {53, 4}, {55, 4}, {43, 4}, {47, 4}, {48, 4}, {43, 4},
    {45, 4}, {48, 4}, {41, 4}, {43, 4}, {48, 4}, {43, 4}, {48, 8},
};
const Voice kFreeVoices[] = {
    {kFreeMelody, int(sizeof kFreeMelody / sizeof kFreeMelody[0]), 0.30, -0.3, 0},
    {kFreeBass, int(sizeof kFreeBass / sizeof kFreeBass[0]), 0.28, 0.3, 1},
};

// "Title": slower, in A minor, a long melody over held chords.
const Note kTitleMelody[] = {
    {69, 4}, {72, 2}, {76, 2}, {74, 4}, {72, 2}, {71, 2},
    {72, 4}, {69, 4}, {71, 8},
    {72, 4}, {76, 2}, {79, 2}, {77, 4}, {76, 2}, {74, 2},
    {76, 4}, {71, 4}, {69, 8},
};
const Note kTitleLow[] = {
    {57, 8}, {53, 8}, {55, 8}, {52, 8}, {57, 8}, {50, 8}, {52, 8}, {45, 8},
};
const Note kTitleMiddle[] = {
    {64, 8}, {65, 8}, {62, 8}, {64, 8}, {64, 8}, {65, 8}, {62, 8}, {64, 8},
};
const Voice kTitleVoices[] = {
    {kTitleMelody, int(sizeof kTitleMelody / sizeof kTitleMelody[0]), 0.30, 0.0, 0},
    {kTitleLow, int(sizeof kTitleLow / sizeof kTitleLow[0]), 0.22, -0.4, 1},
    {kTitleMiddle, int(sizeof kTitleMiddle / sizeof kTitleMiddle[0]), 0.12, 0.4, 0},
};

const Tune kTunes[] = {
    {"bgm\\Free.ogg", 132.0, kFreeVoices, int(sizeof kFreeVoices / sizeof kFreeVoices[0])},
    {"bgm\\Title.ogg", 88.0, kTitleVoices, int(sizeof kTitleVoices / sizeof kTitleVoices[0])},
};

double Wave(int shape, double phase)
{
    const double t = phase - std::floor(phase);
    if (shape == 1) return 4.0 * std::fabs(t - 0.5) - 1.0;  // triangle
    return std::sin(2 * kPi * t) * 0.85 + std::sin(4 * kPi * t) * 0.15;
}

// Attack, then a decay to a held level, then a short release at the end.
double Envelope(double t, double length)
{
    const double attack = 0.01, release = std::min(0.08, length / 3);
    double e = t < attack ? t / attack : 0.6 + 0.4 * std::exp(-(t - attack) * 6.0);
    if (t > length - release) e *= std::max(0.0, (length - t) / release);
    return e;
}

// The tune as 16-bit stereo frames; the voices are laid out side by side
// and the whole is as long as the longest voice.
std::vector<int16_t> Render(const Tune &tune)
{
    const double eighth = 30.0 / tune.bpm;  // seconds
    size_t frames = 0;
    for (int v = 0; v < tune.voiceCount; ++v) {
        int eighths = 0;
        for (int i = 0; i < tune.voices[v].count; ++i) eighths += tune.voices[v].notes[i].eighths;
        frames = std::max(frames, size_t(eighths * eighth * kRate));
    }
    std::vector<double> mix(frames * 2, 0.0);
    for (int v = 0; v < tune.voiceCount; ++v) {
        const Voice &voice = tune.voices[v];
        const double left = voice.level * std::sqrt((1 - voice.pan) / 2);
        const double right = voice.level * std::sqrt((1 + voice.pan) / 2);
        double start = 0;
        for (int i = 0; i < voice.count; ++i) {
            const Note &n = voice.notes[i];
            const double length = n.eighths * eighth;
            if (n.key > 0) {
                const double frequency = 440.0 * std::pow(2.0, (n.key - 69) / 12.0);
                const size_t from = size_t(start * kRate);
                const size_t to = std::min(frames, size_t((start + length) * kRate));
                for (size_t f = from; f < to; ++f) {
                    const double t = double(f - from) / kRate;
                    const double s = Wave(voice.shape, frequency * t) * Envelope(t, length);
                    mix[2 * f] += s * left;
                    mix[2 * f + 1] += s * right;
                }
            }
            start += length;
        }
    }
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = int16_t(std::lround(std::clamp(mix[i], -1.0, 1.0) * 32000.0));
    return out;
}

}  // namespace

int WriteDefaultMusic(std::string *error)
{
    for (const Tune &tune : kTunes) {
        const std::vector<int16_t> samples = Render(tune);
        if (!WriteOggVorbis(tune.path, samples.data(), samples.size() / 2, 2, kRate, 0.2f)) {
            if (error) *error = tune.path;
            return 0;
        }
    }
    return 1;
}
