#pragma once
// What the ally and enemy pages share: beside a character's own values they
// show what the values come to in the game at its level ("ゲーム値") and what
// its class alone gives ("参考値"); their enable rules run before every
// write-back; their records carry their own index.
#include <cstdint>

#include "data/CharaPreview.h"
#include "data/Class.h"
#include "data/Project.h"
#include "editor/database/CharaParamIds.h"
#include "editor/database/DatabasePage.h"
#include "framework/CtrlEditVal.h"

// The ids of the nine "ゲーム値" and the nine "参考値" texts, HP .. 敏捷 (the
// ally and the enemy page show their values under the same ids).
extern const uint16_t kGameValueIds[9];
extern const uint16_t kReferenceValueIds[9];

// Shows the nine values in the texts with "%3d".
void ShowParamValues(HWND dlg, const uint16_t (&ids)[9], const int (&values)[9]);

template <class T>
class DB_CHARA_PAGE : public DB_RECORD_PAGE<T> {
public:
    int m_nRefreshes = 0;  // how often the values were shown (tests look at it)

    using DB_RECORD_PAGE<T>::DB_RECORD_PAGE;

    // The buffer from the selected record (the whole page after an apply),
    // then its values.
    void OnActivate() override
    {
        DB_RECORD_PAGE<T>::OnActivate();
        RefreshGameValues();
    }

    // The "ゲーム値" and "参考値" of the edit buffer at its level, from the
    // global class table; class 0 or one past the table leaves the texts.
    void RefreshGameValues()
    {
        const T &edit = this->m_Edit;
        const int c = edit.m_nClass;
        if (c <= 0 || c >= g_vecClass.Count()) return;
        ++m_nRefreshes;
        int game[9];
        int reference[9];
        PreviewValues(edit, edit.m_nLevel, kPreviewGame, game);
        PreviewValues(edit, edit.m_nLevel, kPreviewReference, reference);
        ShowParamValues(this->m_hWnd, kGameValueIds, game);
        ShowParamValues(this->m_hWnd, kReferenceValueIds, reference);
    }

    // The page's enable rules (after every command, before the write-back).
    virtual void UpdateEnables() = 0;

protected:
    void BeforeWriteBack() override { UpdateEnables(); }
    void RenumberWork() override
    {
        for (int i = 0; i < this->m_vecWork.Count(); ++i) this->m_vecWork[i].m_nIndex = i;
    }

    // The edits of the nine initial and final values (0 .. maximum) with
    // their spins, each initial value before its final one.
    void AddParamEdits(VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> &vec, int maximum)
    {
        T &edit = this->m_Edit;
        for (int i = 0; i < 9; ++i) {
            AddIntEdit(vec, kCharaInitIds[i][0], &edit.m_nParamInit[i], 0, maximum, kCharaInitIds[i][1]);
            AddIntEdit(vec, kCharaFinalIds[i][0], &edit.m_nParamFinal[i], 0, maximum, kCharaFinalIds[i][1]);
        }
    }
};
