#pragma once
// Doubles to and from text as std::to_chars and std::from_chars do them (the C locale; the
// shortest text that reads back the same), also where the standard library lacks their
// floating-point forms, as the web build's does.
#include <charconv>
#include <string>

std::string ShortestText(double v);
// A number meant for reading, not for reading back: at most 6 significant digits, never "-0"
// (-2.1599999999999997 reads "-2.16", 1e-20 "1e-20").
std::string ReadableText(double v);
// The double nearest v written with 15 significant digits: what a sum of steps means, without the
// last bits of the steps' rounding (6.250000000000002 is 6.25).
double Tidy(double v);
std::from_chars_result ParseDouble(const char* first, const char* last, double& out);

// The forms used where the standard library has none, on kept libraries: fast_float reads,
// {fmt}'s shortest digits write. Public so that they can be proven against the standard ones.
std::string PortableShortestText(double v);
std::from_chars_result PortableParseDouble(const char* first, const char* last, double& out);
