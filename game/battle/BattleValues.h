#pragma once
// The value operations of the combat calculation, shared with the map's
// skills and event actions: damage and skill values, the operators of the
// variable actions and influence entries, compatibility influences and the
// element and terrain rate. Products are formed in 64 bits and results kept
// inside the 32-bit range.
class cSkill;

// A double converted toward zero, held inside the int range (NaN gives 0).
int TruncToInt(double value);
// A 64-bit value held inside the int range.
int SaturateToInt(long long value);

// Damage of a skill: "効果値" alone with the stats switch, else
// trunc(attack × atk coef + 効果値 − defence × def coef); scaled by
// "ダメージ修正(%)"; a negative result becomes 0 unless allowed; then the
// skill's sub-effect A HP value is taken off.
int CalcDamageBase(int attack, int defence, const cSkill &skill, int allowNegative);
int CalcDamage(int attack, int defence, const cSkill &skill);
// e = ScalePercent(trunc(stat × atk coef + add), percent): base when e < 0,
// else base + e.
int CalcSkillValue(int stat, int add, int percent, int base);

// Operators (rows of "＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％"): set,
// add, subtract, multiply (in 64 bits), divide and remainder (skipped for
// a = 0), percent; then the value is clamped to lo .. hi (lo tested first).
// Another operator only clamps.
void OperateValue(int *p, int a, int op, int lo, int hi);
// With percentFlag the operand is first ScalePercent(base, a).
void OperateValuePercent(int *p, int a, int op, int percentFlag, int base, int lo, int hi);
// The influence entries of the action's compatibility type that meet the
// target's type change hit rate, critical rate or amount, in list order;
// nothing when either type is 0 or outside the compatibility-type table.
void ApplyInfluences(int *hit, int *crit, int *amount, int actionType, int targetType);
// amount × rate / 100 × the terrain's percentage of the element / 100, in
// that order (element 0: the amount unchanged).
int ElementTerrainRate(int amount, int element, int rate, int land);
