#pragma once
// The codes of an event message that are replaced by values before it is
// shown:
//   #C<number>[_<options>][.]  common variable 1 to 999; options: a digit
//                              sets the width (the last one counts), P a
//                              plus sign, Z leading zeros (else blanks)
//   #<NAME>[.]                 one of the party's twelve message terms
//   #P<digits>                 a symbol picture: stays for the font to draw
// Letters of either case; a double-byte character is never a code. Text
// put in is not scanned again.
#include <string>

constexpr int kMessageTermCount = 12;
// Term n of the party has name n; the list ends with "".
extern const char *const kMessageTermNames[kMessageTermCount + 1];

// Values come from the installed party view (game/shell/PartyView.h).
void ExpandMessageCodes(std::string &text);
