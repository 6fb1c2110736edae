/*
 * Carries the shell's tab strip rules over to Qt. Captions are measured with QFontMetrics for the
 * layout, and the picture the shell describes as a list of fill and caption steps is replayed onto
 * a QImage with a QPainter. Both layout_tabs and paint_tab_control use the same caption widths and
 * row height, so the painted tabs match the layout used for hit testing.
 */
#include "qt/tab_painter.h"

#include <vector>

#include <QFontMetrics>
#include <QPainter>

#include "qt/colours.h"
#include "shell/control_rules.h"

namespace qt_shell {
namespace {

QRect qrect(const shell::Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

void draw_caption(QPainter& painter, const shell::Rect& box, const QString& caption, const QColor& colour) {
    const QFontMetrics metrics(painter.font());
    // drawText takes a baseline, so the ascent is added to the top of the centred line box.
    const int baseline = shell::centred_line_top(box, metrics.height()) + metrics.ascent();
    // save and restore keep this caption's clip and pen from reaching the later steps.
    painter.save();
    painter.setClipRect(qrect(box));
    painter.setPen(colour);
    painter.drawText(QPoint(box.left, baseline), caption);
    painter.restore();
}

}  // namespace

int tab_row_height(const QFont& caption_font) { return shell::tab_row_height(QFontMetrics(caption_font).height()); }

shell::TabLayout layout_tabs(const QStringList& captions, const QFont& caption_font, int control_width) {
    const QFontMetrics metrics(caption_font);
    std::vector<int> widths;
    for (const QString& caption : captions) widths.push_back(metrics.horizontalAdvance(caption));
    return shell::layout_tabs(widths, control_width, tab_row_height(caption_font));
}

QImage paint_tab_control(QSize size, const QStringList& captions, const QFont& caption_font, int selected, int hovered,
                         const std::vector<bool>& enabled) {
    QImage image(size, QImage::Format_RGB32);
    const shell::TabLayout layout = layout_tabs(captions, caption_font, size.width());
    QPainter painter(&image);
    // Without antialiasing the fills land on whole pixels, keeping the one-pixel outlines and the
    // corner pixels sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(caption_font);
    for (const shell::PaintStep& step :
         shell::tab_control_picture({size.width(), size.height()}, layout, selected, hovered, enabled)) {
        if (step.kind == shell::PaintStep::Kind::fill)
            painter.fillRect(qrect(step.rect), to_qcolor(step.colour));
        else
            draw_caption(painter, step.rect, captions[step.tab], to_qcolor(step.colour));
    }
    return image;
}

}  // namespace qt_shell
