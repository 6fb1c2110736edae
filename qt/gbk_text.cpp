/*
 * Converts between QString and GBK bytes with one encoder and one decoder each, kept for the whole
 * run. resetState drops what a previous call left, so each call converts its text on its own.
 */
#include "qt/gbk_text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qt_shell {

std::string encode_gbk(QStringView text) {
    static QStringEncoder encoder("GBK");
    encoder.resetState();
    const QByteArray converted = encoder.encode(text);
    return std::string(converted.constData(), static_cast<std::size_t>(converted.size()));
}

QString decode_gbk(std::string_view bytes) {
    static QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace qt_shell
