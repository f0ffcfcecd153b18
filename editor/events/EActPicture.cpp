/*
 * The picture-action dialog binds the picture, ID, placement, cell and pixel offsets, scale,
 * opacity, duration and flags to action parameters. UpdateEnabling greys controls according to the
 * erase box, the placement and the duration. This follows the message dialog's scheme, minus its
 * window and text. Controls are attached through InitStandard with edits, combos and checks.
 */
#include "editor/events/EActPicture.h"

#include "data/Database.h"
#include "data/Media.h"
#include "data/Vocabulary.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_EACT_PICTURE *g_lpEActPictureDlg = nullptr;

namespace {
// Placements that use the cell edits; these are the same values as in the message dialog.
constexpr int kPlaceScreenCell = 9;
constexpr int kPlaceStageCell = 10;
}  // namespace

DLG_EACT_PICTURE::DLG_EACT_PICTURE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                   WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActPictureDlg = this;
    SetProc(DlgProcOf<DLG_EACT_PICTURE, &g_lpEActPictureDlg>);
    // By default: picture 1, keep on screen and follow screen ticked, scale 100, opacity 255 (the
    // maximum) and time 30.
    WriteDefaults({{0, 1}, {12, 1}, {13, 1}, {14, 100}, {11, 255}, {16, 30}});
    MakeNameList(m_vecPictureRows, g_Database.m_vPicture, nullptr, 1, 1, 3, 0);

    // ID 0 to 999, cells ±20 by ±15, pixel offsets ±640 by ±480, scale 1 to 1000, opacity 0 to
    // 255, time 1 to 9999.
    BindEdits({
        {IDC_PIC_ID, 2, 0, 999, IDC_PIC_ID_SPIN},
        {IDC_PIC_CELL_X, 5, -20, 20, IDC_PIC_CELL_X_SPIN},
        {IDC_PIC_CELL_Y, 6, -15, 15, IDC_PIC_CELL_Y_SPIN},
        {IDC_PIC_OFFSET_X, 7, -640, 640, IDC_PIC_OFFSET_X_SPIN},
        {IDC_PIC_OFFSET_Y, 8, -480, 480, IDC_PIC_OFFSET_Y_SPIN},
        {IDC_PIC_SCALE, 14, 1, 1000, IDC_PIC_SCALE_SPIN},
        {IDC_PIC_OPACITY, 11, 0, 255, IDC_PIC_OPACITY_SPIN},
        {IDC_PIC_TIME, 16, 1, 9999, IDC_PIC_TIME_SPIN},
    });
    BindListCombo(IDC_PIC_PICTURE, 0, m_vecPictureRows, 1);
    BindVocabCombos({
        {IDC_PIC_PLACE, 4, g_strPicPlace},
        {IDC_PIC_DURATION, 15, g_strPicDuration},
    });
    BindChecks({
        {IDC_PIC_ERASE, 3},
        {IDC_PIC_HAS_ID, 1},
        {IDC_PIC_FLIP_H, 9},
        {IDC_PIC_FLIP_V, 10},
        {IDC_PIC_KEEP_ON_SCREEN, 12},
        {IDC_PIC_FOLLOW_SCREEN, 13},
        {IDC_PIC_AKEY, 17},
    });
}

DLG_EACT_PICTURE::~DLG_EACT_PICTURE()
{
    if (g_lpEActPictureDlg == this) g_lpEActPictureDlg = nullptr;
}

void DLG_EACT_PICTURE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValComboCheck);
}

void DLG_EACT_PICTURE::UpdateEnabling()
{
    // Erasing turns off every control except the ID edit, which is settled at the end.
    if (IsTicked(IDC_PIC_ERASE)) {
        EnableIds({IDC_PIC_PICTURE, IDC_PIC_PLACE, IDC_PIC_CELL_X, IDC_PIC_CELL_Y, IDC_PIC_OFFSET_X, IDC_PIC_OFFSET_Y,
                   IDC_PIC_FLIP_H, IDC_PIC_FLIP_V, IDC_PIC_KEEP_ON_SCREEN, IDC_PIC_FOLLOW_SCREEN, IDC_PIC_SCALE,
                   IDC_PIC_OPACITY, IDC_PIC_DURATION, IDC_PIC_TIME, IDC_PIC_AKEY},
                  0);
    } else {
        // Cells, time, follow and A key are left to the checks below.
        EnableIds({IDC_PIC_PICTURE, IDC_PIC_PLACE, IDC_PIC_OFFSET_X, IDC_PIC_OFFSET_Y, IDC_PIC_FLIP_H, IDC_PIC_FLIP_V,
                   IDC_PIC_KEEP_ON_SCREEN, IDC_PIC_SCALE, IDC_PIC_OPACITY, IDC_PIC_DURATION},
                  1);
        const int place = ComboValue(IDC_PIC_PLACE);
        // For example, placement 9 or 10 enables the cell edits, and any other value disables
        // them.
        EnableIds({IDC_PIC_CELL_X, IDC_PIC_CELL_Y}, place == kPlaceScreenCell || place == kPlaceStageCell);
        // The duration rules of the message: a time, or until the stage ends.
        switch (ComboValue(IDC_PIC_DURATION)) {
        // Until the key: no time, follow or A key.
        case 0:
            EnableIds({IDC_PIC_TIME, IDC_PIC_FOLLOW_SCREEN, IDC_PIC_AKEY}, 0);
            break;
        // Until the stage ends: follow and A key, but no time.
        case 1:
            EnableIds({IDC_PIC_TIME}, 0);
            EnableIds({IDC_PIC_FOLLOW_SCREEN, IDC_PIC_AKEY}, 1);
            break;
        // A time: the time edit only. Values outside 0 to 2 leave these three controls as they
        // were.
        case 2:
            EnableIds({IDC_PIC_TIME}, 1);
            EnableIds({IDC_PIC_FOLLOW_SCREEN, IDC_PIC_AKEY}, 0);
            break;
        default:
            break;
        }
    }
    // Checked in both branches, since an erase still needs the ID.
    EnableIds({IDC_PIC_ID}, IsTicked(IDC_PIC_HAS_ID));
}
