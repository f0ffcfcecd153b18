#include "tools/make_default_project/SampleWorldMap.h"

#include <cstring>

const char kSampleWorldBack[] = "image\\WorldBack.png";

namespace {

struct ChipRow {
    char cell;  // its letter in kLand
    const char *name;
    int impassable;
};
// In the order of the chip picture: sea, mountains, river, snowy peaks and
// lava cannot be crossed, nor the wall.
const ChipRow kChips[kWorldChipRows] = {
    {'.', "草原", 0}, {'~', "海", 1},   {'^', "山", 1},   {'w', "川", 1},   {'A', "雪山", 1}, {'L', "溶岩", 1},
    {'f', "森", 0},   {',', "草地", 0}, {'=', "道", 0},   {'b', "橋", 0},   {'s', "砂地", 0}, {'h', "村", 0},
    {'F', "砦", 0},   {'m', "沼", 0},   {'#', "城壁", 1}, {'_', "石畳", 0},
};

// The land, one letter a cell (kChips). The party starts on the road at
// (9, 7) with the village east of it; the first stage's entrance is two
// cells west, at the road's end (the cells round them stay passable).
const char *const kLand[15] = {
    "~~~~~~~~~~~~~~~~~~~~",
    "~~..^^A^.....fff..~~",
    "~..^^^^^^...ffff...~",
    "~....^^^..,,.ff..^^~",
    "~..ff..,,.....w..^^~",
    "~.fff.........w....~",
    "~..f......,...w..__~",
    "~....ff===h===b==F.~",
    "~..f..........w....~",
    "~.....ss......w..ff~",
    "~..^^.sss.....w.fff~",
    "~.^^^^.....ff..mm.~~",
    "~~.^^.....ffff.mm~~~",
    "~~~.......~~~~...~~~",
    "~~~~~~~~~~~~~~~~~~~~",
};

int ChipOf(char c)
{
    for (int i = 0; i < kWorldChipRows; ++i)
        if (kChips[i].cell == c) return i;
    return kWorldChipMeadow;
}

}  // namespace

void SetSampleWorldMap(cWorldMap &map)
{
    map.m_vecWorldChip.assign(kWorldChipRows, cWorldChip());
    for (int i = 0; i < kWorldChipRows; ++i) {
        cWorldChip &chip = map.m_vecWorldChip[size_t(i)];
        // The row's own number, as the database's world-chip page keeps it.
        chip.m_nReserved = i;
        chip.m_nGraphic = i;
        chip.m_strName = kChips[i].name;
        chip.m_bImpassable = kChips[i].impassable;
    }
    const int h = int(sizeof kLand / sizeof kLand[0]);
    const int w = int(std::strlen(kLand[0]));
    map.Resize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (int *cell = map.Cell(x, y)) *cell = ChipOf(kLand[y][x]);
    map.m_strBackImage = kSampleWorldBack;
    map.m_bUseBackImage = 1;
}
