#pragma once
// The shop of the preparation scene (and of the map's menu): a small state
// machine that its owner opens on the party's goods and then runs once a
// frame until it reports that it closed. Every skill list usable in the shop
// is a department with its own goods and its own currency (the list's trade
// variable). The window works on its own copy of the goods and writes them
// back to the party only when it closes.
#include "data/Containers.h"
#include "game/battle/HasSkill.h"

class cShopWindow {
public:
    enum State { kOpening = 0, kCommands = 1, kBuyList = 2, kBuyCount = 3, kSellList = 4, kSellCount = 5 };

    // Copies the goods (one list per skill list at least); an empty list
    // gets one placeholder row without a skill and with unlimited count.
    void Open(const HasSkillTable &goods);
    // One frame; 1 once the shop has closed (goods written back), else 0.
    int Update();

    // The buy limit of an entry: what the stock still takes, lowered to the
    // entry's count unless unlimited, then to what the money pays for.
    static int BuyLimit(const cHasSkill &entry);

    int m_nState = kOpening;
    int m_nTop = 0;       // the list's first visible row
    int m_nRows = 0;      // its visible rows (at most 15)
    int m_nList = 0;      // the department (skill list)
    int m_nDepartments = 0;
    int m_nCount = 0;     // the amount of the count states
    HasSkillTable m_vGoods;

private:
    void WriteBack();
    VECTOR_CLASS<cHasSkill> &Goods();
    VECTOR_CLASS<cHasSkill> *Stock();
    cHasSkill *EntryAt(VECTOR_CLASS<cHasSkill> *entries, int row);
    int StateCommands();
    int ListState(bool selling);
    static bool CanSell(const cHasSkill *entry);
    int StateBuyList();
    int StateBuyCount();
    int StateSellList();
    int StateSellCount();
    void DrawOwner();
    void DrawList(VECTOR_CLASS<cHasSkill> &entries, int command, int priceMode, int marker);
    void DrawCountBox(int total);
};

// The shop's lists: at most this many rows.
constexpr int kShopMaxRows = 15;
