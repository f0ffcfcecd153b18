#pragma once
// A message window that an event shows on the map: its text (with the
// message codes expanded), where it stands, and its own surface in the map
// scene's message surface lists, drawn once and copied every frame.
#include <cstdint>
#include <string>

#include "data/Containers.h"
#include "game/shell/EventPlacement.h"
#include "game/shell/Surface.h"

class EVENT_PICTURE;

// The size of a message with the fixed-size flag: four lines of the editor.
constexpr int kFixedMessageW = 482;
constexpr int kFixedMessageH = 66;

// 482 x 66 when fixed, else the text measured with font 2 plus 2 each way.
void MeasureMessageBox(int fixedSize, const std::string &text, int *w, int *h);

class EVENT_MESSAGE {
public:
    // The lists the message's surface lives in (kept by the map scene).
    EVENT_MESSAGE(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos)
        : m_pSurfaces(&surfaces), m_pInfos(&infos)
    {
    }

    // Stores the text and its placement, expands and sizes it and draws it.
    // The map scene passes withoutSurface when it re-uses a message whose
    // surface exists (a surface of another size is made anew).
    void Setup(const std::string &text, int place, int cellX, int cellY, int offsetX, int offsetY,
               int screenFixed, int durationKind, int shownWhile, int live, int boxed,
               int fixedSize, int withoutSurface);
    // Appends a surface of the message's size to the lists; closes the game
    // when it cannot be made.
    bool CreateSurface();
    // Removes the message's surface from the lists.
    void ReleaseSurface();
    // Draws the text into the surface (boxed or plain, font 2).
    void Redraw();
    void GetPosition(int *x, int *y);
    // One frame: re-expands a live text, keeps the surface current and
    // copies it to the back buffer.
    void Frame();

    SURFACE_DATA *m_pSurface = nullptr;
    SURFACE_INFO *m_pInfo = nullptr;
    std::string m_strText;    // shown
    std::string m_strSource;  // as given
    int32_t m_bLive = 0;
    int32_t m_bBoxed = 0;
    EVENT_PLACEMENT m_place;
    int32_t m_bFixedSize = 0;
    int32_t m_nWidth = 0, m_nHeight = 0;
    int32_t m_nDurationKind = 0;
    int32_t m_bShownWhile = 0;  // drawn only while the first display switch is on
    // What the map's message action keeps with the window: the frames left
    // of a timed message, its ID, and the picture attached to it (null when
    // none; the picture lives in the map scene's picture list).
    int32_t m_nFrames = 0;
    int32_t m_bHasId = 0, m_nId = 0;
    EVENT_PICTURE *m_pPicture = nullptr;

private:
    LIST_CLASS<SURFACE_DATA> *m_pSurfaces;
    LIST_CLASS<SURFACE_INFO> *m_pInfos;
};
