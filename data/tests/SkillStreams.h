#pragma once
// Skill and skill-list streams of any data version, written field by field
// from the stream tables, for old-file fixtures.
#include <string>
#include <vector>

#include "data/tests/SkillTestBytes.h"

namespace skilltest {

struct SkillFixture {
    int index = 3;
    int kind = 0;
    int weaponKind = 1;
    int compati = 0;
    int element = 0;
    int scale = 150;
    int damageRate = 60;
    short hue = 30;
    int learnRate = 33;
    int learnRateSenseOld = 7;
    double learnRateSense = 2.5;
    int sound = 4;
    int category = 0;
    std::string name = "剣";
    std::string tail = "end";
};

inline void PutSkill(Bytes &b, int v, const SkillFixture &s)
{
    Put32(b, 0);                       // reserved
    Put32(b, s.index);
    if (v >= 109) Put32(b, 0);         // not used
    Put32(b, 10);                      // price
    Put32(b, 99);                      // max stock
    PutInts(b, 5);                     // cost type, SP cost, use limit, unlimited, vanish
    Put32(b, s.category);
    Put32(b, 1);                       // need sense
    Put32(b, 0);                       // learn class
    if (v >= 30) Put32(b, 0);          // cannot forget
    Put32(b, s.kind);
    PutInts(b, 5);                     // map skill/stock, battle skill/quick/stock
    Put32(b, 0);                       // target
    if (v >= 261) Put32(b, s.weaponKind);
    if (v >= 99) { Put32(b, s.compati); Put32(b, 0); }
    Put32(b, s.element);
    if (v >= 18) PutInts(b, 2);        // element value, same element
    Put32(b, 100);                     // hit rate
    if (v >= 17) Put32(b, 0);          // same hit
    Put32(b, 0);                       // effect value
    if (v >= 79) Put32(b, s.damageRate);
    PutInts(b, 3);                     // critical, add weapon critical, ignore stats
    PutInts(b, 9 + 1);                 // sub-effect A, percent
    if (v >= 80) PutInts(b, 9 + 1);    // sub-effect B, percent
    PutInts(b, 2);                     // special effect, value
    if (v >= 102) { Put32(b, 0); PutDouble(b, 0.0); }
    if (v >= 17) Put32(b, 0);          // same effect
    Put32(b, 1);                       // effect number
    if (v >= 14) { Put32(b, 1); Put32(b, 1); }
    if (v >= 36) Put32(b, s.scale);
    b.push_back(255);                  // alpha
    if (v >= 38) { Put16(b, static_cast<uint16_t>(s.hue)); Put16(b, 0); Put16(b, 0); }
    if (v < 39) { Put32(b, 0xDEAD); Put32(b, 0xBEEF); }
    Put32(b, s.learnRate);
    Put32(b, s.learnRateSenseOld);
    if (v >= 122) PutDouble(b, s.learnRateSense);
    Put32(b, 0); Put32(b, 0); Put32(b, 0);  // level min, max, reserved
    PutDouble(b, 0.0);                 // level reduction per sense
    if (v >= 103) PutInts(b, 3);       // rank min, max, rarity
    PutStr(b, s.name);
    PutStr(b, "");                     // help
    if (v < 5) PutStr(b, "old.wav"); else Put32(b, s.sound);
    PutStr(b, s.tail);
}

struct CmdFixture {
    std::string text;
    int enable;
};

struct SkillListFixture {
    std::vector<int> sceneFlags;
    std::vector<std::string> cmds;
    std::vector<int> skillCategories;    // one skill per entry
    int categories = 1;
    std::vector<std::vector<int>> slotConds;  // one slot per entry
};

inline void PutCmds(Bytes &b, const std::vector<std::string> &texts)
{
    Put32(b, static_cast<uint32_t>(texts.size()));
    for (const std::string &t : texts) { PutStr(b, t); Put32(b, 1); }
}

inline void PutSkillList(Bytes &b, int v, const SkillListFixture &l)
{
    Put32(b, 5);                       // index
    PutStr(b, "魔法");
    Put32(b, 0);                       // slot rule
    Put32(b, 12);                      // free slots
    Put32(b, 1); Put32(b, 30);         // reserve, count
    PutInts(b, 3);                     // header SP, need sense, sense in status
    PutStr(b, "センス");
    if (v >= 70) Put32(b, 0);          // reserved
    if (v >= 7) Put32(b, 0);           // same kind multi
    if (v >= 6) Put32(b, 0);           // restore uses
    if (v >= 82) Put32(b, 0);          // stock use as learn
    Put32(b, 2);                       // trade variable
    if (v >= 19) PutInts(b, 2);
    if (v >= 41) PutInts(b, 2);        // test learn / obtain all
    PutInts(b, 3);                     // forget to stock, confirm learn, confirm forget
    Put32(b, static_cast<uint32_t>(l.slotConds.size()));
    for (const auto &conds : l.slotConds) {
        Put32(b, 0); Put32(b, 1); Put32(b, 0);
        Put32(b, static_cast<uint32_t>(conds.size()));
        for (int c : conds) Put32(b, static_cast<uint32_t>(c));
    }
    Put32(b, static_cast<uint32_t>(l.categories));
    for (int i = 0; i < l.categories; ++i) {
        Put32(b, 0);
        PutStr(b, "");
        if (v >= 70) PutDouble(b, 1.0);
    }
    Put32(b, static_cast<uint32_t>(l.sceneFlags.size()));
    for (int f : l.sceneFlags) Put32(b, static_cast<uint32_t>(f));
    PutCmds(b, l.cmds);
    PutCmds(b, {"習得する", "やっぱりやめる"});
    if (v >= 56) PutCmds(b, {"売る", "やっぱりやめる"});
    PutCmds(b, {"忘れる", "やっぱりやめる"});
    Put32(b, static_cast<uint32_t>(l.skillCategories.size()));
    for (size_t i = 0; i < l.skillCategories.size(); ++i) {
        SkillFixture s;
        s.index = static_cast<int>(i);
        s.category = l.skillCategories[i];
        PutSkill(b, v, s);
    }
}

}  // namespace skilltest
