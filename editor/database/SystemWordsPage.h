#pragma once
// The shape that system pages 5 to 10 add to the system-page base: the
// game's wording (the 55 terms), its 16 menu command lists and the page-own
// switches, bound straight to elements of cSystem's vectors.
//
// Two tables say where each term and each command list is edited (page,
// control ids, limit); a page binds the rows of the tables that name it.
// A binding by element is bounded by the vector's size and by the
// template's rows: a short vector (an old or damaged file) binds what it
// holds and leaves the other rows disabled and empty, a longer one binds
// only the template's rows. The pages never add or remove elements.
#include <cstdint>

#include "data/System.h"
#include "editor/database/SystemPage.h"

// A term of cSystem::m_vecTerm: where it is edited and its limit in
// characters.
struct SYSTEM_TERM_ROW {
    int nIndex;
    int nPage;  // 5 .. 9
    uint16_t nID;
    int nChars;
};
extern const SYSTEM_TERM_ROW g_aSystemTerms[kSystemTermCount];

// How a menu's name edits follow their checks.
enum SystemMenuNames : int {
    kMenuNameFollowsCheck,  // enabled exactly while the command's check is checked
    kMenuNameAlwaysOn,      // always enabled
};

constexpr int kSystemMenuRowsMax = 13;
constexpr int kSystemMenuCount = 16;

// A command list of cSystem: the page that edits it, the check (enabled
// flag) and name edit of each template row, the name limit in characters.
struct SYSTEM_MENU_ROW {
    VECTOR_CLASS<cCmd> cSystem::*pList;
    int nPage;
    int nRows;  // rows of the template
    uint16_t aCheck[kSystemMenuRowsMax];
    uint16_t aName[kSystemMenuRowsMax];
    int nChars;
    SystemMenuNames eNames;
};
extern const SYSTEM_MENU_ROW g_aSystemMenus[kSystemMenuCount];

class DLG_DBSYSTEM_WORDS : public DLG_DBSYSTEM_PAGE {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<short>> m_vecEditShort;

    // order: the SystemCtrlKind letters, and 'h' for the short edits.
    DLG_DBSYSTEM_WORDS(int page, int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList,
                       const char *order);

    // Whether a control of the page is bound to cSystem.
    int IsBound(uint16_t id);
    // The template controls that no element binds (rows past a vector's end).
    const VECTOR_CLASS<uint16_t> &Unbound() const { return m_vecUnboundIds; }
    // The page's enable rules: by default every menu name of the page
    // enabled exactly while its check is checked.
    virtual void UpdateEnable() { EnableMenuNames(); }

protected:
    const int m_nPage;

    // The terms and command lists of this page from the tables.
    void BindTerms();
    void BindMenus();
    void AddShort(uint16_t id, short *field, int minimum, int maximum, uint16_t spin);
    // A one-line text of at most bytes bytes.
    void AddBytes(uint16_t id, std::string *text, int bytes);
    // A template control that nothing binds: disabled and shown empty
    // (a check unchecked) once attached.
    enum UnboundKind : char { kUnboundEdit = 'e', kUnboundCheck = 'c', kUnboundSpin = 'n' };
    void LeaveUnbound(uint16_t id, UnboundKind kind);

    int Checked(uint16_t id) const;
    // Enables a bound control (and its spin); an unbound one stays disabled.
    void EnableBound(uint16_t id, int bEnable);
    // The name edits of the page's menus after their rules; `blocked`
    // disables the names of that one list whatever their checks say.
    void EnableMenuNames(VECTOR_CLASS<cCmd> cSystem::*blocked = nullptr);

    void ApplyRules(uint16_t /*id*/) override { UpdateEnable(); }
    void AttachOther(char kind) override;
    void AfterAttach() override;

private:
    struct UNBOUND {
        uint16_t nID;
        char kind;
    };
    VECTOR_CLASS<UNBOUND> m_vecUnbound;
    VECTOR_CLASS<uint16_t> m_vecUnboundIds;
};
