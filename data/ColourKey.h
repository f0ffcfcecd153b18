#pragma once
// The transparent colour of the project's pictures. The picture loader
// compares the first three bytes, in this order, with the blue, green and red
// bytes of each 32-bit pixel; the fourth byte is kept but never compared.
// The editor sets it once after the project's system settings are read.

// Copies the four bytes (blue, green, red, 0) into the key colour.
void SetKeyColour(const unsigned char colour[4]);

// The current key colour, four bytes; all zero until it is first set.
const unsigned char *KeyColour();
