// System page 5.
#include "editor/database/SystemPage5.h"

#include "editor/database/DatabaseWindow.h"

// Set by the constructor and cleared by the destructor only while it still points at the page
// being destroyed, so an older page going away never clears a newer page's pointer.
DLG_DBSYSTEM_5 *g_lpDbSystem5 = nullptr;

namespace {

// The length limit AddText receives for every stat name edit.
constexpr int kParamNameChars = 4;
// Rows from kParamMaxRows on have 0 for nMax and nSpin in kParamRows, which the else branch tests
// before leaving them unbound.
constexpr int kParamMaxRows = 9;  // HP .. 敏捷 have a maximum on the page
// Each stat maximum is bound to the range 1 to this value, with its spin.
constexpr int kParamMaxLimit = 999999;

struct PARAM_ROW {
    uint16_t nShow;
    uint16_t nName;
    uint16_t nMax;  // 0: no maximum on the page
    uint16_t nSpin;
};
// Row i binds stat record i; a row with no record gets its controls left unbound instead.
const PARAM_ROW kParamRows[kParamInfoCount] = {
    {IDC_DBSYS5_PARAM_SHOW0, IDC_DBSYS5_PARAM_NAME0, IDC_DBSYS5_PARAM_MAX0, IDC_DBSYS5_PARAM_MAX0_SPIN},
    {IDC_DBSYS5_PARAM_SHOW1, IDC_DBSYS5_PARAM_NAME1, IDC_DBSYS5_PARAM_MAX1, IDC_DBSYS5_PARAM_MAX1_SPIN},
    {IDC_DBSYS5_PARAM_SHOW2, IDC_DBSYS5_PARAM_NAME2, IDC_DBSYS5_PARAM_MAX2, IDC_DBSYS5_PARAM_MAX2_SPIN},
    {IDC_DBSYS5_PARAM_SHOW3, IDC_DBSYS5_PARAM_NAME3, IDC_DBSYS5_PARAM_MAX3, IDC_DBSYS5_PARAM_MAX3_SPIN},
    {IDC_DBSYS5_PARAM_SHOW4, IDC_DBSYS5_PARAM_NAME4, IDC_DBSYS5_PARAM_MAX4, IDC_DBSYS5_PARAM_MAX4_SPIN},
    {IDC_DBSYS5_PARAM_SHOW5, IDC_DBSYS5_PARAM_NAME5, IDC_DBSYS5_PARAM_MAX5, IDC_DBSYS5_PARAM_MAX5_SPIN},
    {IDC_DBSYS5_PARAM_SHOW6, IDC_DBSYS5_PARAM_NAME6, IDC_DBSYS5_PARAM_MAX6, IDC_DBSYS5_PARAM_MAX6_SPIN},
    {IDC_DBSYS5_PARAM_SHOW7, IDC_DBSYS5_PARAM_NAME7, IDC_DBSYS5_PARAM_MAX7, IDC_DBSYS5_PARAM_MAX7_SPIN},
    {IDC_DBSYS5_PARAM_SHOW8, IDC_DBSYS5_PARAM_NAME8, IDC_DBSYS5_PARAM_MAX8, IDC_DBSYS5_PARAM_MAX8_SPIN},
    {IDC_DBSYS5_PARAM_SHOW9, IDC_DBSYS5_PARAM_NAME9, 0, 0},
    {IDC_DBSYS5_PARAM_SHOW10, IDC_DBSYS5_PARAM_NAME10, 0, 0},
    {IDC_DBSYS5_PARAM_SHOW11, IDC_DBSYS5_PARAM_NAME11, 0, 0},
};

// The prediction switches and the names beside them (terms 1 to 4).
struct FORECAST_ROW {
    uint16_t nCheck;
    uint16_t nName;
};
const FORECAST_ROW kForecastRows[kForecastItemCount] = {
    {IDC_DBSYS5_FORECAST0, IDC_DBSYS5_TERM1},
    {IDC_DBSYS5_FORECAST1, IDC_DBSYS5_TERM2},
    {IDC_DBSYS5_FORECAST2, IDC_DBSYS5_TERM3},
    {IDC_DBSYS5_FORECAST3, IDC_DBSYS5_TERM4},
};

}  // namespace

DLG_DBSYSTEM_5::DLG_DBSYSTEM_5(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(5, kDbTabSystem5, IDD_DB_SYSTEM5, owner, windowList, "isc")
{
    g_lpDbSystem5 = this;
    // The procedure is instantiated on g_lpDbSystem5, which the line above has just pointed at
    // this page.
    SetProc(&DlgProcOf<DLG_DBSYSTEM_5, &g_lpDbSystem5>);
    cSystem &s = g_System;
    VECTOR_CLASS<cParamInfo> &params = s.m_vecParamInfo;
    for (int i = 0; i < kParamInfoCount; ++i) {
        const PARAM_ROW &row = kParamRows[i];
        // Example: with 10 stat records, rows 10 and 11 get an unbound check and name edit, and
        // because their nMax is 0 no maximum edit is touched.
        if (i < params.Count()) {
            AddCheck(row.nShow, &params[i].m_bShow);
            AddText(row.nName, &params[i].m_strName, kParamNameChars);
            // A stat at index 9 or above that has a record gets no maximum edit; none exists in
            // its row.
            if (i < kParamMaxRows) AddInt(row.nMax, &params[i].m_nMax, 1, kParamMaxLimit, row.nSpin);
        } else {
            LeaveUnbound(row.nShow, kUnboundCheck);
            LeaveUnbound(row.nName, kUnboundEdit);
            if (row.nMax) {
                LeaveUnbound(row.nMax, kUnboundEdit);
                LeaveUnbound(row.nSpin, kUnboundSpin);
            }
        }
    }
    // The master switch is always bound; UpdateEnable reads its live state to enable the item
    // switches and names.
    AddCheck(IDC_DBSYS5_SHOW_FORECAST, &s.m_bShowForecast);
    for (int i = 0; i < kForecastItemCount; ++i) {
        // Items past the record's forecast list stay unbound, and AfterAttach unchecks and
        // disables them.
        if (i < s.m_vecForecastItem.Count())
            AddCheck(kForecastRows[i].nCheck, &s.m_vecForecastItem[i]);
        else
            LeaveUnbound(kForecastRows[i].nCheck, kUnboundCheck);
    }
    AddCheck(IDC_DBSYS5_TWO_LISTS, &s.m_bTwoSkillLists);
    AddCheck(IDC_DBSYS5_MODE_IMAGE, &s.m_bShowModeImage);
    // Both helpers pick the rows whose page is 5, the number given to the base constructor.
    BindTerms();
    BindMenus();
}

DLG_DBSYSTEM_5::~DLG_DBSYSTEM_5()
{
    if (g_lpDbSystem5 == this) g_lpDbSystem5 = nullptr;
}

void DLG_DBSYSTEM_5::UpdateEnable()
{
    // Checked reads the window, so the enables follow clicks before any commit; an id left unbound
    // is skipped by EnableBound, since no wrapper holds it.
    for (const PARAM_ROW &row : kParamRows) EnableBound(row.nName, Checked(row.nShow));
    const int forecast = Checked(IDC_DBSYS5_SHOW_FORECAST);
    for (const FORECAST_ROW &row : kForecastRows) {
        EnableBound(row.nCheck, forecast);
        // A name needs both the master switch and its own switch; with the master off, all four
        // switches and names are disabled even if checked.
        EnableBound(row.nName, forecast && Checked(row.nCheck));
    }
    // The title image stands in for the title menu: no name is shown.
    EnableMenuNames(Checked(IDC_DBSYS5_MODE_IMAGE) ? &cSystem::m_vecTitleCmd : nullptr);
}
