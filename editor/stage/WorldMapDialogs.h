#pragma once
// The two modal dialogs of the world-map window: the world-event dialog
// (edits g_WorldMapEdit.m_pEditEvent, the event the window chose) and the
// settings dialog (size, start cell and background of g_WorldMap). Each
// returns IDOK or 0.
class DLG_CLASS;
class WindowList;

int RunWorldEventDialog(DLG_CLASS *parent, WindowList *windowList);
int RunWorldMapSettingsDialog(DLG_CLASS *parent, WindowList *windowList);
