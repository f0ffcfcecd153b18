// The skill sheet.
#include "editor/database/SkillSheet.h"

#include <new>

#include "data/Report.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SkillPage.h"

namespace {
const char kSkillSheetTitle[] = "スキルの設定";
}

PROP_DBSKILL::PROP_DBSKILL(int bModeless, DLG_DBSKILLLIST *owner, WindowList *windowList)
    : PROP_CLASS(bModeless, owner, windowList)
{
    // With no owner there is no database window, so AddSheet gets a null holder address instead of
    // the address of m_lpSkillSheet.
    PROP_DATABASE *database = owner ? owner->Sheet() : nullptr;
    if (windowList) {
        m_lpRegKey = this;
        windowList->AddSheet(this, database ? &database->m_lpSkillSheet : static_cast<PROP_DBSKILL **>(nullptr));
    }
}

PROP_DBSKILL::~PROP_DBSKILL()
{
    // The window first, while the page object still answers its messages.
    Close();
    // The page is deleted only after Close, and m_vecPage is cleared as well, so no pointer to the
    // freed page stays behind.
    delete m_lpPage;
    m_lpPage = nullptr;
    m_vecPage.clear();
}

int PROP_DBSKILL::CreatePages()
{
    // On allocation failure the sheet shows the out-of-memory box and returns 0 without creating a
    // window.
    m_lpPage = new (std::nothrow) DLG_DBSKILL(m_lpOwner, m_lpWindowList);
    if (!m_lpPage) {
        OutOfMemoryBox();
        return 0;
    }
    m_vecPage.clear();
    m_vecPage.push_back(m_lpPage);
    // When Create fails, m_lpPage stays allocated and is freed by the destructor.
    if (!Create()) return 0;
    SetWindowTextA(m_hSheetWnd, kSkillSheetTitle);
    return 1;
}

void PROP_DBSKILL::OnIdle(int bAdvance)
{
    const int page = GetCurPage();
    // Page 0 is the skill page and the only one that gets the advance flag; any other index is
    // range-checked and drawn without it.
    if (page == 0) {
        if (m_lpPage) m_lpPage->DrawPreviews(bAdvance);
    } else if (page > 0 && page < m_vecPage.Count()) {
        m_vecPage[page]->Draw();
    }
}
