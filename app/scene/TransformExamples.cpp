/*
 * Holds the ready-made matrices and finds which of them a given matrix is. Entries are written as
 * literal rows or made from a step text, in which case the matrix and the stored text come from
 * the same steps as read; some also carry a triangle. The list is built at the first call, and
 * ExampleOf returns an index into it, so its results depend on the list's order.
 */
#include "app/scene/TransformExamples.h"

#include "app/scene/Scene.h"
#include "app/scene/Steps.h"
#include "i18n/Translation.h"

#include <cstring>

namespace {

TMatrix3 Rows(const double (&rows)[3][3]) {
    TMatrix3 M;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            M[j][k] = rows[j][k];
    return M;
}

// The matrix is the exact product of the steps, rounded once, so "translate -1 -1; rotate 90;
// translate 1 1" gives the rows (0, 1, 0), (-1, 0, 0), (2, 0, 1): (1, 1) stays put and the origin
// goes to (2, 0).
TTransformExample FromSteps(const std::string& name, const std::string& text) {
    std::vector<TStep> steps;
    ReadSteps(text, steps);
    return {name, StepsMatrix(steps), StepsText(steps)};
}

// Points are rows, so a rotation anticlockwise by a has rows (cos a, sin a) and (-sin a, cos a).
constexpr double kCos30 = 0.8660254037844386; // the double nearest sqrt(3) / 2

// Wholly on one side of the mirrors y = x and the line at 30 degrees: the image lies across it.
constexpr std::array<TVector3, 3> kBelowTheMirrors = {{{2, 0, 1}, {5, 1, 1}, {4, 2, 1}}};

TTransformExample WithTriangle(TTransformExample example, const std::array<TVector3, 3>& abc) {
    example.triangle = abc;
    return example;
}

} // namespace

const std::vector<TTransformExample>& TransformExamples() {
    static const std::vector<TTransformExample> examples = {
        {N_("The demonstration scene"), DemoMatrix()},
        {N_("Identity"), Rows({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}})},
        {N_("Rotation by 90\u00b0"), Rows({{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}})},
        {N_("Rotation by 30\u00b0"), Rows({{kCos30, 0.5, 0}, {-0.5, kCos30, 0}, {0, 0, 1}})},
        WithTriangle({N_("Reflection in y = x"), Rows({{0, 1, 0}, {1, 0, 0}, {0, 0, 1}})},
                     kBelowTheMirrors),
        {N_("Shear: x moves by y"), Rows({{1, 0, 0}, {1, 1, 0}, {0, 0, 1}})},
        {N_("Scaling by 2"), Rows({{2, 0, 0}, {0, 2, 0}, {0, 0, 1}})},
        {N_("Translation by (3, 2)"), Rows({{1, 0, 0}, {0, 1, 0}, {3, 2, 1}})},
        FromSteps(N_("Rotation by 90\u00b0 about (1, 1), in three steps"),
                  "translate -1 -1; rotate 90; translate 1 1"),
        WithTriangle(FromSteps(N_("Reflection in the line at 30\u00b0, as steps"),
                               "rotate -30; reflect x; rotate 30"),
                     kBelowTheMirrors),
        {N_("Projection onto y = x"), Rows({{0.5, 0.5, 0}, {0.5, 0.5, 0}, {0, 0, 1}})},
        {N_("w \u2260 1: a third column of 0.5, 0, 1 (w is not divided out)"),
         Rows({{1, 0, 0.5}, {0, 1, 0}, {3, 2, 1}})},
    };
    return examples;
}

int ExampleOf(const TMatrix3& matrix) {
    const auto& examples = TransformExamples();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        // Bytes are compared, so -0.0 does not match 0.0 although == calls them equal. Matrices
        // made from steps can still match, as ExactProduct writes each zero as 0.0.
        bool same = true;
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                same = same &&
                       std::memcmp(&examples[i].matrix[j][k], &matrix[j][k], sizeof(double)) == 0;
        if (same) return int(i);
    }
    return -1;
}
