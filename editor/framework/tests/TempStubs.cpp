// TEMPORARY stand-in for the key colour setter of data/ (declared, not yet
// on main). Removed once the real one lands.
#include <cstring>

namespace {
unsigned char s_key[4];
}  // namespace

void SetKeyColour(const unsigned char colour[4])
{
    std::memcpy(s_key, colour, 4);
}

const unsigned char *KeyColour()
{
    return s_key;
}
