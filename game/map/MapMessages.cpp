// The map scene's message windows and pictures: opening, replacing and
// erasing them for the message (kind 1) and picture (kind 2) actions, and
// drawing them over the map. The windows and pictures themselves are the
// engine's EVENT_MESSAGE and EVENT_PICTURE.
#include <iterator>
#include <string>

#include "data/CharaTables.h"
#include "data/Database.h"
#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "game/map/MapScene.h"
#include "game/shell/Engine.h"
#include "game/shell/EventPlacement.h"
#include "game/shell/GameScene.h"
#include "game/shell/MessageCodes.h"
#include "game/shell/Thread.h"

using charatables::InRange;

namespace {

// Parameters of kind 1.
enum : int {
    // Indices into the action's m_vecInt; the gaps are the stored-only ints noted below.
    kMsgPlace = 0,
    kMsgCellX = 1,
    kMsgCellY = 2,
    kMsgOffsetX = 3,
    kMsgOffsetY = 4,
    kMsgFollowScreen = 6,  // int 5 (keep on screen) is stored only: windows are always kept
    kMsgDuration = 7,
    kMsgTime = 8,
    kMsgAKey = 9,
    kMsgBoxed = 10,
    kMsgSizeMode = 11,
    kMsgRenew = 12,
    kMsgHasId = 13,
    kMsgId = 14,
    kMsgErase = 15,
    kMsgWithPicture = 16,
    kMsgPicture = 17,
    kMsgPicturePlace = 18,
    kMsgPicOffsetX = 19,
    kMsgPicOffsetY = 20,
    kMsgPicFlipH = 21,
    kMsgPicFlipV = 22,
    kMsgPicOpacity = 23,
    // int 24 (keep the picture on screen) is stored only: it always is
    kMsgPicScale = 25,
};
// Parameters of kind 2.
enum : int {
    // Indices into m_vecInt for a picture action.
    kPicPicture = 0,
    kPicHasId = 1,
    kPicId = 2,
    kPicErase = 3,
    kPicPlace = 4,
    kPicCellX = 5,
    kPicCellY = 6,
    kPicOffsetX = 7,
    kPicOffsetY = 8,
    kPicFlipH = 9,
    kPicFlipV = 10,
    kPicOpacity = 11,
    kPicKeepOnScreen = 12,
    kPicFollowScreen = 13,
    kPicScale = 14,
    kPicDuration = 15,
    kPicTime = 16,
    kPicAKey = 17,
};
// Opening a window or a picture requests the message sound only when its duration is 0.
constexpr int kDurationKey = 0;
// System sound 13 "メッセージ進行".
constexpr int kMessageSe = 13;
// Frames per tenth of a second before the scaling in MessageFrames.
constexpr int kFramesPerTenth = 6;
// View cells are turned into pixels with this size.
constexpr int kCellPixels = 32;

// Finds the element by address, not by value, walking the whole list; -1 when the element is not
// in it.
template <class T>
int PositionOf(const LIST_CLASS<T> &list, const T *element)
{
    int n = 0;
    for (const T &e : list) {
        if (&e == element) return n;
        ++n;
    }
    return -1;
}

// Walks the list from its start; null for a negative or too large position.
template <class T>
T *ElementAt(LIST_CLASS<T> &list, int position)
{
    if (position < 0 || position >= list.Count()) return nullptr;
    return &*std::next(list.begin(), position);
}

}  // namespace

// Turns a time in tenths into frames: tenths * 6, divided by the first positive value of
// m_dFpsInverse, 1 / m_dFpsRate and 1.0. E.g. 10 tenths with an inverse of 2.0 give 30 frames; the
// result is truncated.
int cMapScene::MessageFrames(int tenths)
{
    const double inverse = g_Game.m_dFpsInverse > 0 ? g_Game.m_dFpsInverse
                           : g_Game.m_dFpsRate > 0  ? 1.0 / g_Game.m_dFpsRate
                                                    : 1.0;
    return int(double(tenths * kFramesPerTenth) / inverse);
}

namespace {

void SyncEventView(const cMapScene &scene)
{
    // The event placement view in pixels: view cell (3, 2) gives (96, 64).
    g_EventView.nViewX = scene.m_nViewX * kCellPixels;
    g_EventView.nViewY = scene.m_nViewY * kCellPixels;
}

// Releases and erases the picture whose address matches; an address that is not in the list leaves
// the list as it was.
void RemovePicture(LIST_CLASS<EVENT_PICTURE> &pictures, EVENT_PICTURE *picture)
{
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        if (&*it != picture) continue;
        it->ReleaseSurface();
        pictures.erase(it);
        return;
    }
}

}  // namespace

// Runs one message action. With an ID, the window of that ID is found first: its attached picture
// always goes, an erase removes the window and returns 0, and otherwise the window is reused when
// the new text measures to the same size, or replaced at the same list position. Without an ID a
// new window is appended and an erase does nothing. Returns 1 when a window was opened or updated.
int cMapScene::OpenMessage()
{
    const cEventAct &act = *m_lpEventAct;
    auto P = [&act](int i) { return act.m_vecInt.At(i); };
    SyncEventView(*this);
    // The attached picture's index is not kept inside the table by the
    // files: the message shows without a picture then.
    int withPicture = P(kMsgWithPicture);
    if (withPicture && !InRange(g_Database.m_vPicture, P(kMsgPicture))) {
        if (g_bTestPlay) ErrorBoxF("イベントエラー！\nピクチャー %d はありません。", P(kMsgPicture));
        withPicture = 0;
    }
    // An action with no strings shows an empty text.
    const std::string text = act.m_vecStr.Count() > 0 ? act.m_vecStr[0] : std::string();
    // end() appends the new window; set to the successor of an erased window, it puts the new
    // window in the old one's place.
    auto where = m_lstMessage.end();
    EVENT_MESSAGE *inPlace = nullptr;
    if (P(kMsgHasId)) {
        auto match = m_lstMessage.begin();
        for (; match != m_lstMessage.end(); ++match)
            if (match->m_bHasId && match->m_nId == P(kMsgId)) break;
        if (match != m_lstMessage.end()) {
            // The old attached picture goes before either outcome, so an update never keeps it.
            if (match->m_pPicture) {
                RemovePicture(m_lstPicture, match->m_pPicture);
                match->m_pPicture = nullptr;
            }
            if (P(kMsgErase)) {
                match->ReleaseSurface();
                m_lstMessage.erase(match);
                return 0;
            }
            std::string expanded = text;
            ExpandMessageCodes(expanded);
            int w = 0, h = 0;
            // The new text is measured with the old window's fixed-size flag; only a matching
            // width and height allow reuse.
            MeasureMessageBox(match->m_bFixedSize, expanded, &w, &h);
            if (w == match->m_nWidth && h == match->m_nHeight) {
                inPlace = &*match;
            } else {
                match->ReleaseSurface();
                where = m_lstMessage.erase(match);
            }
        } else if (P(kMsgErase)) {
            // An ID with no window to erase does nothing.
            return 0;
        }
    } else if (P(kMsgErase)) {
        return 0;  // an erase needs an ID
    }
    EVENT_MESSAGE *window = inPlace;
    if (!window) window = &*m_lstMessage.emplace(where, m_lstMessageSurface, m_lstMessageInfo);
    // An update in place keeps the window's surface when the size allows.
    window->Setup(text, P(kMsgPlace), P(kMsgCellX), P(kMsgCellY), P(kMsgOffsetX), P(kMsgOffsetY),
                  P(kMsgFollowScreen), P(kMsgDuration), P(kMsgAKey), P(kMsgRenew), P(kMsgBoxed),
                  P(kMsgSizeMode), inPlace ? 1 : 0);
    // The time parameter is given in tenths and stored as frames.
    window->m_nFrames = MessageFrames(P(kMsgTime));
    window->m_bHasId = P(kMsgHasId);
    window->m_nId = P(kMsgId);
    // Cleared here, and set below only when the attached picture loads.
    window->m_pPicture = nullptr;
    if (P(kMsgDuration) == kDurationKey) g_EventThread.PostRequest(REQ_SE, kMessageSe, 0);
    // The opened window becomes the current one for CloseCurrentMessage.
    m_nMessageCur = PositionOf(m_lstMessage, window);
    if (withPicture) {
        // The attached picture always goes to the end of the picture list, so its position is
        // Count() - 1.
        m_lstPicture.emplace_back(m_lstPictureSurface, m_lstPictureInfo);
        EVENT_PICTURE &picture = m_lstPicture.back();
        // Kept on the screen and fixed to it, placed once from the window.
        if (!picture.Init(P(kMsgPicture), kPlaceScreenCell, 0, 0, P(kMsgPicOffsetX), P(kMsgPicOffsetY), 1, 1,
                          P(kMsgPicScale), P(kMsgPicFlipH), P(kMsgPicFlipV), P(kMsgPicOpacity),
                          P(kMsgDuration), P(kMsgTime), P(kMsgAKey), 0, 0, window, P(kMsgPicturePlace))) {
            // The failed load has closed the game; the record goes.
            picture.ReleaseSurface();
            m_lstPicture.pop_back();
        } else {
            window->m_pPicture = &picture;
            m_nPictureCur = m_lstPicture.Count() - 1;
        }
    }
    return 1;
}

// Runs one picture action. With an ID, a picture of that ID is released and removed first, so a
// new one takes its list position, and an erase stops there with 0. Without an ID the new picture
// is appended. A failed Init removes the new record and returns 0; otherwise the picture becomes
// current and 1 is returned.
int cMapScene::OpenPicture()
{
    const cEventAct &act = *m_lpEventAct;
    auto P = [&act](int i) { return act.m_vecInt.At(i); };
    SyncEventView(*this);
    auto where = m_lstPicture.end();
    if (P(kPicHasId)) {
        auto match = m_lstPicture.begin();
        for (; match != m_lstPicture.end(); ++match)
            if (match->m_bHasId && match->m_nId == P(kPicId)) break;
        if (match != m_lstPicture.end()) {
            match->ReleaseSurface();
            where = m_lstPicture.erase(match);
            if (P(kPicErase)) return 0;
        } else if (P(kPicErase)) {
            return 0;
        }
    } else if (P(kPicErase)) {
        return 0;  // an erase needs an ID
    }
    auto made = m_lstPicture.emplace(where, m_lstPictureSurface, m_lstPictureInfo);
    EVENT_PICTURE &picture = *made;
    // Not tied to a window: the window argument is null and the window placement is 0.
    if (!picture.Init(P(kPicPicture), P(kPicPlace), P(kPicCellX), P(kPicCellY), P(kPicOffsetX), P(kPicOffsetY),
                      P(kPicKeepOnScreen), P(kPicFollowScreen), P(kPicScale), P(kPicFlipH), P(kPicFlipV),
                      P(kPicOpacity), P(kPicDuration), P(kPicTime), P(kPicAKey), 0, 0, nullptr, 0)) {
        picture.ReleaseSurface();
        m_lstPicture.erase(made);
        return 0;
    }
    picture.m_bHasId = P(kPicHasId);
    picture.m_nId = P(kPicId);
    if (P(kPicDuration) == kDurationKey) g_EventThread.PostRequest(REQ_SE, kMessageSe, 0);
    m_nPictureCur = PositionOf(m_lstPicture, &picture);
    return 1;
}

// Removes the current window together with its attached picture; a current index outside the list
// does nothing.
void cMapScene::CloseCurrentMessage()
{
    EVENT_MESSAGE *window = ElementAt(m_lstMessage, m_nMessageCur);
    if (!window) return;
    if (window->m_pPicture) RemovePicture(m_lstPicture, window->m_pPicture);
    window->ReleaseSurface();
    // Erased by position: RemovePicture touched only the picture list, so the index still names
    // this window.
    m_lstMessage.erase(std::next(m_lstMessage.begin(), m_nMessageCur));
}

// Removes the current picture; every window linked to it is unlinked first.
void cMapScene::CloseCurrentPicture()
{
    EVENT_PICTURE *picture = ElementAt(m_lstPicture, m_nPictureCur);
    if (!picture) return;
    // No window keeps a link to a picture that has gone.
    for (EVENT_MESSAGE &window : m_lstMessage)
        if (window.m_pPicture == picture) window.m_pPicture = nullptr;
    picture->ReleaseSurface();
    m_lstPicture.erase(std::next(m_lstPicture.begin(), m_nPictureCur));
}

// Nothing is drawn without a device. The pictures are drawn first and each window's Frame runs
// after them, so windows lie over pictures.
void cMapScene::DrawEventOverlays()
{
    if (!g_DD.lpDevice) return;
    SyncEventView(*this);
    for (EVENT_PICTURE &picture : m_lstPicture) picture.Draw(&g_DD.sdBackBuffer);
    for (EVENT_MESSAGE &window : m_lstMessage) window.Frame();
}

// Every surface is released before the lists are cleared; the destructor calls this.
void cMapScene::ReleaseEventOverlays()
{
    for (EVENT_MESSAGE &window : m_lstMessage) window.ReleaseSurface();
    for (EVENT_PICTURE &picture : m_lstPicture) picture.ReleaseSurface();
    m_lstMessage.clear();
    m_lstPicture.clear();
}
