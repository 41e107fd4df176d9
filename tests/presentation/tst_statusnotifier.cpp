// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tray item as a StatusNotifierItem, read over a private bus by a small panel
// written for the test: it plays the watcher the item registers with, reads the
// label, icon and menu as a panel would, and clicks entries.
#include "presentation/tray/menubaritemfactory.h"
#include "presentation/tray/statusnotifiermenubaritem.h"
#include "presentation/tray/systemtraymenubaritem.h"
#include "services/tray/trayservice.h"
#include "support/logcapture.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace nubo;
using namespace nubo::test;
using namespace std::chrono_literals;

namespace {

// Runs the tray item against a dbus-daemon the test starts itself, through two named connections
// to it: the item serves on one, and the test's panel uses the other to call the item, host the
// watcher and subscribe to signals. PrivateBus starts the daemon and opens both connections once
// in initTestCase. Each test then takes the watcher name in init and gives it up in cleanup, so an
// item started inside a test finds a watcher already there. The helpers below make blocking calls
// on the panel connection, read properties through org.freedesktop.DBus.Properties, fetch the
// dbusmenu layout and flatten entries into short strings such as "Pause (off)" or "Step away >4"
// for comparison. Listener records what the item emits, and the test slots check registration,
// label, icon, menu, clicks and presses.
const QString itemBus = QStringLiteral("sni-item");
const QString panelBus = QStringLiteral("sni-panel");
const QString sniInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

/// The panel's watcher: takes registrations and says a host is there.
class Watcher : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    // Service names in the order RegisterStatusNotifierItem received them, duplicates kept; init
    // clears it so each test sees only its own item's registrations.
    QStringList registered;
    // Always claims a host, so an item asking the watcher sees a panel present.
    [[nodiscard]] bool hostRegistered() const { return true; }
    [[nodiscard]] int protocolVersion() const { return 0; }
public slots:
    // Exported as a D-Bus method by ExportAllSlots in initTestCase; the argument is whatever name
    // the item passes, compared later against serviceName().
    void RegisterStatusNotifierItem(const QString &service) { registered << service; }
};

/// What the panel hears from the item.
class Listener : public QObject {
    Q_OBJECT
public:
    // One {label, guide} pair per XAyatanaNewLabel signal, kept in arrival order so the test can
    // check both the values and that repeats were not sent.
    QList<QStringList> labels;
    QList<uint> layouts;
    int icons = 0;
    int toolTips = 0;
public slots:
    void newLabel(const QString &label, const QString &guide) { labels << QStringList{label, guide}; }
    // Keeps only the revision; the second argument of LayoutUpdated is ignored.
    void layoutUpdated(uint revision, int) { layouts << revision; }
    // NewIcon and NewToolTip carry no arguments, so counting them is all the test can check.
    void newIcon() { ++icons; }
    void newToolTip() { ++toolTips; }
};

/// The session bus of the test's own, and a panel connection and an item connection to it.
class PrivateBus {
public:
    // Starts dbus-daemon as a session bus in the foreground, with --print-address=1 writing its
    // address to stdout, then opens the item and panel connections under fixed names. Returns
    // false if the daemon does not start or print within five seconds each, or if either
    // connection fails to connect.
    bool start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
            return false;
        // trimmed drops the newline the daemon writes after the address.
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return QDBusConnection::connectToBus(address, itemBus).isConnected()
               && QDBusConnection::connectToBus(address, panelBus).isConnected();
    }
    // Closes both named connections before stopping the daemon, then waits up to three seconds for
    // it to exit.
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(itemBus);
        QDBusConnection::disconnectFromBus(panelBus);
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

private:
    QProcess m_daemon;
};

// Looks the connection up by the name start gave it; before start, or after the destructor, the
// result is not connected.
QDBusConnection items()
{
    return QDBusConnection(itemBus);
}
QDBusConnection panel()
{
    return QDBusConnection(panelBus);
}

// The item lives in this process: a call waits in an event loop, so the item can answer.
QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                  const QVariantList &args = {})
{
    QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
    m.setArguments(args);
    // Waits at most 5000 ms. A timeout or a D-Bus error comes back as an ErrorMessage rather than
    // failing here, so callers check the reply type or ignore it.
    return panel().call(m, QDBus::BlockWithGui, 5000);
}

// Calls Properties.Get; the value comes back wrapped in a QDBusVariant and is unwrapped here. Any
// error reply gives an invalid QVariant, which the tests then read as an empty string or false.
QVariant busProperty(const QString &service, const QString &path, const QString &interface, const QString &name)
{
    const QDBusMessage reply = call(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
}

QVariant itemProperty(const QString &service, const QString &name)
{
    return busProperty(service, StatusNotifierMenuBarItem::itemPath, sniInterface, name);
}

// Struct-typed properties such as ToolTip and IconPixmap still hold a QDBusArgument after
// unwrapping, so qdbus_cast demarshals them into T.
template <typename T>
T structProperty(const QString &service, const QString &name)
{
    return qdbus_cast<T>(itemProperty(service, name));
}

// Asks GetLayout for parent 0 with depth -1 and an empty property list. A reply must carry exactly
// two arguments, the revision and the tree; otherwise a default item is returned and revision is
// left untouched.
DBusMenuLayoutItem layoutOf(const QString &service, uint *revision = nullptr)
{
    const QDBusMessage reply = call(service, StatusNotifierMenuBarItem::menuPath, menuInterface,
                                    QStringLiteral("GetLayout"), {0, -1, QStringList()});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {};
    if (revision)
        *revision = reply.arguments().at(0).toUInt();
    return qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));
}

// Flattens one entry for comparison. Separators become "-". Any other entry is its label, plus "
// (off)" when enabled is false (a missing value counts as enabled), " [x]" or " [ ]" for checkmark
// toggles depending on whether toggle-state is 1, and " >n" for a submenu with n children.
// Example: a submenu labelled "Step away" with four children gives "Step away >4".
QString describe(const DBusMenuLayoutItem &entry)
{
    const QVariantMap &p = entry.properties;
    if (p.value("type").toString() == "separator")
        return QStringLiteral("-");
    QString text = p.value("label").toString();
    if (!p.value("enabled", true).toBool())
        text += " (off)";
    if (p.value("toggle-type").toString() == "checkmark")
        text += p.value("toggle-state").toInt() == 1 ? " [x]" : " [ ]";
    if (p.value("children-display").toString() == "submenu")
        text += QStringLiteral(" >%1").arg(entry.children.size());
    return text;
}

// Only the given level is listed; nested children appear just as the count from describe.
QStringList describe(const QList<DBusMenuLayoutItem> &entries)
{
    QStringList out;
    for (const auto &e : entries)
        out << describe(e);
    return out;
}

// Sends a dbusmenu "clicked" event with empty data and timestamp 0. The reply is dropped, so a
// refused click shows up only as a missing entryTriggered.
void click(const QString &service, int id)
{
    call(service, StatusNotifierMenuBarItem::menuPath, menuInterface, QStringLiteral("Event"),
         {id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
}

} // namespace

// Holds the bus and watcher for the whole run. Members are destroyed in reverse order, so the
// watcher object is gone before PrivateBus closes the connections and stops the daemon.
class TestStatusNotifier : public QObject {
    Q_OBJECT
    PrivateBus m_bus;
    // Exported once at /StatusNotifierWatcher on the panel connection; only the well-known watcher
    // name is taken and released per test.
    Watcher m_watcher;

    // Subscribes the listener to the item's and the menu's signals as a panel would, before the
    // test changes anything.
    void listen(const QString &service, Listener &l)
    {
        const QString path = StatusNotifierMenuBarItem::itemPath;
        QVERIFY(panel().connect(service, path, sniInterface, "XAyatanaNewLabel", &l, SLOT(newLabel(QString, QString))));
        QVERIFY(panel().connect(service, path, sniInterface, "NewIcon", &l, SLOT(newIcon())));
        QVERIFY(panel().connect(service, path, sniInterface, "NewToolTip", &l, SLOT(newToolTip())));
        QVERIFY(panel().connect(service, StatusNotifierMenuBarItem::menuPath, menuInterface, "LayoutUpdated", &l,
                                SLOT(layoutUpdated(uint, int))));
        // The match rules travel to the bus daemon on their own; a call on the same
        // connection returns only after it has read them, so no signal slips past.
        QVERIFY(panel().interface()->isServiceRegistered(service).value());
    }

    // Fails if another connection already owns the watcher name.
    bool watcherUp() { return panel().registerService(StatusNotifierMenuBarItem::watcherService); }

private slots:
    // Types are registered before any reply is demarshalled, and the bus must be up before the
    // watcher can be exported on the panel connection.
    void initTestCase()
    {
        registerStatusNotifierTypes();
        QVERIFY(m_bus.start());
        QVERIFY(panel().registerObject("/StatusNotifierWatcher", &m_watcher,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    }

    // Clears earlier registrations and takes the watcher name, so an item started in this test
    // registers with a watcher that is already present.
    void init()
    {
        m_watcher.registered.clear();
        QVERIFY(watcherUp());
    }

    // Releasing the name is how items learn the watcher left; when a test has already released it,
    // this call has nothing to do.
    void cleanup() { panel().unregisterService(StatusNotifierMenuBarItem::watcherService); }

    void factory_picksTheBusItemOnlyWhenAPanelWatches()
    {
        {
            // The watcher name is owned from init, so the factory picks the bus item, and that
            // item reports itself available; the inner scope destroys it before the name is
            // dropped.
            auto item = createMenuBarItem(items());
            QVERIFY(dynamic_cast<StatusNotifierMenuBarItem *>(item.get()));
            QVERIFY(item->isAvailable());
        }
        // With no owner for the watcher name, the factory falls back to the system tray item.
        panel().unregisterService(StatusNotifierMenuBarItem::watcherService);
        auto item = createMenuBarItem(items());
        QVERIFY(dynamic_cast<SystemTrayMenuBarItem *>(item.get()));
        // Without any session bus as well.
        QVERIFY(dynamic_cast<SystemTrayMenuBarItem *>(createMenuBarItem(QDBusConnection("no-such-bus")).get()));
    }

    void item_registersWithTheWatcher_andItsNameGoesWithIt()
    {
        auto item = std::make_unique<StatusNotifierMenuBarItem>(items());
        QVERIFY(item->start().ok());
        const QString service = item->serviceName();
        // The name must carry this process's id and a trailing number after the fixed prefix.
        QVERIFY(QRegularExpression(
                    QStringLiteral("^org\\.kde\\.StatusNotifierItem-%1-\\d+$").arg(QCoreApplication::applicationPid()))
                    .match(service)
                    .hasMatch());
        // Registration reaches the watcher only while events are processed, so the check polls.
        QTRY_VERIFY(m_watcher.registered.contains(service));
        QVERIFY(panel().interface()->isServiceRegistered(service).value());
        // Not the application's own name: that belongs to the single-instance service.
        QVERIFY(!panel().interface()->isServiceRegistered("app.nubo.Nubo").value());

        // Static properties read as a panel reads them; Menu must point at the dbusmenu object
        // path.
        QCOMPARE(itemProperty(service, "Category").toString(), "ApplicationStatus");
        QCOMPARE(itemProperty(service, "Id").toString(), "app.nubo.Nubo");
        QCOMPARE(itemProperty(service, "Title").toString(), "Nubo");
        QCOMPARE(itemProperty(service, "Status").toString(), "Active");
        QCOMPARE(itemProperty(service, "ItemIsMenu").toBool(), false);
        QCOMPARE(itemProperty(service, "Menu").value<QDBusObjectPath>().path(), "/MenuBar");

        // The panel sees every method and signal of both interfaces, and nothing else.
        const auto introspect = [&](const QString &path) {
            return call(service, path, "org.freedesktop.DBus.Introspectable", "Introspect")
                .arguments()
                .value(0)
                .toString();
        };
        // Each method and signal name must appear as name="..." in the introspection XML, and the
        // later checks confirm that names which are not part of either interface are absent.
        const QString itemXml = introspect("/StatusNotifierItem");
        for (const char *name : {"Activate", "SecondaryActivate", "ContextMenu", "Scroll", "NewIcon", "NewToolTip",
                                 "NewTitle", "NewStatus", "XAyatanaNewLabel"})
            QVERIFY2(itemXml.contains(QStringLiteral("name=\"%1\"").arg(name)), name);
        QVERIFY(!itemXml.contains("activateRequested"));
        const QString menuXml = introspect("/MenuBar");
        for (const char *name : {"GetLayout", "GetGroupProperties", "GetProperty", "Event", "EventGroup", "AboutToShow",
                                 "AboutToShowGroup", "LayoutUpdated", "ItemsPropertiesUpdated"})
            QVERIFY2(menuXml.contains(QStringLiteral("name=\"%1\"").arg(name)), name);
        QVERIFY(!menuXml.contains("triggered"));

        // A panel that restarts gets the item again.
        LogCapture log;
        // Dropping the name simulates a panel restart; the item logs the loss, and watcherUp then
        // brings the watcher back.
        panel().unregisterService(StatusNotifierMenuBarItem::watcherService);
        QTRY_VERIFY(log.contains("StatusNotifierMenuBarItem: the panel's watcher went away"));
        QVERIFY(watcherUp());
        // Cleared after the name is back, so the following check passes only on a registration
        // made to the restarted watcher.
        m_watcher.registered.clear();
        QTRY_COMPARE(m_watcher.registered.value(0), service);

        // Removing the item gives up its name, which is how the watcher hears of it.
        QVERIFY(item->destroy().ok());
        // After destroy the name is already released on the bus, and later setters report failure
        // instead of acting.
        QVERIFY(!panel().interface()->isServiceRegistered(service).value());
        QVERIFY(!item->setTitle("1:00").ok());
        QVERIFY(!item->setContextMenu({}).ok());
    }

    void item_showsTheTitleAsLabel_andSignalsOnlyChanges()
    {
        StatusNotifierMenuBarItem item(items());
        QVERIFY(item.start().ok());
        const QString service = item.serviceName();
        Listener heard;
        listen(service, heard);
        // Before any title the label is empty and the tooltip title is just "Nubo".
        QCOMPARE(itemProperty(service, "XAyatanaLabel").toString(), "");
        QCOMPARE(structProperty<DBusToolTip>(service, "ToolTip").title, "Nubo");

        QVERIFY(item.setTitle("24:05").ok());
        QVERIFY(item.setTitle("24:05").ok()); // the same text: nothing to tell
        QCOMPARE(itemProperty(service, "XAyatanaLabel").toString(), "24:05");
        QCOMPARE(itemProperty(service, "XAyatanaLabelGuide").toString(), "24:05");
        // The tooltip title is "Nubo", a space, then the label.
        QCOMPARE(structProperty<DBusToolTip>(service, "ToolTip").title, "Nubo 24:05");

        QVERIFY(item.setTitle("").ok());
        QCOMPARE(itemProperty(service, "XAyatanaLabel").toString(), "");
        QCOMPARE(structProperty<DBusToolTip>(service, "ToolTip").title, "Nubo");
        // Signals arrive in order: the second arrives only after every one before it.
        QTRY_COMPARE(heard.labels.size(), 2);
        // Three setTitle calls but two signals: the repeated "24:05" sent nothing, and clearing
        // the title sent an empty label and guide.
        QCOMPARE(heard.labels, QList<QStringList>({{"24:05", "24:05"}, {"", ""}}));
        // The tooltip changes together with the label, so it is also signalled twice.
        QCOMPARE(heard.toolTips, 2);
    }

    void item_sendsEachIconAtItsSizesInNetworkOrder_once()
    {
        StatusNotifierMenuBarItem item(items());
        QVERIFY(item.start().ok());
        const QString service = item.serviceName();
        Listener heard;
        listen(service, heard);

        // Setting the same file twice and then a missing file leaves two real changes, so exactly
        // two NewIcon signals are expected.
        QVERIFY(item.setIcon("assets/tray/typing_1.png").ok());
        QVERIFY(item.setIcon("assets/tray/typing_1.png").ok());
        QVERIFY(item.setIcon("assets/tray/typing_2.png").ok());
        QVERIFY(!item.setIcon("assets/tray/no_such_icon.png").ok());
        QTRY_COMPARE(heard.icons, 2);

        // The reference frame in ARGB32, so pixel() returns unpremultiplied ARGB to compare
        // against the sent bytes.
        const QImage source = QImage(":/assets/tray/typing_2.png").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!source.isNull());
        const auto images = structProperty<DBusImageList>(service, "IconPixmap");
        QVERIFY(images.size() >= 2); // every frame is drawn at more than one size
        QList<QSize> sizes;
        bool sawSource = false;
        for (const DBusImage &image : images) {
            // Each image holds exactly width times height four-byte pixels; for example, a 22 by
            // 22 frame needs 1936 bytes.
            QCOMPARE(image.pixels.size(), qsizetype(image.width) * image.height * 4);
            // No size may be sent twice within one icon.
            QVERIFY(!sizes.contains(QSize(image.width, image.height)));
            sizes << QSize(image.width, image.height);
            // Only the frame whose size matches the source file can be compared pixel by pixel.
            if (QSize(image.width, image.height) != source.size())
                continue;
            sawSource = true;
            // Every pixel as A, R, G, B bytes.
            for (int y = 0; y < source.height(); ++y) {
                for (int x = 0; x < source.width(); ++x) {
                    const auto *p = reinterpret_cast<const uchar *>(image.pixels.constData())
                                    + (qsizetype(y) * source.width() + x) * 4;
                    const QRgb want = source.pixel(x, y);
                    // The bytes are stored A, R, G, B, so they are reordered into qRgba(r, g, b,
                    // a) to compare with the QRgb from the source.
                    QCOMPARE(qRgba(p[1], p[2], p[3], p[0]), want);
                }
            }
        }
        QVERIFY(sawSource);
    }

    void menu_readsAsTheTrayServiceBuiltIt_data()
    {
        QTest::addColumn<int>("state"); // 0 working with do-not-disturb, 1 on a break
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("stepAway");
        // "Step away" sits at index 4 with four children, the entry the test expands into
        // stepAway.
        QTest::newRow("working, do not disturb") << 0 << QStringList{"Stop",
                                                                     "Pause",
                                                                     "Take a break now",
                                                                     "-",
                                                                     "Step away >4",
                                                                     "-",
                                                                     "Do Not Disturb [x]",
                                                                     "-",
                                                                     "Settings",
                                                                     "Stats",
                                                                     "-",
                                                                     "Quit"}
                                                 << QStringList{"10 minutes", "30 minutes", "1 hour", "Custom\u2026"};
        QTest::newRow("on a break") << 1
                                    << QStringList{"Stop (off)",
                                                   "Pause (off)",
                                                   "Take a break now (off)",
                                                   "-",
                                                   "Step away >4",
                                                   "-",
                                                   "Do Not Disturb [ ]",
                                                   "-",
                                                   "Settings",
                                                   "Stats",
                                                   "-",
                                                   "Quit (off)"}
                                    << QStringList{"10 minutes (off)", "30 minutes (off)", "1 hour (off)",
                                                   "Custom\u2026 (off)"};
    }
    void menu_readsAsTheTrayServiceBuiltIt()
    {
        QFETCH(int, state);
        QFETCH(QStringList, top);
        QFETCH(QStringList, stepAway);
        StatusNotifierMenuBarItem item(items());
        QVERIFY(item.start().ok());
        const QString service = item.serviceName();
        Listener heard;
        listen(service, heard);

        // The working menu is always set first, and state 1 replaces it, so that row publishes two
        // layouts.
        QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerWorking{100s}, true)).ok());
        if (state == 1)
            QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerOnBreak{}, false)).ok());
        uint revision = 0;
        const DBusMenuLayoutItem root = layoutOf(service, &revision);
        QCOMPARE(root.id, 0);
        QCOMPARE(describe(root.children), top);
        // The submenu at index 4 is checked one level down.
        QCOMPARE(describe(root.children.at(4).children), stepAway);
        // Each new menu is announced with a new revision.
        QTRY_COMPARE(heard.layouts.size(), state + 1);
        // The revision GetLayout reports must be the last one announced.
        QCOMPARE(heard.layouts.last(), revision);
        for (int i = 1; i < heard.layouts.size(); ++i)
            QVERIFY(heard.layouts.at(i) > heard.layouts.at(i - 1));
    }

    void menu_clickedEntryReportsItsKey_unlessDisabledOrGone()
    {
        StatusNotifierMenuBarItem item(items());
        QVERIFY(item.start().ok());
        const QString service = item.serviceName();
        QSignalSpy entries(&item, &MenuBarItem::entryTriggered);
        QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerIdle{}, false)).ok());
        DBusMenuLayoutItem root = layoutOf(service);
        // The idle menu has the same twelve top-level entries as the layouts above.
        QCOMPARE(root.children.size(), 12);

        // Of these three clicks, only "Start" may emit; the disabled entry and the separator must
        // be ignored.
        click(service, root.children.at(1).id); // "Pause", disabled while idle
        click(service, root.children.at(3).id); // a separator
        click(service, root.children.at(0).id); // "Start"
        QTRY_COMPARE(entries.size(), 1);
        // The emitted key is the entry's key, not its label.
        QCOMPARE(entries.at(0).at(0).toString(), "toggle");

        // An entry of a menu that was since replaced does nothing; the new one works.
        const int oldStats = root.children.at(9).id;
        QVERIFY(item.setContextMenu(TrayService::buildMenu(TimerWorking{100s}, false)).ok());
        // Sent with call rather than click so the reply can be checked: an id from the replaced
        // menu is answered with an error.
        const QDBusMessage stale =
            call(service, "/MenuBar", menuInterface, "Event",
                 {oldStats, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
        QCOMPARE(stale.type(), QDBusMessage::ErrorMessage);
        root = layoutOf(service);
        // Ids come from the fresh layout, since the old ids no longer apply.
        click(service, root.children.at(4).children.at(1).id); // "30 minutes"
        click(service, root.children.at(6).id);                // "Do Not Disturb"
        // Exactly two more emissions, in click order.
        QTRY_COMPARE(entries.size(), 3);
        QCOMPARE(entries.at(1).at(0).toString(), "away_30");
        QCOMPARE(entries.at(2).at(0).toString(), "dnd");
    }

    void item_pressesBecomeSignals_andTheLastPressPlacesThePopover()
    {
        StatusNotifierMenuBarItem item(items());
        QVERIFY(item.start().ok());
        const QString service = item.serviceName();
        QSignalSpy activated(&item, &MenuBarItem::activated);
        QSignalSpy menu(&item, &MenuBarItem::contextMenuRequested);
        QVERIFY(item.bounds().ok());
        // bounds succeeds but holds nothing until a press supplies a position.
        QVERIFY(!item.bounds().value()); // no press yet: the panel never says where the item is

        // The coordinates passed to Activate become the top-left of the bounds checked below.
        call(service, "/StatusNotifierItem", sniInterface, "Activate", {300, 500});
        call(service, "/StatusNotifierItem", sniInterface, "ContextMenu", {0, 0});
        call(service, "/StatusNotifierItem", sniInterface, "Scroll", {1, QStringLiteral("vertical")});
        QTRY_COMPARE(activated.size(), 1);
        QTRY_COMPARE(menu.size(), 1);
        const auto bounds = item.bounds();
        QVERIFY(bounds.ok() && bounds.value());
        // bounds takes its top-left from the Activate call, the only press here with a nonzero
        // position.
        QCOMPARE(bounds.value()->topLeft(), QPointF(300, 500));
        // Popping up succeeds without drawing anything, since the panel renders the menu itself.
        QVERIFY(item.popUpContextMenu().ok()); // the panel draws the menu
    }
};

// Supplies the application object and event loop that the blocking calls and QTRY checks depend
// on.
QTEST_MAIN(TestStatusNotifier)
#include "tst_statusnotifier.moc"
