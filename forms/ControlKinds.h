#pragma once
// Each backend keeps its code for each kind of control in one table, an entry a kind: the first
// entry whose test a control passes is its kind's, and the last takes any control. Adding a kind of
// control is adding an entry to each backend's table.
#include "forms/Controls.h"

#include <cstddef>
#include <type_traits>

// An entry's test: whether the control is a T.
template <class T> bool IsKind(const TControl& control) {
    if constexpr (std::is_base_of_v<T, TControl>)
        return true;
    else
        return dynamic_cast<const T*>(&control) != nullptr;
}

// The control's entry in kinds.
template <class Kind, std::size_t N>
const Kind& KindOf(const Kind (&kinds)[N], const TControl& control) {
    for (const Kind& kind : kinds)
        if (kind.is(control)) return kind;
    return kinds[N - 1];
}

namespace forms_detail {

template <auto code, class Code = decltype(code)> struct KindCode;

template <auto code, class R, class T, class... Args> struct KindCode<code, R (*)(T&, Args...)> {
    // Code that only looks at its control takes any control to look at.
    using Control = std::conditional_t<std::is_const_v<T>, const TControl, TControl>;
    static R Call(Control& control, Args... args) {
        return code(static_cast<T&>(control), args...);
    }
};

} // namespace forms_detail

// Code written for one kind of control (its first parameter), as its entry's code, which takes any
// control: the entry's test has made sure of the kind.
template <auto code> constexpr auto ForKind = &forms_detail::KindCode<code>::Call;
