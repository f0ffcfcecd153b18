/*
 * Keeps the shared symbol sheet and lists one decimal string for each whole kSymbolCell cell in
 * it.
 */
#include "editor/framework/NameLists.h"

DIB_CLASS g_dibSymbolImages;

void FillNumberList(VECTOR_CLASS<std::string> &out)
{
    out.clear();
    const int n = (g_dibSymbolImages.m_nWidth / kSymbolCell) * (g_dibSymbolImages.m_nHeight / kSymbolCell);
    for (int i = 0; i < n; ++i) {
        std::string item;
        StrFormat(item, "%d", i);
        out.push_back(item);
    }
}
