#pragma once
// The scene manager. The game is a sequence of scenes (title, preparation,
// world map, tactical map, battle, options); one global GAME_CLASS owns a
// slot per scene type, creates the current scene when it becomes current,
// deletes the others and runs the frame step that the game thread calls once
// per frame. Every scene derives from cScene and is driven by its own phase
// table, whose first entry fades in and whose last fades out.
#include <cstdint>

#include "game/battle/SceneQuery.h"  // the scene type numbers


class cScene {
public:
    virtual ~cScene() {}
    // The frame of a scene: input filter, Enter on the first frame, then the
    // phase table's entry for the current phase.
    virtual void Frame() {}
    virtual void Enter() {}
    virtual void FadeIn() {}
    virtual void FadeOut() {}

    int m_nPhase = -1;           // -1 until Enter has run
    unsigned char m_bLatch = 0;  // a one-frame latch the scenes use
};

// A phase of a scene's phase table.
template <class Scene>
using ScenePhase = void (Scene::*)();

// A scene of this type, made with operator new; null when allocation failed.
// A scene's constructor may throw a text (const char *).
using SceneFactory = cScene *(*)();
// The factories by scene type; a row's index is the type. Tests may swap rows.
extern SceneFactory g_SceneFactory[kSceneTypeCount];

class GAME_CLASS {
public:
    GAME_CLASS() = default;
    ~GAME_CLASS();
    GAME_CLASS(const GAME_CLASS &) = delete;
    GAME_CLASS &operator=(const GAME_CLASS &) = delete;

    void Frame();
    void ChangeScene(int type);
    void DeleteAllScenes();
    // The scene of a type, or null (also for a type outside 0..5).
    cScene *Scene(int type) const;
    // The scene that runs: the slot of the current type.
    cScene *CurrentScene() const { return Scene(m_nCurrentType); }
    // What every scene does to leave: the next type is set and the fade-out
    // copies it into the current type. Called by a scene's fade-out once the
    // screen is black: back surface black, current := next, previous := own.
    void FinishSceneChange(int ownType);
    // Sends music command `command` to the user-interface thread unless the
    // same music number (not 0) was asked for last time with a keep mark and
    // is asked for again with one; the number and mark become the last
    // request.
    void RequestBgm(int music, unsigned char keep, int command);

    cScene *m_lpScene[kSceneTypeCount] = {};  // by scene type
    int m_nCurrentType = 0;
    int m_nNextType = 0;
    int m_nPrevType = 0;
    int m_nLastTitleCommand = 0;
    int m_bKeepScenes = 0;    // the scenes that are not current stay (map during a battle)
    int m_bRecreate = 0;      // the current scene is made afresh at the next frame
    double m_dFpsRate = 0;    // fps / 60
    double m_dFpsInverse = 0; // 60 / fps
    int m_nFps = 0;
    int m_nFadeSpeed = 0;
    int m_nFrameCount = 0;    // frames run, counted after each scene frame
    int m_nLastBgm = 0;       // the music number of the last music request
    int m_nLastBgmKeep = 0;   // its keep mark
    // Frame-counter display.
    int m_nFpsRing[16] = {};
    int m_nFpsRingPos = 0;
    int m_nFpsAverage = 0;
    int m_nFpsShown = 0;
};
extern GAME_CLASS g_Game;
// The scene manager's answer to the unit rules' "which scene runs".
int GameCurrentSceneType();
// Frames started since the program began (the engine's own counter).
extern int g_nGlobalFrame;

// The frame wait: the pause point of the workers. The Direct3D back end
// waits for the frame inside the present, so nothing else happens here.
void DDWaitFrame();
// Presents the frame; a lost device is handed to the user-interface thread.
void DDFlip();
// Test seam: a function called after every frame DDFlip presented (none by
// default). Returns the previous one.
using FrameShownFn = void (*)();
FrameShownFn SetFrameShownFn(FrameShownFn fn);
// Formats the frame-counter text ("FPS%2d(%2d)").
void FormatFpsText(char *out, int size, int fps, int workAverage);
// Adds one frame's work time to the ring; every 16th value the average is
// taken (sum >> 4). Returns the average to show.
int PushFpsSample(GAME_CLASS &game, int workTime);

// What a scene's frame runs under: a text thrown by Enter (or any phase) is
// handed to ShowFatalError and the game closes; the frame still completes.
template <class Fn>
void RunGuarded(Fn &&fn);
void ReportSceneText(const char *text);

template <class Fn>
void RunGuarded(Fn &&fn)
{
    try {
        fn();
    } catch (const char *text) {
        ReportSceneText(text);
    } catch (char *text) {
        ReportSceneText(text);
    }
}

// The input filter of a scene's frame: direction auto-repeat and one-shot
// buttons of the mask on the player's record.
void FilterSceneInput(int buttonMask);

// The shared shape of cScene::Frame: the scene's input filter, then Enter
// once (a thrown text closes the game), then the current phase's entry of the
// scene's table. False when the phase has no entry.
template <class Scene, int N>
bool RunSceneFrame(Scene &scene, int buttonMask, ScenePhase<Scene> const (&table)[N])
{
    FilterSceneInput(buttonMask);
    if (scene.m_nPhase == -1) {
        RunGuarded([&] { scene.Enter(); });
        scene.m_nPhase = 0;
    }
    if (scene.m_nPhase < 0 || scene.m_nPhase >= N || !table[scene.m_nPhase]) return false;
    (scene.*table[scene.m_nPhase])();
    return true;
}
