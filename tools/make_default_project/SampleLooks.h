#pragma once
// The numbers that pick the shipped project's pictures: class graphics
// (strip n mod 20 of "image\\Character<n / 20 + 1>" and row n mod 20 of the
// map-character sheet, whose left column of a pair is the ally and the right
// column the enemy), terrain chips, event and world-event graphics, icons
// and the battle backgrounds. The sample data and the painted sheets both
// read them from here.

// Classes in the sample's order: fighter, archer, healer, heavy unit.
enum SampleFigure { kFigureFighter = 0, kFigureArcher = 1, kFigureHealer = 2, kFigureHeavy = 3, kFigureCount = 4 };

// Class graphic numbers (the editor counts them from 1): allies 1 to 4 in
// blue, enemies 5 to 8 in red, in the order of SampleFigure.
constexpr int kLookAllyFighter = 1;
constexpr int kLookAllyArcher = 2;
constexpr int kLookAllyHealer = 3;
constexpr int kLookAllyHeavy = 4;
constexpr int kLookEnemyFighter = 5;
constexpr int kLookEnemyArcher = 6;
constexpr int kLookEnemyHealer = 7;
constexpr int kLookEnemyHeavy = 8;
constexpr int kFirstAllyLook = kLookAllyFighter;
constexpr int kFirstEnemyLook = kLookEnemyFighter;

// Map-chip pictures: chip n of "image\\MapChip" shows terrain record n.
constexpr int kChipGrass = 1;
constexpr int kChipMountain = 2;
constexpr int kChipForest = 3;
constexpr int kChipWater = 4;
constexpr int kChipRoad = 5;
constexpr int kChipWall = 6;
constexpr int kChipFort = 7;

// Event page graphics ("image\\Event"); 0 is no picture.
constexpr int kEventGraphicNone = 0;
constexpr int kEventGraphicChest = 1;
constexpr int kEventGraphicSign = 2;
constexpr int kEventGraphicVillager = 3;
constexpr int kEventGraphicOpenChest = 4;
constexpr int kEventGraphicHouse = 5;
constexpr int kEventGraphicFlag = 6;
constexpr int kEventGraphicCrystal = 7;
constexpr int kEventGraphicCount = 8;

// World-event graphics ("image\\WorldEvent": column 1 once cleared).
constexpr int kWorldEventTown = 0;
constexpr int kWorldEventField = 1;
constexpr int kWorldEventCastle = 2;
constexpr int kWorldEventCave = 3;

// Icons of "image\\Symbol" (16 x 16, 32 a row).
enum SampleIcon {
    kIconSword, kIconBow, kIconStaff, kIconShield, kIconPotion, kIconBook, kIconSpear, kIconAxe,
    kIconArmour, kIconRing, kIconHeart, kIconFire, kIconIce, kIconThunder, kIconBoot, kIconStar,
    kIconCoin, kIconKey, kIconSkull, kIconWing, kIconUp, kIconDown, kIconClock, kIconGem, kIconCount
};

// Battle backgrounds under "image\\back", one per terrain of the sample in
// chip order (grass .. fort).
constexpr int kBattleBackCount = 7;
extern const char *const kBattleBackFiles[kBattleBackCount];
