#include "qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace qt_shell {
namespace {

// The preferred Song face; when it is missing, the first face that writes Simplified Chinese.
const QString preferred_song_face = QStringLiteral("AR PL UMing CN");

QString& platform_default_family() {
    static QString family;
    return family;
}

QString installed_song_face() {
    if (QFontDatabase::hasFamily(preferred_song_face)) return preferred_song_face;
    const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    return chinese.isEmpty() ? preferred_song_face : chinese.front();
}

}  // namespace

void install_fonts() {
    platform_default_family() = QApplication::font().family();
    QFont::insertSubstitution(QString::fromUtf8(shell::song_family), installed_song_face());
    QApplication::setFont(make_font(shell::default_gui_font));
}

int pixel_size(const shell::FontSpec& spec) {
    return spec.face == shell::FontFace::default_gui ? default_gui_pixel_size : spec.pixel_size;
}

QFont make_font(const shell::FontSpec& spec) {
    QFont font;
    if (spec.face == shell::FontFace::no_face)
        font.setFamily(platform_default_family());
    else
        font.setFamily(QString::fromUtf8(shell::song_family));
    const int size = pixel_size(spec);
    font.setPixelSize(size);
    font.setWeight(QFont::Weight(spec.weight));
    // Set either way: a strategy left unset is inherited from the application font, which is unsmoothed.
    font.setStyleStrategy(shell::smoothed(size) ? QFont::PreferDefault : QFont::NoAntialias);
    return font;
}

}  // namespace qt_shell
