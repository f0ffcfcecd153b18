#pragma once
// The two modal dialogs of the world-map editor, opened by its window and
// its event palette. Both return IDOK when confirmed, 0 otherwise.
#include "editor/framework/Dialog.h"

class WindowList;

// Edits the world event that g_WorldMapEdit.m_pEditEvent points to; OK
// writes it back (pushing a world-map history snapshot first).
int RunWorldEventDialog(DLG_CLASS *parent, WindowList *windowList);
// The world map's size, start position and background.
int RunWorldMapSettingsDialog(DLG_CLASS *parent, WindowList *windowList);
