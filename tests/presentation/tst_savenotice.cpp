// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's line about what cannot be saved: told once per problem, gone when
// saving works again, and shown over the popover's page.
#include "data/boxfixture.h"
#include "support/fakepreferencesstore.h"

#include "data/repositories/settingsrepository.h"
#include "data/sources/local/statsdatabase.h"
#include "presentation/shell/savenotice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nubo;
using namespace nubo::test;

namespace {

struct World {
    QTemporaryDir dir;
    std::shared_ptr<FailingFileOps> ops = std::make_shared<FailingFileOps>();
    StatsDatabase db{ops};
    FakePreferencesStore *store = new FakePreferencesStore;
    PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
    SettingsRepository settings{prefs};

    World() { QVERIFY(db.open(dir.path()).ok()); }
    bool writeRecord() { return db.writeDaily("2025-03-05", nlohmann::ordered_json::object()).ok(); }
};

QString delivered(const SaveNotice &notice)
{
    QCoreApplication::sendPostedEvents();
    return notice.text();
}

} // namespace

class TestSaveNotice : public QObject {
    Q_OBJECT
private slots:
    void recordProblem_isToldOnce_andGoesWhenWritingWorks()
    {
        World w;
        SaveNotice notice(w.db, w.settings);
        QVERIFY(delivered(notice).isEmpty());

        w.ops->fillDiskAfterWrites(0);
        QVERIFY(!w.writeRecord());
        const QString told = delivered(notice);
        QVERIFY(told.contains("can't save your breaks"));

        // Dismissed, further failures of the same problem stay quiet.
        notice.dismiss();
        QVERIFY(delivered(notice).isEmpty());
        QVERIFY(!w.writeRecord());
        QVERIFY(delivered(notice).isEmpty());

        // Saving works again, then fails anew: told again.
        w.ops->emptyDisk();
        QVERIFY(w.writeRecord());
        QVERIFY(delivered(notice).isEmpty());
        w.ops->fillDiskAfterWrites(0);
        QVERIFY(!w.writeRecord());
        QCOMPARE(delivered(notice), told);
        w.ops->emptyDisk();
        QVERIFY(w.writeRecord());
        QVERIFY(delivered(notice).isEmpty());
    }

    void failedSettingsSave_isTold_andASuccessfulOneClearsIt()
    {
        World w;
        SaveNotice notice(w.db, w.settings);
        QSignalSpy changed(&notice, &SaveNotice::textChanged);
        w.store->failOnKey = prefkey::doNotDisturb;
        QVERIFY(!w.settings.save(w.settings.load().copyWith({.doNotDisturb = true})));
        QVERIFY(delivered(notice).contains("settings change couldn't be saved"));
        QCOMPARE(changed.size(), 1);
        w.store->failOnKey.clear();
        QVERIFY(w.settings.save(w.settings.load().copyWith({.doNotDisturb = true})));
        QVERIFY(delivered(notice).isEmpty());
        QCOMPARE(changed.size(), 2);
    }

    void storeOpenedForReading_isToldFromTheStart()
    {
        QTemporaryDir dir;
        StatsDatabase db(std::make_shared<ReadOnlyFileOps>());
        QVERIFY(db.open(dir.path()).ok());
        FakePreferencesStore *store = new FakePreferencesStore;
        PreferencesProvider prefs{std::unique_ptr<PreferencesStore>(store)};
        SettingsRepository settings{prefs};
        SaveNotice notice(db, settings);
        QVERIFY(notice.text().contains("can't save your breaks"));
    }
};

QTEST_GUILESS_MAIN(TestSaveNotice)
#include "tst_savenotice.moc"
