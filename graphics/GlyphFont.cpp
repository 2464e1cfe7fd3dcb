#include "GlyphFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <strings.h>
#include <utility>

namespace {

constexpr int kScreenDpi = 96;
constexpr const char* kFallbackFamily = "DejaVu Sans";

struct FontFile {
    std::string file;
    int index = 0;
    std::string family;
};

// Asks fontconfig for family; accepts the match only when it really is that family, so that a
// missing face never silently turns into whatever the machine's default happens to be.
bool FindExactFamily(const std::string& family, FontFile& out) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return false;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* name = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
            strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            out = {reinterpret_cast<const char*>(file), index, family};
            found = true;
        }
        FcPatternDestroy(match);
    }
    return found;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) throw EFontUnavailable("FreeType could not start");
        return lib;
    }();
    return library;
}

} // namespace

struct TGlyphFont::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

const TGlyphFont& TGlyphFont::Get(const std::string& family, int pointSize) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<TGlyphFont>> fonts;
    auto key = std::make_pair(family, pointSize);
    auto it = fonts.find(key);
    if (it != fonts.end()) return *it->second;
    if (!FcInit()) throw EFontUnavailable("fontconfig could not start");
    FontFile found;
    if (!FindExactFamily(family, found) && !FindExactFamily(kFallbackFamily, found))
        throw EFontUnavailable("No font for \"" + family + "\" nor \"" + kFallbackFamily +
                               "\" (install fonts-dejavu-core)");
    std::unique_ptr<TGlyphFont> font(
        new TGlyphFont(found.file, found.index, found.family, pointSize));
    return *fonts.emplace(key, std::move(font)).first->second;
}

TGlyphFont::TGlyphFont(const std::string& file, int faceIndex, const std::string& family,
                       int pointSize)
    : face_(std::make_unique<Face>()), family_(family) {
    if (FT_New_Face(Library(), file.c_str(), faceIndex, &face_->face) != 0)
        throw EFontUnavailable("Cannot open font file of \"" + family + "\"");
    if (FT_Set_Char_Size(face_->face, 0, FT_F26Dot6(pointSize) * 64, kScreenDpi, kScreenDpi) != 0)
        throw EFontUnavailable("Cannot size font \"" + family + "\"");
    const FT_Size_Metrics& m = face_->face->size->metrics;
    ascent_ = int((m.ascender + 63) >> 6);
    descent_ = int((-m.descender + 63) >> 6);
}

TGlyphFont::~TGlyphFont() = default;

const TGlyph& TGlyphFont::Glyph(unsigned char ch) const {
    std::unique_ptr<TGlyph>& slot = glyphs_[ch];
    if (slot) return *slot;
    auto glyph = std::make_unique<TGlyph>();
    FT_Face face = face_->face;
    const FT_UInt index = FT_Get_Char_Index(face, ch);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        glyph->left = g->bitmap_left;
        glyph->top = g->bitmap_top;
        glyph->advance = int((g->advance.x + 32) >> 6);
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            glyph->width = int(bm.width);
            glyph->rows = int(bm.rows);
            for (int r = 0; r < glyph->rows; ++r) {
                const unsigned char* src = bm.buffer + std::ptrdiff_t(r) * bm.pitch;
                auto set = [src](int c) { return (src[c >> 3] >> (7 - (c & 7))) & 1; };
                for (int c = 0; c < glyph->width;) {
                    if (!set(c)) {
                        ++c;
                        continue;
                    }
                    const int first = c;
                    while (c < glyph->width && set(c))
                        ++c;
                    glyph->ink.push_back({r, first, c});
                }
            }
        }
    }
    slot = std::move(glyph);
    return *slot;
}

std::int64_t TGlyphFont::TextWidth(const std::string& text) const {
    std::int64_t width = 0;
    for (unsigned char ch : text)
        width += Glyph(ch).advance;
    return width;
}
