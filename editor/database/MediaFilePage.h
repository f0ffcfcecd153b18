#pragma once
// What the media pages share. The picture, sound-effect and music pages name
// a file of the project folder: a name edit (1044), a "ファイル名と同じ" box
// (1035) that makes the name follow the file, the path edit (1045) and its
// "参照" button (1379). The background page shares the browse step.
//
// Paths are kept relative to the project folder (the editor's current
// directory) in the shell's form: a dot, a backslash and the sub-path with
// its extension. A file on another drive has no such path and is ignored.
#include <windows.h>

#include <string>

#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"

// What a page's browse step shows: the folder it starts in, the title, the
// filter (display text and pattern, NUL-separated) and the default extension.
struct MEDIA_BROWSE {
    const char *folder;
    const char *title;
    const char *filter;
    const char *defExt;
};
extern const MEDIA_BROWSE kBrowsePicture;
extern const MEDIA_BROWSE kBrowseBack;
extern const MEDIA_BROWSE kBrowseSound;
extern const MEDIA_BROWSE kBrowseBgm;

constexpr int kMediaNameChars = 12;   // a double-byte character counts as one
constexpr int kMediaPathBytes = 260;  // file names count bytes

// The name-from-file rule on the page's controls: with box 1035 unticked
// the name edit is enabled and nothing else happens; ticked, the name edit
// is disabled and, when the file name in the path edit (after its last
// backslash, Shift-JIS aware) has an extension, the name edit shows the file
// name without it (cut by the edit's limits). The edit buffer gets it from
// the command's write-back.
void SyncNameWithFile(DLG_CLASS &page, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits);

// The file dialog the browse steps open; tests put another one here. Null
// restores OpenFileDialog.
using MediaFileDialogFn = int (*)(HWND owner, char *buffer, int size, const char *folder, const char *title,
                                  const char *filter, const char *defExt);
MediaFileDialogFn SetMediaFileDialogFn(MediaFileDialogFn fn);  // returns the previous one

enum MediaBrowseResult { kBrowseCancelled = 0, kBrowseTaken = 1, kBrowseOtherDrive = 2 };

// The browse step: the file dialog owned by the page, then the chosen file
// made relative and shown in the path edit 1045 (SetText).
MediaBrowseResult BrowseMediaFile(DLG_CLASS &page, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits,
                                  const MEDIA_BROWSE &browse);
// The part after the dialog: a chosen full path (kMediaPathBytes buffer)
// made relative and shown in the path edit; kBrowseOtherDrive (nothing
// shown) when no relative path exists.
MediaBrowseResult TakeBrowsedFile(char *path, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits);

// The pages of files with a name that may follow the file: the controls and
// steps above over a record of type T (m_strName, m_bNameIsFile, m_strFile).
template <class T>
class DB_MEDIA_FILE_PAGE : public DB_RECORD_PAGE<T> {
public:
    using Base = DB_RECORD_PAGE<T>;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    const MEDIA_BROWSE &m_browse;

    DB_MEDIA_FILE_PAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList, VECTOR_CLASS<T> &table,
                       const DB_LIST_SHAPE &shape, const MEDIA_BROWSE &browse)
        : Base(tab, resourceId, owner, windowList, table, shape), m_browse(browse)
    {
        const CTRL_EDITSTR_INIT texts[] = {
            DbOneLineText(IDC_DBMEDIA_NAME, &this->m_Edit.m_strName, kMediaNameChars),
            FilePathText(IDC_DBMEDIA_PATH, &this->m_Edit.m_strFile),
        };
        for (const auto &init : texts) {
            m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
            m_vecEditStr.back().m_init = init;
        }
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{IDC_DBMEDIA_NAME_IS_FILE, &this->m_Edit.m_bNameIsFile};
        AddButton(m_vecButton, IDC_DB_COUNT);
        AddButton(m_vecButton, IDC_DBMEDIA_BROWSE);
    }

    // A one-line path of at most kMediaPathBytes bytes.
    static CTRL_EDITSTR_INIT FilePathText(uint16_t id, std::string *text)
    {
        CTRL_EDITSTR_INIT init;
        init.nID = id;
        init.pStr = text;
        init.nFetchMax = kMediaPathBytes + 1;
        init.nMaxChars = kMediaPathBytes;
        init.nMaxLines = 1;
        init.bCountChars = 0;
        return init;
    }

protected:
    // The string edits, the check box, what the page adds, the buttons.
    void AttachPageCtrls() override
    {
        this->AttachCtrls(m_vecEditStr);
        this->AttachCtrls(m_vecCheck);
        AttachExtraCtrls();
        this->AttachCtrls(m_vecButton);
    }
    virtual void AttachExtraCtrls() {}

    void OnPageCommand(uint16_t id, WORD code) override
    {
        if (id == IDC_DBMEDIA_BROWSE && code == BN_CLICKED) {
            const MediaBrowseResult result = BrowseMediaFile(*this, m_vecEditStr, m_browse);
            // A file with no relative path: the command ends here, reporting
            // no change.
            if (result == kBrowseOtherDrive) this->DropCommand();
            if (result == kBrowseTaken) AfterBrowse();
        } else if (id == IDC_DBMEDIA_PLAY && code == BN_CLICKED) {
            Play();
        }
    }
    virtual void AfterBrowse() {}
    virtual void Play() {}

    void BeforeWriteBack() override { SyncNameWithFile(*this, m_vecEditStr); }
    void RefreshPage() override { SyncNameWithFile(*this, m_vecEditStr); }
};
