/*
 * Background music is played by slot: SetFile stores a file's name and volume into the caller's
 * Ogg or MIDI table and records the slot's kind, and Play sends that slot on a channel to the Ogg
 * player or to one MIDI path. Init must run first; it picks the outside MIDI library if its device
 * opens, else the own SmfPlayers, sizes the per-channel and per-slot vectors and stores the table
 * pointers. m_nCurSlot lets Play skip repeated requests unless forced. After Release, m_bEnable is
 * 0, so SetFile and Play return 1 without doing anything.
 */
#include "framework/Bgm.h"

#include <algorithm>
#include <cstring>

#include "data/Files.h"
#include "data/Report.h"
#include "framework/MidiSequencer.h"

namespace {

// A slot or channel outside its table: the reaction of the checked
// containers for shared music code (report, then close the main window),
// and the request is refused here instead of touching the caller's tables.
bool InTable(const std::vector<int> &v, int i)
{
    if (i >= 0 && size_t(i) < v.size())
        return true;
    WriteReportEc("err V[%d] ( %d , %d )", i, int(v.size()), int(sizeof(int)));
    PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    return false;
}

void CopyName(char (&dest)[MAX_PATH], const char *src)
{
    lstrcpynA(dest, src, MAX_PATH);
}

}  // namespace

// ---- own sequencer players -------------------------------------------------

void SmfPlayers::Resize(int n)
{
    n = std::max(n, 0);
    // Players past the new size are deleted first, because resize would drop their pointers
    // without freeing them; growing fills with nullptr.
    for (size_t i = size_t(n); i < m_vecPlayer.size(); ++i)
        delete m_vecPlayer[i];
    m_vecPlayer.resize(size_t(n), nullptr);
    m_vecSpare.resize(size_t(n), 0);
}

int SmfPlayers::Play(int channel, const char *name, int bLoop)
{
    // Every player is stopped and deleted before the channel is checked, so a refused or failed
    // request still leaves this path silent with at most one player afterwards.
    StopAll(1);
    for (cSmfPlay *&p : m_vecPlayer) {
        delete p;
        p = nullptr;
    }
    // m_vecSpare always has the same length as m_vecPlayer (Resize and Release keep them paired),
    // so checking it bounds the store into m_vecPlayer.
    if (!InTable(m_vecSpare, channel) || !HasExtension(name, "mid"))
        return 0;
    cSmfPlay *player = new cSmfPlay(name);
    // No image: not a usable MIDI file. No stream: nothing could play it;
    // reported as a failure so that the caller can say so.
    if (!player->HasImage() || !player->IsStreamOpen()) {
        delete player;
        return 0;
    }
    m_vecPlayer[size_t(channel)] = player;
    player->Play(bLoop);
    return 1;
}

void SmfPlayers::StopAll(int bPause)
{
    for (cSmfPlay *p : m_vecPlayer)
        if (p)
            p->Stop(bPause);
}

void SmfPlayers::Release()
{
    for (cSmfPlay *p : m_vecPlayer)
        delete p;
    m_vecPlayer.clear();
    m_vecSpare.clear();
}

// ---- manager ----------------------------------------------------------------

BGM_CLASS::BGM_CLASS() = default;

BGM_CLASS::~BGM_CLASS()
{
    Release();
}

int BGM_CLASS::Init(int channels, BGM_OGG_ENTRY *oggTable, BGM_MIDI_ENTRY *midiTable, int slots,
                    int bDirectMusic)
{
    m_bEnable = 1;
    m_nCurSlot = -1;
    if (m_ggs.Open(bDirectMusic)) {
        m_bUseGgs = 1;
    } else {
        m_bUseGgs = 0;
        // The own players are emptied here; SetChannelCount below sizes them again only on this
        // path.
        m_smf.Release();
    }
    // Without the Ogg library Init still reports failure, but the tables are
    // sized and stored: MIDI files go on to the MIDI path chosen above, and
    // Ogg requests fail on the empty player array.
    const int oggReady = m_ogg.Init();
    SetChannelCount(channels);
    m_lpOggTable = oggTable;
    m_lpMidiTable = midiTable;
    // Every slot starts as kOther until SetFile names it.
    m_vecKind.assign(size_t(std::max(slots, 0)), kOther);
    return oggReady ? 1 : 0;
}

int BGM_CLASS::SetChannelCount(int n)
{
    n = std::max(n, 0);
    // With the outside library in use the own players stay empty.
    if (!m_bUseGgs)
        m_smf.Resize(n);
    int ok = m_ogg.SetChannelCount(n);
    // Each channel is reset to 0 (silent).
    m_vecState.assign(size_t(n), 0);
    return ok;
}

int BGM_CLASS::SetFile(int slot, const char *path, int volume)
{
    // Disabled counts as success, so callers raise no error.
    if (!m_bEnable)
        return 1;
    // Tables are only there once Init ran.
    if (!m_lpOggTable || !m_lpMidiTable || !InTable(m_vecKind, slot))
        return 0;
    BGM_OGG_ENTRY &ogg = m_lpOggTable[slot];
    BGM_MIDI_ENTRY &midi = m_lpMidiTable[slot];
    char ext[MAX_PATH];
    if (!GetExtension(ext, path)) {
        ogg.szFileName[0] = midi.szFileName[0] = '\0';
        ogg.nVolume = midi.nVolume = 0;
        m_vecKind[size_t(slot)] = kOther;
        return 0;
    }
    // Only "mid" and "MID" match exactly; a mixed case such as "Mid" falls through to the kOther
    // branch.
    if (!std::strcmp(ext, "mid") || !std::strcmp(ext, "MID")) {
        char name[MAX_PATH];
        CopyName(name, path);
        ChangeExtension(midi.szFileName, name, "mid");
        midi.nVolume = volume;
        m_vecKind[size_t(slot)] = kMidi;
        return 1;
    }
    if (!std::strcmp(ext, "ogg") || !std::strcmp(ext, "OGG")) {
        CopyName(ogg.szFileName, path);
        ogg.nVolume = volume;
        m_vecKind[size_t(slot)] = kOgg;
        return 1;
    }
    // An unknown extension goes into both tables as kOther and returns 0, yet Play still tries it
    // as Ogg and then as MIDI.
    CopyName(ogg.szFileName, path);
    CopyName(midi.szFileName, path);
    ogg.nVolume = midi.nVolume = volume;
    m_vecKind[size_t(slot)] = kOther;
    return 0;
}

int BGM_CLASS::PlayMidi(int channel, int slot, int bLoop)
{
    const BGM_MIDI_ENTRY &e = m_lpMidiTable[slot];
    int ok = m_bUseGgs ? m_ggs.Play(channel, e.szFileName, bLoop, e.nVolume)
                       : m_smf.Play(channel, e.szFileName, bLoop);
    if (!ok)
        return 0;
    m_vecState[size_t(channel)] = kMidi;
    // Ogg stops only once MIDI has started, so a failed MIDI request leaves current Ogg music
    // playing.
    m_ogg.Stop();
    return 1;
}

int BGM_CLASS::PlayOgg(int channel, int slot, int bLoop)
{
    const BGM_OGG_ENTRY &e = m_lpOggTable[slot];
    if (!m_ogg.Play(channel, e, bLoop, e.nVolume))
        return 0;
    m_vecState[size_t(channel)] = kOgg;
    return 1;
}

void BGM_CLASS::StopMidi(int bPause)
{
    if (m_bUseGgs)
        m_ggs.Stop(bPause);
    else
        m_smf.StopAll(bPause);
}

int BGM_CLASS::Play(int channel, int slot, int bLoop, int bPauseMidi, int bForce)
{
    if (!m_bEnable)
        return 1;
    // Asking again for the current slot returns 1 without restarting it, unless bForce is set.
    if (slot == m_nCurSlot && !bForce)
        return 1;
    if (!m_lpOggTable || !m_lpMidiTable || !InTable(m_vecKind, slot) || !InTable(m_vecState, channel))
        return 0;
    // Set before playing; reset to -1 below if nothing started.
    m_nCurSlot = slot;
    int ok = 0;
    switch (m_vecKind[size_t(slot)]) {
    case kMidi:
        ok = PlayMidi(channel, slot, bLoop);
        break;
    case kOgg:
        ok = PlayOgg(channel, slot, bLoop);
        if (ok)
            StopMidi(0);
        break;
    default:
        // kOther: Ogg is tried first; on success MIDI is paused when bPauseMidi is set, otherwise
        // MIDI is tried instead.
        ok = PlayOgg(channel, slot, bLoop);
        if (ok)
            StopMidi(bPauseMidi);
        else
            ok = PlayMidi(channel, slot, bLoop);
        break;
    }
    if (ok)
        return 1;
    // On failure both players are stopped, so the channel reads silent and the next Play of the
    // same slot is not skipped.
    m_vecState[size_t(channel)] = 0;
    m_nCurSlot = -1;
    m_ogg.Stop();
    StopMidi(0);
    return 0;
}

void BGM_CLASS::Stop()
{
    if (!m_bEnable)
        return;
    StopMidi(0);
    m_ogg.Stop();
}

void BGM_CLASS::Release()
{
    m_ogg.Release();
    m_ggs.Unload();
    m_smf.Release();
    m_bUseGgs = 0;
    m_nCurSlot = -1;
    m_bEnable = 0;
}

int PlayBgmPreview(BGM_CLASS &bgm, const char *file, int volume)
{
    // SetFile's result is ignored: an unknown extension is kOther, which Play still tries on both
    // paths; slot 0 is forced, so the same file replays.
    bgm.SetFile(0, file, volume);
    if (bgm.Play(0, 0, 1, 0, 1))
        return 1;
    ErrorBoxF("読み込み失敗！");
    return 0;
}
