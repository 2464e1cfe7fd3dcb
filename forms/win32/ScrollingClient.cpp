/*
 * Keeps, for each form whose content is being scrolled, the content's size and the current offset
 * in one map keyed by window; a form with no entry counts as not scrolling. SetScrollContent makes
 * or drops the entry, and the bar, wheel and into-view calls work out a wanted offset and pass it
 * through ScrollTo to Update, which clamps it and sets the bars. Nothing here moves a child
 * window: a true result tells the caller to place the controls again.
 */
#include "forms/win32/ScrollingClient.h"

#include <algorithm>
#include <map>

namespace {

struct TScroll {
    SIZE content{};
    POINT offset{};
};

std::map<HWND, TScroll>& Scrolled() {
    static std::map<HWND, TScroll> scrolled;
    return scrolled;
}

// Sets both bars from the client's size, the offset kept within them; true where it changed.
bool Update(HWND form, TScroll& s, POINT wanted) {
    RECT client{};
    GetClientRect(form, &client);
    const POINT most{std::max(0L, s.content.cx - client.right),
                     std::max(0L, s.content.cy - client.bottom)};
    const POINT now{std::clamp(wanted.x, 0L, most.x), std::clamp(wanted.y, 0L, most.y)};
    const int bars[] = {SB_HORZ, SB_VERT};
    const LONG sizes[] = {s.content.cx, s.content.cy};
    const LONG pages[] = {client.right, client.bottom};
    const LONG positions[] = {now.x, now.y};
    for (int i = 0; i < 2; ++i) {
        // The range is inclusive, so content of 1000 in a client of 600 gives 0 to 999 with a page
        // of 600, and the last position is 999 - 600 + 1 = 400, equal to most.
        SCROLLINFO info{UINT(sizeof(SCROLLINFO)),
                        SIF_RANGE | SIF_PAGE | SIF_POS,
                        0,
                        int(sizes[i]) - 1,
                        UINT(std::max(0L, pages[i])),
                        int(positions[i]),
                        0};
        SetScrollInfo(form, bars[i], &info, TRUE);
    }
    const bool moved = now.x != s.offset.x || now.y != s.offset.y;
    s.offset = now;
    return moved;
}

bool ScrollTo(HWND form, POINT wanted) {
    auto it = Scrolled().find(form);
    if (it == Scrolled().end()) return false;
    const bool moved = Update(form, it->second, wanted);
    if (moved) InvalidateRect(form, nullptr, TRUE);
    return moved;
}

} // namespace

POINT ScrollOffset(HWND form) {
    auto it = Scrolled().find(form);
    return it == Scrolled().end() ? POINT{0, 0} : it->second.offset;
}

bool Scrolls(HWND form) {
    return Scrolled().count(form) != 0;
}

bool SetScrollContent(HWND form, SIZE content) {
    if (content.cx <= 0 || content.cy <= 0) {
        auto it = Scrolled().find(form);
        if (it == Scrolled().end()) return false;
        // Read before the erase, which ends the iterator; without an entry the offset reads as 0,
        // 0.
        const bool moved = it->second.offset.x != 0 || it->second.offset.y != 0;
        Scrolled().erase(it);
        ShowScrollBar(form, SB_BOTH, FALSE);
        return moved;
    }
    // A first call starts at offset 0, 0; a later one keeps the offset, clamped to the new
    // content.
    TScroll& s = Scrolled()[form];
    s.content = content;
    return Update(form, s, s.offset);
}

bool ScrollByBar(HWND form, int bar, WORD code) {
    if (!Scrolls(form)) return false;
    SCROLLINFO info{UINT(sizeof(SCROLLINFO)), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(form, bar, &info);
    // A page keeps one line of the old view: 600 moves by 580, and a tiny client still moves by
    // 20.
    const int line = 20, page = std::max(line, int(info.nPage) - line);
    int at = info.nPos;
    switch (code) {
    case SB_LINEUP:
        at -= line;
        break;
    case SB_LINEDOWN:
        at += line;
        break;
    case SB_PAGEUP:
        at -= page;
        break;
    case SB_PAGEDOWN:
        at += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        at = info.nTrackPos;
        break;
    case SB_TOP:
        at = 0;
        break;
    case SB_BOTTOM:
        at = info.nMax;
        // Past the last offset, but Update clamps it: 999 becomes 400 for content of 1000 in 600.
        break;
    default:
        return false;
    }
    POINT wanted = ScrollOffset(form);
    (bar == SB_VERT ? wanted.y : wanted.x) = at;
    return ScrollTo(form, wanted);
}

bool ScrollByWheel(HWND form, int delta) {
    if (!Scrolls(form)) return false;
    POINT wanted = ScrollOffset(form);
    wanted.y -= delta * 60 / WHEEL_DELTA; // three lines of 20 pixels a notch
    return ScrollTo(form, wanted);
}

bool ScrollIntoView(HWND form, HWND child) {
    if (!Scrolls(form)) return false;
    RECT r{};
    GetWindowRect(child, &r);
    // Client coordinates already include the scrolling, so the overshoot is added to the present
    // offset: a bottom at 650 in a client of 600 adds 54.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
    RECT client{};
    GetClientRect(form, &client);
    POINT wanted = ScrollOffset(form);
    const int margin = 4;
    if (r.bottom + margin > client.bottom) wanted.y += r.bottom + margin - client.bottom;
    if (r.top - margin < 0) wanted.y += r.top - margin;
    if (r.right + margin > client.right) wanted.x += r.right + margin - client.right;
    if (r.left - margin < 0) wanted.x += r.left - margin;
    return ScrollTo(form, wanted);
}
