// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The building blocks every service stands on: broadcasts, state holders, host
// channels, local date-times, enum names and handing freed memory back.
#include "core/appearance.h"
#include "core/beat.h"
#include "core/breakmode.h"
#include "core/broadcast.h"
#include "core/freedmemory.h"
#include "core/hostchannels.h"
#include "core/localdatetime.h"
#include "core/stateholder.h"
#include "core/timeformat.h"
#include "core/timerstate.h"
#include "core/waterformat.h"

#include <QtTest>

#include <cstdlib>
#include <vector>

using namespace nubo;

namespace {

// A table's members are distinct, each written as `expected` says (the text in
// users' files), and each name reads back to its member, case and all.
template <typename E, std::size_t N>
void checkStoredNames(const std::array<EnumName<E>, N> &table, QString (*write)(E),
                      std::optional<E> (*read)(const QString &), const QList<std::pair<E, QString>> &expected)
{
    // The expected list must have one row per table entry, so a member added to the table without
    // a row here fails.
    QCOMPARE(qsizetype(N), expected.size());
    for (const auto &[value, name] : expected) {
        QCOMPARE(write(value), name);
        QCOMPARE(read(name), std::optional(value));
        // Reading back is exact: upper case, a trailing space and an empty string each give no
        // member.
        QCOMPARE(read(name.toUpper()), std::nullopt);
        QCOMPARE(read(name + u' '), std::nullopt);
    }
    QCOMPARE(read(QString()), std::nullopt);
    // Compares every pair of entries, so no two members share a value or a stored name.
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            QVERIFY(table[i].value != table[j].value);
            QVERIFY(table[i].name != table[j].name);
        }
    }
}

qint64 residentKiB()
{
    // The second field of /proc/self/statm is the resident size in pages; multiplying by 4 gives
    // KiB when pages are 4 KiB. If the file cannot be opened the result is −1, and a missing field
    // reads as 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * 4;
}

// Starts at 0 and makes the protected emitState reachable through set, so tests can push states
// directly.
class Counter : public StateHolder<int> {
public:
    Counter() : StateHolder<int>(0) {}
    void set(int v) { emitState(v); }
};

} // namespace

class TestCore : public QObject {
    Q_OBJECT
private slots:
    // The wait to a timer's next beat: none on one, the rest of the period after.
    void msUntilBeat_data()
    {
        QTest::addColumn<qint64>("now");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("wait");
        // Waits are to the next multiple of the interval: 10001 with 125 waits 124 to reach 10125,
        // 10249 with 250 waits 1 to reach 10250, an exact multiple waits 0, and a zero interval
        // must also give 0.
        QTest::newRow("on a beat") << qint64(10000) << 125 << 0;
        QTest::newRow("just after") << qint64(10001) << 125 << 124;
        QTest::newRow("just before") << qint64(10249) << 250 << 1;
        QTest::newRow("no interval") << qint64(10001) << 0 << 0;
    }
    void msUntilBeat()
    {
        QFETCH(qint64, now);
        QFETCH(int, interval);
        QFETCH(int, wait);
        QCOMPARE(nubo::msUntilBeat(now, interval), wait);
    }

    void storedNames_readBackToTheirMember()
    {
        checkStoredNames<Appearance>(appearanceNames, appearanceName, appearanceFromName,
                                     {{Appearance::light, QStringLiteral("light")},
                                      {Appearance::dark, QStringLiteral("dark")},
                                      {Appearance::system, QStringLiteral("system")}});
        // Matching the enum's QMetaEnum key count means an Appearance member without a table entry
        // fails here.
        QCOMPARE(QMetaEnum::fromType<Appearance>().keyCount(), int(appearanceNames.size()));
        checkStoredNames<BreakMode>(breakModeNames, breakModeName, breakModeFromName,
                                    {{BreakMode::easy, QStringLiteral("easy")},
                                     {BreakMode::medium, QStringLiteral("medium")},
                                     {BreakMode::hard, QStringLiteral("hard")}});
        checkStoredNames<BreakType>(breakTypeNames, breakTypeName, breakTypeFromName,
                                    {{BreakType::scheduled, QStringLiteral("scheduled")},
                                     {BreakType::manual, QStringLiteral("manual")},
                                     {BreakType::away, QStringLiteral("away")}});
    }

    void broadcast_deliversLaterInPublishingOrder()
    {
        Broadcast<int> b;
        QList<int> seenA, seenB;
        auto subA = b.listen([&](int v) { seenA << v; });
        auto subB = b.listen([&](int v) { seenB << v; });
        b.publish(1);
        b.publish(2);
        // Delivery is queued: listeners run only when the event loop processes events, never
        // inside publish.
        QVERIFY(seenA.isEmpty()); // nothing during the publishing call
        // Added after 1 and 2 were published but before they were delivered, this listener must
        // still receive only 3.
        auto late = b.listen([&](int v) { seenB << 100 + v; });
        b.publish(3);
        // A single processEvents pass delivers every queued value, in the order it was published.
        QCoreApplication::processEvents();
        QCOMPARE(seenA, (QList<int>{1, 2, 3}));
        QCOMPARE(seenB, (QList<int>{1, 2, 3, 103})); // the late listener only sees what came after it
    }

    void broadcast_cancelledListenerGetsNothingAlreadyQueued()
    {
        Broadcast<int> b;
        QList<int> seen;
        auto sub = b.listen([&](int v) { seen << v; });
        b.publish(1);
        // Cancelling also drops value 1, which was already queued, and the listener is then
        // removed from the broadcast's count.
        sub.cancel();
        b.publish(2);
        QCoreApplication::processEvents();
        QVERIFY(seen.isEmpty());
        QCOMPARE(b.listenerCount(), std::size_t(0));

        // A subscription that outlives its broadcast cancels harmlessly.
        Subscription outliving;
        {
            Broadcast<int> shortLived;
            // shortLived is destroyed with value 5 still queued. The queued delivery must then do
            // nothing, and cancelling afterwards must not touch the destroyed broadcast.
            outliving = shortLived.listen([&](int v) { seen << v; });
            shortLived.publish(5);
        }
        QCoreApplication::processEvents();
        outliving.cancel();
        QVERIFY(seen.isEmpty());
    }

    void stateHolder_skipsEqualStatesAndStopsWhenClosed()
    {
        Counter c;
        QSignalSpy spy(&c, &StateHolderBase::stateChanged);
        // Setting 0 again equals the initial state, so no signal is emitted.
        c.set(0);
        QCOMPARE(spy.count(), 0);
        c.set(1);
        c.set(1);
        // Two sets of 1 give one signal, since the second equals the state already held.
        QCOMPARE(spy.count(), 1);
        // After close, set is ignored: no signal, the state stays 1 and isClosed reports true.
        c.close();
        c.set(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(c.state(), 1);
        QVERIFY(c.isClosed());
    }

    void channels_answerEveryReplyKind()
    {
        HostChannels channels;
        // One handler answers by method name: a value, an error built from the "why" argument, or
        // not-implemented for anything else.
        channels.setHandler(channel::idle, [](const QString &method, const QVariantMap &args) {
            if (method == u"getIdleSeconds")
                return ChannelReply::success(12.5);
            if (method == u"fail")
                return ChannelReply::error(QStringLiteral("E_IO"), args.value(QStringLiteral("why")).toString());
            return ChannelReply::notImplemented();
        });

        const auto ok = channels.call(channel::idle, QStringLiteral("getIdleSeconds"));
        QVERIFY(ok.isSuccess());
        QCOMPARE(ok.value.toDouble(), 12.5);

        const auto err =
            channels.call(channel::idle, QStringLiteral("fail"), {{QStringLiteral("why"), QStringLiteral("gone")}});
        QCOMPARE(err.kind, ChannelReply::Kind::Error);
        // describe joins the error code and the message with ": ".
        QCOMPARE(err.describe(), QStringLiteral("E_IO: gone"));

        const auto unknown = channels.call(channel::idle, QStringLiteral("nope"));
        QCOMPARE(unknown.kind, ChannelReply::Kind::NotImplemented);
        // Not-implemented and missing both count as absent; only kind tells them apart.
        QVERIFY(unknown.isAbsent());

        // No handler is set for screens here, which gives Missing.
        const auto missing = channels.call(channel::screens, QStringLiteral("show"));
        QCOMPARE(missing.kind, ChannelReply::Kind::Missing);
        QVERIFY(missing.isAbsent());
    }

    void channels_handlerGetsItsOwnCopyOfTheArguments()
    {
        HostChannels channels;
        channels.setHandler(channel::system, [](const QString &, const QVariantMap &args) {
            // The handler changes its own copy; the caller's map must still read 7 afterwards.
            auto mine = args;
            mine[QStringLiteral("volume")] = 0;
            return ChannelReply::success(mine.value(QStringLiteral("volume")));
        });
        QVariantMap args{{QStringLiteral("volume"), 7}};
        const auto reply = channels.call(channel::system, QStringLiteral("playChime"), args);
        QCOMPARE(reply.value.toInt(), 0);
        QCOMPARE(args.value(QStringLiteral("volume")).toInt(), 7);
    }

    void dayKey_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("key");
        QTest::newRow("ordinary") << 2025 << 3 << 5 << "2025-03-05";
        // The year is zero-padded to four digits.
        QTest::newRow("short year padded") << 812 << 1 << 9 << "0812-01-09";
        QTest::newRow("end of year") << 2024 << 12 << 31 << "2024-12-31";
    }
    void dayKey()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, key);
        // The last microsecond of a day still gives that day's key.
        QCOMPARE(LocalDateTime::fromParts(year, month, day, 23, 59, 59, 999999).dayKey(), key);
    }

    void isoText_data()
    {
        QTest::addColumn<int>("micros");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole seconds") << 0 << "2025-03-05T09:30:00.000";
        // The fraction is printed with three digits unless the last three microsecond digits are
        // non-zero, then with six: 250000 gives .250, 250013 gives .250013, 7 gives .000007.
        QTest::newRow("milliseconds only") << 250000 << "2025-03-05T09:30:00.250";
        QTest::newRow("microseconds") << 250013 << "2025-03-05T09:30:00.250013";
        QTest::newRow("small microseconds") << 7 << "2025-03-05T09:30:00.000007";
    }
    void isoText()
    {
        QFETCH(int, micros);
        QFETCH(QString, text);
        const auto t = LocalDateTime::fromParts(2025, 3, 5, 9, 30, 0, micros);
        QCOMPARE(t.toIsoString(), text);
        // Parsing the printed text must give back the same value.
        QCOMPARE(LocalDateTime::parseIso(text), std::optional(t));
    }

    void isoParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("roundTrip");
        // A missing fraction or time counts as zero, a space works like "T", a comma works as the
        // decimal mark, and digits beyond six are cut, not rounded.
        QTest::newRow("no fraction") << "2025-03-05T09:30:07" << true << "2025-03-05T09:30:07.000";
        QTest::newRow("space separator") << "2025-03-05 09:30:07.5" << true << "2025-03-05T09:30:07.500";
        QTest::newRow("date only") << "2025-03-05" << true << "2025-03-05T00:00:00.000";
        QTest::newRow("old year") << "0812-01-09T08:00:00.000" << true << "0812-01-09T08:00:00.000";
        QTest::newRow("extra digits cut") << "2025-03-05T09:30:07.1234567" << true << "2025-03-05T09:30:07.123456";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("garbage") << "yesterday" << false << "";
        // Impossible dates, out-of-range fields and a point with no digits after it are rejected.
        QTest::newRow("month 13") << "2025-13-01T00:00:00" << false << "";
        QTest::newRow("30 February") << "2025-02-30T00:00:00" << false << "";
        QTest::newRow("minute 60") << "2025-03-05T09:60:00" << false << "";
        QTest::newRow("trailing point") << "2025-03-05T09:30:07." << false << "";
        QTest::newRow("comma fraction") << "2025-03-05T09:30:07,25" << true << "2025-03-05T09:30:07.250";
        // Hour 24 is accepted only as exact midnight and rolls over to the next day; any fraction
        // after it is rejected.
        QTest::newRow("end of day") << "2025-03-05T24:00:00.000" << true << "2025-03-06T00:00:00.000";
        QTest::newRow("past end of day") << "2025-03-05T24:00:00.001" << false << "";
    }
    void isoParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, roundTrip);
        const auto parsed = LocalDateTime::parseIso(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(parsed->toIsoString(), roundTrip);
    }

    void timeFormats_data()
    {
        QTest::addColumn<qint64>("micros");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<QString>("shortClock");
        // Durations are in microseconds, so 3,000,000,000 is 50 minutes. Minutes do not wrap into
        // hours (4 hours reads 240:00), the short form drops the leading zero below ten minutes,
        // fractions of a second are cut, and negatives show as zero.
        QTest::newRow("work interval") << qint64(3000000000) << "50:00"
                                       << "50:00";
        QTest::newRow("a minute and a bit") << qint64(65000000) << "01:05"
                                            << "1:05";
        QTest::newRow("ten minutes") << qint64(600000000) << "10:00"
                                     << "10:00";
        QTest::newRow("hours stay minutes") << qint64(14400000000) << "240:00"
                                            << "240:00";
        QTest::newRow("fraction cut") << qint64(59999999) << "00:59"
                                      << "0:59";
        QTest::newRow("negative") << qint64(-5000000) << "00:00"
                                  << "0:00";
    }
    void timeFormats()
    {
        QFETCH(qint64, micros);
        QFETCH(QString, clock);
        QFETCH(QString, shortClock);
        QCOMPARE(formatClock(Duration(micros)), clock);
        QCOMPARE(formatShortClock(Duration(micros)), shortClock);
    }

    void focusMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        // Whole hours drop the minutes; otherwise minutes are padded to two digits, so 125 gives
        // 2h 05m. Negatives give 0m.
        QTest::newRow("none") << 0 << "0m";
        QTest::newRow("under an hour") << 45 << "45m";
        QTest::newRow("an hour") << 60 << "1h";
        QTest::newRow("just over") << 61 << "1h 01m";
        QTest::newRow("hours and minutes") << 125 << "2h 05m";
        QTest::newRow("negative") << -3 << "0m";
    }
    void focusMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(formatFocusMinutes(minutes), text);
    }

    void waterFormats_data()
    {
        QTest::addColumn<int>("ml");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("litres");
        // Litres are cut to one decimal, not rounded: 999 gives 0.9, 1099 gives 1 with the zero
        // tenth dropped, and 99 gives 0. The litre figure is never grouped (1234567 gives 1234.5),
        // and negatives show as 0 in both forms.
        QTest::newRow("zero") << 0 << "0"
                              << "0";
        QTest::newRow("under a tenth") << 99 << "99"
                                       << "0";
        QTest::newRow("under a litre") << 950 << "950"
                                       << "0.9";
        QTest::newRow("cut, not rounded") << 999 << "999"
                                          << "0.9";
        QTest::newRow("tenths") << 1250 << "1,250"
                                << "1.2";
        QTest::newRow("just under a tenth more") << 1099 << "1,099"
                                                 << "1";
        QTest::newRow("a tenth more") << 1100 << "1,100"
                                      << "1.1";
        QTest::newRow("high tenths") << 1950 << "1,950"
                                     << "1.9";
        QTest::newRow("whole litres") << 2000 << "2,000"
                                      << "2";
        QTest::newRow("five digits") << 12500 << "12,500"
                                     << "12.5";
        QTest::newRow("seven digits") << 1234567 << "1,234,567"
                                      << "1234.5";
        QTest::newRow("negative") << -300 << "0"
                                  << "0";
    }
    void waterFormats()
    {
        QFETCH(int, ml);
        QFETCH(QString, grouped);
        QFETCH(QString, litres);
        QCOMPARE(groupMl(ml), grouped);
        // The ml and litre texts are the bare numbers followed by a space and a unit.
        QCOMPARE(formatMl(ml), grouped + " ml");
        QCOMPARE(litresNumber(ml), litres);
        QCOMPARE(formatLitres(ml), litres + " L");
    }

    void isoParse_zoneIsConvertedToLocalTime()
    {
        // The C library reads TZ only after tzset, so both the setting and the reset at the end
        // need it.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        const auto parsed = LocalDateTime::parseIso(QStringLiteral("2025-03-05T08:30:00Z"));
        QVERIFY(parsed);
        // Berlin is UTC+1 in March, so 08:30Z reads 09:30 local time. In July Berlin is at +02:00,
        // so the explicit offset leaves the clock time unchanged.
        QCOMPARE(parsed->toIsoString(), QStringLiteral("2025-03-05T09:30:00.000"));
        const auto offset = LocalDateTime::parseIso(QStringLiteral("2025-07-05T08:30:00+02:00"));
        QVERIFY(offset);
        QCOMPARE(offset->toIsoString(), QStringLiteral("2025-07-05T08:30:00.000"));
        qunsetenv("TZ");
        tzset();
    }

    void returnFreedMemory_givesBackHolesInTheHeap()
    {
#if !defined(__GLIBC__)
        QSKIP("only glibc keeps freed heap pages");
#endif
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer's allocator stands in for glibc's");
#endif
        // A result of −1 means the statm file could not be opened, so there is nothing to measure.
        if (residentKiB() < 0)
            QSKIP("no /proc/self/statm");
        // Every other block freed: holes that free() alone never returns, as a
        // break's buffers leave them among objects that stay.
        constexpr std::size_t block = 64 * 1024;
        // 1024 blocks of 64 KiB make 64 MiB, below glibc's default mmap threshold of 128 KiB per
        // block, so they come from the heap. The memset touches every page so the memory is
        // actually resident.
        std::vector<char *> blocks(1024);
        for (char *&b : blocks) {
            b = static_cast<char *>(std::malloc(block));
            QVERIFY(b);
            memset(b, 1, block);
        }
        // Freeing the even slots leaves holes between blocks that are still held. std::exchange
        // nulls each freed slot, so the final loop's free(nullptr) does nothing.
        for (std::size_t i = 0; i < blocks.size(); i += 2)
            std::free(std::exchange(blocks[i], nullptr));
        // Resident size is read directly before and after the call, so the difference is due to
        // returnFreedMemory alone.
        const qint64 before = residentKiB();
        returnFreedMemory();
        const qint64 after = residentKiB();
        // The odd blocks are freed only after measuring, so they keep the holes separated during
        // the call. The check then requires more than 24 × 1024 KiB, three quarters of the 32 MiB
        // of holes, to be gone.
        for (char *b : blocks)
            std::free(b);
        // 32 MiB of holes; most of it must go.
        QVERIFY2(before - after > 24 * 1024, qPrintable(QStringLiteral("%1 -> %2 KiB").arg(before).arg(after)));
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
