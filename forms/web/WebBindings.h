#pragma once
// The web backend's names in the module, which the page's script (web/app.js) calls: the view of
// the forms, the user's input, the pictures, and what was copied or saved. The program binds its
// own names beside them.
#include "forms/web/WebBackend.h"

// The page's one backend, which lives as long as the page.
TWebBackend& PageBackend();
