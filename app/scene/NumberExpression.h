#pragma once
// A number as a teacher writes it: "1/2", "sqrt(3)/2", "cos 30°", "2^-3", "-(1/3)". Computed
// exactly where it can be (decimals as the decimals they are) and otherwise far past a double's
// precision on MPFR, then rounded once to the nearest double: the same bits on every target.
#include "app/scene/Refusal.h"

#include <cstddef>
#include <string>

// The grammar, loosest first (spaces between the parts are skipped):
//   sum     = product { ("+" | "-") product }
//   product = signed { ("*" | "×" | "·" | "/" | "÷") signed }
//   signed  = ("+" | "-") signed | power
//   power   = primary [ "^" signed ]           a whole exponent, at most 10000 in size
//   primary = decimal | "pi" | "π" | "(" sum ")" | function
//   function = ("sqrt" | "√" | "cos" | "sin" | "tan") ( "(" sum ")" | { "+" | "-" } primary )
// The angles of cos, sin and tan are degrees, an optional "°" after a number or a bracket in them.
// Names are read in any case; "−" (U+2212) is a minus and "⋅" (U+22C5) a times too.
inline constexpr std::size_t kExpressionMaxLength = 200;
inline constexpr int kExpressionMaxDepth = 50;
inline constexpr int kExpressionMaxPower = 10000;

// word read whole as an expression: no refusal and out set, or why not in the scene's words
// ("\"1/0\" divides by zero"; "\"1/\" is not a number" for what is no expression).
TRefusal ReadNumberExpression(const std::string& word, double& out);
