#pragma once
// A challenge as a text, to hand out as a link or on a command line: its parts, each a name and a
// value in double quotes (\" and \\ inside them), in any order, the words and the target first as
// written here:
//   title "Mirror in y = x + 1" task "Reach the target ..." hint "..."
//   triangle "1 1; 3 1; 1 2" target "0 2; 0 4; 1 2"
//   tools "matrix, steps, basis, corners" steps "translate, rotate, reflect-axes" most "3"
//   solution "reflect x; rotate 90; translate -1 1"
// Only the triangle and the target (or a solution that makes it) are needed. The numbers are
// those of the scene's options (1/2, sqrt(3)/2 as well); tools and steps name what is allowed, by
// default all of it.
#include "app/scene/Challenge.h"
#include "app/scene/Refusal.h"

#include <string>

// At most this long: a link stays a link.
inline constexpr std::size_t kChallengeTextMaxLength = 4000;

// Reads a challenge's text. Returns no refusal with out set, or why it is refused, in one line
// ("challenge: part \"tools\": \"dragging\" is no tool").
TRefusal ReadChallengeText(const std::string& text, TChallenge& out);

// The challenge as a text that reads back to the same challenge, and is itself once read back;
// parts at their defaults are left out.
std::string ChallengeText(const TChallenge& challenge);

// The names of tools and step kinds as the text writes them ("matrix, steps"; "rotate, shear").
std::string ToolNames(unsigned tools);
std::string KindNames(unsigned kinds);

// The same as the learner reads them, in the language: the tools' words ("Matrix, Schritte"), the
// kinds' words each with the name to type ("Drehung \u201crotate\u201d"); in English the names.
std::string ToolsInWords(unsigned tools);
std::string KindsInWords(unsigned kinds);
