#pragma once
// The start-up, frame and shutdown steps that belong to the game's drawing
// of tones, fonts, character textures and the frame counter. Each hook here
// does the least the shell needs; the drawing code replaces this file pair as
// a whole.

// Start-up step 18, after the start-up images are loaded: the party's window
// tone on the window skins and the half-bright copy of the map characters
// (system image 49).
void ApplyStartupTones();
// Start-up step 19: the five fonts with the face of the system settings;
// false stops the start-up.
bool CreateGameFonts();
// Start-up step 28 and the frame after a device reset: the character
// textures of every class.
void BuildAllClassCharaTextures();
// The frame counter's text box at (1, 1) of the back surface; font 0 or 2.
void DrawFpsCounter(const char *text, int font);
// Shutdown: the "Font16 : %d" report line, then the textures and the fonts.
void ReportFontCache();
void ReleaseCharaTextures();
void ReleaseGameFonts();
