// The parts of the ally and enemy pages that do not depend on the record type.
#include "editor/database/CharaPage.h"

#include <string>

#include "data/Formatting.h"

const uint16_t kGameValueIds[9] = {1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104, 1105};
const uint16_t kReferenceValueIds[9] = {IDC_DBCHARA_REF_HP,  IDC_DBCHARA_REF_SP,  IDC_DBCHARA_REF_ATK,
                                        IDC_DBCHARA_REF_DEF, IDC_DBCHARA_REF_MAG, IDC_DBCHARA_REF_RES,
                                        IDC_DBCHARA_REF_SKL, IDC_DBCHARA_REF_REA, IDC_DBCHARA_REF_AGI};

void ShowParamValues(HWND dlg, const uint16_t (&ids)[9], const int (&values)[9])
{
    if (!dlg) return;
    for (int i = 0; i < 9; ++i) {
        std::string text;
        StrFormat(text, "%3d", values[i]);
        SetDlgItemTextA(dlg, ids[i], text.c_str());
    }
}
