// The database window: its table of tabs, the opening, the apply step and
// the idle step.
#include "editor/database/DatabaseWindow.h"

#include <new>

#include "data/Class.h"
#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "editor/database/AnimPages.h"
#include "editor/database/BackPage.h"
#include "editor/database/BgmPage.h"
#include "editor/database/ClassPage.h"
#include "editor/database/EnemyPage.h"
#include "editor/database/FriendPage.h"
#include "editor/database/HelpPage.h"
#include "editor/database/LandPage.h"
#include "editor/database/PartyValPage.h"
#include "editor/database/PicturePage.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SkillTypePage.h"
#include "editor/database/SoundPage.h"
#include "editor/database/SystemPage1.h"
#include "editor/database/SystemPage2.h"
#include "editor/database/SystemPage3.h"
#include "editor/database/SystemPage4.h"
#include "editor/database/SystemPage5.h"
#include "editor/database/SystemPage6.h"
#include "editor/database/SystemPage7.h"
#include "editor/database/SystemPage8.h"
#include "editor/database/SystemPage9.h"
#include "editor/database/SystemPage10.h"
#include "editor/database/WorldChipPage.h"
#include "editor/stage/StageMainDlg.h"

PROP_DATABASE *g_lpPropDatabase = nullptr;

namespace {

template <class P>
DLG_DBPAGE *MakePage(DLG_CLASS *owner, WindowList *windowList)
{
    return new (std::nothrow) P(owner, windowList);
}

const char kDatabaseTitle[] = "データベースの設定";

// The order in which the destructor deletes the pages.
const int kDeleteOrder[kDatabaseTabCount] = {0, 1, 2, 3, 4, 5, 6, 11, 7, 8, 9, 10, 12,
                                             13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

}  // namespace

const DATABASE_TAB g_aDatabaseTabs[kDatabaseTabCount] = {
    {IDD_DB_CLASS, &MakePage<DLG_DBCLASS>},
    {IDD_DB_FRIEND, &MakePage<DLG_DBFRIEND>},
    {IDD_DB_ENEMY, &MakePage<DLG_DBENEMY>},
    {IDD_DB_SKILLLIST, &MakePage<DLG_DBSKILLLIST>},
    {IDD_DB_SKILLTYPE, &MakePage<DLG_DBSKILLTYPE>},
    {IDD_DB_LAND, &MakePage<DLG_DBLAND>},
    {IDD_DB_PTVAL, &MakePage<DLG_DB_PTVAL>},
    {IDD_DB_CHARAANIM, &MakePage<DLG_DB_CHARAANIM>},
    {IDD_DB_EFFECTANIM, &MakePage<DLG_DB_EFFECTANIM>},
    {IDD_DB_PICTURE, &MakePage<DLG_DB_PICTURE>},
    {IDD_DB_BACK, &MakePage<DLG_DB_BACK>},
    {IDD_DB_SOUND, &MakePage<DLG_DB_SOUND>},
    {IDD_DB_BGM, &MakePage<DLG_DB_BGM>},
    {IDD_DB_HELP, &MakePage<DLG_DB_HELP>},
    {IDD_DB_WORLDCHIP, &MakePage<DLG_DBWORLDCHIP>},
    {IDD_DB_SYSTEM1, &MakePage<DLG_DBSYSTEM>},
    {IDD_DB_SYSTEM2, &MakePage<DLG_DBSYSTEM_2>},
    {IDD_DB_SYSTEM3, &MakePage<DLG_DBSYSTEM_3>},
    {IDD_DB_SYSTEM4, &MakePage<DLG_DBSYSTEM_4>},
    {IDD_DB_SYSTEM5, &MakePage<DLG_DBSYSTEM_5>},
    {IDD_DB_SYSTEM6, &MakePage<DLG_DBSYSTEM_6>},
    {IDD_DB_SYSTEM7, &MakePage<DLG_DBSYSTEM_7>},
    {IDD_DB_SYSTEM8, &MakePage<DLG_DBSYSTEM_8>},
    {IDD_DB_SYSTEM9, &MakePage<DLG_DBSYSTEM_9>},
    {IDD_DB_SYSTEM10, &MakePage<DLG_DBSYSTEM_10>},
};

const int g_aDatabaseCommitOrder[kDatabaseTabCount] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 5, 3, 4,
                                                       0,  1,  2,  6,  7,  8,  9,  10, 11, 12, 13, 14};

PROP_DATABASE::PROP_DATABASE(int bModeless, DLG_CLASS *owner, WindowList *windowList)
    : PROP_CLASS(bModeless, owner, windowList)
{
    if (windowList) {
        m_lpRegKey = this;
        windowList->AddSheet(this, &g_lpPropDatabase);
    }
}

PROP_DATABASE::~PROP_DATABASE()
{
    // A skill sheet still open edits the skill-list page's buffer: it goes
    // before the pages.
    SafeDelete(m_lpSkillSheet);
    // The window goes first, while every page object still answers its
    // messages (the first page's WM_DESTROY hands back to the stage editor).
    Close();
    for (int tab : kDeleteOrder) {
        DLG_DBPAGE *page = m_apPage[tab];
        m_apPage[tab] = nullptr;
        delete page;
    }
    m_vecPage.clear();
}

int PROP_DATABASE::CreatePages()
{
    for (int tab = 0; tab < kDatabaseTabCount; ++tab) {
        if (m_apPage[tab] || !g_aDatabaseTabs[tab].pfnMake) continue;
        m_apPage[tab] = g_aDatabaseTabs[tab].pfnMake(m_lpOwner, m_lpWindowList);
        if (!m_apPage[tab]) {
            OutOfMemoryBox();
            return 0;
        }
    }
    m_vecPage.clear();
    for (DLG_DBPAGE *page : m_apPage) {
        if (page) m_vecPage.push_back(page);
    }
    if (!Create()) return 0;
    SetWindowTextA(m_hSheetWnd, kDatabaseTitle);
    return 1;
}

DLG_DBPAGE *PROP_DATABASE::FirstPage() const
{
    for (DLG_DBPAGE *page : m_apPage) {
        if (page) return page;
    }
    return nullptr;
}

void PROP_DATABASE::Apply()
{
    // Twice: a page's commit may read a table that a later page commits.
    for (int pass = 0; pass < 2; ++pass) {
        for (int tab : g_aDatabaseCommitOrder) {
            if (m_apPage[tab]) m_apPage[tab]->Commit();
        }
    }
    for (DLG_DBPAGE *page : m_apPage) {
        if (page) page->m_bApplied = 1;
    }
    // A file that cannot be written is reported by the data-file layer and
    // keeps its previous contents; the others are still written.
    g_Database.SaveResources();
    SaveVectorFile(g_vecClass, g_strPathClass);
    SaveVectorFile(g_vecFriend, g_strPathFriend);
    SaveVectorFile(g_vecEnemy, g_strPathEnemy);
    SaveVectorFile(g_vecLand, g_strPathLand);
    SaveVectorFile(g_vecSkillList, g_strPathSkill);
    g_System.Save(g_strPathSystem);
    g_WorldMap.Save(g_strPathWorldMap);
}

void PROP_DATABASE::OnIdle(int bAdvance)
{
    // The animation pages (tabs 7 and 8) step and draw their previews; any
    // other current page just draws.
    if (m_nCurPage < 0 || m_nCurPage >= kDatabaseTabCount) return;
    DLG_DBPAGE *page = m_apPage[m_nCurPage];
    if (!page || !page->HasWindow()) return;
    if (m_nCurPage == kDbTabCharaAnim || m_nCurPage == kDbTabEffectAnim) {
        if (DB_ANIM_PREVIEW *preview = dynamic_cast<DB_ANIM_PREVIEW *>(page)) {
            preview->UpdatePreview(bAdvance);
            return;
        }
    }
    page->Draw();
}

PROP_DATABASE *OpenDatabaseWindow(DLG_MAIN &dlg)
{
    PROP_DATABASE *sheet = new (std::nothrow) PROP_DATABASE(1, &dlg, dlg.m_lpWindowList);
    if (!sheet) {
        OutOfMemoryBox();
        dlg.AfterDatabaseEdit();
        return nullptr;
    }
    g_lpPropDatabase = sheet;
    if (!sheet->CreatePages()) {
        // Nothing was opened: the other windows come back.
        SafeDelete(g_lpPropDatabase);
        dlg.AfterDatabaseEdit();
        return nullptr;
    }
    return sheet;
}
