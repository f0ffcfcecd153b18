/*
 * Appends video and Direct3D adapter details to the report file, and closes the game on a fatal
 * scene error. WriteVideoReport opens the existing report, seeks to its end and writes the mode
 * and colour depth. On back end 1 it calls WriteAdapterReport, which opens the DirectX diagnostics
 * root and writes the DirectX version and texture memory. For each adapter it then writes the
 * identity and capabilities, and optionally one line per kFormatRows entry. Each line tests the
 * back-buffer format, both as a surface and as a texture, with the row's usage.
 */
#include "game/shell/Diagnostics.h"

#include <d3d9.h>
#include <dxdiag.h>

#include <cstdarg>
#include <cstring>

#include "data/Report.h"
#include "game/shell/DxDiagRoot.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"

const FORMAT_ROW kFormatRows[kFormatRowCount] = {
    {D3DUSAGE_AUTOGENMIPMAP, "AU-SU", "AU-TE"},
    {D3DUSAGE_DEPTHSTENCIL, "DE-SU", "DE-TE"},
    {D3DUSAGE_DMAP, "DM-SU", "DM-TE"},
    {D3DUSAGE_DONOTCLIP, "DO-SU", "DO-TE"},
    {D3DUSAGE_DYNAMIC, "DY-SU", "DY-TE"},
    {D3DUSAGE_NPATCHES, "NP-SU", "NP-TE"},
    {D3DUSAGE_POINTS, "PO-SU", "PO-TE"},
    {D3DUSAGE_RTPATCHES, "RT-SU", "RT-TE"},
    {D3DUSAGE_RENDERTARGET, "RE-SU", "RE-TE"},
    {D3DUSAGE_SOFTWAREPROCESSING, "SO-SU", "SO-TE"},
    {D3DUSAGE_WRITEONLY, "WR-SU", "WR-TE"},
};

namespace {

// Nulls the pointer after the release, so a second call on it does nothing.
template <class T>
void ReleaseCom(T *&p)
{
    if (p) p->Release();
    p = nullptr;
}

// "szDirectXVersionLongEnglish" of the system information, when it is a
// non-empty string; then the device's texture memory.
void WriteSystemInfo(FILE *report, IDxDiagContainer *root)
{
    IDxDiagContainer *system = nullptr;
    // Without the system-information child, neither the version nor the texture memory is written.
    if (FAILED(root->GetChildContainer(L"DxDiag_SystemInfo", &system)) || !system) return;
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(system->GetProp(L"szDirectXVersionLongEnglish", &value)) && value.vt == VT_BSTR &&
        value.bstrVal && value.bstrVal[0]) {
        char text[100] = {};
        // Converts with the ANSI code page; the size passed is one less than the buffer, so the
        // last byte stays zero.
        WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, text, sizeof text - 1, nullptr, nullptr);
        std::fprintf(report, "%s\n", text);
    }
    VariantClear(&value);
    if (g_DD.lpDevice)
        std::fprintf(report, "TextureMem : %dMB\n", int(g_DD.lpDevice->GetAvailableTextureMem() >> 20));
    ReleaseCom(system);
}

void WriteAdapter(FILE *report, UINT adapter, int formatTable)
{
    IDirect3D9 *d3d = g_DD.lpD3D;
    // Queries use the current device type, or HAL when there is no device information.
    const D3DDEVTYPE type = g_DD.lpDevInfo ? g_DD.lpDevInfo->devType : D3DDEVTYPE_HAL;
    std::fprintf(report, "---デバイス%d\n", int(adapter));
    D3DADAPTER_IDENTIFIER9 id = {};
    if (SUCCEEDED(d3d->GetAdapterIdentifier(adapter, 0, &id))) {
        std::fprintf(report, "Description : %s\n", id.Description);
        // Only the low 32 bits of the driver version are printed.
        std::fprintf(report, "Driver : %s %d\n", id.Driver, int(id.DriverVersion.LowPart));
    }
    D3DCAPS9 caps = {};
    if (SUCCEEDED(d3d->GetDeviceCaps(adapter, type, &caps))) {
        std::fprintf(report, "TextureMaxSize : (%d,%d)\n", int(caps.MaxTextureWidth), int(caps.MaxTextureHeight));
        std::fprintf(report, "TextureMaxBlend : (%d,%d)\n", int(caps.MaxTextureBlendStages),
                     int(caps.MaxSimultaneousTextures));
        if (caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
            std::fprintf(report, "D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD\n");
        if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) std::fprintf(report, "D3DPTEXTURECAPS_POW2\n");
        if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) std::fprintf(report, "D3DPTEXTURECAPS_SQUAREONLY\n");
        if (caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) std::fprintf(report, "D3DCAPS2_DYNAMICTEXTURES\n");
    }
    if (!formatTable) return;
    // The back-buffer format serves as both the adapter format and the resource format of each
    // check, with X8R8G8B8 when there is no device information.
    const D3DFORMAT format = g_DD.lpDevInfo ? g_DD.lpDevInfo->fmtBackBuffer : D3DFMT_X8R8G8B8;
    for (const FORMAT_ROW &row : kFormatRows) {
        const HRESULT surface = d3d->CheckDeviceFormat(adapter, type, format, row.dwUsage, D3DRTYPE_SURFACE, format);
        const HRESULT texture = d3d->CheckDeviceFormat(adapter, type, format, row.dwUsage, D3DRTYPE_TEXTURE, format);
        std::fprintf(report, "%s%s%s%s\n", row.szSurface, FormatResultMark(surface), row.szTexture,
                     FormatResultMark(texture));
    }
}

}  // namespace

const char *FormatResultMark(HRESULT result)
{
    if (SUCCEEDED(result)) return "○ ";
    if (result == D3DERR_NOTAVAILABLE) return "× ";
    if (result == D3DERR_INVALIDCALL) return "？ ";
    return "－ ";
}

void WriteAdapterReport(FILE *report, int formatTable)
{
    if (!report || g_DD.nBackEnd != 1 || !g_DD.lpD3D) return;
    // CoUninitialize runs below only when this call succeeded, which keeps the COM calls balanced.
    const HRESULT com = CoInitialize(nullptr);
    IDxDiagProvider *provider = nullptr;
    IDxDiagContainer *root = nullptr;
    // Without the diagnostics object the report ends here.
    if (OpenDxDiagRoot(&provider, &root)) {
        WriteSystemInfo(report, root);
        const UINT adapters = g_DD.lpD3D->GetAdapterCount();
        for (UINT i = 0; i < adapters; ++i) WriteAdapter(report, i, formatTable);
    }
    // Called whether or not the open succeeded, with whatever pointers it left.
    CloseDxDiagRoot(provider, root);
    if (SUCCEEDED(com)) CoUninitialize();
}

int WriteVideoReport(int formatTable)
{
    // An empty report-file name gives 0 without touching the disk.
    if (!g_szReportFile[0]) return 0;
    // "rt+" opens only an existing file; the seek to its end makes every line an append.
    FILE *report = std::fopen(g_szReportFile, "rt+");
    if (!report) return 0;
    std::fseek(report, 0, SEEK_END);
    std::fprintf(report, g_bWindowed ? "Mode : Window\n" : "Mode : Fullscreen\n");
    std::fprintf(report, "Bpp : %d\n", g_nColorDepth);
    // The Direct3D back end holds no DirectDraw object: no video-memory lines.
    if (g_DD.nBackEnd == 1) WriteAdapterReport(report, formatTable);
    std::fclose(report);
    return 1;
}

void ShowFatalError(HWND, const char *format, ...)
{
    // The text is formatted only while the trace log is on, truncated to kFormatBuffer.
    if (g_bEcLog) {
        char text[kFormatBuffer];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        WriteEcLog(text);
    }
    // The main window is closed through the program's close seam.
    CloseMainWindow(CloseReaction::PostCloseMessage);
}
