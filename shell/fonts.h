#pragma once

// Every font of the window, given by face, pixel size and weight. Sizes are pixels (the em height) and
// never points, so no screen resolution or desktop scale factor changes them.

namespace shell {

enum class FontFace {
    song,         // 宋体
    no_face,      // the platform's default face
    default_gui,  // the platform's default font for dialog controls, at its own size
};

struct FontSpec {
    FontFace face;
    int pixel_size;  // 0 for the default GUI font: the platform's size
    int weight;      // 400 regular, 700 bold

    friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

inline constexpr int regular = 400;
inline constexpr int bold = 700;

inline constexpr FontSpec default_gui_font{FontFace::default_gui, 0, regular};
constexpr FontSpec song(int pixel_size, int weight) { return {FontFace::song, pixel_size, weight}; }
constexpr FontSpec no_face(int pixel_size, int weight) { return {FontFace::no_face, pixel_size, weight}; }

// The family name the form uses for the Song face (UTF-8).
inline constexpr char song_family[] = "宋体";

// Text at or below this pixel size is drawn without smoothing, so that the Song face's crisp built-in
// bitmaps are used; larger text is smoothed.
inline constexpr int largest_unsmoothed_pixel_size = 16;
constexpr bool smoothed(int pixel_size) { return pixel_size > largest_unsmoothed_pixel_size; }

}  // namespace shell
