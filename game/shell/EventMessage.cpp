// Event message windows.
#include "game/shell/EventMessage.h"

#include "data/Report.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/MessageCodes.h"
#include "game/shell/PartyView.h"

namespace {

constexpr int kMessageFont = 2;
// Duration kind whose messages can wait for the first display switch.
constexpr int kDurationWhileSwitch = 1;

}  // namespace

// The fixed flag wins over the text: any text, even an empty one, gets the same 482 x 66 box.
void MeasureMessageBox(int fixedSize, const std::string &text, int *w, int *h)
{
    if (fixedSize) {
        *w = kFixedMessageW;
        *h = kFixedMessageH;
        return;
    }
    int tw = 0, th = 0;
    g_Font[kMessageFont].MeasureTextForWindow(text.c_str(), &tw, &th);
    *w = tw + 2;
    *h = th + 2;
}

void EVENT_MESSAGE::Setup(const std::string &text, int place, int cellX, int cellY, int offsetX,
                          int offsetY, int screenFixed, int durationKind, int shownWhile, int live,
                          int boxed, int fixedSize, int withoutSurface)
{
    // m_strSource keeps the codes so that Frame can expand a live text again, while m_strText
    // holds the expanded form that is measured and drawn.
    m_strText = m_strSource = text;
    m_place.nPlace = place;
    m_place.nCellX = cellX;
    m_place.nCellY = cellY;
    m_place.nOffsetX = offsetX;
    m_place.nOffsetY = offsetY;
    m_place.bScreenFixed = screenFixed;
    // Clearing bRemembered makes the next Position call take a fresh spot, so a reused message
    // does not keep its old place; messages are always clamped to the screen.
    m_place.bRemembered = 0;
    m_place.bClamp = 1;
    m_nDurationKind = durationKind;
    m_bLive = live;
    m_bBoxed = boxed;
    m_bFixedSize = fixedSize;
    ExpandMessageCodes(m_strText);
    MeasureMessageBox(m_bFixedSize, m_strText, &m_nWidth, &m_nHeight);
    // Only duration kind kDurationWhileSwitch honours shownWhile; with any other kind the switch
    // is ignored.
    m_bShownWhile = durationKind == kDurationWhileSwitch ? shownWhile : 0;
    const bool fits = m_pSurface && m_pSurface->nWidth == m_nWidth &&
                      m_pSurface->nHeight == m_nHeight;
    // The existing surface is kept only when withoutSurface is set and its size matches exactly;
    // otherwise it is removed and a new one appended, and a failed creation skips the drawing.
    if (!withoutSurface || !fits) {
        ReleaseSurface();
        if (!CreateSurface()) return;
    }
    Redraw();
}

bool EVENT_MESSAGE::CreateSurface()
{
    // AddListSurface appends to both lists, so the new record is their back element, which is why
    // the pointers are taken from back().
    if (!AddListSurface(*m_pSurfaces, *m_pInfos, m_nWidth, m_nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT,
                        0)) {
        // The record stays in the lists, released, for the scene to drop.
        m_pSurface = &m_pSurfaces->back();
        m_pInfo = &m_pInfos->back();
        CloseMainWindow(CloseReaction::PostCloseMessage);
        return false;
    }
    m_pSurface = &m_pSurfaces->back();
    m_pInfo = &m_pInfos->back();
    return true;
}

void EVENT_MESSAGE::ReleaseSurface()
{
    if (m_pSurface) RemoveListSurface(*m_pSurfaces, *m_pInfos, m_pSurface);
    m_pSurface = nullptr;
    m_pInfo = nullptr;
}

void EVENT_MESSAGE::Redraw()
{
    // Without a surface, its texture or the device info nothing is drawn and the surface keeps
    // what it had.
    if (!m_pSurface || !m_pSurface->lpDT || !g_DD.lpDevInfo) return;
    // Filling with the transparent key first wipes the previous text, so a shorter new text leaves
    // no remains.
    DDFillSurface(m_pSurface, g_DD.lpDevInfo->dwTransKey);
    // The surface starts transparent and is laid over the map later: its
    // alpha must add up as coverage (source alpha once, not squared), and
    // its colours end up already weighted by it (see Frame).
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    if (dev) {
        dev->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
        dev->SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE);
        dev->SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_INVSRCALPHA);
    }
    FONT_CLASS &font = g_Font[kMessageFont];
    if (m_bBoxed)
        font.DrawTextBoxSized(m_pSurface, 1, 1, m_nWidth - 2, m_nHeight - 2, m_strText.c_str(), 0);
    else
        font.DrawText(m_pSurface, 1, 1, m_strText.c_str(), 0);
    // Separate alpha blending is turned off again so that later drawing uses the ordinary blend.
    if (dev) dev->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, FALSE);
}

void EVENT_MESSAGE::GetPosition(int *x, int *y)
{
    int px = 0, py = 0;
    m_place.Position(m_nWidth, m_nHeight, px, py);
    if (x) *x = px;
    if (y) *y = py;
}

void EVENT_MESSAGE::Frame()
{
    // While the message waits for the switch nothing is done: a live text is not expanded again
    // and the position is not taken.
    if (m_bShownWhile && !GetPartyView().GetFirstDisplaySwitch()) return;
    if (m_bLive) {
        // A fresh copy of the source is expanded every frame so that codes whose values change
        // show up; the measuring and drawing run only when the result differs.
        std::string text = m_strSource;
        ExpandMessageCodes(text);
        if (text != m_strText) {
            m_strText.swap(text);
            int w = 0, h = 0;
            MeasureMessageBox(m_bFixedSize, m_strText, &w, &h);
            // A new surface is made only when the size changes or none exists; a text of the same
            // size is just drawn again into the old surface.
            if (w != m_nWidth || h != m_nHeight || !m_pSurface) {
                m_nWidth = w;
                m_nHeight = h;
                ReleaseSurface();
                if (!CreateSurface()) return;
            }
            Redraw();
        }
    }
    int x = 0, y = 0;
    GetPosition(&x, &y);
    // A recreated surface has lost its drawing, so it is drawn once more and the flag cleared.
    if (m_pSurface && m_pSurface->bRecreated) {
        Redraw();
        m_pSurface->bRecreated = 0;
    }
    // The position is taken before this check, so an empty message still fixes its remembered
    // place.
    if (m_strText.empty() || !m_pSurface) return;
    // The colours were weighted by their alpha when drawn (Redraw): weighting
    // them again would dim the letters and leave the box almost clear.
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    if (dev) dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    DDBlt(&g_DD.sdBackBuffer, x, y, m_nWidth, m_nHeight, m_pSurface, 0, 0, DDBLT_TRANSPARENT);
    // Source blending goes back to source alpha for whatever is copied next.
    if (dev) dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
}
