#include "framework/SymbolSheet.h"

#include <windows.h>

#include "data/Strings.h"

DIB_CLASS g_dibSymbolImages;

namespace {
const char kSymbolSheet[] = "image\\Symbol.*";

// The editor's start has already named a missing sheet; the dialogs that
// ask for it later go on without symbols and without a box.
int SheetExists()
{
    for (const char *path : {"image\\Symbol.png", "image\\Symbol.bmp"})
        if (GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES) return 1;
    return 0;
}
}  // namespace

int LoadSymbolSheet()
{
    // A released surface keeps its size: the context tells whether it is there.
    if (g_dibSymbolImages.m_hDC) return 1;
    if (!SheetExists()) return 0;
    // The colour key as every sheet of icons has it.
    return g_dibSymbolImages.LoadPictureSized(kSymbolSheet, 24, 1, 0, 0) && g_dibSymbolImages.m_hDC ? 1 : 0;
}

int SymbolCount()
{
    if (!g_dibSymbolImages.m_hDC) return 0;
    return (g_dibSymbolImages.m_nWidth / kSymbolCell) * (g_dibSymbolImages.m_nHeight / kSymbolCell);
}

void FillNumberList(VECTOR_CLASS<std::string> &out)
{
    LoadSymbolSheet();
    out.clear();
    const int n = SymbolCount();
    for (int i = 0; i < n; ++i) {
        std::string item;
        StrFormat(item, "%d", i);
        out.push_back(item);
    }
}

void DrawSymbolCell(DIB_CLASS &dst, int x, int y, int n)
{
    const int columns = g_dibSymbolImages.m_nWidth / kSymbolCell;
    if (n < 0 || n >= SymbolCount() || columns <= 0) return;
    dst.Blt(x, y, kSymbolCell, kSymbolCell, g_dibSymbolImages, (n % columns) * kSymbolCell,
            (n / columns) * kSymbolCell, 0);
}

void DrawSymbolCellScaled(DIB_CLASS &dst, int x, int y, int n, int size)
{
    const int columns = g_dibSymbolImages.m_nWidth / kSymbolCell;
    if (n < 0 || n >= SymbolCount() || columns <= 0) return;
    dst.StretchBlt(x, y, size, size, g_dibSymbolImages, (n % columns) * kSymbolCell, (n / columns) * kSymbolCell,
                   kSymbolCell, kSymbolCell, 0);
}
