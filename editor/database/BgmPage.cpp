// The music page.
#include "editor/database/BgmPage.h"

#include "data/Database.h"
#include "editor/database/DatabaseWindow.h"
#include "framework/Bgm.h"
#include "editor/stage/EditorApp.h"

// Set by the constructor and cleared by the destructor only while it still points at this
// instance; SetProc's dialog procedure reaches the page through it.
DLG_DB_BGM *g_lpDbBgm = nullptr;

namespace {
// Music 0 stands for "none" and is never shown.
const DB_LIST_SHAPE kBgmList = {IDC_DBBGM_LIST, 1, 999, 1, 2};
// The volume trackbar runs from 0 to this.
constexpr int kVolumeMax = 100;
}  // namespace

DLG_DB_BGM::DLG_DB_BGM(DLG_CLASS *owner, WindowList *windowList)
    : DB_MEDIA_FILE_PAGE<cEdBgm>(kDbTabBgm, IDD_DB_BGM, owner, windowList, g_Database.m_vBgm, kBgmList, kBrowseBgm)
{
    g_lpDbBgm = this;
    SetProc(&DlgProcOf<DLG_DB_BGM, &g_lpDbBgm>);
    // The single slider is bound to the edit buffer's m_nVolume over 0..kVolumeMax, with its
    // number shown in IDC_DBBGM_VOLUME_VALUE.
    m_vecSlider.push_back(CTRL_SLIDER_CLASS<int>());
    m_vecSlider.back().m_init =
        CTRL_SLIDER_INIT<int>{IDC_DBBGM_VOLUME, &m_Edit.m_nVolume, 0, kVolumeMax, 10, 1, IDC_DBBGM_VOLUME_VALUE};
}

DLG_DB_BGM::~DLG_DB_BGM()
{
    if (g_lpDbBgm == this) g_lpDbBgm = nullptr;
}

void DLG_DB_BGM::AttachExtraCtrls() { AttachCtrls(m_vecSlider); }

void DLG_DB_BGM::Play()
{
    // The trackbar's current position is used, not m_nVolume, so a volume not yet written back is
    // already heard. With no file, nothing is played.
    if (m_Edit.m_strFile.empty() || m_vecSlider.empty()) return;
    PlayBgmPreview(g_Bgm, m_Edit.m_strFile.c_str(), m_vecSlider[0].GetPos());
}

LRESULT DLG_DB_BGM::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The preview ends with the database window.
    if (msg == WM_DESTROY) g_Bgm.Stop();
    // Every message, WM_DESTROY included, still reaches the media file page after the stop.
    return DB_MEDIA_FILE_PAGE<cEdBgm>::WndProc(hWnd, msg, wParam, lParam);
}
