/*
 * Keeps the key colour in one file-level array; a null pointer leaves it unchanged.
 */
#include "data/ColourKey.h"

#include <cstring>

namespace {
unsigned char s_keyColour[4] = {0, 0, 0, 0};
}

void SetKeyColour(const unsigned char colour[4])
{
    if (colour)
        std::memcpy(s_keyColour, colour, sizeof(s_keyColour));
}

const unsigned char *KeyColour()
{
    return s_keyColour;
}
