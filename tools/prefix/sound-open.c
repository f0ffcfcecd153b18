/* Opens the default DirectSound device once and lets it go. Run when a test
 * prefix is made: the first open writes the device's entries (its id) into
 * the prefix, so that programs starting together later all find the same
 * device instead of each writing its own. Exit code 0 when the device
 * opened. */
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>
#include <stdio.h>

int main(void)
{
    IDirectSound *ds = NULL;
    HRESULT hr = DirectSoundCreate(NULL, &ds, NULL);
    if (FAILED(hr) || !ds) {
        printf("sound-open: DirectSoundCreate failed (0x%08lx)\n", (unsigned long)hr);
        return 1;
    }
    IDirectSound_Release(ds);
    return 0;
}
