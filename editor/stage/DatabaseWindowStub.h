#pragma once
// The database window as the idle step sees it, until the database editor
// brings the real one: it is never open here, and has no skill sheet.
class PROP_DBSKILL {
public:
    void OnIdle(int) {}
};

class PROP_DATABASE {
public:
    int m_nCurPage = 0;                       // 7 and 8 are the animation pages
    PROP_DBSKILL *m_lpSkillSheet = nullptr;   // null while the skill sheet is closed
    void OnIdle(int) {}
};

extern PROP_DATABASE *g_lpPropDatabase;  // null while the database window is closed
