// Copies, fills and the draw queue, read back from the back buffer before
// the present or from render-target textures.
//  - Clipping of a GPU copy (table): equal sizes cut against both surfaces,
//    scaled and mirrored copies shrink by the kept fraction, empty results.
//  - Mirror cells of an alias (table) and a mirrored character cell drawn.
//  - A frame: blits queued, a fill issued after them lands underneath, the
//    queue is drawn, read back and presented; a copy clipped to nothing
//    queues nothing.
//  - Plain and transparent copies of a colour-keyed sprite on the back
//    buffer and into a render-target texture.
//  - Fills: the key colour makes a keyed render target transparent, other
//    colours blend; the fill queue.
//  - The CPU path: a system-memory source, transparent pixels skipped,
//    scaled by two.
//  - A modulated copy darkens the picture and resets the colour after.
#include "game/shell/FramePacing.h"
#include "game/shell/tests/EngineFixture.h"

using namespace enginetest;

namespace {

struct ClipCase {
    const char *name;
    int x, y, w, h, sx, sy, sw, sh;
    bool drawn;
    int ex, ey, ew, eh, esx, esy, esw, esh;
};

TEST(BlitClip, CutsCopiesAgainstBothSurfaces)
{
    // Destination 640 x 480, source 100 x 50.
    const ClipCase cases[] = {
        {"inside", 5, 6, 20, 10, 1, 2, 20, 10, true, 5, 6, 20, 10, 1, 2, 20, 10},
        {"left of the screen", -10, 0, 20, 20, 0, 0, 20, 20, true, 0, 0, 10, 20, 10, 0, 10, 20},
        {"above the screen", 0, -5, 20, 20, 0, 0, 20, 20, true, 0, 0, 20, 15, 0, 5, 20, 15},
        {"past the right edge", 630, 0, 20, 20, 0, 0, 20, 20, true, 630, 0, 10, 20, 0, 0, 10, 20},
        {"source starts left", 50, 0, 20, 20, -5, 0, 20, 20, true, 50, 0, 15, 20, 0, 0, 15, 20},
        {"source past its edge", 0, 0, 20, 20, 90, 40, 20, 20, true, 0, 0, 10, 10, 90, 40, 10, 10},
        {"clipped to nothing", -20, 0, 20, 20, 0, 0, 20, 20, false, 0, 0, 0, 20, 20, 0, 0, 20},
        {"off the source", 0, 0, 20, 20, 100, 0, 20, 20, false, 0, 0, 0, 20, 100, 0, 0, 20},
        {"stretch, half off the source", 0, 0, 200, 100, -50, 0, 100, 50, true,
         0, 0, 100, 100, 0, 0, 50, 50},
        {"mirrored cell", 0, 0, 48, 48, 48, 0, -48, 48, true, 0, 0, 48, 48, 48, 0, -48, 48},
        {"mirrored past the source", 0, 0, 48, 48, 120, 0, -48, 48, true,
         0, 0, 28, 48, 100, 0, -28, 48},
    };
    for (const ClipCase &c : cases) {
        SCOPED_TRACE(c.name);
        int x = c.x, y = c.y, w = c.w, h = c.h, sx = c.sx, sy = c.sy, sw = c.sw, sh = c.sh;
        EXPECT_EQ(c.drawn, DDClipBlt(x, y, w, h, sx, sy, sw, sh, 640, 480, 100, 50));
        if (!c.drawn) continue;
        EXPECT_EQ(c.ex, x);
        EXPECT_EQ(c.ey, y);
        EXPECT_EQ(c.ew, w);
        EXPECT_EQ(c.eh, h);
        EXPECT_EQ(c.esx, sx);
        EXPECT_EQ(c.esy, sy);
        EXPECT_EQ(c.esw, sw);
        EXPECT_EQ(c.esh, sh);
    }
}

TEST(BlitClip, MirrorCellsOfAnAlias)
{
    SURFACE_DATA target, alias;
    target.Clear();
    alias.Clear();
    alias.lpAlias = &target;
    alias.nMirrorWidth = 48;
    struct Case {
        const char *name;
        int sx, sw, esx, esw;
    } cases[] = {
        {"whole first cell", 0, 48, 48, -48},
        {"whole second cell", 48, 48, 96, -48},
        {"part of a cell", 58, 20, 58 + 48 - 20, -20},
        {"wider than a cell", 0, 96, 0, 96},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        int sx = c.sx, sy = 0, sw = c.sw, sh = 48;
        DDMirrorCells(&alias, sx, sy, sw, sh);
        EXPECT_EQ(c.esx, sx);
        EXPECT_EQ(c.esw, sw);
        EXPECT_EQ(0, sy);
        EXPECT_EQ(48, sh);
    }
    int sx = 0, sy = 0, sw = 48, sh = 48;
    DDMirrorCells(&target, sx, sy, sw, sh);  // no alias: unchanged
    EXPECT_EQ(0, sx);
    EXPECT_EQ(48, sw);
}

class BlitTest : public EngineTest {
protected:
    SURFACE_DATA *bb = &g_DD.sdBackBuffer;

    void LoadPicture(SURFACE_DATA &sd, const char *name, const Picture &pic, int colourKey,
                     int memory = DTMEMORYTYPE_VIDEO_RT)
    {
        ASSERT_TRUE(WritePng(name, pic));
        sd.Clear();
        ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, name, colourKey, 32, 0, memory, 0, 0, 0, 0, 0));
    }
    uint32_t At(int x, int y)
    {
        DDEndScene();
        return PixelAt(bb, x, y);
    }
};

// A 16 x 16 sprite: red with a magenta (transparent) 4 x 4 hole at (6, 6).
Picture Sprite(uint32_t colour)
{
    Picture p(16, 16, colour);
    p.Fill(6, 6, 4, 4, 0xFF00FF);
    return p;
}

TEST_F(BlitTest, QueuedFrameIsDrawnInOrderReadBackAndPresented)
{
    SURFACE_DATA red, green;
    LoadPicture(red, "red.png", Sprite(0xFF0000), 1);
    LoadPicture(green, "green.png", Sprite(0x00FF00), 1);
    DDFillSurface(bb, 0xFF000000);

    DDBeginQueue(1);
    DDBlt(bb, 10, 10, 16, 16, &red, 0, 0, DDBLT_TRANSPARENT);
    DDBlt(bb, 40, 10, 16, 16, &green, 0, 0, DDBLT_TRANSPARENT);
    DDBlt(bb, 60, 10, 16, 16, &red, 0, 0, DDBLT_TRANSPARENT);
    DDBlt(bb, -20, 0, 16, 16, &red, 0, 0, DDBLT_TRANSPARENT);  // clipped to nothing
    EXPECT_EQ(3u, g_DrawQueue.cmds.size());
    DDFillRect(bb, 0, 12, 100, 2, 0xFF0000FF);  // issued last, drawn at once
    EXPECT_EQ(3u, g_DrawQueue.cmds.size());
    DDFlushQueue();
    EXPECT_EQ(0, g_DrawQueue.bOn);
    EXPECT_TRUE(g_DrawQueue.cmds.empty());

    EXPECT_EQ(0xFFFF0000u, At(12, 12));  // the sprite covers the fill
    EXPECT_EQ(0xFF0000FFu, At(30, 12));  // the fill between the sprites
    EXPECT_EQ(0xFF00FF00u, At(41, 11));
    EXPECT_EQ(0xFF000000u, At(47, 17));  // the hole shows the background
    EXPECT_EQ(0xFFFF0000u, At(75, 25));
    EXPECT_EQ(0xFF000000u, At(76, 26));
    EXPECT_TRUE(DDPresent(0));
    EXPECT_EQ(0, g_DD.lpDevInfo->bSceneOpen);
    DDReleaseSurface(&red);
    DDReleaseSurface(&green);
}

TEST_F(BlitTest, PlainCopyOfAKeyedSpriteShowsTheKeyColour)
{
    SURFACE_DATA red;
    LoadPicture(red, "red.png", Sprite(0xFF0000), 1);
    for (int queued = 0; queued < 2; ++queued) {
        SCOPED_TRACE(queued ? "queued" : "immediate");
        DDFillSurface(bb, 0xFF202020);
        if (queued) DDBeginQueue(0);
        DDBlt(bb, 0, 0, 16, 16, &red, 0, 0, DDBLT_PLAIN);
        DDBlt(bb, 20, 0, 16, 16, &red, 0, 0, DDBLT_TRANSPARENT);
        if (queued) DDFlushQueue();
        EXPECT_EQ(kMagenta, At(7, 7));
        EXPECT_EQ(0xFFFF0000u, At(1, 1));
        EXPECT_EQ(0xFF202020u, At(27, 7));
        EXPECT_EQ(0xFFFF0000u, At(21, 1));
    }
    DDReleaseSurface(&red);
}

TEST_F(BlitTest, RenderTargetCarriesTheSpritesTransparency)
{
    SURFACE_DATA red, layer;
    LoadPicture(red, "red.png", Sprite(0xFF0000), 1);
    layer.Clear();
    ASSERT_TRUE(DDCreateSurface(&layer, 64, 64, 1, 0, 0, 0, 0));
    DDFillSurface(&layer, g_DD.lpDevInfo->dwTransKey);  // the key colour: transparent
    EXPECT_EQ(0u, PixelAt(&layer, 30, 30));
    DDBlt(&layer, 0, 0, 16, 16, &red, 0, 0, DDBLT_PLAIN);
    EXPECT_EQ(0u, PixelAt(&layer, 7, 7) >> 24);
    EXPECT_EQ(0xFFFF0000u, PixelAt(&layer, 1, 1));

    DDFillSurface(bb, 0xFF0000FF);
    DDBlt(bb, 100, 100, 64, 64, &layer, 0, 0, DDBLT_TRANSPARENT);
    EXPECT_EQ(0xFFFF0000u, At(101, 101));
    EXPECT_EQ(0xFF0000FFu, At(107, 107));
    EXPECT_EQ(0xFF0000FFu, At(150, 150));
    DDReleaseSurface(&layer);
    DDReleaseSurface(&red);
}

TEST_F(BlitTest, FillsClearWithTheKeyColourAndBlendOtherwise)
{
    SURFACE_DATA keyed;
    keyed.Clear();
    ASSERT_TRUE(DDCreateSurface(&keyed, 32, 32, 1, 0, 0, 0, 0));
    DDFillRect(&keyed, 0, 0, 32, 32, 0xFF00FF00);
    DDFillRect(&keyed, 0, 0, 8, 8, kMagenta);
    EXPECT_EQ(0u, PixelAt(&keyed, 3, 3));
    EXPECT_EQ(0xFF00FF00u, PixelAt(&keyed, 10, 10));
    DDFillRectRGB(&keyed, 16, 16, 4, 4, 1, 2, 3);
    EXPECT_EQ(0xFF010203u, PixelAt(&keyed, 17, 17));

    // Half-transparent black over the green: half the green.
    DDFillRect(&keyed, 24, 0, 8, 8, 0x80000000);
    const uint32_t half = PixelAt(&keyed, 26, 2);
    EXPECT_NEAR(0x7F, int((half >> 8) & 0xFF), 2);
    EXPECT_EQ(0u, half & 0xFF00FF);

    // Collected fills land when the fill queue is drawn.
    DDFillSurface(bb, 0xFF000000);
    DDBeginFillQueue();
    DDFillRect(bb, 0, 0, 10, 10, 0xFFFF0000);
    DDFillRect(bb, 10, 0, 10, 10, 0xFF00FF00);
    EXPECT_EQ(2u, g_FillQueue.cmds.size());
    DDFlushFillQueue();
    EXPECT_TRUE(g_FillQueue.cmds.empty());
    EXPECT_EQ(0xFFFF0000u, At(5, 5));
    EXPECT_EQ(0xFF00FF00u, At(15, 5));
    EXPECT_EQ(0xFF000000u, At(25, 5));
    DDReleaseSurface(&keyed);
}

TEST_F(BlitTest, AliasDrawsItsCellsMirrored)
{
    Picture sheet(96, 48, 0x0000FF);
    sheet.Fill(0, 0, 24, 48, 0xFF0000);   // cell 0: red left half, blue right half
    sheet.Fill(48, 0, 12, 48, 0x00FF00);  // cell 1: green left quarter
    SURFACE_DATA first, second;
    LoadPicture(first, "chara.png", sheet, 1);
    second.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&second, "chara.png", 1, 32, 0, 0, 1, 0, 48, 0, 0));
    second.lpAlias = &first;

    DDFillSurface(bb, 0xFF000000);
    DDBlt(bb, 0, 0, 48, 48, &second, 0, 0, DDBLT_TRANSPARENT);
    DDBlt(bb, 100, 0, 48, 48, &second, 48, 0, DDBLT_TRANSPARENT);
    DDBlt(bb, 200, 0, 48, 48, &first, 0, 0, DDBLT_TRANSPARENT);
    EXPECT_EQ(0xFF0000FFu, At(2, 5));
    EXPECT_EQ(0xFFFF0000u, At(45, 5));
    EXPECT_EQ(0xFF0000FFu, At(102, 5));
    EXPECT_EQ(0xFF00FF00u, At(145, 5));
    EXPECT_EQ(0xFFFF0000u, At(202, 5));  // the first row itself is not mirrored
    EXPECT_EQ(0xFF0000FFu, At(245, 5));
    DDReleaseSurface(&second);
    DDReleaseSurface(&first);
}

TEST_F(BlitTest, SystemMemorySourceIsCopiedByTheCpu)
{
    SURFACE_DATA sys;
    LoadPicture(sys, "sys.png", Sprite(0x00FF00), 1, DTMEMORYTYPE_SYSTEM);
    EXPECT_EQ(DTMEMORYTYPE_SYSTEM, sys.lpDT->nMemoryType);
    DDFillSurface(bb, 0xFF000080);
    DDEndScene();
    DDBeginQueue(0);
    DDBlt(bb, 0, 0, 16, 16, &sys, 0, 0, DDBLT_TRANSPARENT);
    EXPECT_TRUE(g_DrawQueue.cmds.empty());  // the CPU path is never queued
    DDFlushQueue();
    DDBltStretch(bb, 100, 0, 32, 32, &sys, 0, 0, 16, 16, DDBLT_TRANSPARENT);
    DDBltStretch(bb, 200, 0, 16, 16, &sys, 16, 0, -16, 16, DDBLT_PLAIN);
    EXPECT_EQ(0xFF00FF00u, At(1, 1));
    EXPECT_EQ(0xFF000080u, At(7, 7));   // transparent pixel skipped
    EXPECT_EQ(0xFF00FF00u, At(111, 11));
    EXPECT_EQ(0xFF000080u, At(113, 13));  // the hole doubled: 12..19
    EXPECT_EQ(0xFF00FF00u, At(120, 20));
    // A plain CPU copy writes the transparent pixels as the texture holds them.
    const uint32_t hole = PixelAt(&sys, 7, 7);
    EXPECT_EQ(0u, hole >> 24);
    EXPECT_EQ(hole | 0xFF000000u, At(207, 7));
    EXPECT_EQ(0xFF00FF00u, At(215, 15));
    DDReleaseSurface(&sys);
}

TEST_F(BlitTest, ModulatedCopyDarkensAndResets)
{
    SURFACE_DATA white;
    LoadPicture(white, "white.png", Picture(8, 8, 0xFFFFFF), 0);
    DDFillSurface(bb, 0xFF000000);
    const DD_EFFECT effect = {0xFF808080, kDefaultTextureStage};
    DDBltModulate(bb, 0, 0, 8, 8, &white, 0, 0, DDBLT_TRANSPARENT, effect);
    EXPECT_EQ(kNoModulate, g_DD.lpDevInfo->dwModulate);
    EXPECT_TRUE(g_DD.lpDevInfo->stages[0] == kDefaultTextureStage);
    const uint32_t c = At(3, 3);
    EXPECT_NEAR(0x80, int((c >> 16) & 0xFF), 2);
    EXPECT_NEAR(0x80, int(c & 0xFF), 2);
    DDBlt(bb, 10, 0, 8, 8, &white, 0, 0, DDBLT_TRANSPARENT);
    EXPECT_EQ(0xFFFFFFFFu, At(13, 3));
    DDReleaseSurface(&white);
}

}  // namespace
