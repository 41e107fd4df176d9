// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The service locator: one instance per lazy singleton, built on first use;
// a new instance from every factory lookup.
#include "core/servicelocator.h"

#include <QtTest>

using namespace nubo;

namespace {

// Its id is the build count at construction, so an id of 1 means this was the first build.
struct Engine {
    int id;
};
// Holds a reference, so comparing the addresses of two controllers' engine fields shows whether
// they share one singleton.
struct Controller {
    Engine &engine;
};

} // namespace

class TestLocator : public QObject {
    Q_OBJECT
private slots:
    void singletonIsBuiltOnceOnFirstLookup()
    {
        ServiceLocator locator;
        int built = 0;
        // The builder captures built by reference and increments it on every run, so built counts
        // how often the locator called the builder.
        locator.registerLazySingleton<Engine>([&](ServiceLocator &) {
            ++built;
            return std::make_unique<Engine>(Engine{built});
        });
        QCOMPARE(built, 0); // registering builds nothing
        Engine &a = locator.get<Engine>();
        Engine &b = locator.get<Engine>();
        // Equal addresses mean the second get returned the instance the first one made, without
        // building again.
        QCOMPARE(&a, &b);
        QCOMPARE(built, 1);
    }

    void factoryGivesFreshInstancesSharingTheSingleton()
    {
        ServiceLocator locator;
        locator.registerLazySingleton<Engine>([](ServiceLocator &) { return std::make_unique<Engine>(Engine{7}); });
        locator.registerFactory<Controller>(
            [](ServiceLocator &l) { return std::make_unique<Controller>(Controller{l.get<Engine>()}); });
        auto first = locator.create<Controller>();
        auto second = locator.create<Controller>();
        // Each create is expected to run the factory anew, so the two results must own separate
        // Controllers.
        QVERIFY(first.get() != second.get());
        QCOMPARE(&first->engine, &second->engine);
        QVERIFY(locator.isRegistered<Controller>());
        QVERIFY(!locator.isRegistered<int>());
    }

    void singletonsGoInReverseOrderOfCreation()
    {
        QStringList gone;
        // Appends its name to the shared log from its destructor, so the log records the order of
        // destruction.
        struct Tracked {
            QStringList &log;
            QString name;
            ~Tracked() { log << name; }
        };
        struct A : Tracked {};
        struct B : Tracked {};
        {
            ServiceLocator locator;
            locator.registerLazySingleton<A>([&](ServiceLocator &) { return std::unique_ptr<A>(new A{{gone, "A"}}); });
            // B's builder asks for A first, so the single get of B builds A and then B, which
            // makes A the earlier creation.
            locator.registerLazySingleton<B>([&](ServiceLocator &l) {
                (void)l.get<A>();
                return std::unique_ptr<B>(new B{{gone, "B"}});
            });
            (void)locator.get<B>();
        }
        // The locator was destroyed at the end of the block above, and B, created last, must be
        // gone before A.
        QCOMPARE(gone, (QStringList{"B", "A"}));
    }
};

QTEST_APPLESS_MAIN(TestLocator)
#include "tst_locator.moc"
