/*
 * Turns a scene into the texts of the nineteen fields and back, and writes it as a command line
 * and as an address query. All of it rests on one flat numbering: matrix entries at 0 to 8,
 * triangle coordinates at 9 to 14, window bounds at 15 to 18. Reading gathers and checks
 * everything in locals before it touches the scene. Both writers take their numbers through
 * Numbers, which draws on words kept between calls.
 */
#include "app/text/SceneFields.h"

#include "app/scene/DoubleText.h"
#include "app/text/SceneOptions.h"
#include "app/text/ShowList.h"
#include "i18n/Filled.h"
#include "i18n/Translation.h"

#include <cstring>
#include <utility>
#include <vector>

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

// Groups of the scene's numbers from first on, as the options write them: "a b c; d e f; g h i",
// each as typed where it was.
// Each of the scene's numbers as one word. The command line and the address are written together
// after every change: the words of the last scene asked for are kept for the next question.
const std::array<std::string, kSceneNumberCount>& Words(const TScene& scene) {
    // The statics hold one scene's words for the whole program, and the reference returned points
    // at them, so a call with another scene changes what an earlier caller sees. Numbers copies
    // the words out at once.
    static bool known = false;
    static double numbers[kSceneNumberCount];
    static std::array<TTypedNumber, kSceneNumberCount> typed;
    static std::array<std::string, kSceneNumberCount> words;
    // Each word written again only where its number or its text changed.
    for (int i = 0; i < kSceneNumberCount; ++i) {
        const double v = SceneNumber(scene, i);
        const TTypedNumber& t = scene.typed[std::size_t(i)];
        // memcmp compares the bits, so 0 and -0 count as different and a NaN as equal to itself,
        // unlike with ==. The text is compared too, since 0.5 typed as 1/2 is the same number with
        // another word.
        if (known && std::memcmp(&v, &numbers[i], sizeof v) == 0 && t == typed[std::size_t(i)])
            continue;
        numbers[i] = v;
        typed[std::size_t(i)] = t;
        words[std::size_t(i)] = NumberAsTypedWord(t, v);
    }
    known = true;
    return words;
}

std::string Numbers(const TScene& scene, int first, int rows, int perRow) {
    const std::array<std::string, kSceneNumberCount>& words = Words(scene);
    std::string out;
    for (int r = 0; r < rows; ++r) {
        if (r) out += "; ";
        for (int k = 0; k < perRow; ++k) {
            if (k) out += ' ';
            // For the triangle first is 9, with 3 rows of 2, so r = 1 and k = 1 give 9 + 2 + 1 =
            // 12, the y of B.
            const int i = first + r * perRow + k;
            out += words[std::size_t(i)];
        }
    }
    return out;
}

// A query value: spaces as "+", so a "+" of its own (1e+20) is escaped, as is what an address
// cannot hold as it is ("^", "√" and the other letters beyond ASCII).
std::string QueryValue(const std::string& text) {
    constexpr const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            out += '+';
        } else if (byte >= 0x80 || byte < 0x20 || std::strchr("+^%&#=\"<>`{}|\\", c)) {
            // The high four bits give the first hex digit and the low four the second: "+" is
            // 0x2B, so 1e+20 becomes 1e%2B20.
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::string SceneFieldName(int field) {
    if (field < kTriangleField)
        return Filled(_("row %s, column %s"), {kRowNames[field / 3], kColumnNames[field % 3]});
    if (field < kWindowField) {
        // Two coordinates per vertex: field 12 gives i = 3, so 3 / 2 = 1 picks B and the odd
        // remainder picks y.
        const int i = field - kTriangleField;
        return std::string(kVertexNames[i / 2]) + (i % 2 ? " y" : " x");
    }
    return kWindowNames[field - kWindowField];
}

TSceneFields FieldsOf(const TScene& scene) {
    static_assert(kSceneFieldCount == kSceneNumberCount, "a field for each of the scene's numbers");
    TSceneFields fields;
    for (int i = 0; i < kSceneFieldCount; ++i)
        fields.text[std::size_t(i)] =
            NumberAsTyped(scene.typed[std::size_t(i)], SceneNumber(scene, i));
    fields.fit = scene.fit;
    return fields;
}

TRefusal ReadSceneFields(const TSceneFields& fields, TScene& scene) {
    double v[kSceneFieldCount] = {};
    // The fields typed otherwise than as their numbers' shortest texts: few, most often none.
    std::vector<std::pair<int, TTypedNumber>> typed;
    // With fit set only fields 0 to 14 are read, so nonsense left in a window field cannot cause a
    // refusal.
    const int count = fields.fit ? kWindowField : kSceneFieldCount;
    for (int i = 0; i < count; ++i) {
        std::string text = Trimmed(fields.text[std::size_t(i)]);
        if (text.empty()) return {Filled(_("%s: a number is needed"), {SceneFieldName(i)}), {i}};
        for (char& c : text)
            if (c == ',') c = '.';
        if (TRefusal refused = ReadSceneNumber(text, v[i]))
            return {Filled(_("%s: %s"), {SceneFieldName(i), refused.Why()}), {i}};
        if (!IsOwnShortestText(text))
            if (TTypedNumber kept = TypedNumber(v[i], text); !kept.text.empty())
                typed.emplace_back(i, std::move(kept));
    }
    if (!fields.fit) {
        const double* w = v + kWindowField;
        // The negated < refuses equal bounds, and a NaN as well, since any < with a NaN is false.
        if (!(w[0] < w[1]))
            return {_("x min must be less than x max"), {kWindowField, kWindowField + 1}};
        if (!(w[2] < w[3]))
            return {_("y min must be less than y max"), {kWindowField + 2, kWindowField + 3}};
    }
    // The scene is written only from here on, after the last check, which is what leaves it
    // unchanged on a refusal.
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
    // The former numbers' texts are cleared before the new ones go in; the other order would wipe
    // the new ones. With fit set the window's numbers and texts both stay as they were.
    for (int i = 0; i < count; ++i)
        if (!scene.typed[std::size_t(i)].text.empty()) scene.typed[std::size_t(i)] = {};
    for (auto& [i, kept] : typed)
        scene.typed[std::size_t(i)] = std::move(kept);
    scene.fit = fields.fit;
    return {};
}

// Swaps texts, not numbers, so a field that holds no valid number yet moves too. Only pairs above
// the diagonal are visited (1 with 3, 2 with 6, 5 with 7); going over all nine would swap each
// pair back.
void TransposeMatrixFields(TSceneFields& fields) {
    for (int j = 0; j < 3; ++j)
        for (int k = j + 1; k < 3; ++k)
            std::swap(fields.text[std::size_t(kMatrixField + j * 3 + k)],
                      fields.text[std::size_t(kMatrixField + k * 3 + j)]);
}

// A scene with steps is written by them instead of its matrix, as TSceneOptions::Finish refuses
// the two together; --fit and --window exclude each other in the same way.
std::string SceneCommandLine(const TScene& scene) {
    std::string line = scene.steps.empty() ? "linear-transform --matrix \"" +
                                                 Numbers(scene, kMatrixField, 3, 3) + "\""
                                           : "linear-transform --steps \"" + scene.steps + "\"";
    line += " --triangle \"" + Numbers(scene, kTriangleField, 3, 2) + "\"";
    line += scene.fit ? " --fit" : " --window \"" + Numbers(scene, kWindowField, 1, 4) + "\"";
    if (scene.show) {
        line += " --show ";
        line += ShowListText(scene.show);
    }
    return line;
}

std::string SceneAddressQuery(const TScene& scene) {
    std::string query = scene.steps.empty()
                            ? "?matrix=" + QueryValue(Numbers(scene, kMatrixField, 3, 3))
                            : "?steps=" + QueryValue(scene.steps);
    query += "&triangle=" + QueryValue(Numbers(scene, kTriangleField, 3, 2));
    query += scene.fit ? "&fit" : "&window=" + QueryValue(Numbers(scene, kWindowField, 1, 4));
    if (scene.show) {
        query += "&show=";
        query += ShowListText(scene.show);
    }
    return query;
}
