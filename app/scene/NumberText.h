#pragma once
// Numbers and words as the scene's texts read and quote them: one number in the C locale's form,
// and a typed value shown in a message.
#include "app/scene/QuotedText.h"
#include "app/scene/Refusal.h"

#include <string>

// One number in the C locale's form, finite; a leading "+" is allowed as users type it. Any other
// text is read as an expression (NumberExpression.h: "1/2", "sqrt(3)/2", "cos(30)"). Returns why
// it is refused ("\"abc\" is not a number"), or no refusal with out set.
TRefusal ReadSceneNumber(const std::string& word, double& out);
