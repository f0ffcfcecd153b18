// System page 9.
#include "editor/database/SystemPage9.h"

#include "editor/database/DatabaseWindow.h"

DLG_DBSYSTEM_9 *g_lpDbSystem9 = nullptr;

namespace {

constexpr int kIniKeyBytes = 64;
constexpr int kIniValueMax = 99;

struct INI_ROW {
    uint16_t nKey;
    uint16_t nValue;
    uint16_t nSpin;
};
const INI_ROW kIniRows[kIniKeyCount] = {
    {IDC_DBSYS9_INI_KEY0, IDC_DBSYS9_INI_VALUE0, IDC_DBSYS9_INI_VALUE0_SPIN},
    {IDC_DBSYS9_INI_KEY1, IDC_DBSYS9_INI_VALUE1, IDC_DBSYS9_INI_VALUE1_SPIN},
    {IDC_DBSYS9_INI_KEY2, IDC_DBSYS9_INI_VALUE2, IDC_DBSYS9_INI_VALUE2_SPIN},
    {IDC_DBSYS9_INI_KEY3, IDC_DBSYS9_INI_VALUE3, IDC_DBSYS9_INI_VALUE3_SPIN},
    {IDC_DBSYS9_INI_KEY4, IDC_DBSYS9_INI_VALUE4, IDC_DBSYS9_INI_VALUE4_SPIN},
    {IDC_DBSYS9_INI_KEY5, IDC_DBSYS9_INI_VALUE5, IDC_DBSYS9_INI_VALUE5_SPIN},
    {IDC_DBSYS9_INI_KEY6, IDC_DBSYS9_INI_VALUE6, IDC_DBSYS9_INI_VALUE6_SPIN},
};

}  // namespace

DLG_DBSYSTEM_9::DLG_DBSYSTEM_9(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(9, kDbTabSystem9, IDD_DB_SYSTEM9, owner, windowList, "isc")
{
    g_lpDbSystem9 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_9, &g_lpDbSystem9>);
    // The "System.ini" rows: a key for every entry the table holds (up to
    // the template's seven), a value only for an entry with a number.
    VECTOR_CLASS<cIni> &ini = g_System.m_vecIni;
    for (int i = 0; i < kIniKeyCount; ++i) {
        const INI_ROW &row = kIniRows[i];
        if (i < ini.Count()) AddBytes(row.nKey, &ini[i].m_strKey, kIniKeyBytes);
        else LeaveUnbound(row.nKey, kUnboundEdit);
        if (i < ini.Count() && ini[i].m_nKind == 0) {
            AddInt(row.nValue, &ini[i].m_nValue, 0, kIniValueMax, row.nSpin);
        } else {
            LeaveUnbound(row.nValue, kUnboundEdit);
            LeaveUnbound(row.nSpin, kUnboundSpin);
        }
    }
    // The unit action's first name edit is hidden in the template but bound:
    // the special command keeps its name through every commit.
    BindTerms();
    BindMenus();
}

DLG_DBSYSTEM_9::~DLG_DBSYSTEM_9()
{
    if (g_lpDbSystem9 == this) g_lpDbSystem9 = nullptr;
}
