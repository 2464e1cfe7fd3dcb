#pragma once
// Which overlays the picture shows, as the command line, the address and the menus name them:
// "labels,grid,basis,area,eigen,steps", or "all".
#include "app/scene/Refusal.h"
#include "plot/Overlays.h"

#include <string>
#include <vector>

struct TOverlayName {
    TOverlay overlay;
    const char* name;    // as --show and ?show= spell it
    const char* caption; // as a menu or a check box shows it, with its access key
};

// In the order they are listed and offered.
const std::vector<TOverlayName>& OverlayNames();

// A comma-separated list of names, or "all"; "" shows none. Returns no refusal with show set, or
// why the list is refused ("\"sparkles\" is not an overlay: labels, grid, ...").
TRefusal ReadShowList(const std::string& text, unsigned& show);

// The shortest list that reads back to show: "all" for every overlay, "" for none.
std::string ShowListText(unsigned show);
