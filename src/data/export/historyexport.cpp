// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/export/historyexport.h"

#include "data/log.h"
#include "data/repositories/waterrepository.h"
#include "data/sources/local/statsdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace nubo {

namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// Every record that cannot be read passes through here, so History::unreadable counts each one and
// each gets a warning with its name and the reason.
void leaveOut(History &history, const QString &what, const QString &why)
{
    ++history.unreadable;
    qCWarning(lcData).noquote() << QStringLiteral("HistoryExport: left out %1: %2").arg(what, why);
}

// A field is quoted only when it holds a comma, a double quote, CR or LF, and any inner quotes are
// doubled: the field say "hi" is written as "say ""hi""" while 12 stays 12. Every line ends with
// CRLF.
QByteArray csvLine(const QStringList &fields)
{
    QStringList out;
    out.reserve(fields.size());
    for (const QString &f : fields) {
        if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r'))
            out << u'"' + QString(f).replace(u'"', QStringLiteral("\"\"")) + u'"';
        else
            out << f;
    }
    return out.join(u',').toUtf8() + "\r\n";
}

QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

// Paths pass through QFile::encodeName so that the POSIX calls get them in the file system's byte
// encoding.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The default argument reads errno at the moment of the call, so callers build the error before
// any other call can change errno.
Error fileError(const QString &what, const QString &path, int err = errno)
{
    return Error{QStringLiteral("cannot %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(err)))};
}

// A whole, synced file beside the target, under a name no one else uses.
Result<QString> writeBeside(const QString &target, const QByteArray &bytes)
{
    const QFileInfo info(target);
    // The temporary file sits in the target's own folder, so the later rename or link stays on one
    // file system. The leading dot hides it in listings, and mkstemp fills in the six X in place.
    QByteArray tmpl = native(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    // mkstemp creates the file exclusively under a fresh name, so it never opens a file that is
    // already there.
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fileError(QStringLiteral("create a file in"), info.absolutePath());
    const QString tmp = QFile::decodeName(tmpl);
    // Until it is dismissed, the guard removes the temporary file on every early return below.
    auto dropTmp = qScopeGuard([&] { ::unlink(tmpl.constData()); });
    const char *data = bytes.constData();
    size_t left = size_t(bytes.size());
    // write may take only part of the buffer or be interrupted, so the loop tries again after
    // EINTR and moves on by what was written. A return of 0 is reported as EIO because errno is
    // not set then.
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const Error err = fileError(QStringLiteral("write"), tmp, n < 0 ? errno : EIO);
            ::close(fd);
            return err;
        }
        data += n;
        left -= size_t(n);
    }
    // Readable like any file the user saves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // umask can only be read by setting it, so it is set to 0 and put back at once. mkstemp's file
    // starts as owner-only, and fchmod widens it to what the mask allows. fsync puts the bytes on
    // disk before the file is moved into place.
    if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) {
        const Error err = fileError(QStringLiteral("write"), tmp);
        ::close(fd);
        return err;
    }
    // A failing close also counts as a write error.
    if (::close(fd) != 0)
        return fileError(QStringLiteral("write"), tmp);
    // From here on the caller must rename, link or remove the temporary file.
    dropTmp.dismiss();
    return tmp;
}

// Puts the file in place. Without replace, a file already there is never touched:
// a hard link fails when the name is taken; where links are not supported the
// name is checked just before the rename.
Status place(const QString &tmp, const QString &target, bool replace)
{
    // rename replaces an existing target in one step, so a reader sees either the old file or the
    // new one.
    if (replace) {
        if (::rename(native(tmp).constData(), native(target).constData()) != 0)
            return fileError(QStringLiteral("write"), target);
        return ok();
    }
    // link refuses a name that is taken. On success both names point at the file, so the temporary
    // name is removed.
    if (::link(native(tmp).constData(), native(target).constData()) == 0) {
        ::unlink(native(tmp).constData());
        return ok();
    }
    // EEXIST means the target appeared after write checked for it. Any other link failure falls
    // through to the existence check and then the rename.
    if (errno == EEXIST)
        return Error{QStringLiteral("%1 exists already").arg(target)};
    if (QFileInfo::exists(target))
        return Error{QStringLiteral("%1 exists already").arg(target)};
    if (::rename(native(tmp).constData(), native(target).constData()) != 0)
        return fileError(QStringLiteral("write"), target);
    return ok();
}

// Syncing the folder makes the new names durable too; a failure to open or sync it is ignored and
// does not fail the export.
void syncFolder(const QString &folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

History HistoryExport::collect(const StatsDatabase &db)
{
    History history;
    for (const auto &[key, text] : db.sessionTexts()) {
        // Parsing with exceptions turned off turns malformed text into a discarded value, which
        // fromJson rejects as not an object, so bad text is counted like any other unreadable
        // record.
        const Json json = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        auto session = BreakSession::fromJson(json);
        if (!session)
            leaveOut(history, QStringLiteral("break session %1").arg(key), session.error().message);
        else
            history.sessions.push_back(session.value());
    }

    // A map keyed by the date text keeps the days sorted by key. It also lets a water-skip count
    // join that day's counters, or create the day when it has no counters.
    std::map<QString, HistoryDay> days;
    for (const auto &[key, text] : db.dailyTexts()) {
        const Json json = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        auto stats = json.is_object() ? DailyStats::fromJson(json)
                                      : Result<DailyStats>(Error{QStringLiteral("not a JSON object")});
        if (!stats) {
            leaveOut(history, QStringLiteral("day %1").arg(key), stats.error().message);
            continue;
        }
        days[key] = HistoryDay{key, stats.value(), 0};
    }

    std::vector<std::pair<QString, QByteArray>> drinks;
    for (auto &[key, text] : db.waterTexts()) {
        // Keys that dayOfSkipKey recognises hold a day's skipped water reminders; every other key
        // names a day with a list of drinks.
        if (const auto day = StatsDatabase::dayOfSkipKey(key)) {
            const int skipped = db.readWaterSkips(*day);
            // A zero count adds nothing. A nonzero count on a day without counters
            // default-constructs that day, which is why its date is set here.
            if (skipped != 0) {
                auto &d = days[*day];
                d.date = *day;
                d.waterRemindersSkipped = skipped;
            }
        } else {
            drinks.emplace_back(key, std::move(text));
        }
    }
    // Drinks are read after the loop, each day's list through readWater. A list that fails counts
    // once; within a list that can be read, each bad entry counts on its own.
    for (const auto &[day, text] : drinks) {
        const auto list = db.readWater(day);
        if (!list) {
            leaveOut(history, QStringLiteral("water of %1").arg(day), list.error().message);
            continue;
        }
        for (const Json &json : list.value()) {
            auto entry = WaterRepository::entryFromJson(json);
            if (!entry)
                leaveOut(history, QStringLiteral("a drink of %1").arg(day), entry.error().message);
            else
                history.water.push_back(entry.value());
        }
    }

    history.days.reserve(days.size());
    // Moving the days out of the map keeps its key order.
    for (auto &[date, day] : days)
        history.days.push_back(std::move(day));
    return history;
}

QByteArray HistoryExport::toJson(const History &history, const LocalDateTime &exportedAt)
{
    Json root = Json::object();
    // ordered_json keeps keys in insertion order, so format, version and exported_at come first in
    // the file. Unlike the stored records, the times here carry their UTC offset and the keys are
    // snake_case.
    root["format"] = "nubo-history";
    root["version"] = jsonVersion;
    root["exported_at"] = utf8(exportedAt.toIsoStringWithOffset());
    Json sessions = Json::array();
    for (const BreakSession &s : history.sessions) {
        Json j = Json::object();
        j["start"] = utf8(s.start.toIsoStringWithOffset());
        j["end"] = utf8(s.end.toIsoStringWithOffset());
        j["outcome"] = utf8(breakOutcomeName(s.outcome));
        j["type"] = utf8(breakTypeName(s.type));
        j["emergency"] = s.emergency;
        sessions.push_back(std::move(j));
    }
    root["break_sessions"] = std::move(sessions);
    Json days = Json::array();
    for (const HistoryDay &d : history.days) {
        Json j = Json::object();
        j["date"] = utf8(d.date);
        j["breaks_taken"] = d.stats.breaksTaken;
        j["focus_minutes"] = d.stats.focusMinutes;
        j["skips_used"] = d.stats.skipsUsed;
        j["emergency_skips_used"] = d.stats.emergencySkipsUsed;
        j["streak"] = d.stats.streak;
        j["water_reminders_skipped"] = d.waterRemindersSkipped;
        days.push_back(std::move(j));
    }
    root["days"] = std::move(days);
    Json water = Json::array();
    for (const WaterEntry &w : history.water) {
        Json j = Json::object();
        j["time"] = utf8(w.time.toIsoStringWithOffset());
        j["ml"] = w.ml;
        water.push_back(std::move(j));
    }
    root["water_entries"] = std::move(water);
    // Indented by two spaces and ended with a newline.
    return QByteArray::fromStdString(root.dump(2)) + '\n';
}

QByteArray HistoryExport::sessionsCsv(const History &history)
{
    QByteArray out = csvLine({QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("duration_seconds"),
                              QStringLiteral("outcome"), QStringLiteral("type"), QStringLiteral("emergency")});
    for (const BreakSession &s : history.sessions) {
        // duration_cast to seconds drops any fraction rather than rounding: a break from 10:00:00
        // to 10:05:30 gives 330.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(s.end - s.start).count();
        out += csvLine({s.start.toIsoStringWithOffset(), s.end.toIsoStringWithOffset(), QString::number(seconds),
                        breakOutcomeName(s.outcome), breakTypeName(s.type), boolText(s.emergency)});
    }
    return out;
}

QByteArray HistoryExport::daysCsv(const History &history)
{
    QByteArray out = csvLine({QStringLiteral("date"), QStringLiteral("breaks_taken"), QStringLiteral("focus_minutes"),
                              QStringLiteral("skips_used"), QStringLiteral("emergency_skips_used"),
                              QStringLiteral("streak"), QStringLiteral("water_reminders_skipped")});
    // The columns follow the header above in the same order; a day made only from water skips
    // prints its default counters.
    for (const HistoryDay &d : history.days)
        out += csvLine({d.date, QString::number(d.stats.breaksTaken), QString::number(d.stats.focusMinutes),
                        QString::number(d.stats.skipsUsed), QString::number(d.stats.emergencySkipsUsed),
                        QString::number(d.stats.streak), QString::number(d.waterRemindersSkipped)});
    return out;
}

QByteArray HistoryExport::waterCsv(const History &history)
{
    QByteArray out = csvLine({QStringLiteral("time"), QStringLiteral("ml")});
    for (const WaterEntry &w : history.water)
        out += csvLine({w.time.toIsoStringWithOffset(), QString::number(w.ml)});
    return out;
}

// The paths come back in the same order in which write builds the contents, and write pairs the
// two by index.
QStringList HistoryExport::targets(Format format, const QString &destination)
{
    if (format == Format::json)
        return {destination};
    const QDir dir(destination);
    return {dir.filePath(sessionsFile), dir.filePath(daysFile), dir.filePath(waterFile)};
}

QStringList HistoryExport::existing(Format format, const QString &destination)
{
    QStringList out;
    // A dangling symbolic link also counts as taken: QFileInfo::exists follows links and reports
    // false for it, so isSymLink is what catches it.
    for (const QString &t : targets(format, destination))
        if (QFileInfo::exists(t) || QFileInfo(t).isSymLink())
            out << t;
    return out;
}

Status HistoryExport::write(const History &history, Format format, const QString &destination, bool replace,
                            const LocalDateTime &exportedAt)
{
    // An empty destination is refused before any folder is created.
    if (destination.isEmpty())
        return Error{QStringLiteral("no place to export to")};
    const QStringList paths = targets(format, destination);
    // mkpath also succeeds when the folder is already there.
    if (format == Format::csv && !QDir().mkpath(destination))
        return Error{QStringLiteral("cannot create the folder %1").arg(destination)};
    // If a folder has a target's name, the export fails before any file is written.
    for (const QString &p : paths)
        if (QFileInfo(p).isDir())
            return Error{QStringLiteral("%1 is a folder").arg(p)};
    // This check refuses taken names up front; place checks again at the moment each file is put
    // in place.
    if (!replace)
        if (const QStringList taken = existing(format, destination); !taken.isEmpty())
            return Error{QStringLiteral("%1 exists already").arg(taken.join(QStringLiteral(", ")))};

    // contents[i] belongs to paths[i]: either one JSON text, or sessions, days and water in the
    // order that targets lists the files.
    const std::vector<QByteArray> contents =
        format == Format::json ? std::vector<QByteArray>{toJson(history, exportedAt)}
                               : std::vector<QByteArray>{sessionsCsv(history), daysCsv(history), waterCsv(history)};

    // Every file whole beside its target first, so a failure leaves no half export.
    QStringList temps;
    // The guard runs on every return, including success. Temporary names that were renamed, or
    // linked and then removed, no longer exist, so only leftover temporary files are actually
    // removed.
    const auto dropTemps = qScopeGuard([&] {
        for (const QString &t : temps)
            ::unlink(native(t).constData());
    });
    // Every temporary file is complete before the first one is placed, so a write failure leaves
    // all targets untouched.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        auto tmp = writeBeside(paths[i], contents[size_t(i)]);
        if (!tmp)
            return tmp.error();
        temps << tmp.value();
    }
    QStringList placed;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // Files are placed one by one in target order, and the first file that cannot be placed
        // stops the loop.
        if (const Status st = place(temps[i], paths[i], replace); !st) {
            // Only files this export created are taken back; replaced ones are gone.
            if (!replace)
                for (const QString &p : placed)
                    ::unlink(native(p).constData());
            return st;
        }
        placed << paths[i];
    }
    // All targets share one folder, so syncing the first one's folder covers them all.
    syncFolder(QFileInfo(paths.first()).absolutePath());
    return ok();
}

} // namespace nubo
