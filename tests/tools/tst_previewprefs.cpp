// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The preferences the preview tool starts a picture from, read back by the real
// settings: text from the command line arrives as that text and cannot add or
// change other fields.
#include "previewprefs.h"
#include "support/appworld.h"

#include <QtTest>

using namespace nubo;

class TestPreviewPrefs : public QObject {
    Q_OBJECT
private slots:
    // The settings keep a name to one line of at most 32 characters.
    void userName_arrivesAsGiven_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        const auto same = [](const char *row, const QString &name) { QTest::newRow(row) << name << name; };
        same("plain", QStringLiteral("Sam"));
        same("empty", QString());
        same("quotes", QStringLiteral("Sam \"the hand\" O'Neil"));
        same("a field smuggled in", QStringLiteral("x\", \"break_mode\": \"easy"));
        same("the object closed early", QStringLiteral("x\"} trailing"));
        same("beyond ASCII", QStringLiteral("Zoë 佐藤 🙂"));
        QTest::newRow("backslashes and a newline")
            << QStringLiteral("C:\\Users\\sam\nnext") << QStringLiteral("C:\\Users\\samnext");
    }
    void userName_arrivesAsGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        const QJsonObject fields{{QStringLiteral("onboarding_done"), true},
                                 {QStringLiteral("break_mode"), QStringLiteral("hard")},
                                 {QStringLiteral("user_name"), name}};
        test::World w(preview::preferencesText(fields));
        const Settings s = w.stored();
        QCOMPARE(s.userName, stored);
        QVERIFY(s.onboardingDone);
        QCOMPARE(s.breakMode, BreakMode::hard);
    }

    void withFields_laterFieldsWin()
    {
        const QJsonObject base{{QStringLiteral("onboarding_done"), true},
                               {QStringLiteral("appearance"), QStringLiteral("light")}};
        const auto merged =
            preview::withFields(base, QStringLiteral("\"work_minutes\": 90, \"onboarding_done\": false"));
        QVERIFY(merged.ok());
        test::World w(preview::preferencesText(merged.value()));
        QCOMPARE(w.stored().workMinutes, 90);
        QVERIFY(!w.stored().onboardingDone);
        QCOMPARE(preview::withFields(base, QString()).value(), base);
    }

    void withFields_refusesWhatIsNotJson()
    {
        const auto merged = preview::withFields({}, QStringLiteral("\"work_minutes\": "));
        QVERIFY(!merged.ok());
        QVERIFY(merged.error().message.contains(QStringLiteral("not JSON")));
    }
};

QTEST_GUILESS_MAIN(TestPreviewPrefs)
#include "tst_previewprefs.moc"
