#pragma once
// System page 4 (tab 18, "システム4"): the element list (a working copy
// that the commit hands to cSystem; names through the element dialog), the
// transparent colour of pictures, the formation menu's background, the
// game's font with a preview, the eighteen interface sound effects with
// browse and play buttons and the music of five scenes with loop flags and
// play buttons (the stage scene's row is hidden but bound).
#include <string>

#include "data/SystemRecords.h"
#include "editor/database/SystemPage.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"

class DLG_DBSYSTEM_4;
extern DLG_DBSYSTEM_4 *g_lpDbSystem4;  // the live instance; null while none exists

// The rows of the page's sound effects and scene music, in cSystem's order.
struct SYSTEM_SOUND_ROW {
    uint16_t nEdit;
    uint16_t nBrowse;
    uint16_t nPlay;
};
struct SYSTEM_MUSIC_ROW {
    uint16_t nCombo;
    uint16_t nLoop;
    uint16_t nPlay;
};
extern const SYSTEM_SOUND_ROW g_aSystemSoundRows[];
extern const SYSTEM_MUSIC_ROW g_aSystemMusicRows[];

class DLG_DBSYSTEM_4 : public DLG_DBSYSTEM_PAGE {
public:
    VECTOR_CLASS<cElem> m_vecWork;  // the element table being edited
    VECTOR_CLASS<CTRL_LIST_CLASS<cElem>> m_vecElemList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<unsigned char>> m_vecEditByte;
    VECTOR_CLASS<CTRL_CHECK_CLASS<char>> m_vecCheckByte;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<std::string> m_vecBackRows;  // formation-menu background, offset 1
    VECTOR_CLASS<std::string> m_vecBgmRows;   // "なし", then the music records
    int m_nPreviewFont = -1;                  // the face the preview's font was made for

    DLG_DBSYSTEM_4(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_4() override;

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The font preview.
    void Draw() override;

    CTRL_LIST_CLASS<cElem> &Elements() { return m_vecElemList[0]; }
    // The music of scene k at its combo's choice; nothing for "なし" or a
    // record past the music table.
    void PlayBgm(int scene);
    // A wave file for sound effect k: its edit shows the path relative to
    // the project folder (absolute when there is none).
    void BrowseSound(int k);
    // The wave of sound effect k's edit; nothing for an empty edit.
    void PlaySound(int k);
    // The background and music rows from the tables.
    void BuildComboLists();

protected:
    void AttachOther(char kind) override;
    void AfterAttach() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RebuildLists() override;
    void AfterCommit() override;
    CTRL_LIST_BASE *PopupList() override { return &Elements(); }

private:
    void EditElement();
};
