#include "plot/WordPlacement.h"

#include <algorithm>
#include <array>

namespace {

using i64 = std::int64_t;

// The eight sides, anticlockwise on the screen from east; y grows downwards.
constexpr std::array<std::array<int, 2>, 8> kSides = {
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
// How far from its anchor a word may go, nearest first.
constexpr std::array<i64, 7> kGaps = {3, 6, 10, 15, 22, 30, 40};

// The side (dx, dy) points to: steeper than about 22 degrees from an axis is diagonal.
int SideOf(i64 dx, i64 dy) {
    dx = std::clamp<i64>(dx, -(i64(1) << 30), i64(1) << 30);
    dy = std::clamp<i64>(dy, -(i64(1) << 30), i64(1) << 30);
    const i64 ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    const int sx = dx > 0 ? 1 : dx < 0 ? -1 : 0, sy = dy > 0 ? 1 : dy < 0 ? -1 : 0;
    const int ux = 5 * ax < 2 * ay ? 0 : sx, uy = 5 * ay < 2 * ax ? 0 : sy;
    for (int i = 0; i < 8; ++i)
        if (kSides[std::size_t(i)][0] == ux && kSides[std::size_t(i)][1] == uy) return i;
    return 1; // no way given: above and right
}

TPixelBox Beside(i64 x, i64 y, int side, i64 gap, i64 w, i64 h) {
    const int ux = kSides[std::size_t(side)][0], uy = kSides[std::size_t(side)][1];
    const i64 left = ux > 0 ? x + gap : ux < 0 ? x - gap - w : x - w / 2;
    const i64 top = uy > 0 ? y + gap : uy < 0 ? y - gap - h : y - h / 2;
    return {left, top, w, h};
}

} // namespace

bool Crosses(const TPixelStroke& s, const TPixelBox& box) {
    const i64 left = box.left, right = box.left + box.width - 1;
    const i64 top = box.top, bottom = box.top + box.height - 1;
    if (std::max(s.x0, s.x1) < left || std::min(s.x0, s.x1) > right || std::max(s.y0, s.y1) < top ||
        std::min(s.y0, s.y1) > bottom)
        return false;
    // Within the box's rows and columns, the stroke crosses it unless all four corners lie on
    // one side of its line.
    const i64 dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    int above = 0, below = 0;
    for (const i64 cx : {left, right})
        for (const i64 cy : {top, bottom}) {
            const i64 side = dx * (cy - s.y0) - dy * (cx - s.x0);
            above += side > 0;
            below += side < 0;
        }
    return above < 4 && below < 4;
}

bool Overlap(const TPixelBox& a, const TPixelBox& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

namespace {

TPlacementLog& ThisThreadsLog() {
    thread_local TPlacementLog log;
    return log;
}

} // namespace

TWordPlacement::TWordPlacement(std::int64_t pictureWidth, std::int64_t pictureHeight)
    : width_(pictureWidth), height_(pictureHeight) {
    // Room for a picture's words and strokes at once, rather than grown a few at a time.
    kept_.reserve(128);
    strokes_.reserve(32);
    near_.reserve(64);
    places_.reserve(64);
    samples_.reserve(32 * 9);
    TPlacementLog& log = ThisThreadsLog();
    if (log.inUse) return;
    log.inUse = true;
    log_ = &log;
    replaying_ = log.width == width_ && log.height == height_;
    if (!replaying_) {
        log.width = width_;
        log.height = height_;
        log.steps.clear();
    }
}

TWordPlacement::~TWordPlacement() {
    if (log_) log_->inUse = false;
}

void TWordPlacement::ForgetAnswers() {
    TPlacementLog& log = ThisThreadsLog();
    log.width = log.height = -1;
    log.steps.clear();
}

const TPlacementStep* TWordPlacement::Answered(TPlacementStep::TKind kind,
                                               const std::array<i64, 6>& asked) const {
    if (!log_ || !replaying_) return nullptr;
    if (replayed_ < log_->steps.size()) {
        const TPlacementStep& step = log_->steps[replayed_];
        if (step.kind == kind && step.asked == asked) {
            ++replayed_;
            return &step;
        }
    }
    // Asked otherwise from here: the answers logged after this no longer hold.
    log_->steps.resize(replayed_);
    replaying_ = false;
    return nullptr;
}

void TWordPlacement::Log(TPlacementStep::TKind kind, const std::array<i64, 6>& asked,
                         const std::optional<TPixelBox>& answer) const {
    if (log_) log_->steps.push_back({kind, asked, answer});
}

void TWordPlacement::Keep(const TPixelBox& box) {
    kept_.push_back(box);
    const std::array<i64, 6> asked{box.left, box.top, box.width, box.height, 0, 0};
    if (!Answered(TPlacementStep::kKeep, asked)) Log(TPlacementStep::kKeep, asked, std::nullopt);
}

void TWordPlacement::Stroke(const TPixelStroke& stroke) {
    strokes_.push_back(stroke);
    const std::array<i64, 6> asked{stroke.x0, stroke.y0, stroke.x1, stroke.y1, 0, 0};
    if (!Answered(TPlacementStep::kStroke, asked))
        Log(TPlacementStep::kStroke, asked, std::nullopt);
}

std::optional<TPixelBox> TWordPlacement::Place(i64 x, i64 y, i64 dx, i64 dy, i64 w, i64 h) {
    const std::array<i64, 6> asked{x, y, dx, dy, w, h};
    if (const TPlacementStep* step = Answered(TPlacementStep::kPlace, asked)) {
        if (step->answer) kept_.push_back(*step->answer);
        return step->answer;
    }
    const std::optional<TPixelBox> found = Search(x, y, dx, dy, w, h);
    Log(TPlacementStep::kPlace, asked, found);
    return found;
}

std::optional<TPixelBox> TWordPlacement::PlaceLegend(i64 w, i64 h) {
    const std::array<i64, 6> asked{w, h, 0, 0, 0, 0};
    std::optional<TPixelBox> found;
    if (const TPlacementStep* step = Answered(TPlacementStep::kLegend, asked)) {
        found = step->answer;
    } else {
        found = SearchLegend(w, h);
        Log(TPlacementStep::kLegend, asked, found);
    }
    if (found) kept_.push_back(*found);
    return found;
}

std::optional<TPixelBox> TWordPlacement::FindLegend(i64 w, i64 h) const {
    const std::array<i64, 6> asked{w, h, 0, 0, 0, 0};
    if (const TPlacementStep* step = Answered(TPlacementStep::kFind, asked)) return step->answer;
    const std::optional<TPixelBox> found = SearchLegend(w, h);
    Log(TPlacementStep::kFind, asked, found);
    return found;
}

bool TWordPlacement::Free(const TPixelBox& box, const std::vector<TPixelBox>& near) const {
    if (box.left < 0 || box.top < 0 || box.left + box.width > width_ ||
        box.top + box.height > height_)
        return false;
    // Two pixels clear all round, so that words side by side or one over the other still read
    // apart.
    const TPixelBox apart{box.left - 2, box.top - 2, box.width + 4, box.height + 4};
    for (const TPixelBox& k : near)
        if (Overlap(apart, k)) return false;
    return true;
}

std::optional<TPixelBox> TWordPlacement::Search(i64 x, i64 y, i64 dx, i64 dy, i64 w, i64 h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return std::nullopt;
    // Only what lies within reach can be in the way: found once, then tried against each place.
    const i64 reach = kGaps.back() + 1;
    const TPixelBox around{x - reach - w, y - reach - h, 2 * (reach + w) + 1, 2 * (reach + h) + 1};
    std::vector<TPixelBox>& near = near_;
    near.clear();
    for (const TPixelBox& k : kept_)
        if (Overlap(k, around)) near.push_back(k);
    // Asked only of free places, most words' first: each stroke's rows and columns turn most
    // away at once.
    auto clear = [&](const TPixelBox& box) {
        for (const TPixelStroke& k : strokes_)
            if (Crosses(k, box)) return false;
        return true;
    };
    // The first free place, unless a free one as near leaves the lines drawn whole.
    std::optional<TPixelBox> found;
    std::size_t foundGap = 0;
    auto consider = [&](const TPixelBox& box, std::size_t gap) {
        if (found && gap > foundGap) return true; // no place as near to come
        if (!Free(box, near)) return false;
        if (clear(box)) {
            found = box;
            return true;
        }
        if (!found) {
            found = box;
            foundGap = gap;
        }
        return false;
    };
    const bool centred = dx == 0 && dy == 0;
    bool done = centred && consider({x - w / 2, y - h / 2, w, h}, 0);
    const int first = SideOf(dx, dy);
    for (std::size_t g = 0; !done && g < kGaps.size(); ++g)
        for (int turn = 0; !done && turn < 8; ++turn) {
            // The side asked for, then those beside it, alternately anticlockwise and clockwise.
            const int offset = (turn + 1) / 2 * (turn % 2 == 1 ? 1 : -1);
            done = consider(Beside(x, y, ((first + offset) % 8 + 8) % 8, kGaps[g], w, h), g);
        }
    if (found) kept_.push_back(*found);
    return found;
}

std::optional<TPixelBox> TWordPlacement::SearchLegend(i64 w, i64 h) const {
    if (w <= 0 || h <= 0 || w + 4 > width_ || h + 4 > height_) return std::nullopt;
    // Each stroke as 9 points along it, in integers: how much of the strokes a box would hide.
    // Worked out once a free place asks for them, for the strokes not yet sampled.
    auto covered = [&](const TPixelBox& box) {
        for (; sampled_ < strokes_.size(); ++sampled_) {
            const TPixelStroke& s = strokes_[sampled_];
            for (i64 k = 0; k <= 8; ++k)
                samples_.push_back({s.x0 + (s.x1 - s.x0) * k / 8, s.y0 + (s.y1 - s.y0) * k / 8});
        }
        i64 n = 0;
        for (const auto& p : samples_)
            n += p[0] >= box.left && p[0] < box.left + box.width && p[1] >= box.top &&
                 p[1] < box.top + box.height;
        return n;
    };
    // The least covering of the free places among these, the first on a tie; each tried only
    // against what lies across the band of rows or columns they share.
    auto best = [&](const std::vector<TPixelBox>& places) -> std::optional<TPixelBox> {
        if (places.empty()) return std::nullopt;
        TPixelBox band = places[0];
        for (const TPixelBox& p : places) {
            const i64 right = std::max(band.left + band.width, p.left + p.width);
            const i64 bottom = std::max(band.top + band.height, p.top + p.height);
            band.left = std::min(band.left, p.left);
            band.top = std::min(band.top, p.top);
            band.width = right - band.left;
            band.height = bottom - band.top;
        }
        std::vector<TPixelBox>& near = near_;
        near.clear();
        for (const TPixelBox& k : kept_)
            if (Overlap(k, band)) near.push_back(k);
        std::optional<TPixelBox> found;
        i64 least = 0;
        for (const TPixelBox& box : places) {
            if (!Free(box, near)) continue;
            const i64 n = covered(box);
            if (!found || n < least) {
                found = box;
                least = n;
            }
            if (least == 0) break; // none can cover less
        }
        return found;
    };
    const i64 right = width_ - w - 2, bottom = height_ - h - 2;
    std::vector<TPixelBox>& places = places_;
    places.assign({{right, 2, w, h}, {2, 2, w, h}, {right, bottom, w, h}, {2, bottom, w, h}});
    std::optional<TPixelBox> found = best(places);
    // Else slid along each edge in turn, the places nearest the corners first.
    for (int edge = 0; !found && edge < 4; ++edge) {
        places.clear();
        const bool across = edge < 2; // along the top or the bottom
        const i64 fixed = edge == 0 ? 2 : edge == 1 ? bottom : edge == 2 ? right : 2;
        const i64 last = across ? right : bottom;
        for (i64 d = 16; d <= last / 2 + 16; d += 16)
            for (const i64 at : {2 + d, last - d})
                if (at >= 2 && at <= last)
                    places.push_back(across ? TPixelBox{at, fixed, w, h}
                                            : TPixelBox{fixed, at, w, h});
        found = best(places);
    }
    // Else anywhere, a row of a coarse grid at a time, the highest first.
    for (i64 top = 22; !found && top <= bottom; top += 20) {
        places.clear();
        for (i64 left = 22; left <= right; left += 20)
            places.push_back({left, top, w, h});
        found = best(places);
    }
    return found;
}
