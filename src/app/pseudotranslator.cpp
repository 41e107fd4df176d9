// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/pseudotranslator.h"

#include <QtGlobal>

namespace nubo {

namespace {

QChar accented(QChar c)
{
    // Look-alikes that keep a text readable and show up any font without them.
    static constexpr char16_t from[] = u"aAcCeEiIlLnNoOsSuUyYzZ";
    static constexpr char16_t to[] = u"áÅçÇéÉíÍłŁñÑöÖšŠüÜýÝžŽ";
    for (std::size_t i = 0; from[i]; ++i) {
        if (c == QChar(from[i]))
            return QChar(to[i]);
    }
    return c;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of a kept run starting at i (a placeholder, a tag, an entity or a
// mnemonic), or 0 when the character there is text.
qsizetype keptRun(QStringView s, qsizetype i)
{
    const QChar c = s[i];
    const qsizetype size = s.size();
    if (c == u'%') {
        // %1 .. %99, %n, %L1, %Ln; "%%" stays too.
        qsizetype j = i + 1;
        if (j < size && s[j] == u'%')
            return 2;
        if (j < size && s[j] == u'L')
            ++j;
        if (j < size && s[j] == u'n')
            return j + 1 - i;
        const qsizetype digits = j;
        while (j < size && isAsciiDigit(s[j]))
            ++j;
        return j > digits ? j - i : 0;
    }
    if (c == u'{') {
        // A named placeholder the code fills in itself: {name}.
        qsizetype j = i + 1;
        while (j < size && (isAsciiLetter(s[j]) || s[j] == u'_'))
            ++j;
        return j > i + 1 && j < size && s[j] == u'}' ? j + 1 - i : 0;
    }
    if (c == u'<') {
        // A tag when it closes before the next "<" and starts like one.
        const qsizetype end = s.indexOf(u'>', i + 1);
        const qsizetype next = s.indexOf(u'<', i + 1);
        if (end < 0 || (next >= 0 && next < end) || i + 1 >= size)
            return 0;
        const QChar first = s[i + 1];
        if (!isAsciiLetter(first) && first != u'/' && first != u'!')
            return 0;
        return end + 1 - i;
    }
    if (c == u'&') {
        if (i + 1 >= size)
            return 0;
        if (s[i + 1] == u'&')
            return 2;
        // An entity: &amp; &nbsp; &#8230;
        qsizetype j = i + 1;
        if (s[j] == u'#')
            ++j;
        const qsizetype name = j;
        while (j < size && (isAsciiLetter(s[j]) || isAsciiDigit(s[j])))
            ++j;
        if (j > name && j < size && s[j] == u';')
            return j + 1 - i;
        // A mnemonic: its letter stays, so the shortcut does too.
        if (isAsciiLetter(s[i + 1]) || isAsciiDigit(s[i + 1]))
            return 2;
    }
    return 0;
}

} // namespace

bool PseudoTranslator::requested()
{
    return qEnvironmentVariable(environmentVariable) == u"1";
}

QString PseudoTranslator::translate(const char *context, const char *sourceText, const char *disambiguation,
                                    int n) const
{
    Q_UNUSED(context);
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!sourceText || !*sourceText)
        return {};
    return pseudo(QString::fromUtf8(sourceText));
}

QString PseudoTranslator::pseudo(QStringView source)
{
    if (source.isEmpty())
        return {};
    QString out;
    out.reserve(source.size() * 2 + 2);
    out += open;
    // Every word grows, as in a language with longer words, so a wrapping text
    // still breaks between words; over a line the growth comes to 40 %, rounded up.
    qsizetype shown = 0;
    qsizetype padded = 0;
    bool inWord = false;
    const auto pad = [&] {
        const qsizetype due = (shown * 2 + 4) / 5 - padded;
        if (due > 0) {
            out += QString(due, padding);
            padded += due;
        }
        inWord = false;
    };
    for (qsizetype i = 0; i < source.size();) {
        const QChar c = source[i];
        if (c == u'\n') {
            pad();
            shown = padded = 0;
            out += c;
            ++i;
            continue;
        }
        if (const qsizetype run = keptRun(source, i); run > 0) {
            const QStringView kept = source.mid(i, run);
            out += kept;
            // A tag takes no room; a placeholder, an entity and a mnemonic's letter do.
            if (c == u'%' || c == u'{')
                shown += run;
            else if (c == u'&')
                shown += 1;
            i += run;
            continue;
        }
        if (c.isLetter()) {
            inWord = true;
        } else if (inWord) {
            pad();
        }
        out += accented(c);
        ++shown;
        ++i;
    }
    pad();
    out += close;
    return out;
}

} // namespace nubo
