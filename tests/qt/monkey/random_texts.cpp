/*
 * Draws random texts for the monkey to type or paste, all from one seeded generator, so a seed and
 * the order of calls fix every text. uniform and chance wrap the standard distributions and are
 * the only way the other functions draw. number_text builds number-like strings from ASCII and
 * full-width digits, signs, points and exponents, or picks a special text. typed_noise and
 * pasted_text mix characters from several sets, and long_pasted_text makes texts of 16384 to
 * 1048576 characters. all_printable tells whether a text has only printable code points.
 */
#include "random_texts.h"

#include <array>
#include <cmath>

namespace monkey {
namespace {

using namespace Qt::StringLiterals;

// Draws an index in [0, size - 1], so `characters` must not be empty; each set passed here has at
// least one character.
QChar pick(Random& random, const QString& characters) { return characters[uniform(random, 0, characters.size() - 1)]; }

const QString ascii_digits = u"0123456789"_s;
const QString full_width_digits = u"０１２３４５６７８９"_s;

// The same index d works in both strings, because each holds ten one-QChar digits in the same
// order.
QChar digit(Random& random) {
    const int d = uniform(random, 0, 9);
    return chance(random, 0.15) ? full_width_digits[d] : ascii_digits[d];
}

// The count is drawn from [low, high] with both ends included, so a low of 0 can give an empty
// text.
QString digits(Random& random, int low, int high) {
    QString text;
    for (int n = uniform(random, low, high); n > 0; --n) text += digit(random);
    return text;
}

QString sign(Random& random) {
    // There are two empty entries, so no sign is drawn 2 times in 6 and each sign 1 time in 6.
    static const std::array<QString, 6> signs{u""_s, u""_s, u"-"_s, u"+"_s, u"－"_s, u"＋"_s};
    return signs[uniform(random, 0, int(signs.size()) - 1)];
}

// Each letter is one QChar. The exponent has 0 to 3 digits, or 0 to 5 one time in ten.
QString exponent(Random& random) {
    static const QString letters = u"eEdDｅＥｄＤ"_s;
    QString text = pick(random, letters);
    if (chance(random, 0.5)) text += sign(random);
    return text + digits(random, 0, chance(random, 0.1) ? 5 : 3);  // no digit: not an exponent
}

// Digits with a point somewhere (or none), an exponent now and then.
QString decimal(Random& random) {
    // The integer part may have no digits. A draw of 0 with no point and no exponent leaves only a
    // sign, such as "-", or an empty text.
    QString text = sign(random) + digits(random, 0, chance(random, 0.1) ? 25 : 8);
    // A point is added 40% of the time: the ASCII point 80% of those times, otherwise the
    // full-width one.
    if (chance(random, 0.4)) text += (chance(random, 0.8) ? u"."_s : u"．"_s) + digits(random, 0, 8);
    if (chance(random, 0.15)) text += exponent(random);
    return text;
}

// Texts the program writes itself, and edges of the reading rules.
const std::array<QString, 22> special_texts{u"1.#INF"_s,
                                            u"-1.#INF"_s,
                                            u"-1.#IND"_s,
                                            u"1.#QNAN"_s,
                                            u"-1.#QNAN"_s,
                                            u"-0"_s,
                                            u"0"_s,
                                            u"1e400"_s,
                                            u"-1e400"_s,
                                            u"1e-400"_s,
                                            u"4.940656458412e-324"_s,
                                            u"1.7976931348623158e308"_s,
                                            u"1.7976931348623159e308"_s,
                                            u"9007199254740993"_s,
                                            u"100"_s,
                                            u"30"_s,
                                            u"-100"_s,
                                            u"1e+015"_s,
                                            u"9999999999999.5"_s,
                                            u"0.000099999999999995"_s,
                                            u"1,234"_s,
                                            u"12.5%"_s};

// One of these may be added after a decimal number (see number_text).
const std::array<QString, 9> suffixes{u"元"_s,   u"%"_s,        u"％"_s, u"abc"_s, u" 7"_s,
                                      u"#INF"_s, u"，０００"_s, u"e"_s,  u"-3"_s};

const QString ascii_printable =
    u" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~"_s;
const QString full_width = u"０１２３４５６７８９．－＋ｅＥｄＤ　，％～￥＄"_s + QChar(0x2605) + QChar(0x2606);
const QString chinese = u"元一二三百千万毛利率计算清空数值增长"_s;
// Printable, but not in GBK: the yen sign, the wave dash, a combining acute accent, a Hangul syllable.
const QString outside_gbk = u"\u00A5\u301C\u0301\uAC00"_s;
// One-byte GBK that reads as a lead byte: the euro sign.
const QString euro = u"€"_s;
// Holds two characters outside the Basic Multilingual Plane, each stored as a high and a low
// surrogate, followed by control and format characters.
const QString wide_and_control = u"\U0001F600\U00020000\t\n\r\u0001\u001B\u007F\u0085\u2028\u200B\uFEFF"_s;

QChar noise_character(Random& random) {
    // Weights out of ten: ASCII 3, full-width 3, Chinese 2, outside GBK 1, euro 1.
    switch (uniform(random, 0, 9)) {
        case 0:
        case 1:
        case 2: return pick(random, ascii_printable);
        case 3:
        case 4:
        case 5: return pick(random, full_width);
        case 6:
        case 7: return pick(random, chinese);
        case 8: return pick(random, outside_gbk);
        default: return pick(random, euro);
    }
}

// A character outside the Basic Multilingual Plane is its two surrogates; the rest is one QChar.
QString wide_or_control(Random& random) {
    const int at = uniform(random, 0, int(wide_and_control.size()) - 1);
    if (wide_and_control[at].isHighSurrogate()) return wide_and_control.mid(at, 2);
    // An index on a low surrogate steps back one place, so the whole pair is returned and never a
    // lone half.
    if (wide_and_control[at].isLowSurrogate()) return wide_and_control.mid(at - 1, 2);
    return wide_and_control.mid(at, 1);
}

}  // namespace

// Both ends are included. A fresh distribution on each call keeps no state besides the
// generator's.
int uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

bool chance(Random& random, double probability) { return std::bernoulli_distribution(probability)(random); }

QString number_text(Random& random) {
    // Special texts come out exactly as listed, with no padding and no suffix.
    if (chance(random, 0.12)) return special_texts[uniform(random, 0, int(special_texts.size()) - 1)];
    QString text = decimal(random);
    // The padding is either two ASCII spaces or one ideographic space.
    if (chance(random, 0.08)) text.prepend(chance(random, 0.5) ? u"  "_s : u"\u3000"_s);
    if (chance(random, 0.1)) text += suffixes[uniform(random, 0, int(suffixes.size()) - 1)];
    return text;
}

QString typed_noise(Random& random) {
    QString text;
    // Between 1 and 8 characters, so the text is never empty.
    for (int n = uniform(random, 1, 8); n > 0; --n) text += noise_character(random);
    return text;
}

QString pasted_text(Random& random) {
    QString text;
    // From 0 to 12 pieces, so the text may be empty. Odds per piece: a number 1/4, a wide or
    // control character 1/4, noise 1/2.
    for (int n = uniform(random, 0, 12); n > 0; --n) {
        switch (uniform(random, 0, 3)) {
            case 0: text += number_text(random); break;
            case 1: text += wide_or_control(random); break;
            default: text += noise_character(random); break;
        }
    }
    return text;
}

QString long_pasted_text(Random& random) {
    // The length is uniform in its logarithm, so every doubling is equally likely. The middle of
    // the range gives exp(log 131072) = 131072.
    const double log_length = std::uniform_real_distribution<double>(std::log(16384.0), std::log(1048576.0))(random);
    const auto length = static_cast<qsizetype>(std::exp(log_length));
    switch (uniform(random, 0, 3)) {
        // One "1" plus length - 1 zeros makes exactly `length` characters, as do "0.", length - 3
        // zeros and "1" below.
        case 0: return u"1"_s + QString(length - 1, u'0');            // far beyond the largest double
        case 1: return u"0."_s + QString(length - 3, u'0') + u"1"_s;  // far below the smallest
        // length / 6 copies round down to a multiple of six: 16384 gives 2730 copies, which is
        // 16380 characters.
        case 2: return QString(u"123.45"_s).repeated(length / 6);     // reads as 123.45123...
        default: {
            QString text;
            text.reserve(length);
            while (text.size() < length) text += noise_character(random);
            return text;
        }
    }
}

// An empty text gives true. A high surrogate followed by a low one is tested as one code point and
// both are skipped; any other QChar, including a lone surrogate, is tested on its own.
bool all_printable(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (!QChar::isPrint(QChar::surrogateToUcs4(c, text[i + 1]))) return false;
            ++i;
        } else if (!c.isPrint()) {
            return false;
        }
    }
    return true;
}

}  // namespace monkey
