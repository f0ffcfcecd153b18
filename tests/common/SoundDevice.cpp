// Linked into every test program that plays sound (qm_add_tests ... SOUND):
// before the first test, the sound device is opened once and let go again.
// On a fresh wine prefix, programs that start together can find DirectSound
// not ready for the first of them; the open is tried again a few times, and
// each retry is printed in the program's output, so that a run shows it.
#include <gtest/gtest.h>
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <cstdio>

namespace {

constexpr int kAttempts = 10;
constexpr DWORD kPauseMs = 1000;

class SoundDeviceReady : public ::testing::Environment {
public:
    void SetUp() override
    {
        for (int attempt = 1; attempt <= kAttempts; ++attempt) {
            IDirectSound *ds = nullptr;
            const HRESULT hr = DirectSoundCreate(nullptr, &ds, nullptr);
            if (SUCCEEDED(hr) && ds) {
                ds->Release();
                if (attempt > 1) std::printf("[ sound    ] the sound device opened on attempt %d\n", attempt);
                return;
            }
            std::printf("[ sound    ] opening the sound device failed (0x%08lx) on attempt %d of %d%s\n",
                        static_cast<unsigned long>(hr), attempt, kAttempts, attempt < kAttempts ? ", trying again" : "");
            std::fflush(stdout);
            if (attempt < kAttempts) Sleep(kPauseMs);
        }
        // The tests themselves then report what they could not open.
    }
};

::testing::Environment *const g_soundDevice = ::testing::AddGlobalTestEnvironment(new SoundDeviceReady);

}  // namespace
