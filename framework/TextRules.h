#pragma once
// Length and line rules of the text edit, kept apart from the control so
// they can be run on plain strings. Message texts count what the player
// sees: a double-byte character is one character and so is a symbol-image
// code ("#P12" or "#p12.", drawn as one picture); other fields count bytes.
#include <string>

// "#P" or "#p" followed by digits; points between the digits are passed
// over. True when at least one digit was found; digits (may be null) gets
// the digits collected. A double-byte character or any other byte ends the
// scan.
bool IsTextCode(const char *text, std::string *digits);

// Bytes of the symbol-image code at text with one point right after its
// digits (what counts as one character); 0 when text holds no code.
size_t TextCodeLength(const char *text);

// Visible characters: a double-byte character and a symbol-image code (with
// its digits and one point right after them) count 1, a line feed 0, every
// other byte 1.
int CountTextChars(const char *text);

// 0 for an empty text (cut at its first zero byte), else 1 + the line feeds.
int CountLines(const std::string &text);

// The limits of one text field. A limit of 0 or less is no limit.
struct TextLimits {
    int nMaxChars = 0;    // characters (or bytes) per line
    int nMaxLines = 0;
    int bCountChars = 0;  // count visible characters (1) or bytes (0)
};

// What a change of the text needs to know besides the limits.
struct TextChange {
    std::string text;  // the text now in the control; the result on return
    int nSelStart = 0; // the selection now; where it goes on return
    int nSelEnd = 0;
    int bSetting = 0;    // the program set the text (else the user typed)
    int bBackspace = 0;  // the Backspace key is down
};

// Count of a piece of text by the field's rule (characters or bytes).
int CountByRule(const std::string &text, int bCountChars);

// Applies the limits to a changed text (prev is the last accepted text):
//  - a Backspace that would join a full line with the next is refused;
//  - a line longer than the limit is wrapped: its overflow (whole
//    characters) moves to the start of the next line, which is examined in
//    turn, so an overflow can travel down several lines;
//  - more lines than the limit: typed text is refused (prev comes back), a
//    text set by the program loses the lines past the limit.
// Returns 1 when the selection should be written back to the control (the
// user typed), 0 when the program set the text.
int ApplyTextLimits(const TextLimits &limits, const std::string &prev, TextChange &change);
