#pragma once
// Init records: what a dialog declares for each control in its constructor
// (id, the bound field of its working copy, limits, item tables). Each kind
// keeps its record in its wrapper as m_init and reads it when the dialog
// attaches it. The first field is always the control id.
#include <windows.h>

#include <cstdint>
#include <string>

#include "data/Containers.h"

// Button, label.
struct CTRL_ID_INIT {
    uint16_t nID = 0;
};

// Numeric edit with an optional spin beside it.
template <class T>
struct CTRL_EDITVAL_INIT {
    uint16_t nID = 0;
    T *pValue = nullptr;
    T nMin = T();
    T nMax = T();
    uint16_t nSpinID = 0;  // 0: no spin
    T nStep = T();
};

// Text edit. Zero limits take the defaults (fetch 4096, 1024 per line, 32 lines).
struct CTRL_EDITSTR_INIT {
    uint16_t nID = 0;
    std::string *pStr = nullptr;
    int32_t nFetchMax = 0;    // one more than the characters allowed
    int32_t nMaxChars = 0;    // per line
    int32_t nMaxLines = 0;
    int32_t bCountChars = 0;  // count visible characters, not bytes
    int32_t nExtra[4] = {0, 0, 0, 0};  // kept with the wrapper, read by nothing
};

template <class T>
struct CTRL_CHECK_INIT {
    uint16_t nID = 0;
    T *pValue = nullptr;
};

// Combo box: items from an array ended by an empty string or from a vector
// (at most one); row r means r + nOffset, or entry r of the value table.
template <class T>
struct CTRL_COMBO_INIT {
    uint16_t nID = 0;
    T *pValue = nullptr;
    const char *const *pItems = nullptr;
    const VECTOR_CLASS<std::string> *pItemVec = nullptr;
    int32_t nOffset = 0;
    VECTOR_CLASS<int> *pValueTable = nullptr;
};

template <class T>
struct CTRL_SLIDER_INIT {
    uint16_t nID = 0;
    T *pValue = nullptr;
    T nMin = T();
    T nMax = T();
    T nPage = T();
    T nLine = T();
    uint16_t nBuddyID = 0;  // 0: no buddy edit
};

// Owner-drawn picture: a size of 0 keeps the template's, a position of -1
// (dialog units) keeps the template's.
struct CTRL_PICTURE_INIT {
    uint16_t nID = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nX = -1;
    int32_t nY = -1;
};

// Scroll bar: with a null phOwner the wrapper drives its own control,
// otherwise bar nBar (SB_HORZ, SB_VERT) of the window that *phOwner holds.
struct CTRL_SCROLL_INIT {
    uint16_t nID = 0;
    HWND *phOwner = nullptr;
    int32_t nBar = 0;
    int32_t nExtra = 0;  // copied with the wrapper
    int32_t nMin = 0;
    int32_t nMax = 0;
    int32_t nPage = 0;
    int32_t bRedraw = 0;
};
