// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The host's channel handlers against the real facilities this machine offers:
// an X server for idle time, a private sound server for the microphone and the
// chime, a fixture process tree for the camera, a private autostart folder.
#include "host/channels/camerawatch.h"
#include "host/channels/microphonewatch.h"
#include "host/hostsetup.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace nubo;
using namespace nubo::host;

namespace {

// A throwaway sound server with a null sink and a null source.
class SoundServer {
public:
    bool start()
    {
        // The runtime folder sits inside this object's temporary directory, so the socket path is
        // unique to this server and is deleted along with it.
        const QString runtime = m_dir.filePath("runtime");
        QDir().mkpath(runtime);
        // The runtime folder is made owner-only before the server starts and creates its socket
        // under it.
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // systemEnvironment reads this test process's current environment, which pointToServer may
        // already have changed.
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("HOME", m_dir.path());
        // Without this removal, a second server started after pointToServer would inherit the
        // first server's address.
        env.remove("PULSE_SERVER");
        m_server.setProcessEnvironment(env);
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // The server stays in the foreground so QProcess owns it, and it never exits when idle.
        // With -n it loads only the listed modules: an anonymous native socket, a null sink named
        // nullsink, a null source named nullsrc and module-always-sink.
        m_server.start("pulseaudio",
                       {"--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no", "-n", "-L",
                        "module-native-protocol-unix auth-anonymous=1", "-L", "module-null-sink sink_name=nullsink",
                        "-L", "module-null-source source_name=nullsrc", "-L", "module-always-sink"});
        // A started process is not yet a ready server: the socket appears only once the native
        // protocol module is loaded.
        if (!m_server.waitForStarted(5000))
            return false;
        const QString socket = runtime + "/pulse/native";
        // Polls up to 100 times at 50 ms, about 5 s in all, for the socket file to appear.
        for (int i = 0; i < 100 && !QFile::exists(socket); ++i)
            QTest::qWait(50);
        // The address is set even if the socket never appeared; only the return value tells
        // whether the server is usable.
        m_address = "unix:" + socket;
        return QFile::exists(socket);
    }
    // Recorders are stopped and freed before the server is terminated, with each wait capped at 3
    // s.
    ~SoundServer()
    {
        for (auto *p : m_recorders)
            stop(p);
        qDeleteAll(m_recorders);
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    // Empty until start has run.
    [[nodiscard]] const QString &address() const { return m_address; }

    // Starts parecord on this server, recording the given device raw into /dev/null, so a stream
    // stays open on that device until the process is stopped. This object owns the returned
    // process and deletes it in the destructor.
    QProcess *record(const QString &device)
    {
        auto *p = new QProcess;
        auto env = QProcessEnvironment::systemEnvironment();
        // Only the child gets PULSE_SERVER here; the test process's own environment is left as it
        // is.
        env.insert("PULSE_SERVER", m_address);
        p->setProcessEnvironment(env);
        p->start("parecord", {"-d", device, "--raw", "/dev/null"});
        // The wait result is not checked; callers poll the watch afterwards instead.
        p->waitForStarted(3000);
        m_recorders << p;
        return p;
    }
    // Does nothing on a process that has already finished. Tests use it to end one stream early
    // while the destructor still frees the object.
    static void stop(QProcess *p)
    {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            p->waitForFinished(3000);
        }
    }

private:
    // Members are destroyed in reverse order, so this folder outlives the server process object.
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_address;
    // Raw pointers owned by this object and deleted in its destructor.
    QList<QProcess *> m_recorders;
};

// Polls until the microphone reads as expected (a new stream takes a moment).
bool micBecomes(MicrophoneWatch &watch, bool expected)
{
    // 40 tries 100 ms apart give a stream about 4 s to appear or vanish.
    for (int i = 0; i < 40; ++i) {
        if (watch.inUse() == expected)
            return true;
        QTest::qWait(100);
    }
    return false;
}

// qputenv changes this test process's own environment, so anything in it that reads PULSE_SERVER
// afterwards is pointed at address. Each later call overwrites the value and nothing restores it.
void pointToServer(const QString &address)
{
    qputenv("PULSE_SERVER", address.toUtf8());
}

} // namespace

class TestHostChannels : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a channel name, a method, the expected reply kind as an int (so it fits a
    // data column) and the expected value, where a null QVariant means no value.
    void replyForms_data()
    {
        QTest::addColumn<QString>("channelName");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVariant>("value");
        const int success = int(ChannelReply::Kind::Success);
        const int notImpl = int(ChannelReply::Kind::NotImplemented);
        // A method that belongs to no handler of that channel replies NotImplemented with a null
        // value.
        QTest::newRow("idle unknown") << channel::idle << "getIdle" << notImpl << QVariant();
        QTest::newRow("system unknown") << channel::system << "beep" << notImpl << QVariant();
        QTest::newRow("meeting unknown") << channel::meeting << "getCamera" << notImpl << QVariant();
        QTest::newRow("launch unknown") << channel::launchAtStartup << "enable" << notImpl << QVariant();
        QTest::newRow("screens unknown") << channel::screens << "coverAll" << notImpl << QVariant();
        // Method lookup is case-sensitive: the only difference from the "cover" row is the leading
        // capital.
        QTest::newRow("method names are exact") << channel::screens << "CoverOtherScreens" << notImpl << QVariant();
        QTest::newRow("cover") << channel::screens << "coverOtherScreens" << success << QVariant();
        QTest::newRow("uncover") << channel::screens << "uncoverScreens" << success << QVariant();
        QTest::newRow("clamp") << channel::screens << "clampToScreen" << success << QVariant();
        // With no covers shown, the correction is a double 0.0.
        QTest::newRow("tray correction") << channel::screens << "trayYCorrection" << success << QVariant(0.0);
        // The expected map reports no mirror shown and zero width and height.
        QTest::newRow("mirror without covers")
            << channel::screens << "updateMirror" << success
            << QVariant(QVariantMap{{"shown", false}, {"width", qint64(0)}, {"height", qint64(0)}});
    }
    void replyForms()
    {
        QFETCH(QString, channelName);
        QFETCH(QString, method);
        QFETCH(int, kind);
        QFETCH(QVariant, value);
        // The handlers object is built over channels before the call and kept alive through it;
        // the call itself goes only through channels.
        HostChannels channels;
        HostHandlers handlers(channels);
        const auto reply = channels.call(channelName, method);
        QCOMPARE(int(reply.kind), kind);
        QCOMPARE(reply.value, value);
    }

    void mediaActivity_alwaysHasBothKeys()
    {
        // No server listens at this path, so the microphone cannot be read.
        pointToServer("unix:/nonexistent/pulse/native");
        HostChannels channels;
        HostHandlers handlers(channels);
        const auto reply = channels.call(channel::meeting, "getMediaActivity");
        QVERIFY(reply.isSuccess());
        const auto map = reply.value.toMap();
        // QVariantMap keys come back sorted, so the expected list is in alphabetical order.
        QCOMPARE(map.keys(), (QStringList{"camera", "microphone"}));
        // The type check rules out a null or non-bool value that would still read as false.
        QCOMPARE(map.value("microphone").typeId(), QMetaType::Bool);
        QCOMPARE(map.value("microphone").toBool(), false); // no sound server
    }

    void camera_seesOtherProcessesHoldingAVideoDevice()
    {
        // The temporary folder stands in for /proc. Each pid folder holds an fd folder of symlinks
        // whose targets are what the scan inspects.
        QTemporaryDir proc;
        auto link = [&](const QString &pid, const QString &fd, const QString &target) {
            QDir().mkpath(proc.filePath(pid + "/fd"));
            QVERIFY(QFile::link(target, proc.filePath(pid + "/fd/" + fd)));
        };
        // A null device, a socket and a sound capture node: none of these is a video device.
        link("100", "0", "/dev/null");
        link("100", "5", "socket:[4242]");
        link("200", "3", "/dev/snd/pcmC0D0c");
        // A process whose fd folder cannot be read is skipped.
        QDir().mkpath(proc.filePath("300"));
        // Here 300/fd is a plain file rather than a folder, so it cannot be listed.
        QFile unreadable(proc.filePath("300/fd"));
        QVERIFY(unreadable.open(QIODevice::WriteOnly));
        unreadable.close();
        QDir().mkpath(proc.filePath("self/fd"));
        // The second argument is this program's pid. At 1 it matches no folder, so any holder
        // counts as another process.
        QVERIFY(!cameraInUse(proc.path(), 1));

        // Only a link to a video node makes the camera read as in use.
        link("400", "7", "/dev/video0");
        QVERIFY(cameraInUse(proc.path(), 1));
        // The same process holding it is this program itself: not "some other process".
        QVERIFY(!cameraInUse(proc.path(), 400));
    }

    // The proc scan runs at the first ask and again only after a video device
    // was opened, closed, added or removed.
    void camera_scansOnlyAfterDeviceActivity()
    {
        // dev stands in for the device folder; video0 there is an empty plain file.
        QTemporaryDir proc, dev;
        QFile device(dev.filePath("video0"));
        QVERIFY(device.open(QIODevice::WriteOnly));
        device.close();
        QDir().mkpath(proc.filePath("400/fd"));
        // The link target is the literal /dev/video0, not the file in dev. A holder is recognised
        // by its link target, while dev only supplies the activity that triggers a scan.
        QVERIFY(QFile::link("/dev/video0", proc.filePath("400/fd/7")));

        // The arguments are the proc root, the device folder and the own pid of 1.
        CameraWatch watch(proc.path(), dev.path(), 1);
        QVERIFY(watch.inUse());
        QVERIFY(watch.inUse());
        // The second ask reuses the cached answer: two asks, one scan.
        QCOMPARE(watch.scans(), 1);

        // The holder lets go: closing the device node is what tells.
        QFile::remove(proc.filePath("400/fd/7"));
        // Removing the link alone would leave the cached true. Opening and closing the node is the
        // activity that makes the next ask rescan.
        QVERIFY(device.open(QIODevice::ReadOnly));
        device.close();
        QVERIFY(!watch.inUse());
        QVERIFY(!watch.inUse());
        // Two more asks and only one new scan.
        QCOMPARE(watch.scans(), 2);

        // A new device is watched from its arrival on.
        QFile second(dev.filePath("video1"));
        // Creating video1 is the arrival. Its link is added before the next ask, so that ask's
        // scan finds it.
        QVERIFY(second.open(QIODevice::WriteOnly));
        second.close();
        QVERIFY(QFile::link("/dev/video1", proc.filePath("400/fd/8")));
        QVERIFY(watch.inUse());
        QCOMPARE(watch.scans(), 3);
        QFile::remove(proc.filePath("400/fd/8"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        second.close();
        QVERIFY(!watch.inUse());
        // Closing video1 triggers a fourth scan, so a device that arrived later is watched the
        // same way.
        QCOMPARE(watch.scans(), 4);
    }

    // One watch across the whole run: its subscription, not a new connection,
    // is what notices streams starting and ending.
    void microphone_followsRecordingsFromRealSources()
    {
        SoundServer server;
        // Skipped where pulseaudio cannot be run.
        if (!server.start())
            QSKIP("no sound server could be started here");
        pointToServer(server.address());
        MicrophoneWatch watch;
        // No stream exists yet, so the watch must settle on false.
        QVERIFY(micBecomes(watch, false));
        // Nothing changed on the server: the last answer stands without asking again.
        const int queries = watch.queries();
        QVERIFY(!watch.inUse());
        QCOMPARE(watch.queries(), queries);

        QProcess *monitor = server.record("nullsink.monitor");
        // A fixed wait rather than micBecomes: polling for false would pass at once, before the
        // monitor stream had a chance to appear.
        QTest::qWait(500);
        QCOMPARE(watch.inUse(), false); // a monitor of a sink is not a microphone

        // The null source is a real input source, so recording from it must read as in use.
        QProcess *mic = server.record("nullsrc");
        QVERIFY(micBecomes(watch, true));
        SoundServer::stop(mic);
        QVERIFY(micBecomes(watch, false));
        SoundServer::stop(monitor);
        // One connection served every start and end of a stream during the test.
        QCOMPARE(watch.connects(), 1);
    }

    // The server stops and another starts elsewhere while the same watch lives.
    void microphone_findsARestartedServer()
    {
        // The 200 ms here is the retry interval the comment at the last step relies on; micBecomes
        // waits far longer than that.
        MicrophoneWatch watch(std::chrono::milliseconds(200));
        {
            // Leaving this block destroys the server and its recorder, so the watch loses its
            // connection.
            SoundServer first;
            if (!first.start())
                QSKIP("no sound server could be started here");
            pointToServer(first.address());
            // The returned recorder is not kept; the server owns and frees it.
            first.record("nullsrc");
            QVERIFY(micBecomes(watch, true));
        }
        const int connects = watch.connects();
        // The first ask after the loss answers false.
        QVERIFY(!watch.inUse());
        QCOMPARE(watch.connects(), connects + 1); // the lost connection is looked for again at once

        // The second server has its own temporary folder, so its socket address differs from the
        // first.
        SoundServer second;
        // A hard check rather than a skip, since a first server already started on this machine.
        QVERIFY(second.start());
        // The watch was built before this address existed, so it must find the new server through
        // its own retries.
        pointToServer(second.address());
        second.record("nullsrc");
        QVERIFY(micBecomes(watch, true)); // once the retry interval has passed
    }

    void microphone_withoutAServer_waitsBeforeTryingAgain()
    {
        pointToServer("unix:/nonexistent/pulse/native");
        MicrophoneWatch watch;
        // Three quick asks fall within the wait between attempts, so only the first one tries to
        // connect.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!watch.inUse());
        QCOMPARE(watch.connects(), 1);
    }

    void chime_startsOnlyWithASoundServer()
    {
        {
            // This block's channel is destroyed before any server exists.
            pointToServer("unix:/nonexistent/pulse/native");
            SystemChannel system;
            // With no server reachable, playChime replies false instead of an error.
            QCOMPARE(system.handle("playChime", {}).value, QVariant(false));
        }
        SoundServer server;
        if (!server.start())
            QSKIP("no sound server could be started here");
        pointToServer(server.address());
        SystemChannel system;
        // With the private server reachable, the chime starts and the reply is true.
        QCOMPARE(system.handle("playChime", {}).value, QVariant(true));
        QCOMPARE(system.handle("playChime", {}).value, QVariant(true)); // twice quickly: both start
    }

    void idle_growsAndDropsOnInput()
    {
        // Skipped unless an X display and xdotool are both present.
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty())
            QSKIP("needs an X display and xdotool");
        IdleChannel idle;
        // Real pointer input resets the server's idle time to near zero before the first reading.
        QProcess::execute("xdotool", {"mousemove", "10", "10"});
        const auto first = idle.handle("getIdleSeconds", {});
        QVERIFY(first.isSuccess());
        QCOMPARE(first.value.typeId(), QMetaType::Double);
        // After a 1.2 s wait, the second reading must be at least 1.0 s above the first, which
        // leaves 0.2 s of slack.
        QTest::qWait(1200);
        const double later = idle.handle("getIdleSeconds", {}).value.toDouble();
        QVERIFY2(later >= first.value.toDouble() + 1.0, qPrintable(QString::number(later)));
        // A different position from the first move, so the pointer really moves and counts as
        // input.
        QProcess::execute("xdotool", {"mousemove", "200", "150"});
        const double afterInput = idle.handle("getIdleSeconds", {}).value.toDouble();
        QVERIFY2(afterInput < 1.0, qPrintable(QString::number(afterInput)));
    }

    void autostart_enableReadDisable()
    {
        QTemporaryDir config;
        const QString entryPath = config.filePath("autostart/app.nubo.Nubo.desktop");
        // The path holds spaces, both kinds of quote, $, backquote, backslash, ;, &, glob
        // characters and ~, all of which the Exec line must escape. It holds no %, which the
        // failure rows below reject.
        const QString exe = config.filePath("odd dir/it's \"nubo\" $HOME `x` \\ ; & * ? ~ 100/nubo");
        // The entry file does not exist yet, so launch at startup reads as off.
        LaunchChannel launch(AutostartEntry(entryPath, exe));

        QCOMPARE(launch.handle("launchAtStartupIsEnabled", {}).value, QVariant(false));
        QVERIFY(launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", true}}).isSuccess());
        QCOMPARE(launch.handle("launchAtStartupIsEnabled", {}).value, QVariant(true));

        // The written Exec line gives back exactly the one path, no extra arguments.
        QFile file(entryPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString exec;
        // If several Exec= lines appear, the last one wins; mid(5) drops the "Exec=" prefix.
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n'))
            if (line.startsWith("Exec="))
                exec = line.mid(5);
        file.close();
        // Parsing the written line must give exactly one argument equal to exe; a failed parse
        // gives an empty optional, which compares unequal.
        QCOMPARE(AutostartEntry::parseExecLine(exec), std::optional(QStringList{exe}));

        // Anything but a real true disables: a string, an empty map.
        QVERIFY(launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", "true"}}).isSuccess());
        QCOMPARE(launch.handle("launchAtStartupIsEnabled", {}).value, QVariant(false));
        QVERIFY(launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", true}}).isSuccess());
        // A call with no setEnabledValue key at all also disables and removes the file.
        QVERIFY(launch.handle("launchAtStartupSetEnabled", {}).isSuccess());
        QVERIFY(!QFile::exists(entryPath));
    }

    // A path no entry can start Nubo from: the request fails and nothing is written.
    void autostart_pathThatCannotBeStarted_repliesFailed_data()
    {
        // The executable is raw bytes so that paths which are not valid UTF-8 can be handed to
        // forNativePath.
        QTest::addColumn<QByteArray>("executable");
        QTest::addColumn<QString>("reason");
        // A percent sign is refused whether or not it forms a field code.
        QTest::newRow("a percent sign") << QByteArray("/opt/nubo 100%/nubo") << "holds a \"%\"";
        QTest::newRow("a field code") << QByteArray("/opt/%u/nubo") << "holds a \"%\"";
        // The literal is split so the hex escape ends at \xfc instead of also consuming the
        // following b, which is a hex digit.
        QTest::newRow("not UTF-8") << QByteArray("/opt/n\xfc"
                                                 "bo/nubo")
                                   << "is not valid UTF-8";
        QTest::newRow("a lone surrogate's bytes") << QByteArray("/opt/\xed\xa0\x80/nubo") << "is not valid UTF-8";
    }
    void autostart_pathThatCannotBeStarted_repliesFailed()
    {
        QFETCH(QByteArray, executable);
        QFETCH(QString, reason);
        QTemporaryDir config;
        const QString entryPath = config.filePath("autostart/app.nubo.Nubo.desktop");
        LaunchChannel launch(AutostartEntry::forNativePath(entryPath, executable));
        const auto reply = launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", true}});
        QCOMPARE(reply.kind, ChannelReply::Kind::Error);
        QCOMPARE(reply.code, QStringLiteral("failed"));
        QVERIFY2(reply.message.contains(reason), qPrintable(reply.message));
        QVERIFY(!QFile::exists(entryPath));
        // A failed enable leaves launch at startup reading as off.
        QCOMPARE(launch.handle("launchAtStartupIsEnabled", {}).value, QVariant(false));
    }

    // Only an entry that is on and starts this very program reads as on; one left by a
    // moved or removed copy reads as off, so turning launch at login on rewrites it.
    void autostart_entriesReadAsEnabledOnlyWhenTheyStartThisProgram_data()
    {
        // @EXE@ and @DIR@ in each text are replaced with the real program path and temporary
        // folder before the file is written.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << QByteArray("[Desktop Entry]\nType=Application\nExec=\"@EXE@\"\n") << true;
        QTest::newRow("hidden") << QByteArray("[Desktop Entry]\nExec=@EXE@\nHidden=true\n") << false;
        QTest::newRow("gnome off") << QByteArray("[Desktop Entry]\nExec=@EXE@\nX-GNOME-Autostart-enabled=false\n")
                                   << false;
        // Hidden=true under another group is ignored; only keys of [Desktop Entry] count.
        QTest::newRow("other group") << QByteArray("[Desktop Entry]\nExec=@EXE@\n[Action x]\nHidden=true\n") << true;
        // The Exec target is a symlink that resolves to exe.
        QTest::newRow("through a link") << QByteArray("[Desktop Entry]\nExec=@DIR@/link\n") << true;
        // A bare name counts when a PATH lookup finds exe, which the PATH change below makes
        // happen.
        QTest::newRow("by name on PATH") << QByteArray("[Desktop Entry]\nExec=nubo\n") << true;
        QTest::newRow("moved away") << QByteArray("[Desktop Entry]\nExec=/opt/old-place/nubo\n") << false;
        QTest::newRow("another program") << QByteArray("[Desktop Entry]\nExec=/bin/sh\n") << false;
        QTest::newRow("no Exec") << QByteArray("[Desktop Entry]\nType=Application\n") << false;
        // An unclosed quote makes the Exec line unparsable, and the entry reads as off.
        QTest::newRow("broken quoting") << QByteArray("[Desktop Entry]\nExec=\"@EXE@\n") << false;
    }
    void autostart_entriesReadAsEnabledOnlyWhenTheyStartThisProgram()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, enabled);
        QTemporaryDir config;
        // The program is an empty file marked owner-executable, so a PATH lookup can find it.
        const QString exe = config.filePath("nubo");
        QFile program(exe);
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        QVERIFY(QFile::link(exe, config.filePath("link")));
        const QByteArray path = qgetenv("PATH");
        // The temporary folder goes first on PATH. The scope guard restores PATH on every return,
        // including one from a failed QVERIFY.
        qputenv("PATH", QFile::encodeName(config.path()) + ":" + path);
        auto restore = qScopeGuard([&] { qputenv("PATH", path); });

        const QString entryPath = config.filePath("a.desktop");
        QFile f(entryPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // QByteArray::replace works in place, so text itself holds the substituted contents that
        // are written.
        f.write(text.replace("@EXE@", QFile::encodeName(exe)).replace("@DIR@", QFile::encodeName(config.path())));
        f.close();
        QCOMPARE(AutostartEntry(entryPath, exe).isEnabled(), enabled);

        // Turned on, a stale entry is written afresh for this program.
        LaunchChannel launch(AutostartEntry(entryPath, exe));
        QVERIFY(launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", true}}).isSuccess());
        QVERIFY(AutostartEntry(entryPath, exe).isEnabled());
    }

    void autostart_failureRepliesFailed()
    {
        QTemporaryDir config;
        // A plain file named autostart stops the folder from being created, so writing the entry
        // fails.
        QFile blocker(config.filePath("autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        // The executable is never run; only writing the entry is exercised.
        LaunchChannel launch(AutostartEntry(config.filePath("autostart/app.nubo.Nubo.desktop"), "/usr/bin/nubo"));
        const auto reply = launch.handle("launchAtStartupSetEnabled", {{"setEnabledValue", true}});
        QCOMPARE(reply.kind, ChannelReply::Kind::Error);
        QCOMPARE(reply.code, QStringLiteral("failed"));
        // Only a non-empty message is required; its wording is not pinned.
        QVERIFY(!reply.message.isEmpty());
    }
};

// The test runs with a core application and no GUI.
QTEST_GUILESS_MAIN(TestHostChannels)
#include "tst_hostchannels.moc"
