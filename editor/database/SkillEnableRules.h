#pragma once
// The enable rules of the skill page as a pure function: from the kind, the
// resource type and the check boxes the rules read, the target the kind
// implies, which controls end up enabled or disabled and which checks are
// cleared. The page reads its controls, asks this and applies the answer.
#include <cstdint>
#include <map>
#include <set>

// A combo without a selection reads as -1.
constexpr int kSkillNoSelection = -1;

struct SKILL_ENABLE_INPUT {
    int nKind = kSkillNoSelection;      // combo 1083
    int nCostType = kSkillNoSelection;  // combo 1092
    // Check states by control id; an id not listed reads as clear.
    std::map<uint16_t, int> checks;
    int IsChecked(uint16_t id) const
    {
        auto it = checks.find(id);
        return it != checks.end() && it->second ? 1 : 0;
    }
};

struct SKILL_ENABLE_RESULT {
    int nTarget = kSkillNoSelection;  // the row for combo 1085; -1: leave it
    std::map<uint16_t, int> enable;   // final state by id; ids not listed keep theirs
    std::set<uint16_t> clear;         // checks to clear

    // 1 enabled, 0 disabled, -1 unchanged.
    int StateOf(uint16_t id) const
    {
        auto it = enable.find(id);
        return it == enable.end() ? -1 : it->second;
    }
};

// The resource rule, the kind rules and the sort-number rule together.
SKILL_ENABLE_RESULT SkillEnableRules(const SKILL_ENABLE_INPUT &in);
