// The tab control's picture, pixel by pixel, from its drawing rules: no stored screenshots.

#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

#include "pixel_checks.h"
#include "qt/tab_painter.h"
#include "song_font.h"

using tab_test::caption_font;
using tab_test::form_captions;
using tab_test::ink_in;
using tab_test::mismatch_in;

namespace {

// The size of the main window's tab control. Every image and layout in these tests uses it, so the
// strip and frame coordinates below follow from 527 × 313.
const QSize form_size(527, 313);

// Where the layout rules put the form's two tabs: captions 246 px wide, tabs 257 px, one row 20 high,
// so the page area starts at 22.
const QRect first_tab(1, 2, 257, 20);
// Starts at 258 = 1 + 257, right after the first tab, and ends at 258 + 257 = 515, which leaves a
// 12 px strip up to 527.
const QRect second_tab(258, 2, 257, 20);
// Indexed by tab number, so data rows can name a tab as 0 or 1.
const QRect form_tabs[] = {first_tab, second_tab};
// 22 = the tabs' top at 2 plus one 20 px row.
constexpr int form_page_top = 22;

// Every comparison below is exact RGB equality, so a blended or smoothed pixel fails; the caption
// font turns smoothing off for this reason.
const QColor background(255, 255, 238);
const QColor line(192, 96, 0);
const QColor page_fill(236, 236, 236);
const QColor normal_fill(255, 255, 255);
const QColor hovered_fill(255, 255, 215);
// Equal to page_fill, so the opening under the selected tab shows the same colour as the page
// inside.
const QColor selected_fill(236, 236, 236);
const QColor normal_caption(0, 0, 0);
const QColor hovered_caption(255, 0, 0);
const QColor selected_caption(0, 0, 255);
const QColor disabled_caption(128, 128, 128);

// Converts shell::Rect (left, top, width, height) to QRect, so a layout can be compared with
// QCOMPARE against a list of expected rectangles.
QList<QRect> qrects(const shell::TabLayout& layout) {
    QList<QRect> rects;
    for (const shell::Rect& r : layout.tabs) rects.append(QRect(r.left, r.top, r.width, r.height));
    return rects;
}

// Selected and hovered tab of the form's control, and a name for the pair.
struct State {
    const char* name;
    int selected;
    int hovered;
};
// A hovered value of -1 means the pointer is over no tab. The last state checks that hover
// outranks selection.
const State states[] = {
    {"first selected", 0, -1},
    {"second selected", 1, -1},
    {"first selected, second hovered", 0, 1},
    {"first selected and hovered", 0, 0},
};

// Hover is tested before selection. For example, state {0, 0} gives tab 0 hovered_fill, and state
// {0, 1} gives tab 0 selected_fill.
QColor fill_of(const State& state, int tab) {
    if (tab == state.hovered) return hovered_fill;
    return tab == state.selected ? selected_fill : normal_fill;
}

// An empty enabled vector leaves every tab enabled: the rows that pass none expect enabled caption
// colours.
QImage paint_form(int selected, int hovered, const std::vector<bool>& enabled = {}) {
    return qt_shell::paint_tab_control(form_size, form_captions, caption_font(), selected, hovered, enabled);
}

// The inside of a tab that only its fill and its caption may colour: columns 2 .. w-2, rows 1 .. h-1,
// without the two corner pixels of the outline.
QList<QPoint> tab_inside(const QRect& tab) {
    // For a 257 × 20 tab this yields 254 columns × 19 rows − 2 corners = 4824 points.
    QList<QPoint> points;
    for (int y = tab.top() + 1; y <= tab.bottom(); ++y)
        for (int x = tab.left() + 2; x <= tab.right() - 1; ++x)
            if (!(y == tab.top() + 1 && (x == tab.left() + 2 || x == tab.right() - 1))) points.append({x, y});
    return points;
}

}  // namespace

// Each test paints a fresh image or asks layout_tabs for rectangles, and shares nothing but the
// constants above.
class TabPainterTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void form_captions_fit_one_row();
    void taller_font_makes_taller_rows();
    void background_around_tabs_data();
    void background_around_tabs();
    void tab_outline_and_cut_corners_data();
    void tab_outline_and_cut_corners();
    void fill_and_caption_colour_by_state_data();
    void fill_and_caption_colour_by_state();
    void caption_placement_data();
    void caption_placement();
    void page_frame_and_opening_data();
    void page_frame_and_opening();
    void wrapped_row_moves_page_area_down();
    void clamped_tab_widths_data();
    void clamped_tab_widths();
};

// Every width and pixel below assumes the Song face. A substituted family would change the 246 px
// advance, so the run stops here instead of failing row after row.
void TabPainterTest::initTestCase() {
    QVERIFY2(tab_test::song_face_installed(), "the Song face (fonts-arphic-uming) is not installed");
}

// A tab is its caption's advance plus 11: 246 + 11 = 257. Two such tabs from x = 1 end at 515,
// within 527, so one row suffices.
void TabPainterTest::form_captions_fit_one_row() {
    const QFontMetrics metrics(caption_font());
    for (const QString& caption : form_captions) QCOMPARE(metrics.horizontalAdvance(caption), 246);
    const shell::TabLayout layout = qt_shell::layout_tabs(form_captions, caption_font(), form_size.width());
    QCOMPARE(qrects(layout), QList<QRect>({first_tab, second_tab}));
    QCOMPARE(qrects(layout)[1].x() + qrects(layout)[1].width(), 515);
    QCOMPARE(layout.rows, 1);
    QCOMPARE(layout.page_top, form_page_top);
}

// Rows are as high as the caption font when it is higher than 20 px, and the page area follows them.
void TabPainterTest::taller_font_makes_taller_rows() {
    // A row's height is the larger of 20 and the font's height. At 12 px the font is shorter than
    // 20, so 20 is used.
    QFont font = caption_font();
    font.setPixelSize(32);
    const int height = QFontMetrics(font).height();
    QVERIFY(height > 20);
    QCOMPARE(qt_shell::tab_row_height(font), height);
    QCOMPARE(qt_shell::tab_row_height(caption_font()), 20);
    const shell::TabLayout layout = qt_shell::layout_tabs({QStringLiteral("毛利率")}, font, 527);
    // The width again follows caption advance + 11, here three ideographs at 32 px: 96 + 11 = 107.
    QCOMPARE(qrects(layout), QList<QRect>({QRect(1, 2, 3 * 32 + 11, height)}));
    QCOMPARE(layout.page_top, 2 + height);
}

void TabPainterTest::background_around_tabs_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QRect>("area");
    const struct {
        const char* name;
        QRect area;
    } areas[] = {
        {"rows 0 and 1 over the full width", QRect(0, 0, 527, 2)},
        {"column 0 beside the tabs", QRect(0, 0, 1, form_page_top)},
        {"strip right of the last tab", QRect(515, 2, 12, 20)},
    };
    // 4 states × 3 areas gives 12 rows. The areas are rows 0–1 above the tabs (which start at y =
    // 2), column 0 left of the first tab, and x = 515..526 right of the last.
    for (const State& state : states)
        for (const auto& [name, area] : areas)
            QTest::addRow("%s, %s", name, state.name) << state.selected << state.hovered << area;
}

void TabPainterTest::background_around_tabs() {
    QFETCH(int, selected);
    QFETCH(int, hovered);
    QFETCH(QRect, area);
    const QString mismatch = mismatch_in(paint_form(selected, hovered), area, background);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Each pixel class of a tab, in the tab's own columns 0 .. w-1 and rows 0 .. h-1 (w = 257, h = 20).
void TabPainterTest::tab_outline_and_cut_corners_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QRect>("local_area");
    QTest::addColumn<QColor>("colour");
    const int w = 257, h = 20;
    // 4 states × 2 tabs × 12 classes gives 96 rows. Only the fill classes vary with the state,
    // through fill_of. Because column 0 stays background, the tabs are parted by one background
    // column: the first tab's right line is at x = 257, x = 258 is background, and the second
    // tab's left line is at 259.
    for (const State& state : states)
        for (int tab = 0; tab < 2; ++tab) {
            const QColor fill = fill_of(state, tab);
            const struct {
                const char* name;
                QRect area;
                QColor colour;
            } classes[] = {
                {"top line, columns 2 to w-2", QRect(2, 0, w - 3, 1), line},
                {"left line, column 1 from row 1", QRect(1, 1, 1, h - 1), line},
                {"right line, column w-1 from row 1", QRect(w - 1, 1, 1, h - 1), line},
                {"left corner pixel (2,1)", QRect(2, 1, 1, 1), line},
                {"right corner pixel (w-2,1)", QRect(w - 2, 1, 1, 1), line},
                {"column 0, all rows", QRect(0, 0, 1, h), background},
                {"cut corner (1,0)", QRect(1, 0, 1, 1), background},
                {"cut corner (w-1,0)", QRect(w - 1, 0, 1, 1), background},
                {"fill beside the left corner pixel", QRect(3, 1, 1, 1), fill},
                {"fill beside the right corner pixel", QRect(w - 3, 1, 1, 1), fill},
                {"fill inside the left line", QRect(2, 2, 1, h - 2), fill},
                {"fill inside the right line", QRect(w - 2, 2, 1, h - 2), fill},
            };
            for (const auto& [name, area, colour] : classes)
                QTest::addRow("tab %d %s, %s", tab, name, state.name)
                    << state.selected << state.hovered << tab << area << colour;
        }
}

void TabPainterTest::tab_outline_and_cut_corners() {
    QFETCH(int, selected);
    QFETCH(int, hovered);
    QFETCH(int, tab);
    QFETCH(QRect, local_area);
    QFETCH(QColor, colour);
    // Moves tab-local columns and rows into image coordinates. For example, tab 1's cut corner
    // (1,0) becomes pixel (259,2).
    const QRect area = local_area.translated(form_tabs[tab].topLeft());
    const QString mismatch = mismatch_in(paint_form(selected, hovered), area, colour);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The disabled rows pass {true, false}, which disables tab 1. There the caption turns grey while
// the fill still follows selection.
void TabPainterTest::fill_and_caption_colour_by_state_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QColor>("caption");
    QTest::newRow("normal") << 0 << -1 << QList<bool>{} << 1 << normal_fill << normal_caption;
    QTest::newRow("selected") << 0 << -1 << QList<bool>{} << 0 << selected_fill << selected_caption;
    QTest::newRow("hovered") << 0 << 1 << QList<bool>{} << 1 << hovered_fill << hovered_caption;
    QTest::newRow("hovered and selected") << 0 << 0 << QList<bool>{} << 0 << hovered_fill << hovered_caption;
    QTest::newRow("normal first tab, second selected")
        << 1 << -1 << QList<bool>{} << 0 << normal_fill << normal_caption;
    QTest::newRow("selected second tab") << 1 << -1 << QList<bool>{} << 1 << selected_fill << selected_caption;
    QTest::newRow("disabled") << 0 << -1 << QList<bool>{true, false} << 1 << normal_fill << disabled_caption;
    QTest::newRow("disabled and selected")
        << 1 << -1 << QList<bool>{true, false} << 1 << selected_fill << disabled_caption;
}

// Inside the outline a tab shows nothing but its fill and its caption.
void TabPainterTest::fill_and_caption_colour_by_state() {
    QFETCH(int, selected);
    QFETCH(int, hovered);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, tab);
    QFETCH(QColor, fill);
    QFETCH(QColor, caption);
    // paint_tab_control takes std::vector<bool>, so the fetched QList is copied into one.
    const QImage image = paint_form(selected, hovered, std::vector<bool>(enabled.begin(), enabled.end()));
    int fill_pixels = 0, caption_pixels = 0;
    // Any pixel in neither the fill nor the caption colour fails at once, so outline pixels,
    // blended edges or a wrong state colour are caught here.
    for (const QPoint& p : tab_inside(form_tabs[tab])) {
        const QColor colour(image.pixel(p));
        if (colour == fill)
            ++fill_pixels;
        else if (colour == caption)
            ++caption_pixels;
        else
            QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) is %3").arg(p.x()).arg(p.y()).arg(colour.name())));
    }
    QVERIFY2(caption_pixels > 50, qPrintable(QString::number(caption_pixels)));  // five or six characters
    // Catches fill and caption colours painted the wrong way round, which the per-pixel check
    // alone would pass.
    QVERIFY(fill_pixels > caption_pixels);
}

// The caption's pixels are exactly those of its text written from 6 px right of the tab's left edge,
// its 12-px line centred in the 18 rows under the tab's top 2 (so its top 5 and its baseline 16 rows
// below the tab's top), and cut off 4 px before the tab's right edge.
void TabPainterTest::caption_placement_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("leading_spaces");
    // The counts match the spaces that open each caption in form_captions.
    QTest::newRow("first tab") << 0 << 16;
    QTest::newRow("second tab") << 1 << 15;
}

void TabPainterTest::caption_placement() {
    QFETCH(int, tab);
    QFETCH(int, leading_spaces);
    const QRect rect = form_tabs[tab];
    // The reference is drawn straight from the placement rule. For the first tab, the clip covers
    // x = 7..253 (257 − 4) and y = 4..21, and the baseline is at y = 18.
    QImage expected(form_size, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setFont(caption_font());
        painter.setPen(Qt::black);
        painter.setClipRect(QRect(rect.x() + 6, rect.y() + 2, rect.width() - 10, 18));
        painter.drawText(QPoint(rect.x() + 6, rect.y() + 16), form_captions[tab]);
    }
    // Selecting the other tab makes this one normal, so its black-on-white caption matches the
    // white and black of the reference.
    const QImage image = paint_form(1 - tab, -1);  // the tab is normal: black on white
    for (const QPoint& p : tab_inside(rect)) {
        // Only ink against no ink is compared, so the two images need not share their fill colour.
        const bool inked = QColor(image.pixel(p)) == normal_caption;
        const bool expected_ink = QColor(expected.pixel(p)) == QColor(Qt::black);
        if (inked != expected_ink)
            QFAIL(qPrintable(
                QStringLiteral("caption pixel (%1,%2) is %3").arg(p.x()).arg(p.y()).arg(inked ? "set" : "clear")));
    }
    // The words stand where the leading spaces (6 px each) put them.
    const int words_left = rect.x() + 6 + 6 * leading_spaces;
    // The outline is not black, so scanning the whole tab rectangle counts only caption pixels.
    const tab_test::Ink ink = ink_in(image, rect, normal_caption);
    QVERIFY(ink.count > 0);
    QVERIFY2(ink.bounds.left() >= words_left && ink.bounds.left() < words_left + 3,
             qPrintable(QString::number(ink.bounds.left())));
}

void TabPainterTest::page_frame_and_opening_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("hovered");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("colour");
    // With the form's size, bottom = 312 and right = 526.
    const int top = form_page_top, bottom = form_size.height() - 1, right = form_size.width() - 1;
    for (const State& state : states) {
        const QRect tab = form_tabs[state.selected];
        // The opening covers the selected tab's columns 2 .. w−2, between its two side lines. For
        // the first tab that is x = 3..256.
        const int open_left = tab.x() + 2, open_right = tab.x() + tab.width() - 2;
        const struct {
            const char* name;
            QRect area;
            QColor colour;
        } parts[] = {
            {"left edge", QRect(0, top, 1, bottom - top + 1), line},
            {"right edge", QRect(right, top, 1, bottom - top + 1), line},
            {"bottom edge", QRect(0, bottom, right + 1, 1), line},
            {"inside", QRect(1, top + 1, right - 1, bottom - top - 1), page_fill},
            {"top edge left of the opening", QRect(0, top, open_left, 1), line},
            {"opening under the selected tab", QRect(open_left, top, open_right - open_left + 1, 1),
             fill_of(state, state.selected)},
            {"top edge right of the opening", QRect(open_right + 1, top, right - open_right, 1), line},
        };
        for (const auto& [name, area, colour] : parts)
            QTest::addRow("%s, %s", name, state.name) << state.selected << state.hovered << area << colour;
    }
}

void TabPainterTest::page_frame_and_opening() {
    QFETCH(int, selected);
    QFETCH(int, hovered);
    QFETCH(QRect, area);
    QFETCH(QColor, colour);
    const QString mismatch = mismatch_in(paint_form(selected, hovered), area, colour);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A third, short tab does not fit beside the form's two: it starts a second row at x = 1, 50 px wide,
// and the page area starts 2 + 20 x 2 = 42 down, opening under that tab when it is selected.
void TabPainterTest::wrapped_row_moves_page_area_down() {
    const QStringList captions = form_captions + QStringList{QStringLiteral("第三页")};
    // The third tab's top is 22 = 2 + 20, the top of the second row.
    const QRect third(1, 22, 50, 20);
    const shell::TabLayout layout = qt_shell::layout_tabs(captions, caption_font(), form_size.width());
    QCOMPARE(qrects(layout), QList<QRect>({first_tab, second_tab, third}));
    QCOMPARE(layout.page_top, 42);

    // Selecting tab 2 moves the opening to y = 42, under the third tab.
    const QImage image = qt_shell::paint_tab_control(form_size, captions, caption_font(), 2, -1);
    // Every area follows from third = (1,22,50,20): side lines at x = 2 and 50, the top line at x
    // = 3..49, and the page inside at x = 1..525 and y = 43..311, which is 269 rows.
    const struct {
        const char* name;
        QRect area;
        QColor colour;
    } parts[] = {
        {"third tab's top line", QRect(3, 22, 47, 1), line},
        {"third tab's left line", QRect(2, 23, 1, 19), line},
        {"third tab's right line", QRect(50, 23, 1, 19), line},
        {"third tab's column 0 and cut corners", QRect(1, 22, 2, 1), background},
        {"third tab's right cut corner", QRect(50, 22, 1, 1), background},
        {"second row right of the third tab", QRect(51, 22, 476, 20), background},
        {"page top left of the opening", QRect(0, 42, 3, 1), line},
        {"opening under the third tab", QRect(3, 42, 47, 1), selected_fill},
        {"page top right of the opening", QRect(50, 42, 477, 1), line},
        {"page inside", QRect(1, 43, 525, 269), page_fill},
        {"first tab's bottom row, now a normal tab", QRect(3, 21, 2, 1), normal_fill},
    };
    for (const auto& [name, area, colour] : parts) {
        const QString mismatch = mismatch_in(image, area, colour);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, mismatch)));
    }
    // The caption is drawn in the selected colour, which shows the third tab's state reached its
    // caption too.
    QVERIFY(ink_in(image, third, selected_caption).count > 0);
}

// A tab clamped at either end keeps its outline at its clamped edge and its caption 4 px inside it.
void TabPainterTest::clamped_tab_widths_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("tab");
    // A one-character caption is raised to the 50 px minimum.
    QTest::newRow("short caption, 50 px") << QStringLiteral("页") << QRect(1, 2, 50, 20);
    // Sixty ideographs are wider than the control, so the tab is held to 527 − 3 = 524 px and ends
    // at x = 524.
    QTest::newRow("long caption, control width minus 3") << QString(60, QChar(u'毛')) << QRect(1, 2, 524, 20);
}

void TabPainterTest::clamped_tab_widths() {
    QFETCH(QString, caption);
    QFETCH(QRect, tab);
    QCOMPARE(qrects(qt_shell::layout_tabs({caption}, caption_font(), form_size.width())), QList<QRect>({tab}));
    const QImage image = qt_shell::paint_tab_control(form_size, {caption}, caption_font(), 0, -1);
    // This is 50 for the short case and 524 for the long one.
    const int last = tab.right();  // column w-1
    const struct {
        const char* name;
        QRect area;
        QColor colour;
    } parts[] = {
        {"top line", QRect(tab.x() + 2, 2, tab.width() - 3, 1), line},
        {"right line", QRect(last, 3, 1, 19), line},
        {"right corner pixel", QRect(last - 1, 3, 1, 1), line},
        {"right cut corner", QRect(last, 2, 1, 1), background},
        {"strip right of the tab", QRect(last + 1, 0, form_size.width() - last - 1, 22), background},
        {"the 3 fill columns before the right line", QRect(last - 3, 4, 3, 18), selected_fill},
    };
    for (const auto& [name, area, colour] : parts) {
        const QString mismatch = mismatch_in(image, area, colour);
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(name, mismatch)));
    }
    const tab_test::Ink ink = ink_in(image, tab, selected_caption);
    QVERIFY(ink.count > 0);
    // The caption starts no nearer than 6 px from the tab's left edge.
    QVERIFY(ink.bounds.left() >= tab.x() + 6);
    QVERIFY(ink.bounds.right() <= last - 4);
    // Ink reaching within 12 px (the font's pixel size) of the limit shows the clip cut the text,
    // rather than the text ending early.
    if (tab.width() == form_size.width() - 3) QVERIFY(ink.bounds.right() > last - 4 - 12);  // cut off, not ended
}

QTEST_MAIN(TabPainterTest)
#include "test_tab_painter.moc"
