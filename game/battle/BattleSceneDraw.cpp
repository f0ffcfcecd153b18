// The battle scene's drawing: the frame of every phase (background, status
// windows, characters, time bar, terrain window, training marks), the
// character and effect animations, the damage digits, the forecast window
// and the hand cursor.
#include <algorithm>
#include <cstdio>
#include <string>

#include "data/CharaTables.h"
#include "data/Database.h"
#include "data/Land.h"
#include "data/Skill.h"
#include "data/System.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleScene.h"
#include "game/battle/ForecastWindows.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitWindows.h"
#include "game/shell/Blit.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/MenuServices.h"
#include "game/shell/Tone.h"

namespace {

// Draws every frame of the battle scene and runs the character and effect animations that go with
// it. DrawBattle repaints the whole picture on each call, and each call steps every character's
// animation once through DrawChara, so one call is one animation frame. StartAction fills m_Effect
// and starts the actor's animation; DrawEffect then plays one effect step per call and reports
// when it has finished. PrepareDigits sets up a character's damage digits and DrawDigits lets them
// fall into place. DrawForecast, PointAtTarget, PointAtRow and DrawHand draw the forecast box and
// the hand cursor from the scene's current action and cursor.
constexpr int kFont = 2;
constexpr uint32_t kBattleGrey = 0xFF505050u;
constexpr int kCell = 48;
constexpr int kEffectCell = 64;
constexpr int kDigitW = 16, kDigitH = 32;
constexpr int kStatusW = 316, kStatusH = 160;
constexpr int kStatusLeftX = 2, kStatusRightX = 322;
constexpr int kStatusCell = 16, kStatusCells = 20;  // font 2's cell; the width a status text is centred in
constexpr int kStatusTop = 8;
constexpr int kParamLevel = 9;

// Gives the system term at n, or an empty string when n is out of range, so callers can pass the
// result straight to %s.
const char *Term(int n)
{
    return n >= 0 && n < g_System.m_vecTerm.Count() ? g_System.m_vecTerm[static_cast<size_t>(n)].c_str() : "";
}

// Null when n is outside the parameter table; every caller checks for that before reading the row.
const cParamInfo *ParamRow(int n)
{
    return charatables::InRange(g_System.m_vecParamInfo, n) ? &g_System.m_vecParamInfo[static_cast<size_t>(n)]
                                                              : nullptr;
}

// An out-of-range item reads as 0, which DrawForecast treats as "not shown".
int ForecastItem(int n)
{
    return charatables::InRange(g_System.m_vecForecastItem, n) ? g_System.m_vecForecastItem[static_cast<size_t>(n)]
                                                                 : 0;
}

// At most 63 characters come out; snprintf cuts anything longer.
std::string Format(const char *format, int value)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// The status text of a battle character: name and level, then one line per
// shown parameter.
std::string StatusText(const cBattleChara &c)
{
    // The name is followed by two spaces, and the level is added only when its parameter row is
    // shown and a unit is linked.
    std::string text = c.m_strName + "  ";
    const cParamInfo *level = ParamRow(kParamLevel);
    if (level && level->m_bShow && c.m_lpChara)
        text += level->m_strName + " " + std::to_string(c.m_lpChara->m_nLevel);
    // The font gives every character, single- or double-byte, one cell: the
    // names are padded to the longest in characters, so that the values
    // stand in one column.
    int longest = 0;
    // First pass: the widest shown name, in GetStringWidth units, which the second pass pads every
    // name up to.
    for (int i = 0; i < kParamCount; ++i)
        if (const cParamInfo *p = ParamRow(i))
            if (p->m_bShow) longest = std::max(longest, GetStringWidth(p->m_strName.c_str()));
    for (int i = 0; i < kParamCount; ++i) {
        const cParamInfo *p = ParamRow(i);
        if (!p || !p->m_bShow) continue;
        std::string name = p->m_strName;
        // For example, with the longest name at 4 and this one at 2, two spaces are added; the max
        // with 0 keeps the count from going negative.
        name.append(static_cast<size_t>(std::max(0, longest - GetStringWidth(name.c_str()))), ' ');
        // Builds a field format from the row's digit count, e.g. 3 gives "%3d"; a count below 1
        // becomes "%1d".
        const std::string field = Format("%%%dd", std::max(1, p->m_nDigits));
        text += "\n" + name + " " + Format(field.c_str(), c.m_Param[i].m_nCurrent);
        // HP and SP show current over maximum; the other parameters show the battle value and, in
        // brackets, the linked unit's own current value, or 0 with no unit.
        if (i == kParamHP || i == kParamSP)
            text += " / " + Format(field.c_str(), c.m_Param[i].m_nValue);
        else
            text += "  (" + Format(field.c_str(), c.m_lpChara ? c.m_lpChara->m_Param[i].m_nCurrent : 0) + ")";
    }
    return text;
}

// How far a character at cell `cells` of its line reaches from the line's
// start, in pixels: a single-byte glyph is half a cell wide and takes the
// left half of its cell.
int CharReach(int cells, bool wide)
{
    // For example, the fourth cell (cells 3) reaches 3*16+8 = 56 for a single-byte glyph and 64
    // for a double-byte one.
    return cells * kStatusCell + (wide ? kStatusCell : kStatusCell / 2);
}

// How far a status text reaches from its left edge: the widest line up to
// its last character that draws something (trailing spaces draw nothing).
int StatusTextReach(const std::string &text)
{
    // reach is the reach of the current line; cells and reach restart at each newline.
    int widest = 0, cells = 0, reach = 0;
    for (const char *p = text.c_str();; ++p) {
        if (*p == 0 || *p == '\n') {
            widest = std::max(widest, reach);
            if (*p == 0) break;
            cells = reach = 0;
            continue;
        }
        // A lead byte counts as double-byte only when a byte follows it, so a lone lead byte at
        // the end takes one single-byte cell.
        const bool wide = IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1];
        // Spaces still use up a cell but never extend the reach, which is how trailing spaces are
        // left out.
        if (*p != ' ') reach = CharReach(cells, wide);
        if (wide) ++p;
        ++cells;
    }
    return widest;
}

// The status text as it fits its window: a line that would reach past the
// window's width even from its left edge (values of many digits) ends with
// the last character that still fits.
std::string FitStatusText(const std::string &text)
{
    std::string fitted;
    int cells = 0;
    bool full = false;
    for (const char *p = text.c_str(); *p; ++p) {
        if (*p == '\n') {
            fitted.push_back('\n');
            cells = 0;
            full = false;
            continue;
        }
        const bool wide = IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1];
        // Once any non-space character would reach past 316 pixels, full stays set until the next
        // newline and the rest of the line is dropped. For example, a single-byte glyph in cell 19
        // reaches 312 and is kept, while a double-byte glyph there reaches 320 and is cut.
        full = full || (*p != ' ' && CharReach(cells, wide) > kStatusW);
        // A double-byte character is copied as both of its bytes, so it is never split.
        if (!full) fitted.append(p, wide ? 2 : 1);
        if (wide) ++p;
        ++cells;
    }
    return fitted;
}

// The left edge of a status text in the window at x: the block is centred
// in a width of 20 cells, and held inside the window on both sides (the 20
// cells are wider than the window: a text that fills them starts at the
// window's left edge and ends before its right one).
int StatusTextX(int x, const std::string &text)
{
    const int width = GetMaxLineWidth(text.c_str()) * kStatusCell;
    const int centred = (kStatusCells * kStatusCell - width) / 2;
    // The centred offset is capped so the block's reach stays inside 316 pixels, and held at 0 or
    // more, so an over-wide block starts at the window's left edge.
    return x + std::max(0, std::min(centred, kStatusW - StatusTextReach(text)));
}

// The top of a status text in the window at y: 8 pixels down while its
// lines leave the room, higher when they need it.
int StatusTextY(int y, const std::string &text)
{
    // For example, 9 lines leave 160-144 = 16, so the top is y+8; 10 or more lines leave nothing,
    // so the text starts at y.
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return y + std::min(kStatusTop, std::max(0, kStatusH - lines * kStatusCell));
}

}  // namespace

// The box is centred horizontally on x 320. Vertically it is centred on 240 when y is kCentred,
// and otherwise its top is at y. With no surface or an empty text nothing is drawn.
void cBattleScene::DrawCentredBox(const std::string &text, int y)
{
    SURFACE_DATA *dest = Dest();
    if (!dest || text.empty()) return;
    FONT_CLASS &font = g_Font[kFont];
    int w = 0, h = 0;
    font.MeasureText(dest, text.c_str(), &w, &h);
    font.DrawTextBoxAuto(dest, 320 - w / 2, y == kCentred ? 240 - h / 2 : y, text.c_str());
}

// --- the frame -----------------------------------------------------------------------------

void cBattleScene::DrawBattle()
{
    SURFACE_DATA *dest = Dest();
    if (!dest) return;
    // The grey fill comes first, so whatever the pictures leave uncovered shows grey rather than
    // the last frame.
    DDFillSurface(dest, kBattleGrey);
    // A land outside the table gives null: there is then no terrain background and no land box at
    // the bottom.
    const cLand *land = charatables::InRange(g_vecLand, m_nLand) ? &g_vecLand[static_cast<size_t>(m_nLand)] : nullptr;
    if (land && charatables::InRange(g_Database.m_vBack, land->m_nBattleBack))
        m_BackView.DrawEx(dest, &g_SystemSurface[kBattleBackImage],
                          g_Database.m_vBack[static_cast<size_t>(land->m_nBattleBack)], land->m_nGraphic);
    // The battle's own picture (optional, colour-keyed) over the terrain's.
    SURFACE_DATA *frame = &g_SystemSurface[kBattleFrameImage];
    if (frame->nWidth > 0 && frame->nHeight > 0)
        DDBlt(dest, 0, 0, frame->nWidth, frame->nHeight, frame, 0, 0, DDBLT_TRANSPARENT);

    // Outside auto mode, each side whose class is non-zero gets its own status window; a side with
    // class 0 is left empty.
    if (g_System.m_nBattleMode != kBattleModeAuto) {
        const cBattleChara *sides[2] = {&m_Left, &m_Right};
        const int xs[2] = {kStatusLeftX, kStatusRightX};
        for (int s = 0; s < 2; ++s) {
            if (sides[s]->m_nClass == 0) continue;
            g_Font[kFont].DrawBox(dest, xs[s], battlelayout::kStatusY, kStatusW, kStatusH);
            // The text is fitted before it is placed, so StatusTextX and StatusTextY measure what
            // is actually drawn.
            const std::string text = FitStatusText(StatusText(*sides[s]));
            g_Font[kFont].DrawText(dest, StatusTextX(xs[s], text), StatusTextY(battlelayout::kStatusY, text),
                                   text.c_str());
        }
    } else {
        // "オート": the forecast windows of the set skills over the battle's
        // own time lines.
        DrawBattleForecast(battlelayout::kStatusY, &m_Left, &m_Right, m_nLand, 0);
    }

    // The side that is not acting is drawn first, so the actor is drawn over it. With no actor,
    // the left side comes first.
    cBattleChara *first = m_lpActor == &m_Left ? &m_Right : &m_Left;
    // DrawChara also steps each character's animation, so the order of these two calls changes
    // nothing but which picture lies on top.
    DrawChara(*first);
    DrawChara(first == &m_Left ? m_Right : m_Left);
    DrawTimeBar(battlelayout::kTimeBarX, battlelayout::kTimeBarY);
    if (land) DrawCentredBox(LandInfoText(*land, 1), m_nLandY);

    const BATTLE_REQUEST &r = g_BattleRequest;
    // Everything below is drawn only in training battles.
    if (!r.m_bTraining) return;
    SURFACE_DATA *ui = &g_SystemSurface[kBattleUiImage];
    using namespace battleui;
    const int labelX[2] = {battlelayout::kLeftX, battlelayout::kRightX + 32};
    const cBattleChara *sides[2] = {&m_Left, &m_Right};
    // Each character has a label 112 pixels above it; the attacker's label comes from source x 0,
    // the other's from x kLabelW.
    for (int s = 0; s < 2; ++s)
        DDBlt(dest, labelX[s], m_nCharaY[s] - 112, kLabelW, kLabelH, ui, sides[s]->m_bAttacker ? 0 : kLabelW, kLabelY,
              DDBLT_TRANSPARENT);
    // One mark per needed win. The left side's marks run leftward from x 9*kWinSize and the right
    // side's run rightward from x 320. A mark uses the filled cell once that side has more than i
    // wins, so with m_nLeftWins 2 the marks for i 0 and 1 are filled.
    for (int i = 0; i < r.m_nWinsNeeded; ++i) {
        DDBlt(dest, (9 - i) * kWinSize, 4, kWinSize, kWinSize, ui, r.m_nLeftWins > i ? kWinX + kWinSize : kWinX,
              kLabelY, DDBLT_TRANSPARENT);
        DDBlt(dest, 320 + i * kWinSize, 4, kWinSize, kWinSize, ui, r.m_nRightWins > i ? kWinX + kWinSize : kWinX,
              kLabelY, DDBLT_TRANSPARENT);
    }
    // This term blinks: it is shown during the first 60 of every 120 scene frames.
    if (m_nSceneFrames % 120 < 60) g_Font[kFont].Printf(dest, 4, 18, "%s", Term(28));
}

void cBattleScene::DrawTimeBar(int x, int y)
{
    SURFACE_DATA *dest = Dest();
    // A zero m_nClockEnd returns here, which keeps the divisions below from dividing by zero.
    if (!dest || !g_System.m_bShowOrder || m_nClockEnd == 0) return;
    using namespace battleui;
    SURFACE_DATA *ui = &g_SystemSurface[kBattleUiImage];
    DDBlt(dest, x, y, battlelayout::kTimeBarWidth, kBarH, ui, kBarX, kBarY, DDBLT_TRANSPARENT);
    const cBattleChara *sides[2] = {&m_Left, &m_Right};
    for (int s = 0; s < 2; ++s)
        for (const cActTimeInfo &plan : sides[s]->m_vActTime) {
            // Tick marks are placed along 500 pixels: for example, tick 250 with a clock end of
            // 1000 lands 125 pixels in. The source x picks one of four cells: left unused, left
            // used, right unused, right used.
            const int px = x + static_cast<int>(500.0 / m_nClockEnd * plan.m_nTick);
            DDBlt(dest, px, y, kMarkW, kMarkH, ui, s * 2 * kMarkW + (plan.m_bUsed ? kMarkW : 0), kMarkY,
                  DDBLT_TRANSPARENT);
        }
    // The blink period is kept at 1 or more, so the division by blink stays defined.
    const int blink = std::max(1, Frames(20));
    // The clock hand stands at m_nClock / m_nClockEnd of the bar's width, centred on that point.
    // It switches between two cells every blink frames.
    const int cx = x + m_nClock * battlelayout::kTimeBarWidth / m_nClockEnd;
    DDBlt(dest, cx - kClockW / 2, y, kClockW, kClockH, ui, kClockX + (m_nSceneFrames / blink % 2) * kClockW, kMarkY,
          DDBLT_TRANSPARENT);
}

// --- characters ----------------------------------------------------------------------------

void cBattleScene::StartCharaAnim(cBattleChara &c, int n)
{
    // The hit frame and the movement offset are reset even when no pattern is found, so an old
    // value cannot hold up PhaseExecute.
    c.m_nCharaAnim = n;
    c.m_nHitFrame = 0;
    c.m_dMoveX = c.m_dMoveY = 0;
    // Sequence 1 is overwritten below, so the animation needs at least two sequences; otherwise
    // the current one keeps running.
    if (!charatables::InRange(g_Database.m_vCharaAnim, n) || c.m_Anim.m_vSequence.Count() < 2) return;
    const cCharaAnimPat &pat = g_Database.m_vCharaAnim[static_cast<size_t>(n)];
    ANIM_SEQUENCE seq;
    bool hitFound = false;
    for (int i = 0; i < pat.m_vFrame.Count(); ++i) {
        const cCharaAnim &f = pat.m_vFrame[static_cast<size_t>(i)];
        // Frame times are given at 60 frames per second and scaled to m_nFrameRate, with a minimum
        // of 1. For example, time 5 at rate 30 gives 2, and time 1 at rate 30 gives 0, which is
        // raised to 1.
        seq.push_back({f.m_nFrame, std::max(1, f.m_nTime * m_nFrameRate / 60), 1});
        // The hit frame is the first frame marked as effect start, or 0 when no frame is marked.
        // PhaseExecute holds the effect back until the animation reaches it.
        if (!hitFound && f.m_bEffectStart) {
            c.m_nHitFrame = i;
            hitFound = true;
        }
    }
    seq.push_back({kAnimJump, 0, 0});
    c.m_Anim.m_vSequence[1] = seq;
    c.m_Anim.SetSequence(1, 1);
}

void cBattleScene::DrawChara(cBattleChara &c)
{
    // A character with class 0 or m_nDown 2 is neither drawn nor stepped.
    if (c.m_nClass == 0 || c.m_nDown == 2) return;
    // The movement of the running animation frame.
    ANIM_SEQ_CLASS &anim = c.m_Anim;
    // Movement applies only while sequence 1 runs a known pattern. It reads the frame at m_nPos
    // before Step advances it.
    const bool acting = anim.m_nSequence == 1 && charatables::InRange(g_Database.m_vCharaAnim, c.m_nCharaAnim);
    if (acting) {
        const cCharaAnimPat &pat = g_Database.m_vCharaAnim[static_cast<size_t>(c.m_nCharaAnim)];
        if (charatables::InRange(pat.m_vFrame, anim.m_nPos)) {
            const cCharaAnim &f = pat.m_vFrame[static_cast<size_t>(anim.m_nPos)];
            // Characters on side 1 move mirrored in x.
            const double mirror = c.m_nSide == 1 ? -1.0 : 1.0;
            if (f.m_bInstantMove) {
                // An instant move is added once, on the first count of its frame.
                if (anim.m_nCount == 0) {
                    c.m_dMoveX += mirror * f.m_nMoveX;
                    c.m_dMoveY += f.m_nMoveY;
                }
            } else if (f.m_nTime > 0) {
                // A gradual move is spread over the frame's hold. For example, moveX 30 with time
                // 10 at rate 60 adds 3 per call over 10 calls, 30 in all.
                const double perFrame = 60.0 / m_nFrameRate / f.m_nTime;
                c.m_dMoveX += mirror * f.m_nMoveX * perFrame;
                c.m_dMoveY += f.m_nMoveY * perFrame;
            }
        }
    }
    const int frame = anim.Step();
    // Once sequence 1 is over, the offset is cleared so the character stands back in its place.
    if (anim.m_nSequence != 1) c.m_dMoveX = c.m_dMoveY = 0;

    bool hidden = false;
    if (c.m_nShake > 0) {
        --c.m_nShake;
        // m_nShake counts down one per draw, and the character is hidden whenever the count modulo
        // 15 is below 8, which makes it flash.
        hidden = c.m_nShake % 15 < 8;
    }
    SURFACE_DATA *dest = Dest();
    // Each class has two pictures: side 0 uses class*2+1 and the other side uses class*2.
    const int n = c.m_nClass * 2 + (c.m_nSide == 0 ? 1 : 0);
    if (hidden || !dest || !charatables::InRange(g_vClassChara, n)) return;
    // The 48-pixel cell is stretched by m_dScale; a negative frame is read as column 0.
    const int size = static_cast<int>(kCell * c.m_dScale);
    DDBltStretch(dest, c.m_rcImage[0] + static_cast<int>(c.m_dMoveX), c.m_rcImage[1] + static_cast<int>(c.m_dMoveY),
                 size, size, &g_vClassChara[static_cast<size_t>(n)], std::max(0, frame) * kCell, 0, kCell, kCell,
                 DDBLT_TRANSPARENT);
}

// --- the action's effect --------------------------------------------------------------------

void cBattleScene::StartAction(cBattleChara *actor, int actKind, int list, int skill, cBattleChara *target)
{
    (void)target;  // the skill's target code decides where the effect stands
    // A normal attack uses the actor's basic attack skill. m_Effect is reset before the null
    // check, so with no skill the effect stays off, DrawEffect finishes on its first call, and no
    // character animation starts.
    const cSkill *sk = actKind == kActNormal ? &BasicAttackSkill(*actor) : charatables::FindSkill(list, skill);
    m_Effect = BattleEffect();
    if (!sk) return;
    const WeaponAnim a = actor->GetEffect(*sk);
    BattleEffect &e = m_Effect;
    e.m_bOn = 1;
    // The effect number picks the picture and its column. For example, 35 gives picture
    // kEffectFirstImage+2 and column 3; a negative number is read as 0.
    e.m_nImage = kEffectFirstImage + std::max(0, a.effect) / 16;
    e.m_nCell = std::max(0, a.effect) % 16;
    // For example, scale 150 gives 64*150/100 = 96 pixels.
    e.m_nSize = kEffectCell * a.scale / 100;
    e.m_nHue = a.hue;
    e.m_nSaturation = a.saturation;
    e.m_nBrightness = a.brightness;
    e.m_nAlpha = a.alpha;
    e.m_nSound = a.sound;
    if (charatables::InRange(g_Database.m_vEffectAnim, a.effectAnim))
        for (const cEffectAnim &f : g_Database.m_vEffectAnim[static_cast<size_t>(a.effectAnim)].m_vFrame)
            e.m_vStep.push_back({f.m_nFrame, std::max(1, f.m_nTime * m_nFrameRate / 60), f.m_nMoveX, f.m_nMoveY,
                                 f.m_bInstantMove});
    // The end entry is always appended, so even a missing or empty animation ends at DrawEffect's
    // first check.
    e.m_vStep.push_back({kEffectEnd, 0, 0, 0, 0});
    // Starting the actor's animation here sets the hit frame that PhaseExecute waits for.
    StartCharaAnim(*actor, a.charaAnim);

    // A normal attack always aims at the opposite side: an actor on side 1 aims at the left one.
    const int code = actKind == kActNormal ? (actor->m_nSide == 1 ? kTargetLeft : kTargetRight)
                                           : sk->GetTargetSide(actor->m_nSide);
    const int w = e.m_nSize, h = e.m_nSize;
    // An effect on a character is centred on it and mirrored when that character is on the left.
    // m_bOnActor makes DrawEffect follow the actor's own movement.
    if (code == kTargetLeft || code == kTargetRight) {
        const cBattleChara &c = code == kTargetLeft ? m_Left : m_Right;
        e.m_nX = c.GetCenterX() - w / 2;
        e.m_nY = c.GetCenterY() - h / 2;
        e.m_bMirror = code == kTargetLeft;
        e.m_bOnActor = &c == actor;
    } else if (code == kTargetTime) {
        // A time effect is centred 250 pixels along the time bar, on its top edge.
        e.m_nX = battlelayout::kTimeBarX + 250 - w / 2;
        e.m_nY = battlelayout::kTimeBarY - h / 2;
        e.m_bMirror = actor->m_bEnemy != 0;
    } else {
        // Any other code centres the effect on x 320, with its bottom on the land line.
        e.m_nX = 320 - w / 2;
        e.m_nY = m_nLandY - h;
        e.m_bMirror = actor->m_bEnemy != 0;
    }
}

int cBattleScene::DrawEffect()
{
    BattleEffect &e = m_Effect;
    // Returns 1 and switches off when the effect is off, has run past its steps or has reached
    // kEffectEnd; returns 0 while it is still playing.
    if (!e.m_bOn || e.m_nPos >= e.m_vStep.Count() || e.m_vStep[static_cast<size_t>(e.m_nPos)].frame == kEffectEnd) {
        e.m_bOn = 0;
        return 1;
    }
    const BattleEffect::Step &s = e.m_vStep[static_cast<size_t>(e.m_nPos)];
    SURFACE_DATA *dest = Dest();
    SURFACE_DATA *work = &g_SystemSurface[kEffectWorkImage];
    // The work cell is rebuilt only on the first call of each step; the later calls of its hold
    // reuse it.
    if (e.m_nCount == 0) {
        if (dest) {
            // The cell of this picture frame, mirrored as drawn, with the
            // skill's colours.
            const int sx = e.m_nCell * kEffectCell, sy = std::max(0, s.frame) * kEffectCell;
            // The work cell is cleared first, so nothing from the previous step shows through.
            DDFillRect(work, 0, 0, kEffectCell, kEffectCell, 0);
            if (e.m_bMirror)
                DDBltStretch(work, 0, 0, kEffectCell, kEffectCell, &g_SystemSurface[e.m_nImage], sx + kEffectCell, sy,
                             -kEffectCell, kEffectCell, DDBLT_PLAIN);
            else
                DDBlt(work, 0, 0, kEffectCell, kEffectCell, &g_SystemSurface[e.m_nImage], sx, sy, DDBLT_PLAIN);
            DDApplyTone(work, 0, 0, kEffectCell, kEffectCell, e.m_nHue, e.m_nSaturation, e.m_nBrightness, e.m_nAlpha);
        }
        // A jump step's move is added all at once, on its first call.
        if (s.jump) {
            e.m_dMoveX += e.m_bMirror ? -s.moveX : s.moveX;
            e.m_dMoveY += s.moveY;
        }
    }
    // For example, moveY 12 with a hold of 4 adds 3 on each of the 4 calls.
    if (!s.jump && s.hold > 0) {
        // The movement spread over the frame's hold.
        const double dx = static_cast<double>(s.moveX) / s.hold, dy = static_cast<double>(s.moveY) / s.hold;
        e.m_dMoveX += e.m_bMirror ? -dx : dx;
        e.m_dMoveY += dy;
    }
    int x = e.m_nX + static_cast<int>(e.m_dMoveX), y = e.m_nY + static_cast<int>(e.m_dMoveY);
    // An effect on the actor also takes the actor's current animation offset, so it moves along
    // with the actor.
    if (e.m_bOnActor && m_lpActor) {
        x += static_cast<int>(m_lpActor->m_dMoveX);
        y += static_cast<int>(m_lpActor->m_dMoveY);
    }
    if (dest) DDBltStretch(dest, x, y, e.m_nSize, e.m_nSize, work, 0, 0, kEffectCell, kEffectCell, DDBLT_TRANSPARENT);
    // After hold calls the effect moves to the next step and its count starts again.
    if (++e.m_nCount >= s.hold) {
        ++e.m_nPos;
        e.m_nCount = 0;
    }
    return 0;
}

// --- damage digits ---------------------------------------------------------------------------

int cBattleScene::PrepareDigits(cBattleChara &c)
{
    BattleDigits &d = c.m_Digits;
    // Returns 0 when the character has nothing to show; PhaseDamage then skips its digits.
    if (!d.m_bShown) return 0;
    d.m_nFrame = 0;
    // Every glyph is set to -1 first, because DrawDigits counts glyphs up to the first -1.
    for (int i = 0; i < BattleDigits::kMaxDigits; ++i) d.m_nGlyph[i] = -1;
    if (d.m_nKind == kDigitsMiss) {
        // The miss kind uses glyph columns 0 to 2, all starting 40 pixels above their resting
        // place.
        for (int i = 0; i < 3; ++i) {
            d.m_nGlyph[i] = i;
            d.m_nOffset[i] = -40;
        }
        return 1;
    }
    // The sign is dropped, and only the lowest kMaxDigits digits are kept.
    std::string digits = std::to_string(std::abs(d.m_nValue));
    if (digits.size() > static_cast<size_t>(BattleDigits::kMaxDigits))
        digits = digits.substr(digits.size() - BattleDigits::kMaxDigits);
    for (size_t i = 0; i < digits.size(); ++i) {
        d.m_nGlyph[i] = digits[i] - '0';
        // Each digit starts 10 pixels higher than the one before it (-40, -50, -60 for three
        // digits), so the digits land one after another.
        d.m_nOffset[i] = -40 - 10 * static_cast<int>(i);
    }
    return 1;
}

int cBattleScene::DrawDigits(cBattleChara &c)
{
    BattleDigits &d = c.m_Digits;
    int n = 0;
    while (n < BattleDigits::kMaxDigits && d.m_nGlyph[n] >= 0) ++n;
    // Kinds from kDigitsDamage to kDigitsRecovery use their own row of glyphs; any other kind uses
    // row 0.
    const int row = d.m_nKind >= kDigitsDamage && d.m_nKind <= kDigitsRecovery ? d.m_nKind : 0;
    // The digits are centred on the character: n digits span n*16 pixels.
    const int x0 = c.GetCenterX() - n * kDigitW / 2;
    const int y = c.m_rcHit[3] - 32;
    // The fall per call is scaled to the frame rate (2 pixels at rate 60, 4 at rate 30), so it
    // takes the same time at either rate.
    const int fall = 2 * 60 / m_nFrameRate;
    SURFACE_DATA *dest = Dest();
    for (int i = 0; i < n; ++i) {
        if (dest)
            DDBlt(dest, x0 + i * kDigitW, y + d.m_nOffset[i], kDigitW, kDigitH, &g_SystemSurface[kBattleDigitsImage],
                  d.m_nGlyph[i] * kDigitW, row * kDigitH, DDBLT_TRANSPARENT);
        // Offsets stop at 0, so each digit rests on the baseline once it lands.
        d.m_nOffset[i] = std::min(0, d.m_nOffset[i] + fall);
    }
    // Returns 1 and clears m_bShown after Frames(60) calls.
    if (++d.m_nFrame < Frames(60)) return 0;
    d.m_bShown = 0;
    return 1;
}

// --- forecast and hand cursor ----------------------------------------------------------------

void cBattleScene::DrawForecast()
{
    SURFACE_DATA *dest = Dest();
    if (!dest || !g_System.m_bShowForecast || !m_lpActor) return;
    std::string text;
    if (m_nActKind == kActNormal) {
        // A normal attack is labelled with the name of the first battle command.
        if (g_System.m_vecBattleCmd.Count() > 0) text = g_System.m_vecBattleCmd[0].m_strName;
    } else if (const cSkill *sk = charatables::FindSkill(m_nSkillList, m_nSkill)) {
        text = sk->m_strName;
    }
    text += "\n";
    char line[256];
    // Each forecast line appears only when its system item is set: item 0 is the hit rate, item 1
    // the critical rate (shown as 0 when negative), item 2 the amount.
    if (ForecastItem(0)) {
        std::snprintf(line, sizeof line, "%s %3d%%\n", Term(1), m_Calc.m_nHitRate);
        text += line;
    }
    if (ForecastItem(1)) {
        std::snprintf(line, sizeof line, "%s %3d%%\n", Term(2), std::max(m_Calc.m_nCritRate, 0));
        text += line;
    }
    const int code = ActionTarget(m_lpActor, m_nActKind, m_nSkillList, m_nSkill);
    if ((code == kTargetLeft || code == kTargetRight) && ForecastItem(2)) {
        // A negative amount is shown with a plus sign, e.g. -30 as "+30"; the amount line appears
        // only when the target is a character.
        if (m_Calc.m_nAmount < 0) std::snprintf(line, sizeof line, "%s +%d", Term(3), -m_Calc.m_nAmount);
        else std::snprintf(line, sizeof line, "%s -%d", Term(3), m_Calc.m_nAmount);
        text += line;
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    DrawCentredBox(text, battlelayout::kForecastY);
}

void cBattleScene::PointAtTarget(cBattleChara *actor, int actKind, int list, int skill)
{
    const int code = ActionTarget(actor, actKind, list, skill);
    if (code == kTargetLeft || code == kTargetRight) {
        const cBattleChara &c = code == kTargetLeft ? m_Left : m_Right;
        // The hand is centred on the target (16 = half its width) and 32 pixels above its hit box,
        // but never higher than y 2.
        m_nHandX = c.GetCenterX() - 16;
        m_nHandY = std::max(2, c.m_rcHit[1] - 32);
    } else if (code == kTargetTime) {
        // 234 = 250 - 16, which centres the hand where StartAction centres a time effect; 304
        // likewise centres it on x 320.
        m_nHandX = battlelayout::kTimeBarX + 234;
        m_nHandY = battlelayout::kTimeBarY - 32;
    } else {
        m_nHandX = 304;
        m_nHandY = m_nLandY - 32;
    }
    m_bHand = 1;
    // m_bHandAtRow 0 makes DrawHand use the picture that points down.
    m_bHandAtRow = 0;
}

void cBattleScene::PointAtRow()
{
    // The finger tip ends where the row's text begins (cursor x + 16).
    m_nHandX = g_Cursor.m_lpCurrent->nX - battleui::kHandSize / 2;
    m_nHandY = g_Cursor.m_lpCurrent->nY - (battleui::kHandSize - 16) / 2;  // centred on the 16-pixel row
    m_bHand = 1;
    m_bHandAtRow = 1;
}

void cBattleScene::DrawHand()
{
    SURFACE_DATA *dest = Dest();
    if (!dest || !m_bHand) return;
    using namespace battleui;
    // The source cell depends on m_bHandAtRow: the one pointing right for menu rows, the one
    // pointing down for targets.
    DDBlt(dest, m_nHandX, m_nHandY, kHandSize, kHandSize, &g_SystemSurface[kBattleUiImage],
          m_bHandAtRow ? kHandRightX : kHandDownX, kHandY, DDBLT_TRANSPARENT);
}
