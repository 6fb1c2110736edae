#pragma once

// The GBK code page through Qt's converters (ICU underneath): a character that GBK lacks becomes "?",
// bytes that are not GBK become U+FFFD. The converters are made on first use, so start-up does not pay
// for them.

#include <string>
#include <string_view>

#include <QString>
#include <QStringView>

namespace qt_shell {

std::string encode_gbk(QStringView text);
QString decode_gbk(std::string_view bytes);

// A QString's characters seen as the shell's UTF-16, and back.
inline std::u16string_view utf16(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
inline QString qstring(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
// A UTF-8 text of the form.
inline QString qstring_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qt_shell
