#include "app/text/SceneFields.h"

#include "app/scene/DoubleText.h"
#include "app/text/SceneOptions.h"
#include "app/text/ShowList.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <utility>

namespace {

constexpr const char* kRowNames[3] = {"x", "y", "1"};
constexpr const char* kColumnNames[3] = {"x'", "y'", "w'"};
constexpr const char* kVertexNames[3] = {"A", "B", "C"};
constexpr const char* kWindowNames[4] = {"x min", "x max", "y min", "y max"};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Groups of numbers as the options write them: "a b c; d e f; g h i".
std::string Numbers(const double* values, int rows, int perRow) {
    std::string out;
    for (int r = 0; r < rows; ++r) {
        if (r) out += "; ";
        for (int k = 0; k < perRow; ++k) {
            if (k) out += ' ';
            out += ShortestText(values[r * perRow + k]);
        }
    }
    return out;
}

struct TSceneNumbers {
    double matrix[9], triangle[6], window[4];
};

TSceneNumbers NumbersOf(const TScene& scene) {
    TSceneNumbers n{};
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            n.matrix[j * 3 + k] = scene.matrix[j][k];
    const TVector3* vertices[3] = {&scene.A, &scene.B, &scene.C};
    for (int v = 0; v < 3; ++v) {
        n.triangle[v * 2] = vertices[v]->x;
        n.triangle[v * 2 + 1] = vertices[v]->y;
    }
    const TWorldWindow& w = scene.window;
    const double window[4] = {w.xmin, w.xmax, w.ymin, w.ymax};
    std::copy(window, window + 4, n.window);
    return n;
}

// A query value: spaces as "+", so a "+" of its own (1e+20) is escaped.
std::string QueryValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ')
            out += '+';
        else if (c == '+')
            out += "%2B";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string SceneFieldName(int field) {
    if (field < kTriangleField)
        return Filled(_("row %s, column %s"), {kRowNames[field / 3], kColumnNames[field % 3]});
    if (field < kWindowField) {
        const int i = field - kTriangleField;
        return std::string(kVertexNames[i / 2]) + (i % 2 ? " y" : " x");
    }
    return kWindowNames[field - kWindowField];
}

TSceneFields FieldsOf(const TScene& scene) {
    const TSceneNumbers n = NumbersOf(scene);
    TSceneFields fields;
    for (int i = 0; i < 9; ++i)
        fields.text[std::size_t(kMatrixField + i)] = ShortestText(n.matrix[i]);
    for (int i = 0; i < 6; ++i)
        fields.text[std::size_t(kTriangleField + i)] = ShortestText(n.triangle[i]);
    for (int i = 0; i < 4; ++i)
        fields.text[std::size_t(kWindowField + i)] = ShortestText(n.window[i]);
    fields.fit = scene.fit;
    return fields;
}

TRefusal ReadSceneFields(const TSceneFields& fields, TScene& scene) {
    double v[kSceneFieldCount] = {};
    const int count = fields.fit ? kWindowField : kSceneFieldCount;
    for (int i = 0; i < count; ++i) {
        std::string text = Trimmed(fields.text[std::size_t(i)]);
        if (text.empty()) return {Filled(_("%s: a number is needed"), {SceneFieldName(i)}), {i}};
        for (char& c : text)
            if (c == ',') c = '.';
        if (TRefusal refused = ReadSceneNumber(text, v[i]))
            return {Filled(_("%s: %s"), {SceneFieldName(i), refused.Why()}), {i}};
    }
    if (!fields.fit) {
        const double* w = v + kWindowField;
        if (!(w[0] < w[1]))
            return {_("x min must be less than x max"), {kWindowField, kWindowField + 1}};
        if (!(w[2] < w[3]))
            return {_("y min must be less than y max"), {kWindowField + 2, kWindowField + 3}};
    }
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            scene.matrix[j][k] = v[kMatrixField + j * 3 + k];
    const double* t = v + kTriangleField;
    scene.A = {t[0], t[1], 1};
    scene.B = {t[2], t[3], 1};
    scene.C = {t[4], t[5], 1};
    if (!fields.fit) {
        const double* w = v + kWindowField;
        scene.window = {w[0], w[1], w[2], w[3]};
    }
    scene.fit = fields.fit;
    return {};
}

void TransposeMatrixFields(TSceneFields& fields) {
    for (int j = 0; j < 3; ++j)
        for (int k = j + 1; k < 3; ++k)
            std::swap(fields.text[std::size_t(kMatrixField + j * 3 + k)],
                      fields.text[std::size_t(kMatrixField + k * 3 + j)]);
}

std::string SceneCommandLine(const TScene& scene) {
    const TSceneNumbers n = NumbersOf(scene);
    std::string line = scene.steps.empty()
                           ? "linear-transform --matrix \"" + Numbers(n.matrix, 3, 3) + "\""
                           : "linear-transform --steps \"" + scene.steps + "\"";
    line += " --triangle \"" + Numbers(n.triangle, 3, 2) + "\"";
    line += scene.fit ? " --fit" : " --window \"" + Numbers(n.window, 1, 4) + "\"";
    if (scene.show) {
        line += " --show ";
        line += ShowListText(scene.show);
    }
    return line;
}

std::string SceneAddressQuery(const TScene& scene) {
    const TSceneNumbers n = NumbersOf(scene);
    std::string query = scene.steps.empty() ? "?matrix=" + QueryValue(Numbers(n.matrix, 3, 3))
                                            : "?steps=" + QueryValue(scene.steps);
    query += "&triangle=" + QueryValue(Numbers(n.triangle, 3, 2));
    query += scene.fit ? "&fit" : "&window=" + QueryValue(Numbers(n.window, 1, 4));
    if (scene.show) {
        query += "&show=";
        query += ShowListText(scene.show);
    }
    return query;
}
