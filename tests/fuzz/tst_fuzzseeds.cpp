// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every seed of the fuzz target through the target's own steps, in the normal
// build: the hostile files kept there (deep nesting, many keys, a long name,
// counters at their limit, damaged frames) end in a value or an error.
#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

class TestFuzzSeeds : public QObject {
    Q_OBJECT
private slots:
    void seeds_data()
    {
        QTest::addColumn<QString>("path");
        const QDir seeds(QStringLiteral(NUBO_FUZZ_SEEDS));
        for (const QString &name : seeds.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << seeds.filePath(name);
        QVERIFY(seeds.entryList(QDir::Files).size() >= 10);
    }
    void seeds()
    {
        QFETCH(QString, path);
        static const bool initialised = [] { return LLVMFuzzerInitialize(nullptr, nullptr) == 0; }();
        QVERIFY(initialised);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size())), 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzSeeds)
#include "tst_fuzzseeds.moc"
