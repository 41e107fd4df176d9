// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The German catalogue as the start-up loads it: texts of each kind (a plain label, a
// plural, a format with arguments, a catalogue table, texts made by core code) come out
// German, and names the code compares stay as they are.

#include "core/breakmode.h"
#include "core/timeformat.h"
#include "core/waterformat.h"
#include "data/models/exercise.h"
#include "presentation/features/stats/statsloaded.h"
#include "presentation/features/stats/statstexts.h"
#include "presentation/features/welcome_back/awaytext.h"
#include "services/tray/trayservice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <functional>

using namespace nubo;
using namespace std::chrono_literals;

namespace {

// One row: a name, a function that builds the text under test, and the expected German as UTF-8
// bytes.
struct Case {
    const char *name;
    // Kept as a function so the text is produced inside the test, after initTestCase has installed
    // the catalogue and set the German locale.
    std::function<QString()> text;
    const char *german;
};

QString menuLabel(const QString &key)
{
    // Builds the idle menu, with false as the second argument, and returns the label of the entry
    // whose key matches. An unknown key returns a visible "<no key>" marker instead of an empty
    // string, so the failure message shows which key was not found.
    for (const MenuItem &item : TrayService::buildMenu(TimerIdle{}, false))
        if (item.key == key)
            return item.label;
    return QStringLiteral("<no %1>").arg(key);
}

QStringList germanWeek()
{
    // Monday 9 to Sunday 15 June 2025; the last is today.
    std::vector<LocalDateTime> dates;
    // Seven consecutive days make a full week for weekLabels, formatted with an explicit German
    // locale.
    for (unsigned d = 9; d <= 15; ++d)
        dates.push_back(LocalDateTime::fromParts(2025, 6, d));
    return weekLabels(dates, QLocale(QLocale::German, QLocale::Germany));
}

const std::vector<Case> &cases()
{
    // A function-local static, built on the first call and then shared by the data function and
    // the test function, so each row's index points to the same case.
    static const std::vector<Case> all = {
        {"tray menu entry", [] { return menuLabel(QStringLiteral("settings")); }, "Einstellungen"},
        {"tray title with an argument", [] { return TrayService::titleFor(TimerSnoozed{Duration(90s)}, false, true); },
         "Verschoben 1:30"},
        {"plural, one", [] { return streakLabel(1); }, "1 Tag"},
        {"plural, five", [] { return streakLabel(5); }, "5 Tage"},
        {"plural in a sentence", [] { return awayText(Duration(5min)); }, "5 Minuten"},
        {"week label, Monday", [] { return germanWeek().first(); }, "Mo."},
        {"week label, today", [] { return germanWeek().last(); }, "Heute"},
        {"month name", [] { return monthName(3); }, "März"},
        {"core text", [] { return breakModeLabel(BreakMode::easy); }, "Locker"},
        {"core format", [] { return formatFocusMinutes(125); }, "2:05 h"},
        {"number grouping", [] { return formatMl(1500); }, "1.500 ml"},
        {"exercise of the catalogue", [] { return exerciseText(QStringLiteral("Neck tilts")); }, "Nacken neigen"},
    };
    return all;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTranslator m_german;

private slots:
    void initTestCase()
    {
        // QTreanslator looks in the :/i18n resource directory for a file named nubo, "_" and the
        // locale's language parts. If none loads, QVERIFY stops the setup before any German row
        // runs.
        QVERIFY(m_german.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("nubo"), QStringLiteral("_"),
                              QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&m_german);
        // The default locale changes as well, so code that formats with the default QLocale uses
        // German conventions such as "." for thousands.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_german);
        // Resets the default to the C locale so that anything running later in the process gets
        // neutral formatting.
        QLocale::setDefault(QLocale::c());
    }

    void germanTexts_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry only an index into cases() and are named after each case, so every text
        // reports on its own line.
        for (std::size_t i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << int(i);
    }

    void germanTexts()
    {
        QFETCH(int, index);
        const Case &c = cases()[std::size_t(index)];
        // The expected text is decoded from UTF-8 so that umlauts compare as the right characters.
        QCOMPARE(c.text(), QString::fromUtf8(c.german));
    }

    // The menu's keys and the stored mode names are what the code and the files compare.
    void comparedNamesStayEnglish()
    {
        // The stored mode name must stay English while the German catalogue is installed, because
        // saved files and code compare it.
        QCOMPARE(breakModeName(BreakMode::easy), QStringLiteral("easy"));
        QStringList keys;
        for (const MenuItem &item : TrayService::buildMenu(TimerIdle{}, false))
            if (!item.key.isEmpty())
                keys << item.key;
        QVERIFY2(keys.contains(QStringLiteral("settings")) && keys.contains(QStringLiteral("quit")),
                 qPrintable(keys.join(u',')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
