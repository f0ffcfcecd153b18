#pragma once
// The battle set-up record: the one channel between the scene that starts a
// battle (the map, or the preparation scene's training) and the battle scene,
// which reads it when it is created.
#include <cstdint>

#include "data/Containers.h"

class cChara;
class cEnemy;

struct BATTLE_REQUEST {
    int32_t m_bTraining = 0;              // 1 once a setter filled it (a training battle)
    cChara *m_lpLeftFriend = nullptr;     // slot 1: the first unit when it is an ally
    cChara *m_lpRightFriend = nullptr;    // slot 2: the second unit when it is an ally
    cEnemy *m_lpLeftEnemy = nullptr;      // slot 3: the first unit when it is an enemy
    cEnemy *m_lpRightEnemy = nullptr;     // slot 4: the second unit when it is an enemy
    int32_t m_nLand = 0;                  // the picked entry of the land list
    int32_t m_nLandSel = 0;               // index into the list; 0 = random
    VECTOR_CLASS<int> *m_lpLandList = nullptr;
    int32_t m_nWinsNeeded = 0;
    int32_t m_bLeftCharges = 0;
    int32_t m_nLeftWins = 0;
    int32_t m_nRightWins = 0;

    // Each: the two named slots, the list, the index and the two values; the
    // other slots and both win counters cleared. Index 0 picks an entry at
    // random other than entry 0 (which stands for "random"); a list of fewer
    // than two entries takes entry 0 without a draw. An index past the list
    // is the checked access's failure (reported, the game closes).
    void SetAllyEnemy(cChara *a, cEnemy *b, VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges);
    void SetAllyAlly(cChara *a, cChara *b, VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges);
    void SetEnemyAlly(cEnemy *a, cChara *b, VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges);
    void SetEnemyEnemy(cEnemy *a, cEnemy *b, VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges);

    // The next battle of a training: attacker side leftCharges and the
    // terrain picked again as the setters pick it. Outside a training the
    // chosen entry itself is the terrain.
    void NextRound(int leftCharges);

private:
    void PickLand();
    void Fill(cChara *leftFriend, cChara *rightFriend, cEnemy *leftEnemy, cEnemy *rightEnemy,
              VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges);
};

extern BATTLE_REQUEST g_BattleRequest;
