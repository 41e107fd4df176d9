// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The front window watch against an X server of its own: the test plays the
// window manager, setting the root's active window and the windows' states, and
// the watch follows by their events alone.
#include "host/channels/frontwindowwatch.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using nubo::host::FrontWindowWatch;

namespace {

// Written as _NET_WM_PID on Nubo's own windows and given to the watch as its own process id.
constexpr qint64 ownPid = 4242;

struct X {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;

    // only_if_exists is 0, so the atom is created when missing; a failed request gives
    // XCB_ATOM_NONE, and the reply is released with free.
    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }
    // A 10 by 10 child of the root, never mapped; WM_CLASS holds instance then class, each ending
    // in NUL, so "mpv" and "mpv" make 8 bytes; the pid is one 32-bit cardinal.
    xcb_window_t window(const QByteArray &instance, const QByteArray &cls, quint32 pid)
    {
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const QByteArray wmClass = instance + '\0' + cls + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, quint32(wmClass.size()),
                            wmClass.constData());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
        xcb_flush(c);
        return w;
    }
    void activate(xcb_window_t w)
    {
        // The active window lives on the root; 0 means none.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1, &w);
        xcb_flush(c);
    }
    void fullScreen(xcb_window_t w, bool on)
    {
        const xcb_atom_t states[] = {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_FULLSCREEN")};
        // On writes ABOVE and FULLSCREEN; off writes a count of 1, keeping only ABOVE, so the
        // state property still changes while full screen goes.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, on ? 2 : 1, states);
        xcb_flush(c);
    }
    void clients(const QList<xcb_window_t> &windows)
    {
        // The whole client list is replaced, in the order given.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 32,
                            quint32(windows.size()), windows.constData());
        xcb_flush(c);
    }
};

} // namespace

class TestFrontWindowWatch : public QObject {
    Q_OBJECT
    QProcess m_server;
    QByteArray m_display;
    X m_x;

private slots:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("needs Xvfb");
        // Picks the first display from 300 to 359 with neither an X socket nor a lock file.
        for (int n = 300; n < 360 && m_display.isEmpty(); ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                m_display = ":" + QByteArray::number(n);
        m_server.start(xvfb, {QString::fromLatin1(m_display), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(m_server.waitForStarted());
        // The server accepts connections some time after starting, so this retries for up to about
        // 10 s; a failed connection is still disconnected to release it.
        for (int tries = 0; tries < 100; ++tries) {
            m_x.c = xcb_connect(m_display.constData(), nullptr);
            if (!xcb_connection_has_error(m_x.c))
                break;
            xcb_disconnect(m_x.c);
            m_x.c = nullptr;
            QTest::qWait(100);
        }
        QVERIFY(m_x.c);
        // The root window of the first screen.
        m_x.root = xcb_setup_roots_iterator(xcb_get_setup(m_x.c)).data->root;
    }
    void cleanupTestCase()
    {
        if (m_x.c)
            xcb_disconnect(m_x.c);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    void followsTheActiveWindowByItsEvents()
    {
        const xcb_window_t video = m_x.window("mpv", "mpv", 100);
        const xcb_window_t editor = m_x.window("gedit", "Gedit", 101);
        const xcb_window_t own = m_x.window("nubo", "nubo", quint32(ownPid));
        m_x.activate(video);

        // The video is already active before start, so start reads the front from the current
        // properties, with its instance and class from WM_CLASS.
        FrontWindowWatch watch(m_display, ownPid);
        QVERIFY(watch.start());
        QCOMPARE(watch.front(), (FrontWindowWatch::Front{false, false, {"mpv", "mpv"}}));
        QSignalSpy changed(&watch, &FrontWindowWatch::changed);

        m_x.fullScreen(video, true);
        // The change is heard from the property event alone, within 5 s.
        QVERIFY(changed.wait(5000));
        QVERIFY(watch.front().fullScreen);

        // Nubo's own window, or none, coming to the front changes nothing; the
        // video is still followed and leaving full screen is still heard.
        m_x.activate(own);
        // Waits of 300 ms that must pass without a change.
        QVERIFY(!changed.wait(300));
        m_x.activate(0);
        QVERIFY(!changed.wait(300));
        QVERIFY(watch.front().fullScreen);
        m_x.fullScreen(video, false);
        QVERIFY(changed.wait(5000));
        QCOMPARE(watch.front(), (FrontWindowWatch::Front{false, false, {"mpv", "mpv"}}));

        m_x.activate(editor);
        QVERIFY(changed.wait(5000));
        QCOMPARE(watch.front().appNames, (QStringList{"gedit", "Gedit"}));
        // The window left behind is no longer followed.
        changed.clear();
        m_x.fullScreen(video, true);
        // Once the editor is in front, the old video's state is no longer heard.
        QVERIFY(!changed.wait(300));

        const xcb_window_t panel = m_x.window("panel", "Panel", 102);
        const xcb_atom_t dock = m_x.atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_x.c, XCB_PROP_MODE_REPLACE, panel, m_x.atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1,
                            &dock);
        // The panel is marked as a dock before the list is set.
        m_x.clients({video, own, panel, editor});
        // The dock and Nubo's own window are left out, and the class names come back Gedit first,
        // not in the client list's order.
        QCOMPARE(watch.runningApps(), (QStringList{"Gedit", "mpv"}));
    }

    void ownWindowFirst_countsAsOwn()
    {
        const xcb_window_t own = m_x.window("nubo", "nubo", quint32(ownPid));
        // Full screen and in front from the start, yet front() marks it as own.
        m_x.fullScreen(own, true);
        m_x.activate(own);
        FrontWindowWatch watch(m_display, ownPid);
        QVERIFY(watch.start());
        QVERIFY(watch.front().own);
    }

    void noServer_doesNotStart()
    {
        FrontWindowWatch watch(":359", ownPid);
        // With no server on that display, start fails and running() stays false.
        QVERIFY(!watch.start());
        QVERIFY(!watch.running());
    }
};

QTEST_MAIN(TestFrontWindowWatch)
#include "tst_frontwindowwatch.moc"
