// Map handlers of event actions 1 "メッセージ" and 2 "ピクチャー": the window or
// picture opens in the first call (MapMessages.cpp) and then, by its
// duration, waits for the decide key, counts its frames down, or stays
// until the stage ends while the action finishes at once.
#include <iterator>

#include "data/Event.h"
#include "game/map/MapScene.h"
#include "game/shell/Input.h"
#include "game/shell/Thread.h"

namespace {

// Durations (rows of g_strMsgDuration and g_strPicDuration).
enum : int {
    kDurationKey = 0,
    kDurationStage = 1,
    kDurationTime = 2,
};
constexpr int kMessageDuration = 7;
constexpr int kPictureDuration = 15;
constexpr int kMessageSe = 13;  // "メッセージ進行"
constexpr uint16_t kDecideButton = 1 << 0;

bool DecidePressed() { return (g_vecInput.At(0).m_wButton & kDecideButton) != 0; }

// One pass of a shown message or picture by its duration: the map drawn and
// 0 while it is still shown, 1 for one that stays for the stage, -1 once its
// count has run out or the decide key has ended it (sound 13 then asked for).
int StepShown(cMapScene &scene, int duration, int &count)
{
    switch (duration) {
    case kDurationStage:
        scene.DrawMap();
        return 1;
    case kDurationTime:
        if (--count >= 0) {
            scene.DrawMap();
            return 0;
        }
        return -1;
    default:
        if (!DecidePressed()) {
            scene.DrawMap();
            return 0;
        }
        g_EventThread.PostRequest(REQ_SE, kMessageSe, 0);
        return -1;
    }
}

}  // namespace

int cMapScene::EActMessage()
{
    if (m_nActStep == 0) {
        if (!OpenMessage()) return 1;
        m_nActStep = 1;
    }
    if (m_nMessageCur < 0 || m_nMessageCur >= m_lstMessage.Count()) return 1;
    EVENT_MESSAGE &window = *std::next(m_lstMessage.begin(), m_nMessageCur);
    const int step = StepShown(*this, m_lpEventAct->m_vecInt.At(kMessageDuration), window.m_nFrames);
    if (step >= 0) return step;
    CloseCurrentMessage();
    return 1;
}

int cMapScene::EActPicture()
{
    if (m_nActStep == 0) {
        if (!OpenPicture()) return 1;
        m_nActStep = 1;
    }
    if (m_nPictureCur < 0 || m_nPictureCur >= m_lstPicture.Count()) return 1;
    EVENT_PICTURE &picture = *std::next(m_lstPicture.begin(), m_nPictureCur);
    // The picture's own count: the tenths x 6, whatever the frame rate.
    const int step = StepShown(*this, m_lpEventAct->m_vecInt.At(kPictureDuration), picture.m_nTime);
    if (step >= 0) return step;
    CloseCurrentPicture();
    return 1;
}
