#include "qt/gbk_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace qt_shell {
namespace {

// The characters Unicode calls default-ignorable: soft hyphen, zero-width space and joiners, direction
// marks, word joiner, byte order mark, variation selectors, tags and the like. None is in GBK, and the
// converter drops them without a trace, so that "1", a zero-width space and "5" would read as 15;
// they become "?" like every other character GBK lacks.
constexpr std::pair<char32_t, char32_t> default_ignorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
static_assert(std::ranges::is_sorted(default_ignorable));

// The ranges are in ascending order: the first one that does not end below c is the only one that may
// hold it.
bool is_default_ignorable(char32_t c) {
    const auto range = std::lower_bound(std::begin(default_ignorable), std::end(default_ignorable), c,
                                        [](const auto& range, char32_t c) { return range.second < c; });
    return range != std::end(default_ignorable) && range->first <= c;
}

// The converter sees the whole text in one call; where the text holds default-ignorable characters, it
// sees a copy with "?" in place of each (one UTF-16 unit, or a surrogate pair).
void append_converted(std::string& bytes, QStringView text) {
    QString marked;
    qsizetype stretch = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        if (is_default_ignorable(c)) {
            if (marked.isNull()) marked.reserve(text.size());
            marked.append(text.sliced(stretch, i - stretch)).append(u'?');
            stretch = i + 1 + pair;
        }
        i += pair;
    }
    if (!marked.isNull()) {
        marked.append(text.sliced(stretch));
        text = marked;
    }
    static QStringEncoder encoder("GBK");
    encoder.resetState();
    const QByteArray converted = encoder.encode(text);
    bytes.append(converted.constData(), static_cast<std::size_t>(converted.size()));
}

}  // namespace

// GBK keeps ASCII as it is, so the ASCII start of a text, which for a number is usually all of it, is
// narrowed in one pass straight into the result; only the rest goes through the converter.
std::string to_gbk(const QString& text) {
    const QStringView view(text);
    const auto first_wide = std::find_if(view.begin(), view.end(), [](QChar c) { return c.unicode() >= 0x80; });
    const auto ascii = static_cast<std::size_t>(first_wide - view.begin());

    std::string bytes(ascii, '\0');
    std::transform(view.begin(), first_wide, bytes.begin(), [](QChar c) { return static_cast<char>(c.unicode()); });
    if (first_wide == view.end()) return bytes;

    append_converted(bytes, view.sliced(static_cast<qsizetype>(ascii)));
    return bytes;
}

QString from_gbk(std::string_view bytes) {
    static QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace qt_shell
