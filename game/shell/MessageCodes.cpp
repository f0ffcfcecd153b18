// Expansion of the variable and term codes of event messages.
#include "game/shell/MessageCodes.h"

#include <cctype>

#include "data/Files.h"
#include "data/Formatting.h"
#include "game/shell/PartyView.h"

const char *const kMessageTermNames[kMessageTermCount + 1] = {
    "BEFORE", "CHANGE", "INC", "AFTER", "SKILL", "CHARA",
    "LEADER", "TARGET", "ACTCHARA", "BTLFRIEND", "BTLENEMY", "TURN", "",
};

namespace {

constexpr int kFirstVariable = 1;
constexpr int kLastVariable = 999;
// Digits beyond this stop counting: the number is out of range either way.
constexpr int kNumberCap = 100000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// A variable code at text[i] ("#C" and a digit). Returns its length; the
// number and options are parsed into the arguments.
size_t ParseVariableCode(const std::string &text, size_t i, int &number, int &width, int &plus,
                         int &zeros)
{
    number = 0;
    width = 0;
    plus = 0;
    zeros = 0;
    size_t p = i + 2;
    bool options = false;
    while (p < text.size()) {
        const char c = text[p];
        if (c == '.') {
            ++p;
            break;
        }
        if (c == '_') {
            options = true;
        } else if (IsDigit(c)) {
            if (options)
                width = c - '0';
            else if (number < kNumberCap)
                number = number * 10 + (c - '0');
        } else if (IsLetter(c)) {
            if (options && Upper(c) == 'P') plus = 1;
            if (options && Upper(c) == 'Z') zeros = 1;
        } else {
            break;
        }
        ++p;
    }
    return p - i;
}

// A term code at text[i] ("#" and a letter): its length and the term it
// names (-1 for none).
size_t ParseTermCode(const std::string &text, size_t i, int &term)
{
    size_t p = i + 1;
    std::string name;
    while (p < text.size() && IsLetter(text[p])) name.push_back(Upper(text[p++]));
    if (p < text.size() && text[p] == '.') ++p;
    term = -1;
    for (int n = 0; n < kMessageTermCount; ++n)
        if (name == kMessageTermNames[n]) term = n;
    return p - i;
}

}  // namespace

void ExpandMessageCodes(std::string &text)
{
    const PARTY_VIEW &party = GetPartyView();
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char *p = text.c_str() + i;
        if (IsSjisLeadByte(p)) {
            out.append(p, 2);
            i += 2;
            continue;
        }
        if (p[0] != '#') {
            out.push_back(p[0]);
            ++i;
            continue;
        }
        const char kind = Upper(p[1]);
        if (kind == 'C' && IsDigit(p[2])) {
            int number, width, plus, zeros;
            const size_t length = ParseVariableCode(text, i, number, width, plus, zeros);
            if (number >= kFirstVariable && number <= kLastVariable) {
                std::string digits;
                out += FormatDigits(digits, party.GetCommonValue(number), width, zeros, plus);
            } else {
                out.append(text, i, length);
            }
            i += length;
        } else if (kind == 'P' && IsDigit(p[2])) {
            out.append(p, 2);  // a symbol picture: its digits follow as they are
            i += 2;
        } else if (IsLetter(p[1])) {
            int term;
            const size_t length = ParseTermCode(text, i, term);
            if (term >= 0)
                out += party.GetTerm(term);
            else
                out.append(text, i, length);
            i += length;
        } else {
            out.push_back('#');
            ++i;
        }
    }
    text.swap(out);
}
