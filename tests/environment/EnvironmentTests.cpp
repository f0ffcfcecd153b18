// Environment checks. Each one exercises a piece of the platform that the
// programs depend on, so a failure here points at the machine, not the code:
//  - code page 932 and Shift-JIS literals compiled from UTF-8 source
//  - a window class registers and a window opens
//  - a windowed Direct3D 9 device clears and presents; a D3DX sprite exists
//  - DirectSound starts (on the null ALSA device)
//  - a dialog and a string from our resource script read back in code page 932
//  - a PNG written here decodes through the libpng we built
#include <gtest/gtest.h>
#include <windows.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <dsound.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "environment_resource.h"

namespace {

// Writes each byte as two uppercase hex digits, separated by single spaces, until the first zero
// byte. For example, bytes AB 01 give "AB 01", and an empty string gives "".
std::string Hex(const char *s)
{
    std::string out;
    char buf[4];
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; ++p) {
        std::snprintf(buf, sizeof buf, "%02X", *p);
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

LRESULT CALLBACK PlainWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// Returns FALSE for every message, leaving all handling to the default dialog code; the test only
// reads texts back.
INT_PTR CALLBACK QuietDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Registers the class and opens a visible window at the origin; it returns null when the window
// cannot be created.
HWND OpenTestWindow(const char *className, int w, int h)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = className;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // A repeated call with the same class name fails here harmlessly, and CreateWindowA then uses
    // the class already registered.
    RegisterClassA(&wc);  // may already be registered by an earlier test
    return CreateWindowA(className, "テスト", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         0, 0, w, h, nullptr, nullptr, wc.hInstance, nullptr);
}

}  // namespace

TEST(Environment, CodePageIs932AndLiteralsAreShiftJis)
{
    EXPECT_EQ(932u, GetACP());
    EXPECT_EQ("83 47 83 89 81 5B", Hex("エラー"));
    // "表" carries 0x5C as its second byte: the reason path helpers must
    // step over double-byte characters.
    EXPECT_EQ("95 5C", Hex("表"));
    // The system code page must treat the first byte as a lead byte, so a byte-by-byte scan for
    // '\\' has to skip the byte that follows it.
    EXPECT_TRUE(IsDBCSLeadByte(static_cast<BYTE>("表"[0])));
}

TEST(Environment, JapaneseFileNamesWork)
{
    // The project opens files such as "wave\\決定.wav": wine needs a real
    // ja_JP.UTF-8 locale to map such names to the Unix file system.
    char dir[MAX_PATH], name[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    // The process id in the name keeps programs running at the same time from colliding on one
    // file.
    snprintf(name, sizeof name, "%s決定_%lu.txt", dir, GetCurrentProcessId());
    HANDLE h = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h) << "is the ja_JP.UTF-8 locale generated?";
    CloseHandle(h);
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA(name, &fd);
    ASSERT_NE(INVALID_HANDLE_VALUE, find);
    FindClose(find);
    // Only the prefix is compared, because the process id follows it.
    EXPECT_EQ(0, strncmp(fd.cFileName, "決定_", strlen("決定_")));
    EXPECT_TRUE(DeleteFileA(name));
}

TEST(Environment, WindowClassRegistersAndWindowOpens)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = PlainWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QmEnvWindow";
    // This must succeed, unlike in OpenTestWindow; the test unregisters the class at its end, so
    // the name is free on every run.
    ASSERT_NE(0, RegisterClassA(&wc));
    HWND hwnd = CreateWindowA("QmEnvWindow", "クィルムーア2", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              10, 10, 320, 240, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, hwnd) << "no X display?";
    char title[64] = {};
    GetWindowTextA(hwnd, title, sizeof title);
    EXPECT_STREQ("クィルムーア2", title);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(DestroyWindow(hwnd));
    EXPECT_TRUE(UnregisterClassA("QmEnvWindow", wc.hInstance));
}

TEST(Environment, Direct3D9DeviceClearsPresentsAndMakesASprite)
{
    HWND hwnd = OpenTestWindow("QmEnvD3D", 640, 480);
    ASSERT_NE(nullptr, hwnd);
    IDirect3D9 *d3d = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(nullptr, d3d) << "Direct3DCreate9 failed (screen depth below 24?)";

    D3DPRESENT_PARAMETERS pp = {};
    pp.Windowed = TRUE;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    // In windowed mode an unknown back-buffer format takes the display's current format.
    pp.BackBufferFormat = D3DFMT_UNKNOWN;
    pp.hDeviceWindow = hwnd;
    IDirect3DDevice9 *dev = nullptr;
    // Software vertex processing means the device does not need hardware vertex processing to be
    // created.
    HRESULT hr = d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hwnd,
                                   D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &dev);
    ASSERT_EQ(D3D_OK, hr);
    ASSERT_NE(nullptr, dev);
    EXPECT_EQ(D3D_OK, dev->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_XRGB(0, 0, 255), 1.0f, 0));
    EXPECT_EQ(D3D_OK, dev->BeginScene());
    EXPECT_EQ(D3D_OK, dev->EndScene());
    EXPECT_EQ(D3D_OK, dev->Present(nullptr, nullptr, nullptr, nullptr));

    ID3DXSprite *sprite = nullptr;
    EXPECT_EQ(D3D_OK, D3DXCreateSprite(dev, &sprite));
    EXPECT_NE(nullptr, sprite);
    // The sprite holds the device, so it is released first, then the device, then the Direct3D
    // object.
    if (sprite) sprite->Release();
    dev->Release();
    d3d->Release();
    DestroyWindow(hwnd);
}

TEST(Environment, DirectSoundStarts)
{
    HWND hwnd = OpenTestWindow("QmEnvSound", 100, 100);
    ASSERT_NE(nullptr, hwnd);
    IDirectSound *ds = nullptr;
    HRESULT hr = DirectSoundCreate(nullptr, &ds, nullptr);
    ASSERT_EQ(DS_OK, hr) << std::hex << "DirectSoundCreate: 0x" << static_cast<unsigned>(hr)
                         << " (is ALSA_CONFIG_PATH set to the null device?)";
    // Setting the cooperative level needs a window handle, which is why the test opens a window.
    EXPECT_EQ(DS_OK, ds->SetCooperativeLevel(hwnd, DSSCL_PRIORITY));
    ds->Release();
    DestroyWindow(hwnd);
}

TEST(Environment, ResourceDialogAndStringReadBackInCodePage932)
{
    // Opened without a parent; the dialog and control ids come from environment_resource.h.
    HWND dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ENV_TEST),
                                  nullptr, QuietDialogProc, 0);
    ASSERT_NE(nullptr, dlg);
    char text[64] = {};
    GetWindowTextA(dlg, text, sizeof text);
    EXPECT_STREQ("テスト", text);
    GetDlgItemTextA(dlg, IDC_ENV_LABEL, text, sizeof text);
    EXPECT_STREQ("表示ソフト", text);
    DestroyWindow(dlg);

    char str[64] = {};
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), IDS_ENV_GAME, str, sizeof str), 0);
    EXPECT_STREQ("エラー", str);
}

namespace {

// Writes grow `bytes`; `pos` is the read position, so one buffer serves the write and then the
// read-back.
struct PngBuffer {
    std::vector<unsigned char> bytes;
    size_t pos = 0;
};

void PngWriteToBuffer(png_structp png, png_bytep data, png_size_t len)
{
    auto *buf = static_cast<PngBuffer *>(png_get_io_ptr(png));
    buf->bytes.insert(buf->bytes.end(), data, data + len);
}

void PngFlushNothing(png_structp) {}

void PngReadFromBuffer(png_structp png, png_bytep data, png_size_t len)
{
    auto *buf = static_cast<PngBuffer *>(png_get_io_ptr(png));
    // png_error longjmps to the test's setjmp, so a truncated buffer fails that assertion instead
    // of copying past the end of the data.
    if (buf->pos + len > buf->bytes.size()) png_error(png, "short read");
    std::memcpy(data, buf->bytes.data() + buf->pos, len);
    buf->pos += len;
}

}  // namespace

TEST(Environment, LibpngRoundTripsAPicture)
{
    const int w = 3, h = 2;
    // Every byte differs within each row, so a channel swap or a row offset shows in the final
    // memcmp.
    const unsigned char pixels[h][w * 3] = {{255, 0, 0, 0, 255, 0, 0, 0, 255},
                                            {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    PngBuffer buf;
    {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, png);
        png_infop info = png_create_info_struct(png);
        ASSERT_NE(nullptr, info);
        // After a libpng error the longjmp lands here with a nonzero value, and the assertion then
        // ends the test.
        ASSERT_EQ(0, setjmp(png_jmpbuf(png)));
        png_set_write_fn(png, &buf, PngWriteToBuffer, PngFlushNothing);
        png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(pixels[y]));
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
    }
    ASSERT_GT(buf.bytes.size(), 8u);
    // Returns 0 only when the first eight bytes are the PNG signature.
    EXPECT_EQ(0, png_sig_cmp(buf.bytes.data(), 0, 8));

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, png);
    png_infop info = png_create_info_struct(png);
    ASSERT_EQ(0, setjmp(png_jmpbuf(png)));
    png_set_read_fn(png, &buf, PngReadFromBuffer);
    png_read_info(png, info);
    EXPECT_EQ(static_cast<png_uint_32>(w), png_get_image_width(png, info));
    EXPECT_EQ(static_cast<png_uint_32>(h), png_get_image_height(png, info));
    // Zeroed first, so a row that was never read differs from the source pixels.
    unsigned char rows[h][w * 3] = {};
    for (int y = 0; y < h; ++y) png_read_row(png, rows[y], nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    EXPECT_EQ(0, std::memcmp(rows, pixels, sizeof rows));
}
