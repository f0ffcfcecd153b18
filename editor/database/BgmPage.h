#pragma once
// The music page, tab 12 of the database window: named MIDI or Ogg files
// with a playback volume, and a preview through the editor's music manager
// that loops until the database window closes or other music plays.
#include "data/Media.h"
#include "editor/database/MediaFilePage.h"
#include "framework/ChoiceControls.h"

class DLG_DB_BGM;
extern DLG_DB_BGM *g_lpDbBgm;  // the live instance; null while none exists

class DLG_DB_BGM : public DB_MEDIA_FILE_PAGE<cEdBgm> {
public:
    VECTOR_CLASS<CTRL_SLIDER_CLASS<int>> m_vecSlider;  // the volume and its read-only number

    DLG_DB_BGM(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_BGM() override;

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    void AttachExtraCtrls() override;
    // "再生": the buffer's file at the trackbar's volume, looping, restarted
    // even when it plays; "読み込み失敗！" when nothing could play it.
    void Play() override;
};
