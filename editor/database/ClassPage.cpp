// The class page.
#include "editor/database/ClassPage.h"

#include "data/ColourKey.h"
#include "data/Formatting.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Strings.h"
#include "data/System.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/OrgSlotDialog.h"
#include "editor/database/SenseDialog.h"
#include "framework/SkillNameLists.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/SelectGraphic.h"
#include "editor/stage/StageDraw.h"

// Set by the constructor and cleared by the destructor only while it still points at this
// instance; the dialog procedure reaches the page through it.
DLG_DBCLASS *g_lpDbClass = nullptr;

namespace {

// Class 0 stands for "no class" and is never shown.
const DB_LIST_SHAPE kClassList = {IDC_DBCLASS_LIST, 1, 999, 1, 2};

// The name edit takes at most this many characters; nFetchMax is one above it.
constexpr int kNameChars = 12;
constexpr int kParamMax = 999999;
// The side of the preview in pixels: the offscreen cell, the picture control and the transparent
// copy in Draw all use this size.
constexpr int kCell = 48;
// Behind the transparent parts of the preview.
constexpr COLORREF kPreviewBack = RGB(66, 0, 0);

// Edit and spin id pairs, in the order of m_nParamInit: HP, SP, 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷.
const uint16_t kInitIds[9][2] = {
    {IDC_DBCLASS_INIT_HP, IDC_DBCLASS_INIT_HP_SPIN},   {IDC_DBCLASS_INIT_SP, IDC_DBCLASS_INIT_SP_SPIN},
    {IDC_DBCLASS_INIT_ATK, IDC_DBCLASS_INIT_ATK_SPIN}, {IDC_DBCLASS_INIT_DEF, IDC_DBCLASS_INIT_DEF_SPIN},
    {IDC_DBCLASS_INIT_MAG, IDC_DBCLASS_INIT_MAG_SPIN}, {IDC_DBCLASS_INIT_RES, IDC_DBCLASS_INIT_RES_SPIN},
    {IDC_DBCLASS_INIT_SKL, IDC_DBCLASS_INIT_SKL_SPIN}, {IDC_DBCLASS_INIT_REA, IDC_DBCLASS_INIT_REA_SPIN},
    {IDC_DBCLASS_INIT_AGI, IDC_DBCLASS_INIT_AGI_SPIN},
};
// The same nine pairs for m_nParamFinal, in the same order.
const uint16_t kFinalIds[9][2] = {
    {IDC_DBCLASS_FINAL_HP, IDC_DBCLASS_FINAL_HP_SPIN},   {IDC_DBCLASS_FINAL_SP, IDC_DBCLASS_FINAL_SP_SPIN},
    {IDC_DBCLASS_FINAL_ATK, IDC_DBCLASS_FINAL_ATK_SPIN}, {IDC_DBCLASS_FINAL_DEF, IDC_DBCLASS_FINAL_DEF_SPIN},
    {IDC_DBCLASS_FINAL_MAG, IDC_DBCLASS_FINAL_MAG_SPIN}, {IDC_DBCLASS_FINAL_RES, IDC_DBCLASS_FINAL_RES_SPIN},
    {IDC_DBCLASS_FINAL_SKL, IDC_DBCLASS_FINAL_SKL_SPIN}, {IDC_DBCLASS_FINAL_REA, IDC_DBCLASS_FINAL_REA_SPIN},
    {IDC_DBCLASS_FINAL_AGI, IDC_DBCLASS_FINAL_AGI_SPIN},
};

// Gives nullptr for a negative list or one at or past the table's count; callers print an empty
// name for it.
const cSkillList *SkillListAt(int list)
{
    return list >= 0 && list < g_vecSkillList.Count() ? &g_vecSkillList[list] : nullptr;
}

// Gives an empty name for no list or for a category outside the list's count.
const char *CategoryName(const cSkillList *list, int category)
{
    if (!list || category < 0 || category >= list->m_vCateg.Count()) return "";
    return list->m_vCateg[category].m_strName.c_str();
}


}  // namespace

// The list's name and " - ", then one "name+value " per sense, indexed by category. For example,
// categories X and Y with senses {3, 5} give "… - X3 Y5 ". A sense beyond the list's categories
// prints its number with an empty name.
void ClassSenseRowText(std::string &text, int list, const VECTOR_CLASS<int> &senses)
{
    const cSkillList *sl = SkillListAt(list);
    StrFormat(text, "%s - ", sl ? sl->m_strName.c_str() : "");
    for (int c = 0; c < senses.Count(); ++c) AppendFormat(text, "%s%d ", CategoryName(sl, c), senses[c]);
}

void ClassResistRowText(std::string &text, int element, const int &resist)
{
    const VECTOR_CLASS<cElem> &elements = g_System.m_vecElem;
    // An element index outside g_System.m_vecElem prints an empty name before the value.
    const char *name = element >= 0 && element < elements.Count() ? elements[element].m_strName.c_str() : "";
    StrFormat(text, "%s %d", name, resist);
}

void ClassSlotRowText(std::string &text, int list, const cOrgSlotList &slots)
{
    const cSkillList *sl = SkillListAt(list);
    // Without the list, the count is 0, so every condition below counts as out of range.
    const int categories = sl ? sl->m_vCateg.Count() : 0;
    StrFormat(text, "%s - ", sl ? sl->m_strName.c_str() : "");
    // The list's working vector is the edit buffer's own field: the element
    // is the page's to change.
    cOrgSlotList &own = const_cast<cOrgSlotList &>(slots);
    // Each slot adds "無制限 " when it allows any category. Otherwise it adds its conditions'
    // category names run together, then a space.
    for (cSlot &slot : own.m_vSlot) {
        if (slot.m_bAnyCategory) {
            text += "無制限 ";
            continue;
        }
        for (cAcqCond &cond : slot.m_vCond) {
            // An out-of-range category is reset to 0 in the element itself while the row is built.
            // With no list, every condition becomes 0 and shows an empty name.
            if (cond.m_nCategory < 0 || cond.m_nCategory >= categories) cond.m_nCategory = 0;
            text += CategoryName(sl, cond.m_nCategory);
        }
        text += " ";
    }
}

DLG_DBCLASS::DLG_DBCLASS(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cClass>(kDbTabClass, IDD_DB_CLASS, owner, windowList, g_vecClass, kClassList)
{
    g_lpDbClass = this;
    SetProc(&DlgProcOf<DLG_DBCLASS, &g_lpDbClass>);

    // The three element lists work straight on fields of the edit buffer m_Edit.
    InitElementList(m_vecSenseList, IDC_DBCLASS_SENSE_LIST, &m_Edit.m_vSense, 0, 999, 0, &ClassSenseRowText);
    InitElementList(m_vecResistList, IDC_DBCLASS_RESIST_LIST, &m_Edit.m_vElementResist, 1, 99, 1,
                    &ClassResistRowText);
    InitElementList(m_vecSlotList, IDC_DBCLASS_SLOT_LIST, &m_Edit.m_vOrgSlot, 1, 99, 0, &ClassSlotRowText);
    // The sense and own-slot dialogs find the row they edit through the
    // lists' selection.
    AddElementList(m_vecSenseList[0], IDC_DBCLASS_SENSE_EDIT,
                   [this](int) { return RunSenseDialog(this, m_lpWindowList, m_vecSenseList[0].m_hWnd); });
    // Resistances are edited as plain numbers up to 999, under the title "属性耐性".
    AddElementList(m_vecResistList[0], IDC_DBCLASS_RESIST_EDIT, EditIntElement(m_vecResistList[0], 999, "属性耐性"));
    AddElementList(m_vecSlotList[0], IDC_DBCLASS_SLOT_EDIT,
                   [this](int) { return RunOrgSlotDialog(this, m_lpWindowList, m_vecSlotList[0].m_hWnd); });

    // Appends one number edit bound to the field, with the given range and spin stepping by 1.
    auto addValue = [this](uint16_t id, int *field, int minimum, int maximum, uint16_t spin) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        m_vecEditVal.back().m_init = CTRL_EDITVAL_INIT<int>{id, field, minimum, maximum, spin, 1};
    };
    // Graphic 1..159, scale 1..900, move 0..8, experience rate 0..999, maximum level 1..99.
    addValue(IDC_DBCLASS_GRAPHIC, &m_Edit.m_nGraphic, 1, 159, IDC_DBCLASS_GRAPHIC_SPIN);
    addValue(IDC_DBCLASS_SCALE, &m_Edit.m_nScale, 1, 900, IDC_DBCLASS_SCALE_SPIN);
    addValue(IDC_DBCLASS_MOVE, &m_Edit.m_nMove, 0, 8, IDC_DBCLASS_MOVE_SPIN);
    addValue(IDC_DBCLASS_EXP, &m_Edit.m_nExpRate, 0, 999, IDC_DBCLASS_EXP_SPIN);
    addValue(IDC_DBCLASS_LEVEL, &m_Edit.m_nMaxLevel, 1, 99, IDC_DBCLASS_LEVEL_SPIN);
    for (int i = 0; i < 9; ++i) addValue(kInitIds[i][0], &m_Edit.m_nParamInit[i], 0, kParamMax, kInitIds[i][1]);
    for (int i = 0; i < 9; ++i) addValue(kFinalIds[i][0], &m_Edit.m_nParamFinal[i], 0, kParamMax, kFinalIds[i][1]);

    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    CTRL_EDITSTR_INIT &name = m_vecEditStr.back().m_init;
    name.nID = IDC_DBCLASS_NAME;
    name.pStr = &m_Edit.m_strName;
    name.nFetchMax = kNameChars + 1;
    name.nMaxChars = kNameChars;
    name.nMaxLines = 1;
    name.bCountChars = 1;

    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBCLASS_FLY, &m_Edit.m_bFly},
        {IDC_DBCLASS_NO_ATTACK, &m_Edit.m_bNoAttack},
    };
    for (const auto &init : checks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init = init;
    }

    MakeNameList(m_vecAttackListRows, g_vecSkillList, nullptr, 0, 1, 2, 1);
    // The skill rows are built for the buffer's attack list. m_nSkillRowsList records which list
    // they belong to, so AfterCommand can tell when they are stale.
    BuildSkillItems(m_vecAttackSkillRows, m_Edit.m_nAttackList);
    m_nSkillRowsList = m_Edit.m_nAttackList;
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBCLASS_ATTACK_LIST, &m_Edit.m_nAttackList, nullptr, &m_vecAttackListRows, 0, nullptr},
        {IDC_DBCLASS_ATTACK_SKILL, &m_Edit.m_nAttackSkill, nullptr, &m_vecAttackSkillRows, 1, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }

    // Hue 0..359, saturation and brightness -255..255. UpdatePreview reads the sliders by position
    // 0, 1, 2, so this order is hue, saturation, brightness.
    const CTRL_SLIDER_INIT<short> sliders[] = {
        {IDC_DBCLASS_HUE, &m_Edit.m_sHue, 0, 359, 30, 1, IDC_DBCLASS_HUE_VALUE},
        {IDC_DBCLASS_SATURATION, &m_Edit.m_sSaturation, -255, 255, 30, 1, IDC_DBCLASS_SATURATION_VALUE},
        {IDC_DBCLASS_BRIGHTNESS, &m_Edit.m_sBrightness, -255, 255, 30, 1, IDC_DBCLASS_BRIGHTNESS_VALUE},
    };
    for (const auto &init : sliders) {
        m_vecSlider.push_back(CTRL_SLIDER_CLASS<short>());
        m_vecSlider.back().m_init = init;
    }

    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBCLASS_PREVIEW, kCell, kCell, -1, -1};
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DBCLASS_CHOOSE);

    // The offscreen cell that UpdatePreview renders into and Draw copies from, kCell pixels
    // square.
    m_dibPreview.Create(kCell, kCell, 24, 0);
}

DLG_DBCLASS::~DLG_DBCLASS()
{
    if (g_lpDbClass == this) g_lpDbClass = nullptr;
}

void DLG_DBCLASS::AttachPageCtrls()
{
    AttachCtrls(m_vecSenseList);
    AttachCtrls(m_vecResistList);
    AttachCtrls(m_vecSlotList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecSlider);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
}

void DLG_DBCLASS::OnPageCommand(uint16_t id, WORD code)
{
    // "Choose" goes to ChooseGraphic. A new attack list is handled only after initialisation, so
    // setup cannot refill the skills.
    if (id == IDC_DBCLASS_CHOOSE) {
        ChooseGraphic();
    } else if (id == IDC_DBCLASS_ATTACK_LIST && code == CBN_SELCHANGE && m_bInit) {
        // Another list: its skills; a skill at or past its count becomes
        // the first one.
        FillSkillCombo(m_vecAttackSkillRows, this, m_vecCombo, IDC_DBCLASS_ATTACK_LIST, IDC_DBCLASS_ATTACK_SKILL);
        // Recording the list here keeps AfterCommand from rebuilding the same rows again.
        if (CTRL_COMBO_CLASS<int> *lists = FindCtrlById(m_vecCombo, IDC_DBCLASS_ATTACK_LIST))
            m_nSkillRowsList = lists->GetValue();
    }
}

void DLG_DBCLASS::ChooseGraphic()
{
    CTRL_BUTTON_CLASS *anchor = FindCtrlById(m_vecButton, IDC_DBCLASS_CHOOSE);
    int graphic = 0;
    // A cancelled choice leaves the graphic edit as it was.
    if (!SelectCharaGraphic(&graphic, this, anchor)) return;
    // The command's write-back stores it (the button is a bound control).
    if (CTRL_EDITVAL_CLASS<int> *edit = FindCtrlById(m_vecEditVal, IDC_DBCLASS_GRAPHIC)) edit->ResetValue(graphic);
}

void DLG_DBCLASS::ApplyAttackRule()
{
    CTRL_CHECK_CLASS<int> *check = FindCtrlById(m_vecCheck, IDC_DBCLASS_NO_ATTACK);
    // The shown check is read, not the buffer, so ticking "no attack" disables both attack combos
    // at once. Without the check control, they stay enabled.
    const int enable = check && check->GetCheck() ? 0 : 1;
    EnableCtrlById(m_vecCombo, IDC_DBCLASS_ATTACK_LIST, enable);
    EnableCtrlById(m_vecCombo, IDC_DBCLASS_ATTACK_SKILL, enable);
    // Also runs before every write-back, so the preview follows the edits and sliders as shown.
    UpdatePreview();
}

void DLG_DBCLASS::RebuildAttackCombos()
{
    // The rows are rebuilt from the global skill-list table, so the combos reflect the table as it
    // is now.
    MakeNameList(m_vecAttackListRows, g_vecSkillList, nullptr, 0, 1, 2, 1);
    BuildSkillItems(m_vecAttackSkillRows, m_Edit.m_nAttackList);
    m_nSkillRowsList = m_Edit.m_nAttackList;
    CTRL_COMBO_CLASS<int> *lists = FindCtrlById(m_vecCombo, IDC_DBCLASS_ATTACK_LIST);
    CTRL_COMBO_CLASS<int> *skills = FindCtrlById(m_vecCombo, IDC_DBCLASS_ATTACK_SKILL);
    if (!lists || !skills) return;
    // Each combo shows the buffer's value within its new rows; a skill the
    // list no longer has shows the first skill.
    const int locked = m_bLock;
    // m_bLock is held at 1 while the combos refill and then restored to its earlier value, not
    // cleared.
    m_bLock = 1;
    lists->SetItems(&m_vecAttackListRows, nullptr);
    lists->UpdateCtrl();
    lists->ClampSelection();
    skills->SetItems(&m_vecAttackSkillRows, nullptr);
    skills->UpdateCtrl();
    // The first skill is chosen when nothing is selected, or, after initialisation, when the
    // stored skill lies past the row count. For example, a stored skill of 5 with 3 rows gives row
    // 0.
    if (skills->GetCurSel() < 0 || (m_bInit && m_Edit.m_nAttackSkill > m_vecAttackSkillRows.Count()))
        skills->SetCurSel(0);
    m_bLock = locked;
}

void DLG_DBCLASS::RefreshPage()
{
    // The combos are rebuilt before the attack rule, so the enables apply to the new rows.
    RebuildAttackCombos();
    ApplyAttackRule();
}

void DLG_DBCLASS::BeforeWriteBack() { ApplyAttackRule(); }

void DLG_DBCLASS::AfterCommand()
{
    // Another record (or "ｸﾘｱ", a paste...) may hold another attack list:
    // the skill combo follows the buffer.
    if (m_Edit.m_nAttackList != m_nSkillRowsList) RebuildAttackCombos();
    // The preview is brought up to date before Draw copies it.
    UpdatePreview();
    Draw();
}

void DLG_DBCLASS::UpdatePreview()
{
    if (!m_hWnd) return;
    // The graphic is read from the edit's text as a signed number, so the preview follows typing
    // before any write-back.
    int graphic = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_DBCLASS_GRAPHIC, nullptr, TRUE));
    int shifts[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < m_vecSlider.Count(); ++i) shifts[i] = m_vecSlider[i].GetPos();
    // The cell is rebuilt only when the graphic or one of the three shifts has changed since the
    // last build.
    if (graphic == m_nPreviewGraphic && shifts[0] == m_nPreviewHue && shifts[1] == m_nPreviewSaturation &&
        shifts[2] == m_nPreviewBrightness)
        return;
    m_nPreviewGraphic = graphic;
    m_nPreviewHue = shifts[0];
    m_nPreviewSaturation = shifts[1];
    m_nPreviewBrightness = shifts[2];
    // Counted and cached even when the cell has no device context and nothing can be drawn.
    ++m_nPreviewBuilds;
    if (!m_dibPreview.m_hDC) return;
    // Graphic 0 (or a sheet that is missing) leaves the cell transparent.
    m_dibPreview.FillRgb(KeyColour());
    // Draws the graphic's cell with the hue, saturation and brightness shifts over the
    // key-coloured fill.
    DrawCharaCellHueShift(m_dibPreview, graphic, shifts[0], shifts[1], shifts[2]);
    // Flushes batched GDI drawing, so the cell is complete before Draw copies it.
    GdiFlush();
}

void DLG_DBCLASS::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    // Nothing is drawn until the picture has a window and a back buffer.
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    // The whole back buffer is filled with kPreviewBack before the cell is laid over it.
    picture.m_dibBack.Fill(kPreviewBack);
    // The key colour of the rendered cell lets the background through.
    if (m_dibPreview.m_hDC) {
        const unsigned char *key = KeyColour();
        // The key is stored blue first, so its bytes are reversed into RGB. For example, bytes
        // {0x10, 0x20, 0x30} become RGB(0x30, 0x20, 0x10).
        GdiTransparentBlt(picture.m_dibBack.m_hDC, 0, 0, kCell, kCell, m_dibPreview.m_hDC, 0, 0, kCell, kCell,
                          RGB(key[2], key[1], key[0]));
    }
    picture.Present();
}

void DLG_DBCLASS::RenumberWork()
{
    // Each record's m_nIndex is set to its position, so after an insert or move the records read
    // 0, 1, 2 … in order.
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nIndex = i;
}
