#pragma once
// The skill sheet of the skill-list page, as the database window and the
// editor's idle step see it: the sheet is open while the database window
// holds a pointer to it, and its previews move in its idle step. The sheet
// itself arrives with the skill-list page; until then nothing opens it.
class PROP_DBSKILL {
public:
    virtual ~PROP_DBSKILL() = default;
    // One pass of the editor's idle step (advance 1: the previews move).
    void OnIdle(int /*bAdvance*/) {}
};
