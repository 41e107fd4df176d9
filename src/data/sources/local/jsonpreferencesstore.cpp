// SPDX-FileCopyrightText: 2026 The Nubo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "data/sources/local/jsonpreferencesstore.h"

#include "data/log.h"
#include "data/sources/local/boundedjson.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>

namespace nubo {

namespace {

// Paths reach the FileOps calls in the file system's encoding through QFile::encodeName.
QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// Turns an errno value into the system's message text for the error strings below.
QString reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The file a path names: the target of a symbolic link, so a rewrite keeps the link.
QString resolveLinks(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    // canonicalFilePath follows every link to the final file but is empty when that file does not
    // exist; the link's own target is then used, so a link to a file not yet created is still
    // written through.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

std::optional<PreferencesStore::Value> typedValue(const nlohmann::ordered_json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    // Only integers that fit qint64 are taken: an unsigned value above INT64_MAX, e.g. 2^63, reads
    // as absent, as do floating-point numbers.
    if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<quint64>() > quint64(INT64_MAX)))
        return value.get<qint64>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    // Other JSON types are not preferences; they read as absent and stay in the file.
    return std::nullopt;
}

nlohmann::ordered_json toJson(const PreferencesStore::Value &value)
{
    // Each alternative of Value maps to the JSON type that typedValue reads back as the same
    // alternative after the file is reopened.
    if (const auto *text = std::get_if<QString>(&value))
        return text->toStdString();
    if (const auto *flag = std::get_if<bool>(&value))
        return *flag;
    return std::get<qint64>(value);
}

// Temporary files "<file>.<pid>.tmp" of writes that a kill cut short: those of
// processes that are gone, and any of this process's own id.
void removeStaleTemporaries(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + u'.';
    const QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList({prefix + QStringLiteral("*.tmp")}, QDir::Files | QDir::System)) {
        bool isNumber = false;
        // The text between prefix and ".tmp": for "preferences.json.4242.tmp" with prefix
        // "preferences.json.", the size less the prefix and the 4 characters of ".tmp" leaves
        // "4242".
        const qint64 pid = name.mid(prefix.size(), name.size() - prefix.size() - 4).toLongLong(&isNumber);
        // A middle that is not a positive number fitting pid_t does not match this naming, and the
        // file is left alone.
        if (!isNumber || pid <= 0 || pid > std::numeric_limits<pid_t>::max())
            continue;
        // kill with signal 0 only checks the process: another process's file stays when that
        // process exists or the check fails with anything but ESRCH, such as EPERM; files with
        // this process's own id are removed regardless.
        if (pid != ::getpid() && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH))
            continue;
        if (QFile::remove(folder.filePath(name)))
            qCInfo(lcData).noquote() << QStringLiteral("JsonPreferencesStore: removed %1, left by an unfinished save")
                                            .arg(folder.filePath(name));
    }
}

} // namespace

QString JsonPreferencesStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/nubo/preferences.json");
}

Result<std::unique_ptr<JsonPreferencesStore>>
JsonPreferencesStore::open(const QString &path, std::shared_ptr<FileOps> ops, const std::function<bool()> &keepGoing)
{
    if (!ops)
        ops = std::make_shared<FileOps>();
    std::unique_ptr<JsonPreferencesStore> store(new JsonPreferencesStore(path, std::move(ops)));
    // Temporaries are looked for beside the file a link points at, which is where write creates
    // them.
    removeStaleTemporaries(resolveLinks(path));
    QFile file(path);
    // A missing file gives the empty store without error; the first set creates it.
    if (!file.exists())
        return store;
    if (QFileInfo(path).isDir())
        return Error{QStringLiteral("cannot read %1: it is a folder, not a file").arg(path)};
    if (!file.open(QIODevice::ReadOnly))
        return Error{QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};
    // A file over maxFileSize is not read at all; bytes stays empty and the file is set aside
    // below as damaged.
    const bool tooLarge = file.size() > maxFileSize;
    const QByteArray bytes = tooLarge ? QByteArray() : file.readAll();
    // A read error shows only through error(), so a file read in part is refused here rather than
    // parsed.
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed)
        return Error{QStringLiteral("cannot read %1: %2").arg(path, file.errorString())};

    // Read into a tree with sorted keys, which takes each key in logarithmic time,
    // noting the file's own key order to rebuild the document in it.
    std::vector<std::string> order;
    nlohmann::json tree;
    boundedjson::Outcome outcome = boundedjson::Outcome::invalid;
    QString problem = QStringLiteral("is not valid JSON");
    // Parsing is skipped, so outcome stays invalid and the file goes to the set-aside branch with
    // this problem text.
    if (tooLarge) {
        problem = QStringLiteral("is larger than %1 bytes").arg(maxFileSize);
    } else {
        outcome = boundedjson::parse(bytes.constBegin(), bytes.constEnd(), tree,
                                     {.keepGoing = keepGoing, .topLevelKeys = &order});
        // A stop asked for by keepGoing is an error and leaves the file where it is, unlike
        // damage.
        if (outcome == boundedjson::Outcome::stopped)
            return Error{QStringLiteral("stopped reading %1").arg(path)};
        if (outcome == boundedjson::Outcome::tooDeep)
            problem = QStringLiteral("nests values more than %1 deep").arg(boundedjson::maxDepth);
        else if (outcome == boundedjson::Outcome::parsed && !tree.is_object())
            problem = QStringLiteral("is not a JSON object");
    }
    // Every outcome but parsed lands here (stopped has already returned), as does a parsed value
    // that is not an object, such as an array or a number.
    if (outcome != boundedjson::Outcome::parsed || !tree.is_object()) {
        // Keep the damaged file for the user, beside any kept before, instead of
        // overwriting it on the next save.
        const QString stem =
            path + QStringLiteral(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
        QString bad = stem;
        // Counts up from -2 until a name is free, e.g. stem, stem-2, stem-3; a dangling link
        // counts as taken, since exists follows links and would report it free.
        for (int n = 2; QFileInfo::exists(bad) || QFileInfo(bad).isSymLink(); ++n)
            bad = stem + u'-' + QString::number(n);
        // When the rename fails, open fails, so the damaged file is never replaced by a later
        // save.
        if (!QFile::rename(path, bad))
            return Error{QStringLiteral("cannot move damaged %1 aside to %2").arg(path, bad)};
        qCWarning(lcData).noquote() << QStringLiteral(
                                           "JsonPreferencesStore: %1 %2; kept it as %3 and started with defaults")
                                           .arg(path, problem, bad);
        return store;
    }

    // order lists each key as often as it appears in the file, while tree holds one value per key.
    Json doc = Json::object();
    // Appended directly: the ordered object's own insert looks for the key first.
    auto &members = doc.get_ref<Json::object_t &>();
    members.reserve(tree.size());
    std::unordered_set<std::string_view> taken;
    taken.reserve(order.size());
    for (const std::string &key : order) {
        // A repeated key keeps its first place and its last value, as before.
        if (!taken.insert(key).second)
            continue;
        // tree[key] is moved out, but a repeated key is skipped before it can be reached again, so
        // no moved-from value is copied.
        members.emplace_back(key, Json(std::move(tree[key])));
    }

    // Only booleans, integers within qint64 and strings enter m_values; other values live in m_doc
    // alone, are written back with every save, and read as nothing through every getter.
    for (const auto &[key, value] : doc.items()) {
        if (auto typed = typedValue(value))
            store->m_values.insert_or_assign(QString::fromStdString(key), std::move(*typed));
    }
    store->m_doc = std::move(doc);
    return store;
}

std::optional<bool> JsonPreferencesStore::getBool(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<bool>(it->second))
        return std::nullopt;
    return std::get<bool>(it->second);
}

std::optional<qint64> JsonPreferencesStore::getInt(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<qint64>(it->second))
        return std::nullopt;
    return std::get<qint64>(it->second);
}

std::optional<QString> JsonPreferencesStore::getString(const QString &key) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<QString>(it->second))
        return std::nullopt;
    return std::get<QString>(it->second);
}

Status JsonPreferencesStore::setBool(const QString &key, bool value)
{
    // Each single setter is a one-pair setValues and shares its all-or-nothing write.
    return setValues({{key, value}});
}

Status JsonPreferencesStore::setInt(const QString &key, qint64 value)
{
    return setValues({{key, value}});
}

Status JsonPreferencesStore::setString(const QString &key, const QString &value)
{
    return setValues({{key, value}});
}

// A key given twice ends with its last value, in the document and in m_values alike, since both
// loops follow the given order.
Status JsonPreferencesStore::setValues(const std::vector<std::pair<QString, Value>> &values)
{
    // The new document first; memory changes only once it is on disk.
    Json doc = m_doc;
    for (const auto &[key, value] : values)
        doc[key.toStdString()] = toJson(value);
    // After a failed write m_doc and m_values are untouched, so memory still matches the file left
    // on disk.
    if (const Status st = write(doc); !st) {
        qCWarning(lcData).noquote()
            << QStringLiteral("JsonPreferencesStore: %1; the file keeps its previous settings").arg(st.error().message);
        return st;
    }
    m_doc = std::move(doc);
    for (const auto &[key, value] : values)
        m_values.insert_or_assign(key, value);
    return ok();
}

Status JsonPreferencesStore::write(const Json &doc) const
{
    // error_handler_t::replace writes invalid UTF-8 in strings as U+FFFD instead of throwing; the
    // text is indented by 2 and ends with a newline.
    const std::string dumped = doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    const QByteArray text = QByteArray::fromStdString(dumped);

    // Writing to the resolved target replaces the file a link points at and leaves the link itself
    // in place.
    const QString target = resolveLinks(m_path);
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder))
        return Error{QStringLiteral("cannot write %1: cannot create the folder %2").arg(m_path, folder)};
    // The name carries this process's id, the pattern removeStaleTemporaries looks for at the next
    // open.
    const QString temp = QStringLiteral("%1.%2.tmp").arg(target).arg(::getpid());
    auto failure = [&](const QString &step, int err) {
        return Error{QStringLiteral("cannot write %1: %2 failed: %3").arg(m_path, step, reason(err))};
    };

    // The old file's permissions carry over to the new one.
    mode_t mode = 0644;
    struct stat old {};
    if (m_ops->stat(native(target).constData(), &old) == 0)
        mode = old.st_mode & 0777;
    const int fd = m_ops->open(native(temp).constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return failure(QStringLiteral("creating ") + temp, errno);

    std::optional<Error> error;
    // Every byte reaches the file (nothing is buffered in this process), then the disk.
    qsizetype done = 0;
    while (!error && done < text.size()) {
        // pwrite may write fewer bytes than asked; the loop goes on from done, e.g. 100 of 300
        // bytes leaves 200 to write at offset 100.
        const ssize_t n = m_ops->pwrite(fd, text.constData() + done, size_t(text.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        // A zero return would repeat forever without progress, so it is an error reported as EIO.
        if (n <= 0)
            error = failure(QStringLiteral("writing"), n < 0 ? errno : EIO);
        else
            done += n;
    }
    if (!error && m_ops->fsync(fd) != 0)
        error = failure(QStringLiteral("syncing"), errno);
    // The descriptor is closed even after an earlier failure, but only the first error is
    // reported.
    if (m_ops->close(fd) != 0 && !error)
        error = failure(QStringLiteral("closing"), errno);
    // rename replaces the target in one step, so readers see either the old file or the whole new
    // one.
    if (!error && m_ops->rename(native(temp).constData(), native(target).constData()) != 0)
        error = failure(QStringLiteral("renaming"), errno);
    if (error) {
        // Every failure removes the temporary, so the old file stays and no partial file remains.
        m_ops->unlink(native(temp).constData());
        return *error;
    }

    // The rename itself reaches the disk with the folder; the new file is in place
    // whatever this answers.
    const int dir = m_ops->open(native(folder).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is skipped without error, like a failed sync.
    if (dir >= 0) {
        (void)m_ops->fsync(dir);
        m_ops->close(dir);
    }
    return ok();
}

} // namespace nubo
