#pragma once
// The set-up the list palettes beside the main stage window share (placed
// enemies, event templates): where the window opens, the shape of its list,
// and the list's accelerators, keys and popup menu.
#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/CtrlList.h"
#include "framework/Dialog.h"

// The placement stored in window record `slot`, else at the main stage
// window's right edge, 10 pixels below its top.
void PlacePaletteBesideMain(DLG_CLASS &palette, int slot, const DLG_CLASS *mainDlg);

// A multi-selection list of numbered rows over `rows`, with the new-row mark.
template <class T>
void InitPaletteList(CTRL_LIST_INIT<T> &init, int id, VECTOR_CLASS<T> *rows, int minCount, int maxCount,
                     void (*rowText)(std::string &, int, const T &))
{
    init.nID = id;
    init.bMulti = 1;
    init.pWorkVector = rows;
    init.bRowNumbers = 1;
    init.nMinCount = minCount;
    init.nMaxCount = maxCount;
    init.bExtraRow = 1;
    init.pfnRowText = rowText;
}

// Attaches the list to the palette with the element lists' accelerators:
// the keys and popup-menu commands it runs itself (0: not offered).
template <class T>
void AttachPaletteList(DLG_CLASS &palette, CTRL_LIST_CLASS<T> &list, const uint16_t keys[kListOpCount],
                       const uint16_t menu[kListOpCount], int acceleratorId, int menuId)
{
    list.Attach(&palette, list.m_init);
    palette.m_vecCtrl.push_back(&list);
    palette.AddAccelerator(list.m_hWnd, acceleratorId);
    list.SetKeyCommands(keys);
    list.LoadPopupMenu(menuId, menu[0], menu[1], menu[2], menu[3], menu[4], menu[5], menu[6]);
}
