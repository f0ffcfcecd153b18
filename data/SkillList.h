#pragma once
// A skill list: one self-contained skill system of a project with its
// categories, slots, skills, organisation-menu rules and menu texts. The
// project's table of them is g_vecSkillList (data/Project.h), stored in
// "data\database\Skill.dat".
#include <string>

#include "data/Categ.h"
#include "data/Containers.h"
#include "data/Project.h"
#include "data/Serial.h"
#include "data/Skill.h"
#include "data/Slot.h"
#include "data/SystemRecords.h"
#include "data/VectorSerial.h"

// Data versions of the skill-list stream and its upgrade.
constexpr int kVerSkillListRestoreUses = 6;
constexpr int kVerSkillListSameKind = 7;
constexpr int kVerSkillListForgetAll = 19;
constexpr int kVerSkillListTestAll = 41;    // older lists let a test play learn everything
constexpr int kVerSkillListSellCmd = 56;    // the sell answers; "売る" left the menu before it
constexpr int kVerSkillListReserved = 70;
constexpr int kVerSkillListShopScene = 77;  // scene flag 2, the shop, inserted
constexpr int kVerSkillListStockAsLearn = 82;
constexpr int kVerSkillListCurrent = 261;

// Rows of m_nSlotRule (g_strSlotRule).
enum SlotRule {
    kSlotRuleRestricted = 0,
    kSlotRuleFree = 1,
    kSlotRuleNone = 2,
};

constexpr int kSkillListSceneCount = 11;     // entries of m_vSceneFlag
constexpr int kSkillListSceneShop = 2;

class cSkillList : public cSerial {
public:
    int m_nIndex;               // own position in the table
    std::string m_strName;
    int m_nSlotRule;            // SlotRule
    int m_nFreeSlotCount;       // slot entries a character gets under the free rule
    int m_bReserve;
    int m_nReserveCount;
    int m_bShowSpInHeader;
    int m_bShowNeedSense;
    int m_bShowSenseInStatus;
    std::string m_strSenseLabel;
    int m_nReserved;            // kept in the stream, unused
    int m_bSameKindMulti;       // 0: a skill already held cannot be learnt again
    int m_bRestoreUses;
    int m_bStockUseAsLearn;
    int m_nTradeVar;            // party variable used as money
    int m_bForgetAllOnDeath;
    int m_bForgetAllOnRelease;
    int m_bTestLearnAll;        // F8 in a test play
    int m_bTestObtainAll;
    int m_bForgetToStock;
    int m_bConfirmLearn;
    int m_bConfirmForget;
    VECTOR_CLASS<cSlot> m_vSlot;
    VECTOR_CLASS<cCateg> m_vCateg;
    VECTOR_CLASS<int> m_vSceneFlag;  // where the list may be viewed and used
    VECTOR_CLASS<cCmd> m_vCmd;
    VECTOR_CLASS<cCmd> m_vLearnCmd;
    VECTOR_CLASS<cCmd> m_vSellCmd;
    VECTOR_CLASS<cCmd> m_vForgetCmd;
    VECTOR_CLASS<cSkill> m_vSkill;   // position 0 is the placeholder for "no skill"

    cSkillList();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;   // upgrades older files, then repairs references
    int Write(HANDLE file) override;   // repairs references first

    // Skills past the categories get category 0; slots forget categories past them.
    void FixReferences();
    // Every skill's m_nIndex becomes its position in the list.
    void RenumberSkills();
    // The eleven scene flags, the seven formation commands and the three
    // pairs of confirmation answers that every list holds: missing entries
    // get a new list's defaults, surplus ones go; entries present stay.
    void CompleteFixedParts();
    // The list operation "clear" of the database page: everything reset
    // (cSerial::Init), references repaired, then the fixed parts of a new
    // list and one default category and slot, so that a cleared list can
    // be shown and edited like any other.
    void ResetAsCleared();
};

// Every list's m_nIndex becomes its position in the table and every skill's
// its position in its list (after the editor loads the table and when the
// skill pages commit).
void RenumberSkillLists(VECTOR_CLASS<cSkillList> &lists);
