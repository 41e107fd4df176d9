// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The statistics window's export: the dialog's view model (formats, places,
// replacing only after a second press) and the dialog on the real page.
#include "app/application.h"
#include "core/route/approuter.h"
#include "data/export/historyexport.h"
#include "data/repositories/statsrepository.h"
#include "presentation/features/stats/historyexportviewmodel.h"
#include "support/appworld.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically built QML module, so the Application's page can resolve its types.
Q_IMPORT_QML_PLUGIN(NuboPlugin)

using namespace nubo;

namespace {

// Returns an empty array if the file cannot be opened, so checking that the first export is
// non-empty also proves the file exists.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestExportDialog : public QObject {
    Q_OBJECT
private slots:
    void viewModel_exportsAndReplacesOnlyOnTheSecondPress_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("csv") << int(HistoryExportViewModel::csvIndex);
        QTest::newRow("json") << int(HistoryExportViewModel::jsonIndex);
    }
    // One five-minute break is recorded, giving the status counts of one break, one day and no
    // drinks. The JSON destination ends in ".json" and the CSV one does not. targets gives the
    // paths an export writes for a format, and the first is compared across presses.
    void viewModel_exportsAndReplacesOnlyOnTheSecondPress()
    {
        QFETCH(int, format);
        test::World w;
        const auto start = LocalDateTime::fromParts(2025, 5, 1, 10, 0);
        QVERIFY(w.locator.get<StatsRepository>().recordBreak({start, start + std::chrono::minutes(5)}));
        QTemporaryDir docs;
        HistoryExportViewModel vm(w.locator, docs.path());
        QCOMPARE(vm.screen().formats, QStringList({"CSV", "JSON"}));
        QVERIFY(vm.destination().startsWith(docs.path() + QStringLiteral("/nubo-history-")));
        vm.setFormatIndex(format);
        const bool json = format == HistoryExportViewModel::jsonIndex;
        QCOMPARE(vm.destination().endsWith(QStringLiteral(".json")), json);

        vm.exportNow();
        QVERIFY(vm.screen().done);
        QVERIFY(!vm.screen().failed);
        QCOMPARE(vm.screen().status, QStringLiteral("Exported. Breaks: 1, days: 1, drinks: 0."));
        const auto kind = json ? HistoryExport::Format::json : HistoryExport::Format::csv;
        const QString written = HistoryExport::targets(kind, vm.destination()).first();
        const QByteArray first = readAll(written);
        QVERIFY(!first.isEmpty());

        // Files in the way: the first press only asks.
        QVERIFY(w.locator.get<StatsRepository>().recordBreak(
            {start + std::chrono::hours(1), start + std::chrono::hours(1) + std::chrono::minutes(5)}));
        // The target now exists, so this press only sets confirmReplace and relabels the button to
        // Replace. The file is left untouched.
        vm.exportNow();
        QVERIFY(vm.screen().confirmReplace);
        QCOMPARE(vm.screen().exportLabel, QStringLiteral("Replace"));
        QVERIFY(!vm.screen().done);
        QCOMPARE(readAll(written), first);
        vm.exportNow();
        QVERIFY(vm.screen().done);
        QVERIFY(!vm.screen().confirmReplace);
        QVERIFY(readAll(written) != first);

        // Another place forgets the question.
        vm.exportNow();
        QVERIFY(vm.screen().confirmReplace);
        vm.setDestination(docs.filePath(json ? QStringLiteral("other.json") : QStringLiteral("other")));
        QVERIFY(!vm.screen().confirmReplace);
        QCOMPARE(vm.screen().exportLabel, QStringLiteral("Export"));
    }

    // A plain file named "file" is in the way, so "file/inside" cannot be created and the export
    // reports the failure in its status.
    void viewModel_reportsAFailure()
    {
        test::World w;
        QTemporaryDir docs;
        HistoryExportViewModel vm(w.locator, docs.path());
        QFile blocker(docs.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        vm.setDestination(docs.filePath(QStringLiteral("file/inside")));
        vm.exportNow();
        QVERIFY(vm.screen().failed);
        QVERIFY(vm.screen().status.startsWith(QStringLiteral("Could not export: ")));
    }

    // Any warning matching "qml" fails the test. The app is started with onboarding marked done,
    // sent to the statistics page, and the dialog is opened through its title-bar button.
    void page_opensTheDialogFromTheTitleBar()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*qml.*")));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("preferences.json"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"({"onboarding_done": true})");
        f.close();
        LocatorConfig config;
        config.preferencesPath = path;
        config.dataDirectory = dir.path();
        Application app(std::move(config));
        QVERIFY(app.start().ok());
        app.window()->resize(840, 640);
        app.locator().get<AppRouter>().go(QStringLiteral("/stats"));
        auto *page = app.window()->property("page").value<QQuickItem *>();
        QVERIFY(page);
        auto *dialog = page->findChild<QQuickItem *>(QStringLiteral("exportDialog"));
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        // Invoking the button's clicked signal emits it as a press would.
        QMetaObject::invokeMethod(page->findChild<QQuickItem *>(QStringLiteral("exportOpen")), "clicked");
        QVERIFY(dialog->isVisible());

        // Tab and Shift+Tab stay on the dialog's card while it is open.
        auto *card = dialog->findChild<QQuickItem *>(QStringLiteral("exportCard"));
        // Key clicks move focus only in the active window, so the test waits for activation first.
        app.window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        const auto onCard = [&] {
            for (QQuickItem *p = app.window()->activeFocusItem(); p; p = p->parentItem()) {
                if (p == card)
                    return true;
            }
            return false;
        };
        QSet<QQuickItem *> stops;
        // Eight Tabs, then eight Backtabs. After each, focus must sit on the card or one of its
        // children. The distinct stops must number at least four.
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(app.window(), modifier == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, modifier);
                QVERIFY2(onCard(), qPrintable(app.window()->activeFocusItem()->objectName()));
                stops << app.window()->activeFocusItem();
            }
        }
        QVERIFY(stops.size() >= 4); // the formats, Choose, Cancel and Export

        auto *vm = qobject_cast<HistoryExportViewModel *>(dialog->property("model").value<QObject *>());
        QVERIFY(vm);
        // With the format left as the view model starts, the destination names a folder, and the
        // daysFile is written inside it.
        vm->setDestination(dir.filePath(QStringLiteral("export")));
        QMetaObject::invokeMethod(dialog->findChild<QQuickItem *>(QStringLiteral("exportButton")), "clicked");
        QVERIFY(vm->screen().done);
        QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("export/") + HistoryExport::daysFile)));
        auto *status = dialog->findChild<QQuickItem *>(QStringLiteral("exportStatus"));
        QVERIFY(status->isVisible());
        // The status label shows the view model's status text.
        QCOMPARE(status->property("text").toString(), vm->screen().status);

        QTest::keyClick(app.window(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }
};

QTEST_MAIN(TestExportDialog)
#include "tst_exportdialog.moc"
