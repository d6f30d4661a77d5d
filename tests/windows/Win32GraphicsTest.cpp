// The backend's drawing and object ownership against gdi32, in a memory context whose
// pixels the tests read back.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "platform/Win32Constants.h"
#include "platform/win32/Win32Graphics.h"

namespace quillo::win32 {
namespace {

constexpr COLORREF kPicture = RGB(0x33, 0x66, 0x99);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A 32-bit bitmap in a memory context, painted all over with kPicture.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc_ = CreateCompatibleDC(nullptr);
        previous_ = SelectObject(dc_, bitmap_);
        const HBRUSH picture = CreateSolidBrush(kPicture);
        const RECT all{0, 0, width, height};
        FillRect(dc_, &all, picture);
        DeleteObject(picture);
    }
    ~Canvas() {
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
        DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool Ready() const { return bitmap_ != nullptr && dc_ != nullptr && previous_ != nullptr; }
    HDC Native() const { return dc_; }
    DeviceContext Dc() const { return reinterpret_cast<DeviceContext>(dc_); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

private:
    int width_;
    int height_;
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

TEST(Win32Hatching, DrawsOneFamilyOfDiagonalLinesOverThePicture) {
    Canvas canvas(48, 40);
    ASSERT_TRUE(canvas.Ready());
    // Edges off the hatch's 8-pixel grid, so a missed last row or column would show.
    const Rect area{5, 7, 37, 30};
    Win32Graphics graphics;
    ASSERT_TRUE(graphics.DrawHatchedRect(canvas.Dc(), area));
    GdiFlush();

    std::set<int> rising, falling;  // x + y and x - y of the black pixels, modulo 8
    std::set<int> rowsCrossed, columnsCrossed;
    int pictureInside = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const COLORREF pixel = canvas.At(x, y);
            SCOPED_TRACE(::testing::Message() << "at " << x << "," << y);
            if (!area.Contains(x, y)) {
                EXPECT_EQ(pixel, kPicture) << "painted outside the rectangle";
                continue;
            }
            if (pixel == kPicture) {
                ++pictureInside;
                continue;
            }
            ASSERT_EQ(pixel, kBlack) << "neither a line nor the picture";
            rising.insert((x + y) & 7);
            falling.insert((x - y) & 7);
            rowsCrossed.insert(y);
            columnsCrossed.insert(x);
        }
    }
    EXPECT_GT(pictureInside, 0) << "the picture must show between the lines";
    EXPECT_TRUE(rising.size() == 1 || falling.size() == 1) << "the lines are not diagonals";
    EXPECT_EQ(static_cast<int>(rowsCrossed.size()), area.Height()) << "a row has no line";
    EXPECT_EQ(static_cast<int>(columnsCrossed.size()), area.Width()) << "a column has no line";
}

TEST(Win32Hatching, PutsTheContextBackAsItWas) {
    Canvas canvas(16, 16);
    ASSERT_TRUE(canvas.Ready());
    const HDC dc = canvas.Native();
    const HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    SetBkMode(dc, OPAQUE);

    Win32Graphics graphics;
    EXPECT_TRUE(graphics.DrawHatchedRect(canvas.Dc(), Rect{2, 2, 14, 14}));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetBkMode(dc), OPAQUE);

    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

struct ObjectCase {
    const char* name;
    std::function<GdiObject(Win32Graphics&)> make;
    bool madeByTheBackend;
};

LogFont Arial() {
    LogFont font;
    font.height = -12;
    font.weight = 400;
    lstrcpynA(font.faceName, "Arial", sizeof font.faceName);
    return font;
}

// The backend deletes what it made, once; a stock object or someone else's stays alive.
TEST(Win32GraphicsObjects, DeleteObjectTakesOnlyWhatTheBackendMade) {
    const HBRUSH elsewhere = CreateSolidBrush(RGB(4, 5, 6));
    const ObjectCase cases[] = {
        {"solid brush", [](Win32Graphics& g) { return g.CreateSolidBrush(RGB(1, 2, 3)); }, true},
        {"font", [](Win32Graphics& g) { return g.CreateFontIndirectA(Arial()); }, true},
        {"stock white brush", [](Win32Graphics& g) { return g.GetStockObject(kWhiteBrush); },
         false},
        {"stock black pen", [](Win32Graphics& g) { return g.GetStockObject(kBlackPen); }, false},
        {"a brush made elsewhere",
         [elsewhere](Win32Graphics&) { return reinterpret_cast<GdiObject>(elsewhere); }, false},
    };
    Win32Graphics graphics;
    for (const ObjectCase& tested : cases) {
        SCOPED_TRACE(tested.name);
        const GdiObject object = tested.make(graphics);
        const auto native = reinterpret_cast<HGDIOBJ>(object);
        ASSERT_NE(GetObjectType(native), 0u);
        EXPECT_EQ(graphics.DeleteObject(object), tested.madeByTheBackend);
        EXPECT_EQ(GetObjectType(native) != 0, !tested.madeByTheBackend);
        EXPECT_FALSE(graphics.DeleteObject(object)) << "deleted twice";
    }
    DeleteObject(elsewhere);
}

TEST(Win32GraphicsObjects, WhatIsNeverDeletedGoesWithTheBackend) {
    HGDIOBJ brush = nullptr;
    HGDIOBJ font = nullptr;
    {
        Win32Graphics graphics;
        brush = reinterpret_cast<HGDIOBJ>(graphics.CreateSolidBrush(RGB(7, 8, 9)));
        font = reinterpret_cast<HGDIOBJ>(graphics.CreateFontIndirectA(Arial()));
        ASSERT_NE(GetObjectType(brush), 0u);
        ASSERT_NE(GetObjectType(font), 0u);
    }
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(GetObjectType(font), 0u);
}

}  // namespace
}  // namespace quillo::win32
