#include "app/db_probes.h"

#include "app/message_boxes.h"
#include "app/text_services.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>

namespace qzo::app {

namespace {

const QString kNlsLengthSemanticsSql =
    QStringLiteral("SELECT PARAMETER, VALUE FROM V$NLS_PARAMETERS WHERE  PARAMETER = 'NLS_LENGTH_SEMANTICS'");

const QString kUndoManagementSql = QStringLiteral(" SELECT VALUE"
                                                  " FROM   V$PARAMETER"
                                                  " WHERE  UPPER(NAME) = 'UNDO_MANAGEMENT'");

const QString kDirectoriesSql = QStringLiteral(" SELECT DIRECTORY_NAME"
                                               " FROM   ALL_DIRECTORIES"
                                               " ORDER"
                                               " BY     DIRECTORY_NAME");

const char* const kUndoAutoMessage = QT_TRANSLATE_NOOP(
    "qzo::app::DbProbes",
    "初期化パラメータ「UNDO_"
    "MANAGEMENT」の設定値が「AUTO」となっている為、ロールバック・セグメントは使用できません。");

}  // namespace

QString GetTempTableName(const QString& name, qzo::db::Query& query) {
    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer(query);
    query.Close();
    // The name goes in as a literal so the server measures it in the database
    // character set, exactly as a name in DDL would be.
    query.SetSQL(QStringLiteral("SELECT SUBSTRB(") + QuoteStr(name) +
                 QStringLiteral(", 1, 19) TmpTblNm FROM DUAL"));
    query.Open();
    if (query.Eof())
        return QString();
    return query.Fields(0).AsString().trimmed();
}

QString GetNLSParameter(qzo::db::Query& query) {
    try {
        qzo::platform::WaitCursor wait;
        qzo::db::QueryCloser closer(query);
        query.Close();
        query.SetSQL(kNlsLengthSemanticsSql);
        query.Open();
        if (query.Eof())
            return QString();
        return query.FieldByName(QStringLiteral("VALUE")).AsString();
    } catch (const std::exception& e) {
        // Callers fall back to the byte rule when the view cannot be read; the
        // user's Esc stops them instead.
        if (qzo::platform::isUserCancel(e))
            throw;
        return QString();
    }
}

bool IsUndoAuto(qzo::db::Query& query, bool showMessage) {
    bool isAuto = true;
    {
        qzo::platform::WaitCursor wait;
        qzo::db::QueryCloser closer(query);
        query.Close();
        query.SetSQL(kUndoManagementSql);
        query.Open();
        if (!query.Eof())
            isAuto = query.FieldByName(QStringLiteral("VALUE")).AsString() == QLatin1String("AUTO");
    }
    if (isAuto && showMessage)
        ShowMessageBox(QCoreApplication::translate("qzo::app::DbProbes", kUndoAutoMessage),
                       qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
    return isAuto;
}

bool GetWordByteSizes(qzo::db::Query& query, std::vector<TGetStrByte>& words) {
    if (words.empty())
        return false;
    QStringList selects;
    for (const TGetStrByte& word : words)
        selects << QStringLiteral("SELECT ") + QuoteStr(word.sValue) + QStringLiteral(" WORD FROM DUAL");

    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer(query);
    query.Close();
    query.SetSQL(QStringLiteral("SELECT WORD, VSIZE(WORD) BYTE FROM (") +
                 selects.join(QStringLiteral(" UNION ALL ")) + QLatin1Char(')'));
    query.Open();
    for (size_t i = 0; i < words.size() && !query.Eof(); ++i) {
        words[i].iByte = int(query.FieldByName(QStringLiteral("BYTE")).AsInteger());
        query.Next();
    }
    return true;
}

void GetDirectoryList(qzo::db::Query& query, bool addEmpty, QStringList& list) {
    list.clear();
    if (addEmpty)
        list.append(QString());
    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer(query);
    query.Close();
    query.SetSQL(kDirectoriesSql);
    query.Open();
    while (!query.Eof()) {
        list.append(query.FieldByName(QStringLiteral("DIRECTORY_NAME")).AsString());
        query.Next();
    }
}

}  // namespace qzo::app
