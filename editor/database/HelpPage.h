#pragma once
// The help page, tab 13 of the database window: help topics, each with a
// parent heading, a heading (its row text) and paragraphs that the text
// dialog edits one at a time. Every topic is shown, topic 0 included.
#include <string>

#include "data/Help.h"
#include "editor/database/DatabasePage.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"

class DLG_DB_HELP;
extern DLG_DB_HELP *g_lpDbHelp;  // the live instance; null while none exists

// Row text of the topic list: the heading.
void HelpRowText(std::string &text, int row, const cEdHelp &topic);

class DLG_DB_HELP : public DB_RECORD_PAGE<cEdHelp> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cEdHelpText>> m_vecTextList;  // the paragraphs of the edit buffer
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    DLG_CLASS *m_lpTextDlg = nullptr;  // the text dialog while it runs

    DLG_DB_HELP(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_HELP() override;

    CTRL_LIST_CLASS<cEdHelpText> &Paragraphs() { return m_vecTextList[0]; }

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;

private:
    // "挿入": an empty paragraph before the selected one, edited at once; a
    // cancelled dialog takes it out again.
    void InsertParagraph();
    void DeleteParagraphs();
};

// The text dialog on the paragraph at the list's caret (the help page's
// paragraph list); the dialog's result.
int RunTextDialog(CTRL_LIST_CLASS<cEdHelpText> &list, DLG_CLASS **holder, int dialogId, WindowList *windowList,
                  int mode, int placed);
