#include "connection/script_output.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "connection/object_actions_sql.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <QCoreApplication>
#include <atomic>
#include <thread>
#include <vector>

using namespace qzo::app;

namespace qzo::connection {

namespace {

constexpr int kMViewLog = 62;
constexpr int kPackageBody = 54;
constexpr int kTypeBody = 56;

QString Folder(QString dir) {
    while (dir.size() > 1 && (dir.endsWith(u'/') || dir.endsWith(u'\\')))
        dir.chop(1);
    return dir;
}

// Joins safe parts below the folder; empty parts are left out.
QString Below(const QString& folder, const QStringList& parts) {
    QString out = Folder(folder);
    for (const QString& p : parts) {
        const QString safe = qzo::app::SanitizeFileName(p);
        if (!safe.isEmpty())
            out += u'/' + safe;
    }
    return out;
}

}  // namespace

QString IndexConstraintQuery(int dbVer, const QString& owner, const QString& name) {
    if (dbVer < app::release::kOracle12_1)
        return QStringLiteral("SELECT CONSTRAINT_NAME FROM ALL_CONSTRAINTS WHERE OWNER = :OWNER AND "
                              "CONSTRAINT_NAME = :NAME AND CONSTRAINT_TYPE in ('P', 'U')");
    return QStringLiteral("SELECT CONSTRAINT_NAME FROM ALL_CONSTRAINTS WHERE OWNER = ") +
           qzo::app::QuoteStr(owner) + QStringLiteral(" AND CONSTRAINT_NAME = ") + qzo::app::QuoteStr(name) +
           QStringLiteral(" AND CONSTRAINT_TYPE in ('P', 'U')");
}

bool InScriptSet(int code) {
    return (code >= 45 && code <= 48) || (code >= 51 && code <= 66);
}

QString ScriptFileName(const TScriptEntry& e, bool dir, const QString& scriptName) {
    if (!scriptName.isEmpty())
        return qzo::app::SanitizeFileName(scriptName);
    const bool body = !dir && (e.code == kPackageBody || e.code == kTypeBody);
    return qzo::app::SanitizeFileName(e.name + (body ? QStringLiteral("B.SQL") : QStringLiteral(".SQL")));
}

QString ScriptFilePath(const TScriptRunOptions& o, const TScriptEntry& e, const QString& fileName) {
    if (o.oneScript)
        return o.path;
    if (!o.dir)
        return Below(o.path, {fileName});
    return o.userFirst ? Below(o.path, {e.schema, e.typeName, fileName})
                       : Below(o.path, {e.typeName, e.schema, fileName});
}

QString GrantFilePath(const TScriptRunOptions& o, const TScriptEntry& e, const QString& fileName) {
    if (o.oneScript || o.grantMode == 0)
        return ScriptFilePath(o, e, fileName);
    if (o.grantMode == 1)
        return o.userFirst ? Below(o.path, {e.schema, QStringLiteral("GRANT"), fileName})
                           : Below(o.path, {QStringLiteral("GRANT"), e.schema, fileName});
    const QString grantFile = QStringLiteral("_GRANT.SQL");
    if (!o.dir)
        return Below(o.path, {grantFile});
    return Below(o.path, {o.userFirst ? e.schema : e.typeName, grantFile});
}

TScriptOutput::TScriptOutput(TScriptRunOptions options, TextOf script, TextOf grants, TextOf scriptName)
    : m_options(std::move(options)), m_script(std::move(script)), m_grants(std::move(grants)),
      m_scriptName(std::move(scriptName)) {}

void TScriptOutput::Append(const QString& path, const QString& text) {
    if (!m_files.contains(path)) {
        // First time in this run: replaced by SameName, otherwise continued.
        QByteArray start;
        if (!m_options.sameName && QFileInfo::exists(path)) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly))
                throw qzo::platform::Exception(QCoreApplication::translate("qzo::connection::ScriptOutput",
                                                                           "ファイル %1 を開けません: %2")
                                                   .arg(path, f.errorString()));
            start = f.readAll();
        }
        m_files.insert(path, start);
        m_order << path;
    }
    const qzo::platform::EncodedText encoded = qzo::platform::encodeText(text, qzo::app::GetFileEncoding());
    if (!encoded.ok()) {
        QString& lost = m_unencodable[path];
        for (QChar c : encoded.unencodable)
            if (!lost.contains(c))
                lost += c;
    }
    m_files[path] += encoded.bytes;
}

QString UnencodableFileText(const QString& characters, const QString& path) {
    return QCoreApplication::translate(
               "qzo::connection::ScriptOutput",
               "次の文字は保存する文字コードで表せないため、ファイルを保存できませんでした。\r\n%1\r\n%2")
        .arg(characters, path);
}

bool TScriptOutput::Add(const TScriptEntry& e) {
    if (!m_options.anyCode && !InScriptSet(e.code))
        return false;
    const QString script = m_script(e);
    const QString shown = e.schema.isEmpty() ? e.name : e.schema + u'.' + e.name;
    if (script.trimmed().isEmpty()) {
        m_missing << shown;
        return false;
    }
    const QString name = m_options.oneScript
                             ? QString()
                             : ScriptFileName(e, m_options.dir, m_scriptName ? m_scriptName(e) : QString());
    // The grants are read before anything of the object is kept: a stop
    // there leaves out the object whole.
    const bool grants = m_options.grant && e.withGrants && e.code != kMViewLog;
    const QString grantText = grants ? m_grants(e) : QString();
    Append(ScriptFilePath(m_options, e, name), script);
    if (grants)
        Append(GrantFilePath(m_options, e, name), grantText);
    m_written << shown;
    return true;
}

QString ScriptResultText(const QStringList& missing, bool anyWritten) {
    return ListedResultText(
        QCoreApplication::translate("qzo::connection::ScriptOutput", "スクリプトが出力されました。"),
        QCoreApplication::translate("qzo::connection::ScriptOutput",
                                    "次のオブジェクトは定義を取得できなかったため、出力していません。"),
        missing, anyWritten);
}

QString ScriptStoppedText(const QStringList& written, const QStringList& missing) {
    const QString stopped =
        QCoreApplication::translate("qzo::connection::ScriptOutput", "スクリプトの出力を中断しました。");
    QString text = written.isEmpty()
                       ? stopped + QStringLiteral("\r\n") +
                             QCoreApplication::translate("qzo::connection::ScriptOutput",
                                                         "出力したオブジェクトはありません。")
                       : ListedResultText(stopped,
                                          QCoreApplication::translate("qzo::connection::ScriptOutput",
                                                                      "次のオブジェクトは出力しました。"),
                                          written, true);
    if (!missing.isEmpty())
        text += QStringLiteral("\r\n\r\n") + ScriptResultText(missing, false);
    return text;
}

void TScriptOutput::ShowResult() const {
    ShowMessageBox(ScriptResultText(m_missing, !m_order.isEmpty()),
                   m_missing.isEmpty() ? platform::mb::OK | platform::mb::ICONINFORMATION
                                       : platform::mb::OK | platform::mb::ICONWARNING);
}

void TScriptOutput::Run(const std::function<void()>& walk) {
    try {
        walk();
    } catch (...) {
        Finish();  // what was gathered before the failure is kept
        if (!platform::isUserCancel(std::current_exception()))
            throw;
        ShowMessageBox(ScriptStoppedText(m_written, m_missing),
                       platform::mb::OK | platform::mb::ICONINFORMATION);
        return;
    }
    Finish();
    ShowResult();
}

namespace {

struct TFileFailure {
    QString path;
    QString error;  // empty: failed with the one before it
};

// The files of a run in one pass, on a thread of its own: every file's bytes to
// a temporary beside it, then one sync of their file system for all of them
// (one sync a file had each wait for the disk in turn), then the renames, then
// one sync per folder. The files are independent: one that cannot be written
// keeps its old version and the others still go in. Gives back the failures in
// run order, each naming its file. Stops before the renames when `stop` is set.
QList<TFileFailure> WriteScriptFiles(const QStringList& order, const QMap<QString, QByteArray>& files,
                                     const std::atomic<bool>& stop, bool& stopped) {
    std::vector<qzo::platform::PreparedWrite> prepared;
    prepared.reserve(size_t(order.size()));
    auto discard = [&prepared] {
        for (const qzo::platform::PreparedWrite& p : prepared)
            qzo::platform::discardAtomicWrite(p);
    };
    QList<TFileFailure> failures;
    QStringList preparedPaths;
    for (const QString& path : order) {
        if (stop) {
            stopped = true;
            discard();
            return {};
        }
        qzo::platform::PreparedWrite p;
        const qzo::platform::AtomicWriteResult r =
            qzo::platform::prepareAtomicWrite(path, files.value(path), p);
        if (r.ok) {
            prepared.push_back(std::move(p));
            preparedPaths << path;
        } else {
            failures << TFileFailure{path, r.error};
        }
    }
    if (const qzo::platform::AtomicWriteResult r = qzo::platform::syncPreparedWrites(prepared); !r.ok) {
        discard();
        // none of them was written
        QList<TFileFailure> all{TFileFailure{preparedPaths.value(0), r.error}};
        for (qsizetype i = 1; i < preparedPaths.size(); ++i)
            all << TFileFailure{preparedPaths[i], QString()};
        return failures + all;
    }
    for (size_t i = 0; i < prepared.size(); ++i) {
        // Past the sync each file is whole on disk: a rename that fails leaves
        // that file's old version, and the others still go in.
        const qzo::platform::AtomicWriteResult r = qzo::platform::commitAtomicWrite(prepared[i]);
        if (!r.ok)
            failures << TFileFailure{preparedPaths[qsizetype(i)], r.error};
    }
    QSet<QString> folders;
    for (const QString& path : order)
        folders.insert(QFileInfo(path).absolutePath());
    for (const QString& folder : folders)
        qzo::platform::syncFolder(folder);
    return failures;
}

}  // namespace

void TScriptOutput::Finish() {
    for (const QString& path : m_order) {
        const QString folder = QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            throw qzo::platform::Exception(
                QCoreApplication::translate("qzo::connection::ScriptOutput", "フォルダ %1 を作成できません。")
                    .arg(folder));
    }
    // The interface thread waits in the busy state (painting, Esc) while the
    // disk works; Esc before the renames leaves every old file as it was.
    std::atomic<bool> stop{false}, done{false};
    bool stopped = false;
    QList<TFileFailure> failures;
    // The writer reads the lists only through const references: a non-const
    // access could detach a list shared with a copy from another thread.
    // A file with "?" for what its encoding cannot hold is no copy of the
    // script: it is not written, and its earlier version stays.
    QStringList writable;
    QStringList refused;
    for (const QString& path : m_order) {
        if (const auto it = m_unencodable.constFind(path); it != m_unencodable.cend())
            refused << UnencodableFileText(*it, path);
        else
            writable << path;
    }
    const QStringList& order = writable;
    const QMap<QString, QByteArray>& files = m_files;
    std::thread writer([&] {
        try {
            failures = WriteScriptFiles(order, files, stop, stopped);
        } catch (const std::exception& e) {
            failures = {TFileFailure{QString(), QString::fromLocal8Bit(e.what())}};
        }
        done = true;
        qzo::platform::wakeBusyWait();
    });
    qzo::platform::busyWait([&done] { return done.load(); }, [&stop] { stop = true; });
    writer.join();
    if (stopped)
        qzo::platform::Abort();
    if (!failures.isEmpty()) {
        // The first failure in full; every other file not written by name, so
        // that none of them passes for written.
        refused << failures.first().error;
        QStringList others;
        for (qsizetype i = 1; i < failures.size(); ++i)
            others << failures[i].path;
        if (!others.isEmpty())
            refused << ListedResultText(QString(),
                                        QCoreApplication::translate("qzo::connection::ScriptOutput",
                                                                    "次のファイルも書き込めませんでした。"),
                                        others, false);
    }
    if (!refused.isEmpty())
        throw qzo::platform::Exception(refused.join(QStringLiteral("\r\n\r\n")));
}

}  // namespace qzo::connection
