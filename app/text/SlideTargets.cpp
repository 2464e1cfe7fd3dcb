/*
 * Turns a list of steps, or the bare matrix when the list is empty, into the numbers a slider can
 * move, and converts between such a number, its whole slider position and its spoken text. A
 * target holds only indices, a unit and a name, so the list must be rebuilt once the steps change
 * in kind, number or order.
 */
#include "app/text/SlideTargets.h"

#include "app/scene/DoubleText.h"
#include "app/text/SceneFields.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

using TUnit = TSlideTarget::TUnit;

struct TNumberName {
    const char* name;
    TUnit unit;
};

// What each number of a step is, in order.
std::vector<TNumberName> NumberNames(const TStep& step) {
    std::vector<TNumberName> names;
    switch (step.kind) {
    case TStep::Kind::Translate:
        names = {{"x", TUnit::Distance}, {"y", TUnit::Distance}};
        break;
    case TStep::Kind::Rotate:
        names = {{N_("the angle"), TUnit::Degrees}};
        break;
    case TStep::Kind::Scale:
        // A centre adds two numbers, so four numbers with a centre, or two without, mean separate
        // x and y factors; three or one mean a single factor.
        if (step.numbers.size() == (step.about ? 4u : 2u))
            names = {{N_("the x factor"), TUnit::Factor}, {N_("the y factor"), TUnit::Factor}};
        else
            names = {{N_("the factor"), TUnit::Factor}};
        break;
    case TStep::Kind::Shear:
        names = {{N_("the factor"), TUnit::Factor}};
        break;
    case TStep::Kind::Reflect:
        if (!step.axis) names = {{N_("the line's angle"), TUnit::Degrees}};
        break;
    case TStep::Kind::Matrix:
        names = {
            {"a", TUnit::Factor}, {"b", TUnit::Factor}, {"c", TUnit::Factor}, {"d", TUnit::Factor}};
        break;
    }
    if (step.about)
        names.insert(names.end(), {{N_("the centre's x"), TUnit::Distance},
                                   {N_("the centre's y"), TUnit::Distance}});
    // Drops names that have no number behind them, so that a name's place can serve as the index
    // into the step's numbers.
    names.resize(std::min(names.size(), step.numbers.size()));
    return names;
}

} // namespace

std::vector<TSlideTarget> SlideTargets(const std::vector<TStep>& steps) {
    std::vector<TSlideTarget> targets;
    if (steps.empty()) {
        for (int cell = 0; cell < 9; ++cell)
            targets.push_back(
                {TUnit::Factor, -1, cell, "M " + SceneFieldName(kMatrixField + cell)});
        return targets;
    }
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const std::vector<TNumberName> names = NumberNames(steps[s]);
        for (std::size_t i = 0; i < names.size(); ++i)
            targets.push_back(
                {names[i].unit, int(s), int(i),
                 Filled(_("step %s, %s: %s"),
                        {std::to_string(s + 1), StepKindWord(steps[s], true), _(names[i].name)})});
    }
    return targets;
}

// Gives -1 for a step without numbers too, such as a reflection in an axis with no centre.
int FirstTargetOfStep(const std::vector<TSlideTarget>& targets, int step) {
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i].step == step) return int(i);
    return -1;
}

TSlideScale SlideScale(TUnit unit) {
    switch (unit) {
    case TUnit::Degrees:
        return {-180, 180, 1, 15, 1};
    case TUnit::Factor:
        return {-50, 50, 1, 10, 0.1};
    case TUnit::Distance:
        break;
    }
    return {-100, 100, 1, 10, 0.1};
}

int SlidePosition(TUnit unit, double value) {
    const TSlideScale scale = SlideScale(unit);
    const double at = unit == TUnit::Degrees ? value : value * 10;
    // Clamps before rounding, since lround's result is unspecified outside the range of long; a
    // factor of 7.26 scales to 72.6 and stops at 50.
    if (!(at > scale.min)) return scale.min; // NaN too
    if (!(at < scale.max)) return scale.max;
    return int(std::lround(at));
}

double SlideValue(TUnit unit, int position) {
    return unit == TUnit::Degrees ? double(position) : position / 10.0;
}

// Zero is tested first so that -0 reads as 0; a shortest text of more than 7 characters is
// replaced by what ReadableText gives.
std::string SlideValueText(const TSlideTarget& target, double value) {
    // The slider's own values are short decimals, their shortest texts the readable ones.
    std::string digits = value == 0 ? "0" : ShortestText(value);
    if (digits.size() > 7) digits = ReadableText(value);
    return target.name + ", " + digits + (target.unit == TUnit::Degrees ? "\u00b0" : "");
}
