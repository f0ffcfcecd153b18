#pragma once
// An ally of data\database\Friend.dat.
#include "data/Chara.h"

class cFriend : public cChara {
public:
    int m_nAllyWork1;        // kept for the game at their stream positions
    int m_nAllyWork2;
    int m_bInitialRecruit;   // "最初から仲間屋へ登録"
    int m_bHireRepeat;       // "何回でも雇える"
    int m_bCannotRelease;    // "放出不可能"
    int m_bRegenerate;       // regenerated at the recruiter after every stage clear

    cFriend() { cFriend::SetDefault(); }
    void SetDefault() override;
    void FixReferences();
    // A copy of a database ally made ready for the roster or the recruit
    // pool: the unit's own steps (cChara::InitFromDatabase).
    void InitFromDatabase() override;
    void CheckEquipSkill() override;

    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};
