#pragma once
// The main stage window: a resizable modeless dialog whose drawing area
// shows the open stage in 32-pixel cells, with a tool bar, a status bar and
// two scroll bars. It owns the palette window of the current mode and turns
// the mouse on its drawing area into edits of the open stage through the
// pens (StageMainTools.cpp; the cell arithmetic is in StageTools).
#include <windows.h>

#include "data/Event.h"
#include "editor/stage/MapAreaDlg.h"
#include "framework/CtrlList.h"

class DLG_MAIN;
class DLG_CHIP;
class DLG_WORLDMAP;
class DLG_ENEMY;
class DLG_EVENT;
struct CURSOR_MEMORY;
extern DLG_MAIN *g_lpMainDlg;  // the live main stage window; null while none exists

// The drawing area's largest size, which is the size of its back buffer.
constexpr int kStageAreaW = 640, kStageAreaH = 480;

// The popup menu is 165 (event commands on the map), the drawing area item
// 1075.
class DLG_MAIN : public DLG_MAPAREA {
public:
    DLG_CHIP *m_lpChip = nullptr;  // the palette of mode 0
    DLG_WORLDMAP *m_lpWorldMap = nullptr;  // the world-map window (command 40119)
    DLG_ENEMY *m_lpEnemy = nullptr;  // the palette of mode 1
    DLG_EVENT *m_lpEvent = nullptr;    // the palette of mode 2
    DLG_CLASS *m_lpEventSet = nullptr; // the event settings window while it runs
    using ToolFn = void (DLG_MAIN::*)(UINT msg);
    ToolFn m_aTool[4];
    int m_bMinimised = 0;   // hidden by its own minimise; the restore shows it again
    int m_bInitialEvent = 0;  // the event settings edit the initial event
    cEvent m_EventTemplate;   // what the pen places in event mode
    WND_CLASS *m_lpOwner;

    DLG_MAIN(HWND hParent, WND_CLASS *owner, WindowList *windowList);
    ~DLG_MAIN() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnPaint();

    // Palettes: 0 without a stage or when that palette is already open.
    int OpenChipPalette();
    int OpenEnemyPalette();
    int OpenEventPalette();
    // The palette of the current mode, the menu checks and the buttons.
    void OnPaletteModeChanged();

    void ShowAll();
    void HideAll();
    void EnableAll(int flag);
    void Minimise();
    void RestoreWindows(int flag);

    void UpdateMenuStates();
    void UpdateToolbarStates();
    void UpdatePaletteMenuChecks();
    void UpdatePaletteButtons();
    void UpdateUndoButtons();
    void UpdateUndoMenu();
    void RefreshUndoButtons() { UpdateUndoButtons(); UpdateUndoMenu(); }
    void UpdateTitle();
    void Redraw();
    // The database window has closed: the stage is checked against the
    // changed tables and every window comes back.
    void AfterDatabaseEdit();

    // The cursor cell from a point of the drawing area: a point outside is
    // clamped into the area and the map; inside, a cell past the map
    // leaves the cursor as it was.
    void CellFromPoint(CURSOR_MEMORY *cursor, POINT pt);

    // Mouse wiring and the pens (StageMainTools.cpp).
    void OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
    void ToolPen(UINT msg);
    void ToolLine(UINT msg);
    void ToolRect(UINT msg);
    void ToolFill(UINT msg);
    void PickBrush(UINT msg);
    void EditEnemyAtCursor();
    // Runs the event settings on the target event; true on OK.
    bool RunEventDialog();

    // Snapshot of the open stage before an edit; empties the redo side.
    static void PushUndo();
    // The new-stage command: the default stage, or the new-stage defaults
    // after an error box when it cannot be read; always 1, the stage open
    // without a path (ProjectLoad.cpp).
    static int LoadDefaultStage();

    // Commands (StageCommands.cpp).
    // Closing the editor: asks to save a changed stage and event palette.
    // 1 when the editor may close; 0 on cancel, and when a save the user
    // asked for was cancelled or failed (the changes stay in the editor).
    int ConfirmSave();
    // Asks for a stage file and makes it the open stage: 1 when one was
    // loaded; a file that cannot be read leaves the open stage as it was.
    int OpenStage();
    // Mode 1 writes to the stage's path when it has one; otherwise (and for
    // mode 0) asks for a file. 1 when the stage was written.
    int SaveStage(int mode);
    // Asks for the stage a new stage starts from; 1 when it was stored.
    int SelectDefaultStage();
    // Puts a copy of the event into the copy buffer of a vector-bound list.
    static void CopyEventToPalette(CTRL_LIST_CLASS<cEvent> *list, const cEvent &event);
    // The event palette's list, or null while no event palette is open.
    CTRL_LIST_CLASS<cEvent> *EventPaletteList();
    // Saves and starts the game program for a test play.
    int StartTestPlay();
    // The application window (the owner of this window).
    HWND AppWindow() const { return m_lpOwner ? m_lpOwner->m_hWnd : nullptr; }

private:
    int m_bLeftHeld = 0;  // the left button as the last mouse message reported it
    void DrawCursorFrames(DIB_CLASS &dib);
    void DrawLinePreview(DIB_CLASS &dib);
    void DrawRectPreview(DIB_CLASS &dib);
};

// Window title: "クィルムーア2" and the stage path ("%s  %s"), or the name alone.
void FormatMainTitle(char *out, size_t size, const char *path);

// One row of the main stage window's command table.
struct MainCommand {
    int id;
    int bNeedsStage;  // the command does nothing while no stage is open
    void (*handler)(DLG_MAIN &dlg);
};
extern const MainCommand *g_pMainCommands;
extern int g_nMainCommands;

// The file-dialog filter of stage files: "StageFile ( *.ext )", a zero byte,
// "*.ext" and the closing zero. The length written with both zeros.
int MakeStageFilter(char *out, int size, const char *ext);
