#pragma once
// The scene as the Transform window's fields hold it: one number per field, as text, and back;
// and the same scene written as the command line and as the page's address that give it.
#include "app/scene/Refusal.h"
#include "app/scene/Scene.h"

#include <array>
#include <string>

// Fields in one flat order: the matrix row by row, then A x, A y, B x, B y, C x, C y, then
// x min, x max, y min, y max.
constexpr int kMatrixField = 0;
constexpr int kTriangleField = 9;
constexpr int kWindowField = 15;
constexpr int kSceneFieldCount = 19;

struct TSceneFields {
    std::array<std::string, kSceneFieldCount> text;
    bool fit = false;
};

// What a field is called in messages and by screen readers: "row x, column y'", "B x", "x min".
std::string SceneFieldName(int field);

// Each number as its shortest text, which reads back to the same double.
TSceneFields FieldsOf(const TScene& scene);

// Reads the fields into scene. A field holds one number, so a decimal comma is read as a point;
// spaces around it are ignored. With fit set the window's fields are not read. Returns the first
// problem ("x min: \"abc\" is not a number", with the fields to mark), scene unchanged then.
TRefusal ReadSceneFields(const TSceneFields& fields, TScene& scene);

// The matrix transposed, for matrices written for column vectors.
void TransposeMatrixFields(TSceneFields& fields);

// The program's command line and the page's query ("?matrix=...") that show this scene.
std::string SceneCommandLine(const TScene& scene);
std::string SceneAddressQuery(const TScene& scene);
