// Every dialog template compiled into this program (the editor's and the
// window framework's resources), read back from the module as the dialog
// manager reads it. For each template:
//  - every control lies inside the dialog's client area (a combo box counts
//    with its closed height; the template's height is its drop-down list)
//  - no two visible, enabled input controls overlap (static texts, pictures
//    and group boxes may lie under or over others)
// The test prints every template it read with its size and control count.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct TemplateControl {
    uint32_t id = 0;
    uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    uint16_t classAtom = 0;  // 0 when the class is named
    std::string className;   // lower case, ASCII
};

struct DialogTemplate {
    std::string name;
    int cx = 0, cy = 0;
    std::vector<TemplateControl> controls;
};

// A reader over one template's bytes; every read is bounded.
class TemplateReader {
public:
    TemplateReader(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    uint16_t Word()
    {
        uint16_t v = 0;
        Read(&v, 2);
        return v;
    }
    uint32_t Dword()
    {
        uint32_t v = 0;
        Read(&v, 4);
        return v;
    }
    int16_t Short() { return static_cast<int16_t>(Word()); }
    void Align(size_t to)
    {
        pos_ = (pos_ + to - 1) / to * to;
        if (pos_ > size_) ok_ = false;
    }
    void Skip(size_t n)
    {
        if (n > size_ - pos_) ok_ = false;
        else pos_ += n;
    }
    // A name or ordinal field: sets atom for an ordinal, text for a name.
    void NameOrOrdinal(uint16_t *atom, std::string *text)
    {
        *atom = 0;
        text->clear();
        const uint16_t first = Word();
        if (first == 0) return;
        if (first == 0xFFFF) {
            *atom = Word();
            return;
        }
        for (uint16_t c = first; ok_ && c; c = Word())
            text->push_back(c < 0x80 ? static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) : '?');
    }

private:
    void Read(void *to, size_t n)
    {
        if (!ok_ || n > size_ - pos_) {
            ok_ = false;
            return;
        }
        std::memcpy(to, data_ + pos_, n);
        pos_ += n;
    }
    const uint8_t *data_;
    size_t size_;
    size_t pos_ = 0;
    bool ok_ = true;
};

bool ParseTemplate(const uint8_t *data, size_t size, DialogTemplate *out)
{
    TemplateReader r(data, size);
    const bool extended = size >= 4 && data[0] == 1 && data[1] == 0 && data[2] == 0xFF && data[3] == 0xFF;
    uint32_t style = 0;
    if (extended) {
        r.Skip(4);  // version, signature
        r.Dword();  // help id
        r.Dword();  // extended style
        style = r.Dword();
    } else {
        style = r.Dword();
        r.Dword();
    }
    const int count = r.Word();
    r.Short();
    r.Short();
    out->cx = r.Short();
    out->cy = r.Short();
    uint16_t atom = 0;
    std::string text;
    r.NameOrOrdinal(&atom, &text);  // menu
    r.NameOrOrdinal(&atom, &text);  // class
    r.NameOrOrdinal(&atom, &text);  // title
    if (style & (DS_SETFONT | DS_SHELLFONT)) {
        r.Word();  // point size
        if (extended) {
            r.Word();  // weight
            r.Skip(2);  // italic, character set
        }
        r.NameOrOrdinal(&atom, &text);  // face
    }
    for (int i = 0; i < count && r.Ok(); ++i) {
        TemplateControl c;
        r.Align(4);
        if (extended) {
            r.Dword();  // help id
            r.Dword();  // extended style
            c.style = r.Dword();
        } else {
            c.style = r.Dword();
            r.Dword();
        }
        c.x = r.Short();
        c.y = r.Short();
        c.cx = r.Short();
        c.cy = r.Short();
        c.id = extended ? r.Dword() : r.Word();
        r.NameOrOrdinal(&c.classAtom, &c.className);
        r.NameOrOrdinal(&atom, &text);  // title
        r.Skip(r.Word());               // creation data
        out->controls.push_back(c);
    }
    return r.Ok();
}

BOOL CALLBACK CollectTemplate(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param)
{
    auto *list = reinterpret_cast<std::vector<DialogTemplate> *>(param);
    DialogTemplate t;
    t.name = IS_INTRESOURCE(name) ? std::to_string(reinterpret_cast<uintptr_t>(name)) : std::string(name);
    HRSRC info = FindResourceA(module, name, type);
    HGLOBAL loaded = info ? LoadResource(module, info) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    const DWORD size = info ? SizeofResource(module, info) : 0;
    if (!bytes || !ParseTemplate(static_cast<const uint8_t *>(bytes), size, &t))
        t.cx = t.cy = -1;  // reported below as unreadable
    list->push_back(t);
    return TRUE;
}

std::vector<DialogTemplate> ModuleTemplates()
{
    std::vector<DialogTemplate> list;
    EnumResourceNamesA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(5) /* RT_DIALOG */, CollectTemplate,
                       reinterpret_cast<LONG_PTR>(&list));
    return list;
}

// Ordinals of the predefined control classes.
constexpr uint16_t kButton = 0x80, kEdit = 0x81, kStatic = 0x82, kListBox = 0x83, kScrollBar = 0x84,
                   kComboBox = 0x85;

bool IsComboBox(const TemplateControl &c) { return c.classAtom == kComboBox || c.className == "combobox"; }

bool IsInput(const TemplateControl &c)
{
    if (c.classAtom == kStatic || c.className == "static") return false;
    if (c.classAtom == kButton || c.className == "button") return (c.style & BS_TYPEMASK) != BS_GROUPBOX;
    if (c.classAtom == kEdit || c.classAtom == kListBox || c.classAtom == kScrollBar || IsComboBox(c)) return true;
    return !c.className.empty();  // the common controls: lists, trackbars, spins, views
}

// A combo box's rectangle as it shows while closed.
RECT ShownRect(const TemplateControl &c)
{
    const int cy = IsComboBox(c) && (c.style & 3) != CBS_SIMPLE && c.cy > 12 ? 12 : c.cy;
    return RECT{c.x, c.y, c.x + c.cx, c.y + cy};
}

std::string Describe(const TemplateControl &c)
{
    char text[96];
    std::snprintf(text, sizeof text, "control %d at (%d, %d) %d x %d", static_cast<int>(static_cast<int16_t>(c.id)),
                  c.x, c.y, c.cx, c.cy);
    return text;
}

TEST(DialogTemplates, EveryControlLiesInsideItsDialogAndNoInputsOverlap)
{
    const std::vector<DialogTemplate> templates = ModuleTemplates();
    ASSERT_FALSE(templates.empty());
    for (const DialogTemplate &t : templates) {
        std::printf("template %s: %d x %d, %d controls\n", t.name.c_str(), t.cx, t.cy,
                    static_cast<int>(t.controls.size()));
        ASSERT_GE(t.cx, 0) << "template " << t.name << " could not be read";
        for (size_t i = 0; i < t.controls.size(); ++i) {
            const TemplateControl &a = t.controls[i];
            const RECT ra = ShownRect(a);
            EXPECT_TRUE(ra.left >= 0 && ra.top >= 0 && ra.right <= t.cx && ra.bottom <= t.cy)
                << "template " << t.name << " (" << t.cx << " x " << t.cy << "): " << Describe(a)
                << " reaches outside the dialog";
            const auto active = [](const TemplateControl &c) {
                return IsInput(c) && (c.style & WS_VISIBLE) && !(c.style & WS_DISABLED);
            };
            if (!active(a)) continue;
            for (size_t j = i + 1; j < t.controls.size(); ++j) {
                const TemplateControl &b = t.controls[j];
                if (!active(b)) continue;
                RECT both;
                const RECT rb = ShownRect(b);
                EXPECT_FALSE(IntersectRect(&both, &ra, &rb))
                    << "template " << t.name << ": " << Describe(a) << " overlaps " << Describe(b);
            }
        }
    }
}

}  // namespace
