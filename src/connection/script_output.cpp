#include "connection/script_output.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>

#include <vector>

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
        const QString safe = ::SanitizeFileName(p);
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
    return QStringLiteral("SELECT CONSTRAINT_NAME FROM ALL_CONSTRAINTS WHERE OWNER = ") + ::QuoteStr(owner) +
           QStringLiteral(" AND CONSTRAINT_NAME = ") + ::QuoteStr(name) +
           QStringLiteral(" AND CONSTRAINT_TYPE in ('P', 'U')");
}

bool InScriptSet(int code) {
    return (code >= 45 && code <= 48) || (code >= 51 && code <= 66);
}

QString ScriptFileName(const TScriptEntry& e, bool dir, const QString& scriptName) {
    if (!scriptName.isEmpty())
        return ::SanitizeFileName(scriptName);
    const bool body = !dir && (e.code == kPackageBody || e.code == kTypeBody);
    return ::SanitizeFileName(e.name + (body ? QStringLiteral("B.SQL") : QStringLiteral(".SQL")));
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
                throw qzo::platform::Exception(
                    QStringLiteral("ファイル %1 を開けません: %2").arg(path, f.errorString()));
            start = f.readAll();
        }
        m_files.insert(path, start);
        m_order << path;
    }
    m_files[path] += qzo::platform::encodeText(text, ::GetFileEncoding()).bytes;
}

bool TScriptOutput::Add(const TScriptEntry& e) {
    if (!m_options.anyCode && !InScriptSet(e.code))
        return false;
    const QString script = m_script(e);
    if (script.trimmed().isEmpty()) {
        m_missing << (e.schema.isEmpty() ? e.name : e.schema + u'.' + e.name);
        return false;
    }
    const QString name = m_options.oneScript
                             ? QString()
                             : ScriptFileName(e, m_options.dir, m_scriptName ? m_scriptName(e) : QString());
    Append(ScriptFilePath(m_options, e, name), script);
    if (m_options.grant && e.withGrants && e.code != kMViewLog)
        Append(GrantFilePath(m_options, e, name), m_grants(e));
    return true;
}

QString ScriptResultText(const QStringList& missing, bool anyWritten) {
    const QString done = QStringLiteral("スクリプトが出力されました。");
    if (missing.isEmpty())
        return done;
    // A long list is cut: the box must still fit on the screen.
    constexpr int kShown = 20;
    QString text = anyWritten ? done + QStringLiteral("\r\n\r\n") : QString();
    text += QStringLiteral("次のオブジェクトは定義を取得できなかったため、出力していません。");
    for (qsizetype i = 0; i < missing.size() && i < kShown; ++i)
        text += QStringLiteral("\r\n") + missing.at(i);
    if (missing.size() > kShown)
        text += QStringLiteral("\r\n他 %1 件").arg(missing.size() - kShown);
    return text;
}

void TScriptOutput::ShowResult() const {
    ShowMessageBox(ScriptResultText(m_missing, !m_order.isEmpty()),
                   m_missing.isEmpty() ? platform::mb::OK | platform::mb::ICONINFORMATION
                                       : platform::mb::OK | platform::mb::ICONWARNING);
}

void TScriptOutput::Finish() {
    // Writing and syncing many files takes a while: the window waits in the busy state.
    qzo::platform::WaitCursor wait;
    for (const QString& path : m_order) {
        const QString folder = QFileInfo(path).path();
        if (!QDir().mkpath(folder))
            throw qzo::platform::Exception(QStringLiteral("フォルダ %1 を作成できません。").arg(folder));
    }
    // The files are independent: writing them side by side lets their syncs to
    // disk overlap (the time goes into waiting for the disk, not the processor,
    // so more writers than processors help). The first failure in run order is
    // the one reported.
    QThreadPool pool;
    pool.setMaxThreadCount(32);
    qzo::platform::AtomicWriteOptions options;
    options.syncFolder = false;  // once per folder below, not once per file
    // Each writer fills its own slot, in run order.
    std::vector<qzo::platform::AtomicWriteResult> results(size_t(m_order.size()));
    // The writers read the lists only through const references: a non-const
    // access could detach a list shared with a copy, on several threads at once.
    const QStringList& order = m_order;
    const QMap<QString, QByteArray>& files = m_files;
    for (size_t i = 0; i < results.size(); ++i)
        pool.start([&order, &files, &options, &results, i] {
            const QString& path = order.at(qsizetype(i));
            try {
                results[i] = qzo::platform::writeFileAtomically(path, files.value(path), options);
            } catch (const std::exception& e) {
                // A writer's failure is the file's failure, never the pool's end.
                results[i].error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(e.what()));
            }
        });
    pool.waitForDone();
    QSet<QString> folders;
    for (const QString& path : m_order)
        folders.insert(QFileInfo(path).absolutePath());
    for (const QString& folder : folders)
        qzo::platform::syncFolder(folder);
    for (const qzo::platform::AtomicWriteResult& result : results)
        if (!result.ok)
            throw qzo::platform::Exception(result.error);
}

}  // namespace qzo::connection
