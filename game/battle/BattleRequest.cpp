/*
 * Sets up the battle record and moves it between battles. Every setter goes through Fill, which
 * puts the two units in their ally or enemy slots, keeps the land list and the chosen index,
 * clears both win counters, marks the record as a training and picks the terrain. NextRound,
 * called between battles, stores the new attacker side. In a training it picks the terrain again
 * the same way; otherwise it takes the stored index itself as the terrain.
 */
#include "game/battle/BattleRequest.h"

#include "data/Random.h"

// The one record that the setters here fill and that the battle code reads through
// g_BattleRequest.
BATTLE_REQUEST g_BattleRequest;

void BATTLE_REQUEST::Fill(cChara *leftFriend, cChara *rightFriend, cEnemy *leftEnemy, cEnemy *rightEnemy,
                          VECTOR_CLASS<int> &list, int index, int winsNeeded, int leftCharges)
{
    // Only Fill sets this flag, so every setter marks the record as a training battle.
    m_bTraining = 1;
    m_lpLeftFriend = leftFriend;
    m_lpRightFriend = rightFriend;
    m_lpLeftEnemy = leftEnemy;
    m_lpRightEnemy = rightEnemy;
    // Only the list's address is kept, so the caller's list must outlive the request while
    // NextRound can still pick from it.
    m_lpLandList = &list;
    m_nLandSel = index;
    m_nWinsNeeded = winsNeeded;
    m_bLeftCharges = leftCharges;
    m_nLeftWins = 0;
    m_nRightWins = 0;
    PickLand();
}

void BATTLE_REQUEST::PickLand()
{
    if (!m_lpLandList) return;
    VECTOR_CLASS<int> &list = *m_lpLandList;
    // Index 0 draws one of the entries after entry 0. For example, with 5 entries the draw % 4 + 1
    // gives 1 to 4. A non-zero index is taken as given, and At checks whether it is in range.
    int pick = m_nLandSel;
    // With only the random mark in the list there is nothing to draw from;
    // the mark itself stays the pick, so it is still an entry of the list.
    if (pick == 0 && list.Count() >= 2) pick = RandomDraw() % (list.Count() - 1) + 1;
    m_nLand = list.At(pick);
}

void BATTLE_REQUEST::NextRound(int leftCharges)
{
    m_bLeftCharges = leftCharges;
    // Outside a training the terrain is the selection index itself, not the list entry at that
    // index.
    if (!m_bTraining) {
        m_nLand = m_nLandSel;
        return;
    }
    PickLand();
}

void BATTLE_REQUEST::SetAllyEnemy(cChara *a, cEnemy *b, VECTOR_CLASS<int> &list, int index, int winsNeeded,
                                  int leftCharges)
{
    // The ally goes into the left friend slot and the enemy into the right enemy slot.
    Fill(a, nullptr, nullptr, b, list, index, winsNeeded, leftCharges);
}

void BATTLE_REQUEST::SetAllyAlly(cChara *a, cChara *b, VECTOR_CLASS<int> &list, int index, int winsNeeded,
                                 int leftCharges)
{
    Fill(a, b, nullptr, nullptr, list, index, winsNeeded, leftCharges);
}

void BATTLE_REQUEST::SetEnemyAlly(cEnemy *a, cChara *b, VECTOR_CLASS<int> &list, int index, int winsNeeded,
                                  int leftCharges)
{
    // The first unit, an enemy, goes into the left enemy slot, and the ally into the right friend
    // slot.
    Fill(nullptr, b, a, nullptr, list, index, winsNeeded, leftCharges);
}

void BATTLE_REQUEST::SetEnemyEnemy(cEnemy *a, cEnemy *b, VECTOR_CLASS<int> &list, int index, int winsNeeded,
                                   int leftCharges)
{
    Fill(nullptr, nullptr, a, b, list, index, winsNeeded, leftCharges);
}
