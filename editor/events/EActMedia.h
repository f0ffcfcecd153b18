#pragma once
// The dialogs of action kinds 13 to 15: the event's graphic (with the event
// window's preview and the graphic chooser), a sound effect (previewed when
// the choice changes) and the music of a scene (previewed with "再生").
#include "editor/events/ActionChooser.h"

class DLG_EACT_CHANGEEVENTPIC;
class DLG_EACT_PLAYSOUND;
class DLG_EACT_CHANGEBGM;
extern DLG_EACT_CHANGEEVENTPIC *g_lpEActChangeEventPicDlg;
extern DLG_EACT_PLAYSOUND *g_lpEActPlaySoundDlg;
extern DLG_EACT_CHANGEBGM *g_lpEActChangeBgmDlg;

class DLG_EACT_CHANGEEVENTPIC : public DLG_EACT_BASE {
public:
    DLG_EACT_CHANGEEVENTPIC(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                            WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_CHANGEEVENTPIC() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
};

class DLG_EACT_PLAYSOUND : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecSoundRows;  // sounds from record 1: "001 name"

    DLG_EACT_PLAYSOUND(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                       int bPlace);
    ~DLG_EACT_PLAYSOUND() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_CHANGEBGM : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecMusicRows;  // "なし", then "001 name"

    DLG_EACT_CHANGEBGM(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                       int bPlace);
    ~DLG_EACT_CHANGEBGM() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};
