// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/hostchannels.h"
#include "core/route/approuter.h"
#include "enginerig.h"
#include "services/window/screensgateway.h"
#include "services/window/waterprompts.h"
#include "services/window/windowservice.h"
#include "support/fakemenubaritem.h"
#include "support/fakewindowmanager.h"

#include <QCoreApplication>
#include <QtTest>

namespace nubo::test {

/// Water reminders whose prompt the test opens and closes.
class FakeWaterPrompts final : public WaterPrompts {
public:
    bool showing = false;
    [[nodiscard]] bool isPromptShowing() const override { return showing; }
    [[nodiscard]] Broadcast<bool> &promptChanges() override { return changes; }
    void set(bool open)
    {
        showing = open;
        changes.publish(open);
    }
    Broadcast<bool> changes;
};

/// A window service on a real engine and router, with a fake window, tray item
/// and screens channel. The window, the channel and every change of location
/// ("go /settings") write to one log; the test moves the clock.
class WindowRig {
public:
    explicit WindowRig(int workMinutes = 2, int breakMinutes = 2) : engineRig(workMinutes, breakMinutes)
    {
        engineRig.store->values[prefkey::onboardingDone] = true;
        channels.setHandler(channel::screens, [this](const QString &method, const QVariantMap &) {
            log.append(QStringLiteral("screens ") + method);
            if (method == u"trayYCorrection")
                return ChannelReply::success(trayCorrection);
            return screensReply;
        });
        router->go(QStringLiteral("/"));
        QObject::connect(router.get(), &AppRouter::locationChanged,
                         [this](const QString &location) { log.append(QStringLiteral("go ") + location); });
    }

    /// Runs posted work (broadcasts and the window service's queue) to the end.
    static void settle()
    {
        for (int i = 0; i < 20; ++i)
            QCoreApplication::sendPostedEvents();
    }

    /// init, then the popover on "/" (as start-up does), with the log cleared.
    void startOnTimerPage()
    {
        QVERIFY(service.init().ok());
        QVERIFY(service.showPopover(std::nullopt, QStringLiteral("/")).ok());
        settle();
        log.clear();
    }

    QStringList log;
    EngineRig engineRig;
    TimerEngine &engine = engineRig.engine;
    std::unique_ptr<AppRouter> router = AppRouter::create([this] { return engineRig.settings.load().onboardingDone; });
    FakeWaterPrompts water;
    FakeWindowManager window{&log};
    FakeMenuBarItem tray;
    HostChannels channels;
    QVariant trayCorrection = 0.0;
    ChannelReply screensReply = ChannelReply::success();
    Uptime uptime{std::chrono::hours(1), std::chrono::hours(1)};
    WindowService service{engine,
                          *router,
                          engineRig.settings,
                          water,
                          window,
                          tray,
                          std::make_unique<PlatformScreensGateway>(channels),
                          [this] { return uptime; }};
};

} // namespace nubo::test
