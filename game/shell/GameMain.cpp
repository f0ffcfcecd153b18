// The game program Quillmoor2_Game. It has no command line: the current
// directory is the project folder, and the show command SW_SHOW marks a test
// play started by the editor.
#include <windows.h>

#include "game/shell/GameStart.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    return GameMain(instance, showCommand);
}
