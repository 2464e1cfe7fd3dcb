#pragma once
// A scene from options as the command line takes them ("--matrix '0 1 0; -1 0 0; 0 0 1' --fit"),
// failing the test where they do not read.
#include "app/text/SceneOptions.h"
#include "tests/ShellWords.h"

#include <gtest/gtest.h>

#include <string>

inline TScene SceneOf(const std::string& options) {
    TScene scene;
    const std::string why = ReadSceneArguments(ShellWords(options, '\''), scene).Why();
    EXPECT_EQ(why, "") << options;
    return scene;
}
