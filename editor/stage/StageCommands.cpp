// The commands of the main stage window: stage files, the default stage,
// undo and redo, the palette modes, clearing the map, the event commands of
// the map popup, the database window and the test play. Every command is a
// row of one table; OnCommand looks the id up there.
#include <cstdio>
#include <new>

#include "data/Cursor.h"
#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Files.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "framework/FileDialogs.h"
#include "framework/WindowList.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/EditHistory.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/GroupPosDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/StageSettingsDlg.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/TestPlayDialog.h"
#include "editor/stage/WorldMapDlg.h"

namespace {

// The stage file extension without its dot, used both in the filter text and as the dialogs'
// default extension.
const char kStageExt[] = "stg2";
const char kStageFolder[] = "data\\stg";
const char kDriveMessage[] =
    "クィルムーア2本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
    "全てのファイルは同一ドライブに保存することを推奨します。";

// Enables or disables every window in the list around modal steps; it does nothing when the main
// window has no list.
void EnableWindows(DLG_MAIN &dlg, int bEnable)
{
    if (dlg.m_lpWindowList) dlg.m_lpWindowList->EnableAll(bEnable);
}

// The event palette goes to its file; the flag is cleared only once the
// file was written (a failed write names the file in its box).
int SavePalette()
{
    // On a failed write the changed flag stays set, so ConfirmSave asks about the palette again.
    if (!SaveEventPalette(g_vecEventPlt, g_strPathEventPlt)) return 0;
    g_EditState.m_bEventPltChanged = 0;
    return 1;
}

// After a new, opened or closed stage: no history, and the application
// window builds a fresh main stage window once this command has returned.
void AfterStageChange(DLG_MAIN &dlg)
{
    // The history is cleared because its snapshots belong to the stage that was just replaced.
    g_EditState.ClearHistory();
    dlg.RefreshUndoButtons();
    // The message is posted, not sent, so the rebuild happens after this command returns instead
    // of inside it.
    if (HWND app = dlg.AppWindow()) PostMessageA(app, WM_USER, 1, 0);
    g_EditState.m_bStageChanged = 0;
}

int AskYesNo(DLG_MAIN &dlg, const char *text, const char *caption)
{
    // Only a Yes answer gives true; No and closing the box give false.
    return MsgBox(dlg.m_hWnd, text, caption, MB_YESNO) == IDYES;
}

// The event popup commands act at the cell the popup opened on and give
// that cell back to the cursor stack at their end.
void PopPopupCell() { g_EditCursor.Pop(2); }

const CURSOR_MEMORY &PopupCell()
{
    // With no current cursor entry a value-initialised record is returned, so callers read nColumn
    // and nRow without a null check.
    static const CURSOR_MEMORY none{};
    return g_EditCursor.m_lpCurrent ? *g_EditCursor.m_lpCurrent : none;
}

void CmdNew(DLG_MAIN &dlg)
{
    // The question is asked only while a stage is open; with none, the default stage loads at
    // once.
    if (g_EditState.m_bStageOpen &&
        !AskYesNo(dlg, "現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認"))
        return;
    EnableWindows(dlg, 0);
    // LoadDefaultStage always returns 1: on failure it leaves the new-stage defaults, and in both
    // cases the stage is open with an empty path.
    DLG_MAIN::LoadDefaultStage();
    EnableWindows(dlg, 1);
    AfterStageChange(dlg);
}

void CmdOpen(DLG_MAIN &dlg)
{
    EnableWindows(dlg, 0);
    // Only a stage that was actually read clears the history and rebuilds the window; a cancelled
    // or failed open changes nothing.
    const int opened = dlg.OpenStage();
    EnableWindows(dlg, 1);
    if (opened) AfterStageChange(dlg);
}

void CmdClose(DLG_MAIN &dlg)
{
    // Closing asks nothing: unsaved changes are dropped and the stage becomes the new-stage
    // defaults.
    SetWaitCursor();
    g_EditState.m_bStageOpen = 0;
    g_EditState.m_strStagePath.clear();
    g_Stage.SetDefault();
    AfterStageChange(dlg);
    SetArrowCursor();
}

void SavePaletteAndStage(DLG_MAIN &dlg, int mode)
{
    EnableWindows(dlg, 0);
    // The palette is saved whatever happens to the stage, and the stage flag is cleared only when
    // SaveStage returns 1.
    SavePalette();
    if (dlg.SaveStage(mode)) g_EditState.m_bStageChanged = 0;
    EnableWindows(dlg, 1);
    dlg.UpdateTitle();
}

void CmdSave(DLG_MAIN &dlg)
{
    // Mode 1 writes to the stored path when there is one; Save As passes 0 and always shows the
    // file dialog.
    SavePaletteAndStage(dlg, 1);
    if (dlg.m_hWnd) SetActiveWindow(dlg.m_hWnd);
}

void CmdSaveAs(DLG_MAIN &dlg) { SavePaletteAndStage(dlg, 0); }

void CmdSavePalette(DLG_MAIN &) { SavePalette(); }

void CmdDefaultStage(DLG_MAIN &dlg)
{
    EnableWindows(dlg, 0);
    dlg.SelectDefaultStage();
    EnableWindows(dlg, 1);
}

void CmdUndo(DLG_MAIN &dlg)
{
    // The three stage vectors are replaced from the history, and the stage is marked changed even
    // when there was nothing to undo.
    g_EditState.Undo(g_Stage.m_vecChip, g_Stage.m_vecEnemy, g_Stage.m_vecEvent);
    dlg.RefreshUndoButtons();
    dlg.Redraw();
    g_EditState.m_bStageChanged = 1;
}

void CmdRedo(DLG_MAIN &dlg)
{
    g_EditState.Redo(g_Stage.m_vecChip, g_Stage.m_vecEnemy, g_Stage.m_vecEvent);
    dlg.RefreshUndoButtons();
    dlg.Redraw();
    g_EditState.m_bStageChanged = 1;
}

void PaletteMode(DLG_MAIN &dlg, int mode)
{
    // Focus returns to the main window so that keys reach the map again after a palette button.
    g_EditState.SetPaletteMode(mode);
    if (dlg.m_hWnd) SetFocus(dlg.m_hWnd);
}
void CmdChipPalette(DLG_MAIN &dlg) { PaletteMode(dlg, kPaletteChip); }
void CmdEnemyPalette(DLG_MAIN &dlg) { PaletteMode(dlg, kPaletteEnemy); }
void CmdEventPalette(DLG_MAIN &dlg) { PaletteMode(dlg, kPaletteEvent); }

// The three clear commands: one question, then one undo step.
bool ConfirmClear(DLG_MAIN &dlg, const char *text)
{
    // The other windows are disabled only while the question is on screen.
    EnableWindows(dlg, 0);
    const bool yes = AskYesNo(dlg, text, "データクリアの確認");
    EnableWindows(dlg, 1);
    if (!yes) return false;
    // The snapshot is pushed before the caller clears anything, so one undo brings back the whole
    // cleared layer.
    DLG_MAIN::PushUndo();
    return true;
}

void CmdClearChips(DLG_MAIN &dlg)
{
    if (!ConfirmClear(dlg, "全てのマップチップをクリアしますか？")) return;
    g_Stage.ClearChips();
    dlg.Redraw();
    g_EditState.m_bStageChanged = 1;
}

void CmdClearEnemies(DLG_MAIN &dlg)
{
    if (!ConfirmClear(dlg, "全ての敵をクリアしますか？")) return;
    g_Stage.m_vecEnemy.clear();
    dlg.Redraw();
    g_EditState.m_bStageChanged = 1;
}

void CmdClearEvents(DLG_MAIN &dlg)
{
    if (!ConfirmClear(dlg, "全てのイベントをクリアしますか？")) return;
    g_Stage.m_vecEvent.clear();
    dlg.Redraw();
    g_EditState.m_bStageChanged = 1;
}

void CmdDatabase(DLG_MAIN &dlg)
{
    // Every window is hidden and disabled while the database window is up, and any earlier
    // database window is deleted first.
    if (dlg.m_lpWindowList) {
        dlg.m_lpWindowList->ShowAll(0);
        dlg.m_lpWindowList->EnableAll(0);
    }
    SafeDelete(g_lpPropDatabase);
    g_lpPropDatabase = OpenDatabaseWindow(dlg);
}

void CmdInitialEvent(DLG_MAIN &dlg)
{
    // The dialog edits g_StartEvent in place; the stage is not marked changed, since the initial
    // event is not part of the stage.
    dlg.m_bInitialEvent = 1;
    g_EditState.m_bExistingEvent = 1;
    g_EditState.m_pEditEvent = &g_StartEvent;
    dlg.RunEventDialog();
}

void CmdTestPlay(DLG_MAIN &dlg) { dlg.StartTestPlay(); }

void CmdTestPlaySettings(DLG_MAIN &dlg) { ShowTestPlayDialog(&dlg, dlg.m_lpWindowList, kDlgDisableOthers); }

// A new map size reaches the view, the palette's range and the history,
// whose snapshots have the old size.
void CmdStageSettings(DLG_MAIN &dlg)
{
    // Nothing is validated or redrawn unless the dialog ended with IDOK.
    if (ShowStageSettingsDialog(&dlg, dlg.m_lpWindowList, kDlgDisableOthers) != IDOK) return;
    g_Stage.Validate();
    RECT client = {};
    GetClientRect(dlg.m_hWnd, &client);
    // A synthetic WM_SIZE with the current client size makes the view lay itself out again for the
    // new map size.
    SendMessageA(dlg.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    if (dlg.m_lpChip) dlg.m_lpChip->UpdateScrollRange();
    dlg.Redraw();
    g_EditState.ClearHistory();
    dlg.RefreshUndoButtons();
    g_EditState.m_bStageChanged = 1;
}

void CmdGroupPos(DLG_MAIN &dlg)
{
    if (ShowGroupPosDialog(&dlg, dlg.m_lpWindowList, kDlgDisableOthers) != IDOK) return;
    g_Stage.Validate();
    g_EditState.m_bStageChanged = 1;
}

void CmdEventEdit(DLG_MAIN &dlg)
{
    dlg.m_bInitialEvent = 0;
    g_EditState.m_bExistingEvent = 1;
    // The dialog runs only when an event is under the popup cell, and the stage counts as changed
    // only when the dialog returns nonzero.
    if (g_EditState.m_pEditEvent && dlg.RunEventDialog()) g_EditState.m_bStageChanged = 1;
    // The popup cell is given back on every path, whether or not anything was edited.
    PopPopupCell();
}

void CmdEventCut(DLG_MAIN &dlg)
{
    cEditState &s = g_EditState;
    s.m_bCopied = 1;
    if (cEvent *event = s.m_pEditEvent) {
        // The undo snapshot is taken before the event leaves the stage, and the event is copied
        // into the buffer and palette while it still exists.
        DLG_MAIN::PushUndo();
        s.m_CopyEvent = *event;
        DLG_MAIN::CopyEventToPalette(dlg.EventPaletteList(), *event);
        // The edit pointer is cleared before RemoveEvent, so it does not go on pointing at the
        // removed event.
        s.m_pEditEvent = nullptr;
        g_Stage.RemoveEvent(event);
        s.m_bStageChanged = 1;
    }
    PopPopupCell();
}

void CmdEventCopy(DLG_MAIN &dlg)
{
    cEditState &s = g_EditState;
    s.m_bCopied = 1;
    if (const cEvent *event = s.m_pEditEvent) {
        s.m_CopyEvent = *event;
        DLG_MAIN::CopyEventToPalette(dlg.EventPaletteList(), *event);
    }
    PopPopupCell();
}

void CmdEventPaste(DLG_MAIN &)
{
    cEditState &s = g_EditState;
    // A paste happens only after a cut or copy and is one undo step, placed at the cell where the
    // popup opened.
    if (s.m_bCopied) {
        DLG_MAIN::PushUndo();
        const CURSOR_MEMORY &cell = PopupCell();
        g_Stage.PutEvent(s.m_CopyEvent, cell.nColumn, cell.nRow);
        s.m_bStageChanged = 1;
    }
    PopPopupCell();
}

void CmdEventNew(DLG_MAIN &dlg)
{
    cEditState &s = g_EditState;
    const CURSOR_MEMORY &cell = PopupCell();
    const int x = cell.nColumn, y = cell.nRow;
    dlg.m_bInitialEvent = 0;
    s.m_bExistingEvent = 0;
    // A new event starts from defaults at the popup cell, in the main window's own template; only
    // a dialog that returns nonzero puts it on the stage.
    dlg.m_EventTemplate.SetDefault();
    dlg.m_EventTemplate.m_nX = x;
    dlg.m_EventTemplate.m_nY = y;
    s.m_pEditEvent = &dlg.m_EventTemplate;
    if (dlg.RunEventDialog()) {
        g_Stage.PutEvent(dlg.m_EventTemplate, x, y);
        s.m_bStageChanged = 1;
    }
    PopPopupCell();
}

void CmdEventDelete(DLG_MAIN &)
{
    cEditState &s = g_EditState;
    // Deletion goes by the popup cell's position rather than by the pointer, which is cleared
    // first.
    if (s.m_pEditEvent) {
        DLG_MAIN::PushUndo();
        const CURSOR_MEMORY &cell = PopupCell();
        s.m_pEditEvent = nullptr;
        g_Stage.RemoveEventAt(cell.nColumn, cell.nRow);
        s.m_bStageChanged = 1;
    }
    PopPopupCell();
}

void CmdWorldMap(DLG_MAIN &dlg) { OpenWorldMapWindow(&dlg, dlg.m_lpWindowList, &dlg.m_lpWorldMap); }

// Each row pairs a command id with a flag and the handler. Several ids share one handler: CmdOpen
// under two ids, CmdTestPlay under three.
const MainCommand kMainCommands[] = {
    {40017, 0, CmdNew},
    {40018, 0, CmdOpen},
    {40062, 0, CmdOpen},
    {40055, 0, CmdClose},
    {40015, 1, CmdSave},
    {40026, 1, CmdSave},
    {40016, 0, CmdSaveAs},
    {40134, 0, CmdSavePalette},
    {40087, 0, CmdDefaultStage},
    {40060, 1, CmdUndo},
    {40063, 1, CmdUndo},
    {40061, 1, CmdRedo},
    {40064, 1, CmdRedo},
    {40003, 1, CmdChipPalette},
    {40052, 1, CmdChipPalette},
    {40004, 1, CmdEnemyPalette},
    {40051, 1, CmdEnemyPalette},
    {40005, 1, CmdEventPalette},
    {40050, 1, CmdEventPalette},
    {40066, 0, CmdClearChips},
    {40067, 0, CmdClearEnemies},
    {40068, 0, CmdClearEvents},
    {40118, 0, CmdDatabase},
    {40120, 0, CmdInitialEvent},
    {40006, 0, CmdTestPlay},
    {40049, 0, CmdTestPlay},
    {40108, 0, CmdTestPlay},
    {40136, 0, CmdTestPlaySettings},
    {40115, 1, CmdStageSettings},
    {40116, 1, CmdGroupPos},
    {40059, 1, CmdEventEdit},
    {40027, 1, CmdEventCut},
    {40024, 1, CmdEventCopy},
    {40025, 1, CmdEventPaste},
    {40028, 1, CmdEventNew},
    {40029, 1, CmdEventDelete},
    {40119, 0, CmdWorldMap},
};

// The path made relative to the project folder; on another drive the box
// says so and the full path stays.
void RelativeOrWarn(char *path)
{
    // MakeRelativePath rewrites path in place; when it fails, the box is shown and the full path
    // is kept.
    if (!MakeRelativePath(path)) ErrorBox(kDriveMessage);
}

}  // namespace

const MainCommand *g_pMainCommands = kMainCommands;
// The count follows the table's size, 37 rows, so adding a row needs no other change.
int g_nMainCommands = static_cast<int>(sizeof kMainCommands / sizeof kMainCommands[0]);

int MakeStageFilter(char *out, int size, const char *ext)
{
    const int first = snprintf(out, size, "StageFile ( *.%s )", ext);
    if (first < 0 || first + 1 >= size) return 0;
    const int second = snprintf(out + first + 1, size - first - 1, "*.%s", ext);
    // The final zero goes at index first + 1 + second + 1, so that index must be below size;
    // snprintf has already written the null just before it.
    if (second < 0 || first + 1 + second + 1 >= size) return 0;
    out[first + 1 + second + 1] = 0;
    return first + 1 + second + 2;
}

int DLG_MAIN::ConfirmSave()
{
    cEditState &s = g_EditState;
    // The stage question appears only for an open stage with unsaved changes; Cancel at either
    // question keeps the editor open.
    if (s.m_bStageOpen && s.m_bStageChanged) {
        const int answer =
            MsgBox(m_hWnd, "ステージが変更された可能性があります。\n保存しますか？", "保存確認", MB_YESNOCANCEL);
        if (answer == IDCANCEL) return 0;
        if (answer == IDYES) {
            // A save that was cancelled or failed keeps the editor open:
            // closing now would lose the changes the user wanted kept.
            if (!SaveStage(1)) {
                UpdateTitle();
                return 0;
            }
            s.m_bStageChanged = 0;
            UpdateTitle();
        }
    }
    if (s.m_bEventPltChanged) {
        const int answer = MsgBox(m_hWnd, "イベントパレットが変更された可能性があります。\n保存しますか？", "保存確認",
                                  MB_YESNOCANCEL);
        if (answer == IDCANCEL) return 0;
        // A failed palette write also keeps the editor open, as a failed stage save does above.
        if (answer == IDYES && !SavePalette()) return 0;
    }
    return 1;
}

int DLG_MAIN::OpenStage()
{
    char path[MAX_PATH];
    char filter[64];
    MakeStageFilter(filter, sizeof filter, kStageExt);
    if (!OpenFileDialog(m_hWnd, path, sizeof path, kStageFolder, "読み込むファイルの選択", filter, kStageExt, 0,
                        nullptr))
        return 0;
    RelativeOrWarn(path);
    // The stage's own records check themselves against the open stage while
    // they are read, so the file is read in place; a failed read puts the
    // stage that was open back.
    cStage *previous = new (std::nothrow) cStage(g_Stage);
    // When the backup cannot be allocated, the box is shown and no file is read, so the open stage
    // stays as it was.
    if (!previous) {
        OutOfMemoryBox();
        return 0;
    }
    const int loaded = g_Stage.Load(path);
    if (!loaded) g_Stage = *previous;
    delete previous;
    if (!loaded) {
        // Name the file and why (newer version, or damaged or missing).
        ReportLoadFailure(path);
        return 0;
    }
    // The stored path is relative to the project folder, or the full path when the file is on
    // another drive.
    g_EditState.m_bStageOpen = 1;
    g_EditState.m_strStagePath = path;
    return 1;
}

int DLG_MAIN::SaveStage(int mode)
{
    cEditState &s = g_EditState;
    // In mode 1 with a known path the stage is written without a dialog; otherwise the user picks
    // the file.
    if (mode == 1 && !s.m_strStagePath.empty()) return g_Stage.Save(s.m_strStagePath.c_str()) ? 1 : 0;
    char filter[64];
    MakeStageFilter(filter, sizeof filter, kStageExt);
    char path[MAX_PATH];
    if (!SaveFileDialog(m_hWnd, path, "data\\stg\\", "保存先のファイルの選択", filter, kStageExt, 0)) return 0;
    // The file is written under the path the dialog returned, and only afterwards is that path
    // made relative for storing.
    if (!g_Stage.Save(path)) return 0;
    RelativeOrWarn(path);
    s.m_strStagePath = path;
    return 1;
}

int DLG_MAIN::SelectDefaultStage()
{
    char path[MAX_PATH];
    char filter[64];
    MakeStageFilter(filter, sizeof filter, kStageExt);
    if (!OpenFileDialog(m_hWnd, path, sizeof path, kStageFolder, "デフォルトステージの選択", filter, kStageExt, 0,
                        nullptr))
        return 0;
    // Unlike opening a stage, a file on another drive is refused here with no box, and the setting
    // is left unchanged.
    if (!MakeRelativePath(path)) return 0;
    g_EditConfig.m_strDefaultStage = path;
    // The new default stage is written to the editor settings file at once.
    g_EditConfig.Save(g_strPathEditConfig);
    return 1;
}

void DLG_MAIN::CopyEventToPalette(CTRL_LIST_CLASS<cEvent> *list, const cEvent &event)
{
    // Only a list whose kind is 1 receives the copy; a null list is ignored.
    if (!list || list->m_nListKind != 1) return;
    list->SetCopyBuffer(event);
}

int DLG_MAIN::StartTestPlay()
{
    TEST_PLAY_HOST host;
    host.hOwner = AppWindow();
    host.context = this;
    // The lambdas capture nothing, so they convert to plain function pointers; context carries
    // this, and each lambda casts it back to call the member.
    host.saveStage = [](void *context, int mode) { return static_cast<DLG_MAIN *>(context)->SaveStage(mode); };
    host.enableAll = [](void *context, int bEnable) { static_cast<DLG_MAIN *>(context)->EnableAll(bEnable); };
    host.refreshUndo = [](void *context) { static_cast<DLG_MAIN *>(context)->RefreshUndoButtons(); };
    // The scope operator calls the free StartTestPlay with the host, not this member function.
    return ::StartTestPlay(host);
}
