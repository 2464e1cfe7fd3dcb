/*
 * Draws a fixed scene on the caller's cairo context: axes with ticks and boxed numbers first, then
 * two triangles over them. World coordinates pass through ToX and ToY, and the helpers share the
 * context's current colour and line width.
 */
#include "bench/peer/CairoScene.h"

#include <string>

namespace {

constexpr double kXMin = -2, kXMax = 9, kYMin = -1, kYMax = 13, kSize = 500;

double ToX(double x) {
    return (x - kXMin) * kSize / (kXMax - kXMin);
}
// Pixel rows grow downwards, so y is flipped: 13 lands on row 0, -1 on row 500 and 0 near 464.3.
double ToY(double y) {
    return (kYMax - y) * kSize / (kYMax - kYMin);
}

// Takes the box's top left corner; cairo places text by its baseline, hence the ascent added to y.
// Leaves red as the source colour.
void Label(cairo_t* cr, double x, double y, const std::string& text) {
    cairo_font_extents_t font;
    cairo_text_extents_t extents;
    cairo_font_extents(cr, &font);
    cairo_text_extents(cr, text.c_str(), &extents);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, x, y, extents.x_advance, font.ascent + font.descent);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_move_to(cr, x, y + font.ascent);
    cairo_show_text(cr, text.c_str());
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void Triangle(cairo_t* cr, const double (&p)[3][2], double r, double g, double b) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, ToX(p[0][0]), ToY(p[0][1]));
    cairo_line_to(cr, ToX(p[1][0]), ToY(p[1][1]));
    cairo_line_to(cr, ToX(p[2][0]), ToY(p[2][1]));
    cairo_close_path(cr);
    cairo_stroke(cr);
}

} // namespace

void DrawSceneWithCairo(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 1, 0, 0);
    const double x0 = ToX(0), y0 = ToY(0);
    Line(cr, 0, y0, kSize, y0);
    for (int i = -1; i <= 7; ++i) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        Line(cr, ToX(i), y0 - 3, ToX(i), y0 + 3);
        Label(cr, ToX(i) + 3, y0 + 5, std::to_string(i));
    }
    Label(cr, kSize - 40, y0 + 5, "*10");
    // Raised 4 pixels above the "*10", so that it reads as an exponent.
    Label(cr, kSize - 20, y0 + 1, "0");
    cairo_set_source_rgb(cr, 1, 0, 0);
    Line(cr, x0, kSize, x0, 0);
    for (int i = -1; i <= 11; ++i) {
        cairo_set_source_rgb(cr, 1, 0, 0);
        Line(cr, x0 - 3, ToY(i), x0 + 3, ToY(i));
        Label(cr, x0 - 25, ToY(i) - 15, std::to_string(i));
    }
    Label(cr, x0 + 5, 10, "    ");
    Label(cr, x0 + 5, 10, "*10");
    Label(cr, x0 + 25, 3, "0");
    cairo_set_line_width(cr, 2);
    const double abc[3][2] = {{0, 0}, {4, 1}, {1, 4}};
    // The corners of abc under x' = -2x + y + 5, y' = -x + 2y + 6: (4, 1) goes to (-2, 4).
    const double image[3][2] = {{5, 6}, {-2, 4}, {7, 13}};
    Triangle(cr, abc, 0, 160 / 255.0, 160 / 255.0);
    Triangle(cr, image, 160 / 255.0, 0, 160 / 255.0);
}
