#pragma once
// The DirectX diagnostics object: opening its root container (the report
// and the driver-version check read from it), and the display driver's
// interface version read from its first display device.
#include <windows.h>
#include <dxdiag.h>

// Creates and initialises the diagnostics provider and takes its root
// container. False when any step fails; whatever was made is released and
// both outputs are null then. COM must be initialised by the caller.
bool OpenDxDiagRoot(IDxDiagProvider **provider, IDxDiagContainer **root);
// Releases what OpenDxDiagRoot made (either may be null).
void CloseDxDiagRoot(IDxDiagProvider *&provider, IDxDiagContainer *&root);

// The leading decimal digits of a version text ("9", "10.0"); 99999 when
// the text is missing, starts with no digit, or the number is 0.
int DdiVersionFromText(const wchar_t *text);
