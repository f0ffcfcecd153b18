#pragma once
// Registry of the open windows and property sheets. The message loop asks it
// to pre-translate every message (accelerators, dialog navigation, closed
// sheets); the idle step asks it to run every window's periodic update.
#include <windows.h>

#include <cstddef>
#include <vector>

class WND_CLASS;

// What the window list needs of a registered property sheet; the sheet
// class implements it.
class SHEET_LINK_CLASS {
public:
    virtual ~SHEET_LINK_CLASS() = default;
    virtual HWND SheetWnd() const = 0;   // 0 while the sheet has no window
    virtual int Close() = 0;             // destroys the sheet window
    virtual void AddStyle(DWORD bits) = 0;
    virtual void RemoveStyle(DWORD bits) = 0;
};

class WindowList {
public:
    // Registers a window under itself (its m_lpRegKey); a window already
    // registered is not added twice (returns 0 then).
    int Add(WND_CLASS *wnd);
    // Drops the first window registered under key; 1 when found.
    int Remove(const WND_CLASS *key);

    // Registers a sheet with the address of the variable that owns it: when
    // the user closes the sheet, the next pre-translated message destroys its
    // window, deletes the object and nulls that variable.
    template <class T>
    void AddSheet(T *sheet, T **owner)
    {
        SheetEntry entry;
        entry.sheet = sheet;
        entry.owner = owner;
        entry.release = [](SHEET_LINK_CLASS *object, void *ownerVar) {
            if (ownerVar) *static_cast<T **>(ownerVar) = nullptr;
            delete object;
        };
        m_listSheet.push_back(entry);
    }
    int RemoveSheet(const SHEET_LINK_CLASS *key);

    void ShowAll(int bShow);
    void EnableAll(int bEnable);
    // 1 when the message was consumed; called before TranslateMessage.
    int PreTranslate(MSG *msg);
    // Destroys one sheet that its OK, Cancel or close box has ended (its
    // window is left without a current page) and deletes its object; 1 when
    // there was one. PreTranslate runs it per message; a message loop also
    // runs it before it waits, since after the sheet's last message none
    // may come for a long time.
    int CloseFinishedSheet();
    // The periodic update of every registered window, once each. A window
    // may close (and unregister) itself or others while this runs; a window
    // unregistered before its turn is not visited.
    void OnIdle();

    size_t WindowCount() const { return m_listWnd.size(); }
    size_t SheetCount() const { return m_listSheet.size(); }
    WND_CLASS *WindowAt(size_t i) const { return i < m_listWnd.size() ? m_listWnd[i] : nullptr; }

private:
    struct SheetEntry {
        SHEET_LINK_CLASS *sheet;
        void *owner;
        void (*release)(SHEET_LINK_CLASS *sheet, void *owner);
    };
    int TranslateAccelerators(MSG *msg);

    std::vector<WND_CLASS *> m_listWnd;
    std::vector<SheetEntry> m_listSheet;
};
