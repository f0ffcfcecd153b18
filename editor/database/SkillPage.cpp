// The skill page of the skill sheet.
#include "editor/database/SkillPage.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Class.h"
#include "data/Project.h"
#include "data/System.h"
#include "data/Strings.h"
#include "editor/database/AnimPages.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SymbolPreview.h"
#include "framework/ComboPreview.h"
#include "framework/NameLists.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/SelectGraphic.h"
#include "editor/stage/StageDraw.h"

// The live skill page, set by its constructor. The destructor clears it only while it still names
// that page.
DLG_DBSKILL *g_lpDbSkill = nullptr;

namespace {

// Skill 0 stays in the vector unshown; 1 to 999 skills shown; the source
// always holds at least two.
const DB_LIST_SHAPE kSkillList = {IDC_DBSK_LIST, 1, 999, 1, 2};

constexpr int kNameChars = 8;
constexpr int kHelpChars = 38;
constexpr int kSubEffectLimit = 999999;
// The graphic number range. It is enforced by the edit's limits, by the clamp after a graphic is
// picked, and by ReadGraphicNumber.
constexpr int kGraphicMin = 1;
constexpr int kGraphicMax = 127;

// Spin ids paired by index with IDC_DBSK_SUB_A_FIRST + i and IDC_DBSK_SUB_B_FIRST + i. The B table
// skips one id, so the ids are listed and not computed.
const uint16_t kSubASpins[kSkillParamCount] = {11060, 11061, 11062, 11063, 11064, 11065, 11066, 11067, 11068};
const uint16_t kSubBSpins[kSkillParamCount] = {11069, 11070, 11072, 11073, 11074, 11075, 11076, 11077, 11078};

// The integer edits after the two sub-effects, in attach order.
const struct {
    uint16_t id, spin;
    // A member pointer, applied to m_Edit in the constructor, so each edit writes straight into
    // the buffer's field.
    int cSkill::*field;
    int min, max;
} kIntEdits[] = {
    {IDC_DBSK_PRICE, 1159, &cSkill::m_nPrice, 0, 999999},
    {IDC_DBSK_MAX_STOCK, 1161, &cSkill::m_nMaxStock, 1, 99},
    {IDC_DBSK_SP_COST, 1153, &cSkill::m_nSpCost, 0, 999},
    {IDC_DBSK_USE_LIMIT, 1155, &cSkill::m_nUseLimit, 0, 99},
    {IDC_DBSK_HIT_RATE, 1141, &cSkill::m_nHitRate, 0, 999},
    {IDC_DBSK_EFFECT_VALUE, 1621, &cSkill::m_nEffectValue, -999999, 999999},
    {IDC_DBSK_DAMAGE_RATE, 1164, &cSkill::m_nDamageRate, 0, 999},
    {IDC_DBSK_CRITICAL, 1138, &cSkill::m_nCriticalRate, 0, 999},
    {IDC_DBSK_SPECIAL_VALUE, 1087, &cSkill::m_nSpecialValue, 0, 999999},
    {IDC_DBSK_SENSE, 1157, &cSkill::m_nNeedSense, 0, 99},
    {IDC_DBSK_LEARN_RATE, 1143, &cSkill::m_nLearnRate, 0, 100},
    {IDC_DBSK_LV_MIN, 1147, &cSkill::m_nLearnLvMin, 0, 100},
    {IDC_DBSK_LV_MAX, 1149, &cSkill::m_nLearnLvMax, 0, 100},
    {IDC_DBSK_RANK_MIN, 1168, &cSkill::m_nRankMin, 0, 999},
    {IDC_DBSK_RANK_MAX, 1172, &cSkill::m_nRankMax, 0, 999},
    {IDC_DBSK_RARITY, 1174, &cSkill::m_nRarity, 0, 100},
    {IDC_DBSK_ELEMENT_VALUE, 1163, &cSkill::m_nElementValue, -999, 999},
    {IDC_DBSK_GRAPHIC, 1512, &cSkill::m_nEffectNo, kGraphicMin, kGraphicMax},
    {IDC_DBSK_SCALE, 1513, &cSkill::m_nScale, 1, 900},
};

const struct {
    uint16_t id, spin;
    double cSkill::*field;
    // The minimum is 0 for all three. The step sets the spin increment, 0.1 for the two sense
    // rates and 0.01 for the sort number.
    double max, step;
} kDoubleEdits[] = {
    {IDC_DBSK_RATE_SENSE, 1145, &cSkill::m_dLearnRateSense, 100.0, 0.1},
    {IDC_DBSK_LV_SENSE, 1151, &cSkill::m_dLearnLvSense, 100.0, 0.1},
    {IDC_DBSK_SORT_NO, 1166, &cSkill::m_dSortNo, 999.99, 0.01},
};

const struct {
    // The buddy is the control that shows the slider's position. The constructor gives each slider
    // a page size of 30 and a line size of 1.
    uint16_t id, buddy;
    short cSkill::*field;
    short min, max;
} kSliders[] = {
    {IDC_DBSK_HUE, 1514, &cSkill::m_sHue, 0, 359},
    {IDC_DBSK_SATURATION, 1515, &cSkill::m_sSaturation, -255, 255},
    {IDC_DBSK_BRIGHTNESS, 1516, &cSkill::m_sBrightness, -255, 255},
};

const struct {
    uint16_t id;
    // Every check writes an int flag of m_Edit. Six of them are also read by the enable rules
    // through kRuleChecks.
    int cSkill::*field;
} kChecks[] = {
    {IDC_DBSK_NOT_USED, &cSkill::m_bNotUsed},
    {IDC_DBSK_NO_LIMIT, &cSkill::m_bNoUseLimit},
    {IDC_DBSK_VANISH, &cSkill::m_bVanishFromStock},
    {IDC_DBSK_NO_FORGET, &cSkill::m_bCannotForget},
    {IDC_DBSK_MAP_SKILL, &cSkill::m_bMapSkill},
    {IDC_DBSK_MAP_STOCK, &cSkill::m_bMapStock},
    {IDC_DBSK_BATTLE_SKILL, &cSkill::m_bBattleSkill},
    {IDC_DBSK_BATTLE_QUICK, &cSkill::m_bBattleQuick},
    {IDC_DBSK_BATTLE_STOCK, &cSkill::m_bBattleStock},
    {IDC_DBSK_USE_SORT, &cSkill::m_bUseSortNo},
    {IDC_DBSK_SUB_A_PERCENT, &cSkill::m_bSubEffectAPercent},
    {IDC_DBSK_SUB_B_PERCENT, &cSkill::m_bSubEffectBPercent},
    {IDC_DBSK_SAME_COMPATI, &cSkill::m_bSameCompatiAsWeapon},
    {IDC_DBSK_SAME_ELEMENT, &cSkill::m_bSameElementAsWeapon},
    {IDC_DBSK_SAME_HIT, &cSkill::m_bSameHitAsWeapon},
    {IDC_DBSK_ADD_CRITICAL, &cSkill::m_bAddWeaponCritical},
    {IDC_DBSK_IGNORE_STATS, &cSkill::m_bIgnoreStats},
    {IDC_DBSK_SAME_EFFECT, &cSkill::m_bSameEffectAsWeapon},
};

// The checks the enable rules read.
const uint16_t kRuleChecks[] = {IDC_DBSK_NO_LIMIT,   IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT,
                                IDC_DBSK_SAME_HIT,   IDC_DBSK_SAME_EFFECT,  IDC_DBSK_USE_SORT};

void AddIntEdit(VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> &vec, uint16_t id, uint16_t spin, int *value, int min, int max)
{
    vec.push_back(CTRL_EDITVAL_CLASS<int>());
    CTRL_EDITVAL_INIT<int> &init = vec.back().m_init;
    init.nID = id;
    init.pValue = value;
    init.nMin = min;
    init.nMax = max;
    init.nSpinID = spin;
    // Every integer edit uses a spin step of 1. The limits come from the caller.
    init.nStep = 1;
}

// items is a fixed string table and rows a vector of names; the call sites pass one or the other.
// offset is stored unchanged for the combo.
void AddCombo(VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &vec, uint16_t id, int *value, const char *const *items,
              const VECTOR_CLASS<std::string> *rows, int offset)
{
    vec.push_back(CTRL_COMBO_CLASS<int>());
    CTRL_COMBO_INIT<int> &init = vec.back().m_init;
    init.nID = id;
    init.pValue = value;
    init.pItems = items;
    init.pItemVec = rows;
    init.nOffset = offset;
}

}  // namespace

// The row reads "category-name". A category out of range, or no live list page, gives an empty
// category. For example, category 5 with three categories gives "-" and then the skill name.
void SkillRowText(std::string &text, int, const cSkill &skill)
{
    std::string category;
    if (g_lpDbSkillList) {
        const VECTOR_CLASS<cCateg> &categories = g_lpDbSkillList->m_Edit.m_vCateg;
        if (skill.m_nCategory >= 0 && skill.m_nCategory < categories.Count())
            category = categories[skill.m_nCategory].m_strName;
    }
    StrFormat(text, "%s-%s", category.c_str(), skill.m_strName.c_str());
}

// The skill-list page must already exist, because its edit buffer is dereferenced here. The skills
// edited are the vector inside that buffer.
DLG_DBSKILL::DLG_DBSKILL(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cSkill>(-1, IDD_DB_SKILL, owner, windowList, g_lpDbSkillList->m_Edit.m_vSkill, kSkillList,
                             &SkillRowText),
      m_pSource(&g_lpDbSkillList->m_Edit.m_vSkill), m_pSkillList(&g_lpDbSkillList->m_Edit)
{
    g_lpDbSkill = this;
    SetProc(&DlgProcOf<DLG_DBSKILL, &g_lpDbSkill>);
    // Every binding below points into m_Edit through this alias.
    cSkill &e = m_Edit;

    // The nine sub-effect A edits come first and the B edits second, each ranging from -999999 to
    // 999999.
    for (int i = 0; i < kSkillParamCount; ++i)
        AddIntEdit(m_vecEditInt, static_cast<uint16_t>(IDC_DBSK_SUB_A_FIRST + i), kSubASpins[i], &e.m_nSubEffectA[i],
                   -kSubEffectLimit, kSubEffectLimit);
    for (int i = 0; i < kSkillParamCount; ++i)
        AddIntEdit(m_vecEditInt, static_cast<uint16_t>(IDC_DBSK_SUB_B_FIRST + i), kSubBSpins[i], &e.m_nSubEffectB[i],
                   -kSubEffectLimit, kSubEffectLimit);
    for (const auto &row : kIntEdits) AddIntEdit(m_vecEditInt, row.id, row.spin, &(e.*row.field), row.min, row.max);

    // Alpha is a single byte edit from 0 to 255, so it has its own wrapper type.
    m_vecEditByte.push_back(CTRL_EDITVAL_CLASS<unsigned char>());
    {
        CTRL_EDITVAL_INIT<unsigned char> &init = m_vecEditByte.back().m_init;
        init.nID = IDC_DBSK_ALPHA;
        init.pValue = &e.m_byAlpha;
        init.nMin = 0;
        init.nMax = 255;
        init.nSpinID = 1171;
        init.nStep = 1;
    }
    for (const auto &row : kDoubleEdits) {
        m_vecEditDouble.push_back(CTRL_EDITVAL_CLASS<double>());
        CTRL_EDITVAL_INIT<double> &init = m_vecEditDouble.back().m_init;
        init.nID = row.id;
        init.pValue = &(e.*row.field);
        init.nMin = 0.0;
        init.nMax = row.max;
        init.nSpinID = row.spin;
        init.nStep = row.step;
    }
    for (const auto &row : kSliders) {
        m_vecSlider.push_back(CTRL_SLIDER_CLASS<short>());
        CTRL_SLIDER_INIT<short> &init = m_vecSlider.back().m_init;
        init.nID = row.id;
        init.pValue = &(e.*row.field);
        init.nMin = row.min;
        init.nMax = row.max;
        init.nPage = 30;
        init.nLine = 1;
        init.nBuddyID = row.buddy;
    }
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBSK_NAME, &e.m_strName, kNameChars);
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBSK_HELP, &e.m_strHelp, kHelpChars);
    // The check wrappers take the flag addresses in the order of kChecks.
    for (const auto &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(e.*row.field);
    }

    // Built before the combos, which keep pointers to these vectors. They must stay filled while
    // the combos are in use.
    BuildNameLists();
    // Not a skill field but page state, so the symbol combo starts at row 0 for every page.
    m_nSymbolRef = 0;
    FillNumberList(m_vecSymbolRows);

    AddCombo(m_vecCombo, IDC_DBSK_COST_TYPE, &e.m_nCostType, g_strSkillCost, nullptr, 0);
    AddCombo(m_vecCombo, IDC_DBSK_CATEGORY, &e.m_nCategory, nullptr, &m_vecCategRows, 0);
    AddCombo(m_vecCombo, IDC_DBSK_CLASS, &e.m_nLearnClass, nullptr, &m_vecClassRows, 0);
    AddCombo(m_vecCombo, IDC_DBSK_KIND, &e.m_nKind, g_strSkillKind, nullptr, 0);
    AddCombo(m_vecCombo, IDC_DBSK_TARGET, &e.m_nTarget, g_strSkillTarget, nullptr, 0);
    AddCombo(m_vecCombo, IDC_DBSK_WEAPON_KIND, &e.m_nWeaponKind, g_strWeaponKind, nullptr, 0);
    AddCombo(m_vecCombo, IDC_DBSK_COMPATI, &e.m_nCompatiType, nullptr, &m_vecCompatiRows, 0);
    AddCombo(m_vecCombo, IDC_DBSK_ELEMENT, &e.m_nElement, nullptr, &m_vecElemRows, 0);
    AddCombo(m_vecCombo, IDC_DBSK_SPECIAL, &e.m_nSpecialEffect, g_strNone, nullptr, 0);
    // The animation combos use offset 1. They are shown without a "none" row because
    // FillNumberedNamesFrom is called with a null first name for them.
    AddCombo(m_vecCombo, IDC_DBSK_CHARA_ANIM, &e.m_nCharaAnim, nullptr, &m_vecCharaAnimRows, 1);
    AddCombo(m_vecCombo, IDC_DBSK_EFFECT_ANIM, &e.m_nEffectAnim, nullptr, &m_vecEffectAnimRows, 1);
    AddCombo(m_vecCombo, IDC_DBSK_SOUND, &e.m_nSound, nullptr, &m_vecSoundRows, 0);
    AddCombo(m_vecCombo, IDC_DBSK_SYMBOL_REF, &m_nSymbolRef, nullptr, &m_vecSymbolRows, 0);

    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    // The effect picture is 64 by 64 and the symbol picture 16 by 16, matching DrawCell64 and the
    // symbol preview.
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBSK_EFFECT, 64, 64, -1, -1};
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBSK_SYMBOL, 16, 16, -1, -1};
    for (uint16_t id : {IDC_DBSK_COUNT, IDC_DBSK_GRAPHIC_SELECT, IDC_DBSK_CSV_IMPORT, IDC_DBSK_CSV_EXPORT}) {
        m_vecButton.push_back(CTRL_BUTTON_CLASS());
        m_vecButton.back().m_init.nID = id;
    }
}

DLG_DBSKILL::~DLG_DBSKILL()
{
    // Clears the global only when it still names this page.
    if (g_lpDbSkill == this) g_lpDbSkill = nullptr;
}

void DLG_DBSKILL::BuildNameLists()
{
    m_vecCategRows.clear();
    // The category names come from the list page's edit buffer, so categories changed there appear
    // the next time the lists are built.
    for (const cCateg &categ : m_pSkillList->m_vCateg) m_vecCategRows.push_back(categ.m_strName);
    FillNumberedNamesFrom(m_vecClassRows, g_vecClass, "全クラス習得可", 0, 1, 3, 0);
    FillNumberedNamesFrom(m_vecCompatiRows, g_Database.m_vCompatiType, "なし", 0, 1, 3, 0);
    FillNumberedNamesFrom(m_vecElemRows, g_System.m_vecElem, "なし", 0, 1, 2, 0);
    FillNumberedNamesFrom(m_vecCharaAnimRows, g_Database.m_vCharaAnim, nullptr, 1, 1, 3, 0);
    FillNumberedNamesFrom(m_vecEffectAnimRows, g_Database.m_vEffectAnim, nullptr, 1, 1, 3, 0);
    FillNumberedNamesFrom(m_vecSoundRows, g_Database.m_vSound, "なし", 0, 1, 3, 0);
}

void DLG_DBSKILL::AttachPageCtrls()
{
    AttachCtrls(m_vecEditInt);
    AttachCtrls(m_vecEditByte);
    AttachCtrls(m_vecEditDouble);
    AttachCtrls(m_vecSlider);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
}

void DLG_DBSKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The record list, every control, the first skill, the enable rules.
    DB_RECORD_PAGE<cSkill>::OnInitDialog(wParam, lParam);
    // The preview and the graphic need the controls that the base handler has just filled.
    PlayPreviewAnimation();
    UpdateGraphic();
}

void DLG_DBSKILL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const uint16_t id = LOWORD(wParam);
    if (id == IDC_DBSK_CSV_EXPORT || id == IDC_DBSK_CSV_IMPORT) {
        // The CSV commands end the handler.
        DLG_CLASS::OnCommand(wParam, lParam);
        // Only a click runs an export or import. Either way the record-page handler is skipped.
        if (HIWORD(wParam) != BN_CLICKED) return;
        if (id == IDC_DBSK_CSV_EXPORT) RunSkillCsvExport(*this);
        else RunSkillCsvImport(*this);
        return;
    }
    DB_RECORD_PAGE<cSkill>::OnCommand(wParam, lParam);
}

void DLG_DBSKILL::OnPageCommand(uint16_t id, WORD code)
{
    if (id == IDC_DBSK_SOUND && code == CBN_SELCHANGE) {
        // Selecting a sound plays it at once.
        PlayMciFromCombo(g_Mci, m_hWnd, m_vecCombo, IDC_DBSK_SOUND);
    } else if (id == IDC_DBSK_GRAPHIC_SELECT && code == BN_CLICKED) {
        int number = 0;
        if (SelectEffectGraphic(&number, this, FindCtrlById(m_vecButton, IDC_DBSK_GRAPHIC_SELECT))) {
            // The picked number is clamped and written into the edit. UpdateGraphic then reads it
            // back from there.
            if (number < kGraphicMin) number = kGraphicMin;
            if (number > kGraphicMax) number = kGraphicMax;
            SetDlgItemInt(m_hWnd, IDC_DBSK_GRAPHIC, static_cast<UINT>(number), FALSE);
            UpdateGraphic();
        }
    } else if (id == IDC_DBSK_GRAPHIC && m_bInit) {
        UpdateGraphic();
        DrawGraphic(0);
    }
}

void DLG_DBSKILL::AfterCommand()
{
    PlayPreviewAnimation();
    DrawPreviews(0);
}

LRESULT DLG_DBSKILL::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The base procedure always runs first, and its result is returned unless WM_DESTROY overrides
    // it.
    const LRESULT result = DLG_DBPAGE::WndProc(hWnd, msg, wParam, lParam);
    if (msg == WM_NOTIFY && lParam) {
        const NMHDR *header = reinterpret_cast<const NMHDR *>(lParam);
        // Accepting the sheet commits the skills into the list page's buffer and record.
        if (static_cast<int>(header->code) == static_cast<int>(PSN_APPLY)) Commit();
        return result;
    }
    if (msg == WM_DESTROY) {
        // The windows the skill-list page disabled take input again.
        if (m_lpWindowList) m_lpWindowList->EnableAll(1);
        return 1;
    }
    return result;
}

void DLG_DBSKILL::RenumberWork()
{
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nIndex = i;
}

void DLG_DBSKILL::Commit()
{
    // Runs even without a window, so the indices are right whatever follows.
    RenumberWork();
    if (!HasWindow()) return;
    Records().UpdateData();
    // ApplyEdit on the list page copies the buffer, which holds the skill vector, into the
    // selected list record.
    if (g_lpDbSkillList) g_lpDbSkillList->Records().ApplyEdit();
}

void DLG_DBSKILL::CsvAfterImport()
{
    CTRL_LIST_CLASS<cSkill> &list = Records();
    list.RefillList();
    // The selection argument is the element count minus the one hidden skill.
    list.ClearSelection(list.ElementCount() - kSkillList.nOffset, 1);
    UpdateCtrlsExcept(&list);
    UpdateEnables();
}

void DLG_DBSKILL::OnIdle()
{
    if (!m_bInit) return;
    const int pos = Records().GetDataPos();
    // Hidden skill 0 and positions past the work vector draw nothing. Otherwise each idle call
    // advances the animation by one step.
    if (pos >= kSkillList.nOffset && pos < m_vecWork.Count()) DrawPreviews(1);
}

SKILL_ENABLE_INPUT DLG_DBSKILL::ReadEnableInput() const
{
    SKILL_ENABLE_INPUT in;
    // FindCtrlById takes non-const vectors, hence the cast. The controls are only read here.
    DLG_DBSKILL &self = const_cast<DLG_DBSKILL &>(*this);
    if (CTRL_COMBO_CLASS<int> *kind = FindCtrlById(self.m_vecCombo, IDC_DBSK_KIND)) in.nKind = kind->GetValue();
    if (CTRL_COMBO_CLASS<int> *cost = FindCtrlById(self.m_vecCombo, IDC_DBSK_COST_TYPE)) in.nCostType = cost->GetValue();
    // Any negative combo value is treated as no selection.
    if (in.nKind < 0) in.nKind = kSkillNoSelection;
    if (in.nCostType < 0) in.nCostType = kSkillNoSelection;
    // Only the rule checks are passed. A check without a wrapper is left out and reads as clear in
    // the rules.
    for (uint16_t id : kRuleChecks) {
        if (CTRL_CHECK_CLASS<int> *check = FindCtrlById(self.m_vecCheck, id)) in.checks[id] = check->GetCheck();
    }
    return in;
}

void DLG_DBSKILL::EnableById(uint16_t id, int bEnable)
{
    // The bound wrapper, so that a spin or buddy follows its control.
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nID == id) {
            ctrl->Enable(bEnable);
            return;
        }
    }
    if (HWND item = m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr) EnableWindow(item, bEnable ? TRUE : FALSE);
}

void DLG_DBSKILL::ApplyEnableResult(const SKILL_ENABLE_RESULT &result, int /*bKindPart*/)
{
    // A target of -1 leaves the target combo untouched.
    if (result.nTarget >= 0) {
        if (CTRL_COMBO_CLASS<int> *target = FindCtrlById(m_vecCombo, IDC_DBSK_TARGET)) target->SetCurSel(result.nTarget);
    }
    for (uint16_t id : result.clear) {
        if (CTRL_CHECK_CLASS<int> *check = FindCtrlById(m_vecCheck, id)) {
            // Changes only the window's check state. The buffer field is written when the wrapper
            // is next read back.
            if (check->m_hWnd) SendMessageA(check->m_hWnd, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
    // Ids missing from the map keep their current enabled state.
    for (const auto &entry : result.enable) EnableById(entry.first, entry.second);
}

void DLG_DBSKILL::UpdateKindEnables()
{
    if (!m_hWnd) return;
    ApplyEnableResult(SkillEnableRules(ReadEnableInput()), 1);
}

void DLG_DBSKILL::UpdateEnables()
{
    if (!m_hWnd) return;
    UpdateKindEnables();
    UpdateGraphic();
}

int DLG_DBSKILL::ReadGraphicNumber()
{
    BOOL ok = FALSE;
    // A text that is not a number keeps the stored value. The result is clamped and written back
    // into m_Edit. For example, 200 becomes 127 and 0 becomes 1.
    int number = m_hWnd ? static_cast<int>(GetDlgItemInt(m_hWnd, IDC_DBSK_GRAPHIC, &ok, TRUE)) : m_Edit.m_nEffectNo;
    if (!ok) number = m_Edit.m_nEffectNo;
    if (number < kGraphicMin) number = kGraphicMin;
    if (number > kGraphicMax) number = kGraphicMax;
    m_Edit.m_nEffectNo = number;
    return number;
}

void DLG_DBSKILL::UpdateGraphic()
{
    if (!m_hWnd) return;
    const int number = ReadGraphicNumber();
    short shift[3];
    const uint16_t ids[3] = {IDC_DBSK_HUE, IDC_DBSK_SATURATION, IDC_DBSK_BRIGHTNESS};
    for (int i = 0; i < 3; ++i)
        shift[i] = static_cast<short>(SendDlgItemMessageA(m_hWnd, ids[i], TBM_GETPOS, 0, 0));
    // Re-renders only when the number or one of the three slider positions has changed since the
    // last render.
    if (number == m_nCacheGraphic && shift[0] == m_sCacheHue && shift[1] == m_sCacheSaturation &&
        shift[2] == m_sCacheBrightness)
        return;
    m_nCacheGraphic = number;
    m_sCacheHue = shift[0];
    m_sCacheSaturation = shift[1];
    m_sCacheBrightness = shift[2];
    // The cell is rendered with the hue shift into the shared 64-pixel strip picture, which
    // DrawGraphic then draws.
    DrawEffectCellHueShift(g_aEditorPicture[kPicStrip64], number, shift[0], shift[1], shift[2]);
}

void DLG_DBSKILL::PlayPreviewAnimation()
{
    // A number past the table (another page changed it since the last
    // apply) loads no sequence.
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DBSK_EFFECT_ANIM);
    const int index = combo ? combo->GetValue() : -1;
    if (index >= 0 && index < g_Database.m_vEffectAnim.Count())
        PlayEffectAnimPreview(g_Database.m_vEffectAnim[index]);
    else
        PlayEffectAnimPreview(cEffectAnimPat());
}

void DLG_DBSKILL::DrawGraphic(int bAdvance)
{
    CTRL_PICTURE_CLASS *picture = FindCtrlById(m_vecPicture, IDC_DBSK_EFFECT);
    // Needs both the control window and its back buffer. Otherwise nothing is drawn.
    if (!picture || !picture->m_hWnd || !picture->m_dibBack.m_hDC) return;
    picture->m_dibBack.Fill(RGB(0, 0, 0));
    // Called for its side effect, which keeps m_Edit's graphic number in step with the edit before
    // drawing.
    ReadGraphicNumber();
    int frame = 0;
    // bAdvance steps the sequence. Otherwise the current frame is redrawn.
    if (!g_AnimPreviewSeq.m_vSequence.empty()) frame = bAdvance ? g_AnimPreviewSeq.Step() : g_AnimPreviewSeq.GetFrame();
    DrawCell64(picture->m_dibBack, 0, 0, frame);
    picture->Present();
}

void DLG_DBSKILL::DrawPreviews(int bAdvance)
{
    if (!m_bInit) return;
    if (CTRL_PICTURE_CLASS *symbol = FindCtrlById(m_vecPicture, IDC_DBSK_SYMBOL)) {
        CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DBSK_SYMBOL_REF);
        // Without the symbol combo, symbol 0 is drawn.
        DrawSymbolPreview(*symbol, combo ? combo->GetValue() : 0, kSymbolCell);
    }
    DrawGraphic(bAdvance);
}
