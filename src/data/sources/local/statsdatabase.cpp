// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/sources/local/statsdatabase.h"

#include "data/log.h"
#include "data/sources/local/boundedjson.h"

#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include <utility>

namespace nubo {

namespace {

// For a record whose bytes are present but do not decode; the message names the box's file.
Error readError(const Box &box, const QString &what)
{
    return Error{QStringLiteral("cannot read a record of %1: %2").arg(box.path(), what)};
}

} // namespace

StatsDatabase::StatsDatabase(std::shared_ptr<FileOps> ops) : m_ops(ops ? std::move(ops) : std::make_shared<FileOps>())
{
}

QString StatsDatabase::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/nubo");
}

Status StatsDatabase::open(const QString &directory, const LockPause &pause)
{
    // open runs once per object: the asserts require that no box is open yet.
    Q_ASSERT(!m_daily && !m_sessions && !m_water);
    // An empty directory means the default one; the trailing slash is cut only from the copy used
    // in messages.
    m_directory = directory.isEmpty() ? defaultDirectory() : directory;
    QString dir = m_directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    // One line for the folder, whichever box is found held.
    bool told = false;
    LockWait wait;
    wait.pause = pause;
    // waiting may be called more than once; std::exchange lets only the first call log, so several
    // held boxes give one line.
    wait.waiting = [&told, dir] {
        if (std::exchange(told, true))
            return;
        qCInfo(lcData).noquote()
            << QStringLiteral("StatsDatabase: another Nubo holds the data folder %1; waiting for it to close").arg(dir);
    };
    // When any box cannot be opened for writing, its error goes to openForReading, which may still
    // open the folder for reading.
    const Status st = openBoxes(wait);
    if (st)
        return st;
    return openForReading(st.error());
}

Status StatsDatabase::openBoxes(const LockWait &wait)
{
    QString dir = m_directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    // Boxes go into locals and reach the members only once all three have opened, so a failure
    // leaves m_daily, m_sessions and m_water unchanged and releases the boxes opened in this call.
    std::unique_ptr<Box> opened[3];
    const char *names[3] = {"daily_stats", "break_sessions", "water_entries"};
    for (int i = 0; i < 3; ++i) {
        auto box = Box::open(m_directory, QLatin1String(names[i]), m_ops, wait);
        if (!box)
            return Error{QStringLiteral("cannot open %1/%2: %3")
                             .arg(dir, Box::boxFileName(QLatin1String(names[i])), box.error().message)};
        opened[i] = std::move(box).value();
    }
    m_daily = std::move(opened[0]);
    m_sessions = std::move(opened[1]);
    m_water = std::move(opened[2]);
    return ok();
}

namespace {

// Why nothing can be written in the folder, when it is the folder's fault: a
// read-only or full file system, or no permission.
std::optional<int> unwritable(FileOps &ops, const QString &dir)
{
    const QByteArray folder = QFile::encodeName(dir);
    // The folder is created first so the probe has a place to go; an existing folder is accepted.
    if (ops.mkdir(folder.constData(), 0755) != 0 && errno != EEXIST)
        return errno;
    const QByteArray probe = QFile::encodeName(dir + QStringLiteral("/.write-check-%1").arg(::getpid()));
    // O_EXCL makes the probe a new file, and the process id in its name keeps two processes off
    // the same probe.
    const int fd = ops.open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0600);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        // Writing one byte finds a full disk or exhausted quota that creating an empty file may
        // not.
        if (ops.pwrite(fd, "x", 1, 0) != 1)
            err = errno;
        ops.close(fd);
        ops.unlink(probe.constData());
    }
    // Only these errors blame the folder or its file system; any other error, or none, means the
    // boxes failed for another reason.
    if (err == EROFS || err == ENOSPC || err == EDQUOT || err == EACCES || err == EPERM)
        return err;
    return std::nullopt;
}

} // namespace

Status StatsDatabase::openForReading(const Error &why)
{
    const auto err = unwritable(*m_ops, m_directory);
    // When the folder can be written, the open failure is not the folder's fault and the original
    // error is returned as it is.
    if (!err)
        return why;
    std::unique_ptr<Box> opened[3];
    const char *names[3] = {"daily_stats", "break_sessions", "water_entries"};
    for (int i = 0; i < 3; ++i) {
        auto box = Box::openReadOnly(m_directory, QLatin1String(names[i]), m_ops);
        // A box that cannot be opened even for reading also returns the original error rather than
        // the read one.
        if (!box)
            return why;
        opened[i] = std::move(box).value();
    }
    m_daily = std::move(opened[0]);
    m_sessions = std::move(opened[1]);
    m_water = std::move(opened[2]);
    // m_readOnly makes every later write try reopenIfReadOnly first; with m_writing false, the
    // first successful write publishes true through track.
    m_readOnly = true;
    m_writing = false;
    qCWarning(lcData).noquote()
        << QStringLiteral("StatsDatabase: cannot write to %1 (%2); the records are read, and writing is tried again "
                          "at every change")
               .arg(m_directory, QString::fromLocal8Bit(std::strerror(*err)));
    return ok();
}

void StatsDatabase::reopenIfReadOnly()
{
    if (!m_readOnly)
        return;
    // Never waits: another process holding the folder keeps this one reading.
    LockWait wait;
    wait.waiting = [] {};
    wait.pause = [](std::chrono::milliseconds) { return false; };
    // The read-only boxes are moved out before openBoxes and put back when it fails, so a failed
    // retry keeps reading as before.
    auto keep = std::array{std::move(m_daily), std::move(m_sessions), std::move(m_water)};
    if (!openBoxes(wait)) {
        m_daily = std::move(keep[0]);
        m_sessions = std::move(keep[1]);
        m_water = std::move(keep[2]);
        return;
    }
    // On success the read-only boxes in keep are released when the function returns.
    m_readOnly = false;
    qCInfo(lcData).noquote() << QStringLiteral("StatsDatabase: %1 can be written again").arg(m_directory);
}

Status StatsDatabase::track(Status st)
{
    // Publishes only when the outcome differs from the last one: after openForReading sets
    // m_writing false, failures publish nothing and the first success publishes true once.
    if (bool(st) != m_writing) {
        m_writing = bool(st);
        m_writingChanges.publish(m_writing);
    }
    return st;
}

Status StatsDatabase::openReadOnly(const QString &directory)
{
    Q_ASSERT(!m_daily && !m_sessions && !m_water);
    m_directory = directory.isEmpty() ? defaultDirectory() : directory;
    QString dir = m_directory;
    if (dir.endsWith(u'/'))
        dir.chop(1);
    // Each box is assigned as soon as it opens, so a failure partway leaves the earlier boxes
    // open; unlike open, no write access is tried.
    for (auto [name, box] : {std::pair{"daily_stats", &m_daily}, std::pair{"break_sessions", &m_sessions},
                             std::pair{"water_entries", &m_water}}) {
        auto opened = Box::openReadOnly(m_directory, QLatin1String(name), m_ops);
        if (!opened)
            return Error{QStringLiteral("cannot read %1/%2: %3")
                             .arg(dir, Box::boxFileName(QLatin1String(name)), opened.error().message)};
        *box = std::move(opened).value();
    }
    return ok();
}

QByteArray StatsDatabase::encode(const Json &json)
{
    // A compact dump with no whitespace, one JSON text per record.
    return QByteArray::fromStdString(json.dump());
}

StatsDatabase::Json StatsDatabase::parseRecord(const QByteArray &text)
{
    Json json;
    // A record over maxRecordSize and any outcome but parsed, too deep included, give a discarded
    // value that callers test with is_discarded.
    if (text.size() > maxRecordSize
        || boundedjson::parse(text.constBegin(), text.constEnd(), json) != boundedjson::Outcome::parsed)
        return Json(Json::value_t::discarded);
    return json;
}

Result<std::optional<StatsDatabase::Json>> StatsDatabase::decode(const std::optional<QByteArray> &text, const Box &box)
{
    // No stored text means no record, not an error; text that parses to anything but an object is
    // an error.
    if (!text)
        return std::optional<Json>();
    Json json = parseRecord(*text);
    if (json.is_discarded())
        return readError(box, QStringLiteral("not valid JSON"));
    if (!json.is_object())
        return readError(box, QStringLiteral("not a JSON object"));
    return std::optional<Json>(std::move(json));
}

Result<std::optional<StatsDatabase::Json>> StatsDatabase::readDaily(const QString &dayKey) const
{
    return decode(m_daily->get(dayKey), *m_daily);
}

Status StatsDatabase::writeDaily(const QString &dayKey, const Json &record)
{
    // Every write first tries to regain write access, then passes its Status through track.
    reopenIfReadOnly();
    return track(m_daily->put(dayKey, encode(record)));
}

Result<quint32> StatsDatabase::addSession(const Json &record)
{
    reopenIfReadOnly();
    return track(m_sessions->add(encode(record)));
}

Status StatsDatabase::removeSession(quint32 key)
{
    reopenIfReadOnly();
    return track(m_sessions->remove(key));
}

Status StatsDatabase::takeBackSession(quint32 key)
{
    reopenIfReadOnly();
    return track(m_sessions->takeBack(key));
}

std::vector<std::pair<QString, QByteArray>> StatsDatabase::dailyTexts() const
{
    std::vector<std::pair<QString, QByteArray>> out;
    // Only text keys are daily records; integer keys in this box are left out.
    for (auto &[key, text] : m_daily->entries())
        if (key.isText())
            out.emplace_back(key.textKey(), std::move(text));
    return out;
}

std::vector<std::pair<quint32, QByteArray>> StatsDatabase::sessionTexts() const
{
    std::vector<std::pair<quint32, QByteArray>> out;
    // Sessions are kept under the integer keys that add hands out; text keys are skipped.
    for (auto &[key, text] : m_sessions->entries())
        if (!key.isText())
            out.emplace_back(key.intKey(), std::move(text));
    return out;
}

std::vector<std::pair<QString, QByteArray>> StatsDatabase::waterTexts() const
{
    std::vector<std::pair<QString, QByteArray>> out;
    for (auto &[key, text] : m_water->entries())
        if (key.isText())
            out.emplace_back(key.textKey(), std::move(text));
    return out;
}

std::optional<QString> StatsDatabase::dayOfSkipKey(const QString &key)
{
    // The suffix is what skipKey gives for an empty day; a key ending in it yields the text before
    // the suffix.
    static const QString suffix = skipKey(QString());
    if (!key.endsWith(suffix))
        return std::nullopt;
    return key.chopped(suffix.size());
}

Result<QString> StatsDatabase::keepDailyCopy()
{
    return m_daily->keepCopy();
}

Result<QString> StatsDatabase::keepSessionsCopy()
{
    return m_sessions->keepCopy();
}

std::vector<std::pair<QString, QByteArray>> StatsDatabase::waterDayTexts() const
{
    std::vector<std::pair<QString, QByteArray>> out;
    for (auto &[key, text] : m_water->entries())
        if (key.isText() && !key.textKey().endsWith(skipKey(QString())))
            out.emplace_back(key.textKey(), std::move(text));
    return out;
}

Result<QString> StatsDatabase::keepWaterCopy()
{
    return m_water->keepCopy();
}

Result<std::vector<StatsDatabase::Json>> StatsDatabase::readSessions() const
{
    std::vector<Json> out;
    const std::vector<QByteArray> texts = m_sessions->values();
    out.reserve(texts.size());
    for (const QByteArray &text : texts) {
        auto json = decode(text, *m_sessions);
        // The first record that does not decode fails the whole read; no partial list is returned.
        if (!json)
            return json.error();
        // decode of a present text is either an error or an object, so the optional is always set
        // here.
        out.push_back(std::move(**json));
    }
    return out;
}

Status StatsDatabase::writeWater(const QString &dayKey, const std::vector<Json> &entries)
{
    // Each day is one JSON array, and a put replaces the day's whole list.
    Json list = Json::array();
    for (const Json &e : entries)
        list.push_back(e);
    reopenIfReadOnly();
    return track(m_water->put(dayKey, encode(list)));
}

Result<std::vector<StatsDatabase::Json>> StatsDatabase::readWater(const QString &dayKey) const
{
    const auto text = m_water->get(dayKey);
    // A day with no stored list reads as empty, not as an error.
    if (!text)
        return std::vector<Json>();
    Json json = parseRecord(*text);
    if (json.is_discarded())
        return readError(*m_water, QStringLiteral("not valid JSON"));
    if (!json.is_array())
        return readError(*m_water, QStringLiteral("not a JSON array"));
    std::vector<Json> out;
    out.reserve(json.size());
    for (Json &e : json) {
        // A single element that is not an object fails the whole day's read.
        if (!e.is_object())
            return readError(*m_water, QStringLiteral("a water entry is not a JSON object"));
        out.push_back(std::move(e));
    }
    return out;
}

Status StatsDatabase::writeWaterSkips(const QString &dayKey, int count)
{
    reopenIfReadOnly();
    // The count is stored as decimal text under the day's skip key.
    return track(m_water->put(skipKey(dayKey), QByteArray::number(count)));
}

int StatsDatabase::readWaterSkips(const QString &dayKey) const
{
    const auto text = m_water->get(skipKey(dayKey));
    // This read never fails: a missing, empty or malformed count is 0.
    if (!text || text->isEmpty())
        return 0;
    // Decimal digits with an optional sign, nothing else.
    const qsizetype first = (text->front() == '-' || text->front() == '+') ? 1 : 0;
    // A lone sign such as "-" has no digits and reads as 0; "+3" passes the check and reads as 3.
    if (first == text->size())
        return 0;
    for (qsizetype i = first; i < text->size(); ++i)
        if (text->at(i) < '0' || text->at(i) > '9')
            return 0;
    bool okNumber = false;
    // Digits alone can still overflow int, e.g. "9999999999"; toInt then reports failure and the
    // count is 0.
    const int n = text->toInt(&okNumber);
    return okNumber ? n : 0;
}

Status StatsDatabase::flush()
{
    Status result = ok();
    // Every open box is flushed even after one fails, and the first failure is returned; boxes not
    // yet opened are skipped.
    for (Box *box : {m_daily.get(), m_sessions.get(), m_water.get()}) {
        if (!box)
            continue;
        if (Status st = box->flush(); !st && result)
            result = std::move(st);
    }
    return result;
}

} // namespace nubo
