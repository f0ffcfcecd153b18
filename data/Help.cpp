/*
 * Holds the help stream layouts: a paragraph stores its text, and a topic stores its parent
 * heading, its heading, then its paragraphs.
 */
#include "data/Help.h"

int cEdHelpText::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdHelpText> f(op, this, other, file, version);
    f(&cEdHelpText::m_strText);
    return f.Result();
}

int cEdHelp::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEdHelp> f(op, this, other, file, version);
    f(&cEdHelp::m_strParent)(&cEdHelp::m_strTitle)(&cEdHelp::m_vText);
    return f.Result();
}
