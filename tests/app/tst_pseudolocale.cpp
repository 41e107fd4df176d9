// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pseudo-locale: bracketed, accented, 40 % longer, and everything Qt or the
// text format reads (placeholders, tags, entities, mnemonics, line breaks) kept.
#include "app/pseudotranslator.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtTest>

using namespace nubo;

namespace {

// What Qt, rich text or a shortcut reads in a text, in order.
QStringList kept(const QString &text)
{
    // The alternatives are tried at each position in this order: numbered placeholders with an
    // optional L, %n with an optional L, a brace-named placeholder with no spaces inside, a tag,
    // an entity, an ampersand followed by a word character (a mnemonic), and a newline. A lone "&
    // " matches none of them.
    static const QRegularExpression re(QStringLiteral(R"(%L?\d+|%L?n|\{\w+\}|<[^<>]+>|&[#a-zA-Z0-9]+;|&\w|\n)"));
    QStringList out;
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// The text as shown: tags take no room, an entity is one character.
qsizetype shownLength(const QString &text)
{
    static const QRegularExpression tags(QStringLiteral("<[^<>]+>"));
    static const QRegularExpression entities(QStringLiteral("&[#a-zA-Z0-9]+;"));
    // The copy is needed because remove and replace change the string in place and text is const.
    // Tags are dropped and each entity becomes one character, so "Tea &amp; water" counts 11.
    return QString(text).remove(tags).replace(entities, QStringLiteral("&")).size();
}

} // namespace

class TestPseudoLocale : public QObject {
    Q_OBJECT

private slots:
    void pseudo_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // Each row pairs a source with its exact pseudo form: letters accented, the whole text in
        // brackets, tildes as padding, and protected tokens such as %1, {name}, tags, entities and
        // \n copied as they are.
        QTest::newRow("word") << "Start"
                              << "[Štárt~~]";
        QTest::newRow("sentence") << "Nice stretch, Sam!" << u"[Ñíçé~~ štrétçh~~~, Šám~~!~]"_qs;
        QTest::newRow("placeholder") << "Break in %1" << u"[Bréák~~ íñ~~ %1~]"_qs;
        QTest::newRow("localised number") << "%L1 ml today" << u"[%L1 mł~~~ tödáý~~]"_qs;
        QTest::newRow("plural") << "%n minutes" << u"[%n míñütéš~~~~]"_qs;
        QTest::newRow("named placeholder") << "Nice stretch, {name}!" << u"[Ñíçé~~ štrétçh~~~, {name}!~~~~]"_qs;
        // The spaces inside the braces stop this from being a named placeholder, so the letter in
        // it is accented like any other word.
        QTest::newRow("braces") << "{ a }" << u"[{ á~~ }]"_qs;
        QTest::newRow("two placeholders") << "%1 of %2 breaks" << u"[%1 öf~~ %2 bréákš~~~~]"_qs;
        QTest::newRow("rich text") << "<b>Hard</b> mode" << u"[<b>Hárd</b>~~ mödé~~]"_qs;
        QTest::newRow("link") << "See <a href=\"https://nubo.app\">the site</a>"
                              << u"[Šéé~~ <a href=\"https://nubo.app\">thé~ šíté</a>~~]"_qs;
        QTest::newRow("entity") << "Tea &amp; water" << u"[Téá~~ &amp; wátér~~~]"_qs;
        QTest::newRow("mnemonic") << "&Quit" << u"[&Qüít~~]"_qs;
        // A '&' followed by a space is not a mnemonic, so it stays as ordinary text next to the
        // padded words.
        QTest::newRow("ampersand alone") << "Tom & Sam" << u"[Töm~~ & Šám~~]"_qs;
        QTest::newRow("line break") << "First line\nsecond" << u"[Fíršt~~ łíñé~~\nšéçöñd~~~]"_qs;
        QTest::newRow("percent sign") << "100% done" << u"[100% döñé~~~~]"_qs;
        QTest::newRow("ellipsis") << u"Export…"_qs << u"[Éxpört~~~…]"_qs;
        // An empty source must give an empty result with no brackets, which is why pseudo() below
        // returns before the bracket and length checks.
        QTest::newRow("empty") << QString() << QString();
    }
    void pseudo()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        const QString out = PseudoTranslator::pseudo(source);
        QCOMPARE(out, expected);
        if (source.isEmpty())
            return;
        QVERIFY(out.startsWith(PseudoTranslator::open));
        QVERIFY(out.endsWith(PseudoTranslator::close));
        // Keeping the tokens in order lets Qt still fill in arguments and render markup. The
        // length check that follows uses integers: for "Start" the output "[Štárt~~]" shows 9
        // characters, 7 without brackets, and 7 × 10 = 70 meets 5 × 14 = 70.
        QCOMPARE(kept(out), kept(source));
        // Brackets aside, at least 40 % longer.
        QVERIFY2((shownLength(out) - 2) * 10 >= shownLength(source) * 14,
                 qPrintable(QStringLiteral("%1 for %2").arg(shownLength(out)).arg(shownLength(source))));
    }

    // Installed, it answers every tr() and qsTr(); Qt fills %n in afterwards.
    void installed_translatesAndFillsPlurals()
    {
        PseudoTranslator translator;
        QVERIFY(QCoreApplication::installTranslator(&translator));
        QCOMPARE(QCoreApplication::translate("Any", "Skip"), u"[Škíp~~]"_qs);
        // The translator returns the text with %n still in it, and Qt then puts in the count, so 3
        // and 1 both appear in the same padded plural form.
        QCOMPARE(QCoreApplication::translate("Any", "%n minutes", nullptr, 3), u"[3 míñütéš~~~~]"_qs);
        QCOMPARE(QCoreApplication::translate("Any", "%n minutes", nullptr, 1), u"[1 míñütéš~~~~]"_qs);
        QVERIFY(QCoreApplication::removeTranslator(&translator));
        // Once the translator is removed, the source passes through unchanged, which shows it was
        // the only thing altering the text.
        QCOMPARE(QCoreApplication::translate("Any", "Skip"), QStringLiteral("Skip"));
    }

    void requested_onlyByOne()
    {
        // Only the exact value "1" turns the pseudo-locale on; "0" and an unset variable both mean
        // off, and the final unset leaves the environment as it was before.
        qputenv(PseudoTranslator::environmentVariable, "1");
        QVERIFY(PseudoTranslator::requested());
        qputenv(PseudoTranslator::environmentVariable, "0");
        QVERIFY(!PseudoTranslator::requested());
        qunsetenv(PseudoTranslator::environmentVariable);
        QVERIFY(!PseudoTranslator::requested());
    }
};

QTEST_GUILESS_MAIN(TestPseudoLocale)
#include "tst_pseudolocale.moc"
