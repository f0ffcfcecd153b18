/*
 * Reads the display driver's interface version through the DirectX diagnostics COM object.
 * OpenDxDiagRoot makes and initialises the provider and takes its root container, CloseDxDiagRoot
 * releases both, and DdiVersionFromText turns a version text into a number. GetDriverDdiVersion
 * answers 9 on Windows 6.0 or later without COM; otherwise it initialises COM, walks from the root
 * to the first display device, parses its szDDIVersionEnglish property, then releases every object
 * before undoing its own COM initialisation.
 */
#include "game/shell/DxDiagRoot.h"

#include <initguid.h>

#include "data/SystemReport.h"
#include "game/shell/Engine.h"

// The diagnostics provider's class and interface (defined here once).
DEFINE_GUID(kClsidDxDiagProvider, 0xA65B8071, 0x3BFE, 0x4213, 0x9A, 0x5B, 0x49, 0x1D, 0xA4, 0x46, 0x1C,
            0xA7);
DEFINE_GUID(kIidDxDiagProvider, 0x9C6B4CB0, 0x23F8, 0x49CC, 0xA3, 0xED, 0x45, 0xA5, 0x50, 0x00, 0xA6,
            0xD2);

namespace {

constexpr DWORD kDxDiagHeaderVersion = 111;
constexpr int kUnknownDdi = 99999;

template <class T>
void ReleaseCom(T *&p)
{
    // Nulling after the release lets callers release pointers that were never set or were already
    // released.
    if (p) p->Release();
    p = nullptr;
}

}  // namespace

bool OpenDxDiagRoot(IDxDiagProvider **provider, IDxDiagContainer **root)
{
    *provider = nullptr;
    *root = nullptr;
    // A success code that still leaves a null interface counts as failure too.
    if (FAILED(CoCreateInstance(kClsidDxDiagProvider, nullptr, CLSCTX_INPROC_SERVER, kIidDxDiagProvider,
                                reinterpret_cast<void **>(provider))) ||
        !*provider) {
        *provider = nullptr;
        return false;
    }
    DXDIAG_INIT_PARAMS params = {};
    params.dwSize = sizeof params;
    params.dwDxDiagHeaderVersion = kDxDiagHeaderVersion;
    params.bAllowWHQLChecks = FALSE;
    // Short-circuit order matters: the root is only requested from a provider whose Initialize
    // succeeded.
    if (SUCCEEDED((*provider)->Initialize(&params)) && SUCCEEDED((*provider)->GetRootContainer(root)) && *root)
        return true;
    *root = nullptr;
    ReleaseCom(*provider);
    return false;
}

void CloseDxDiagRoot(IDxDiagProvider *&provider, IDxDiagContainer *&root)
{
    ReleaseCom(root);
    ReleaseCom(provider);
}

int DdiVersionFromText(const wchar_t *text)
{
    if (!text || *text < L'0' || *text > L'9') return kUnknownDdi;
    long long n = 0;
    // Growth stops once n reaches the cap, so long digit runs cannot overflow: "123456" stops at
    // 123456 and returns 99999; "10.0" gives 10 and "007" gives 7.
    for (; *text >= L'0' && *text <= L'9'; ++text)
        if (n < kUnknownDdi) n = n * 10 + (*text - L'0');
    return n == 0 ? kUnknownDdi : static_cast<int>(n < kUnknownDdi ? n : kUnknownDdi);
}

int GetDriverDdiVersion()
{
    if (IsOsAtLeast(6, 0)) return 9;
    // Older systems: "szDDIVersionEnglish" of the first display device.
    int version = kUnknownDdi;
    // Only a successful CoInitialize (S_OK or S_FALSE) is balanced by the CoUninitialize below.
    const HRESULT com = CoInitialize(nullptr);
    IDxDiagProvider *provider = nullptr;
    IDxDiagContainer *root = nullptr;
    IDxDiagContainer *devices = nullptr;
    IDxDiagContainer *first = nullptr;
    if (OpenDxDiagRoot(&provider, &root) &&
        SUCCEEDED(root->GetChildContainer(L"DxDiag_DisplayDevices", &devices)) && devices) {
        // Enumeration index 0 names the first display device.
        WCHAR name[256] = {};
        if (SUCCEEDED(devices->EnumChildContainerNames(0, name, 256)) &&
            SUCCEEDED(devices->GetChildContainer(name, &first)) && first) {
            VARIANT value;
            VariantInit(&value);
            if (SUCCEEDED(first->GetProp(L"szDDIVersionEnglish", &value)) && value.vt == VT_BSTR)
                version = DdiVersionFromText(value.bstrVal);
            VariantClear(&value);
        }
    }
    ReleaseCom(first);
    ReleaseCom(devices);
    CloseDxDiagRoot(provider, root);
    if (SUCCEEDED(com)) CoUninitialize();
    return version;
}
