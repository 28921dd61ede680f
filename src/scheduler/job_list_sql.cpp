#include "scheduler/job_list_sql.h"

#include "scheduler/job_sql.h"

#include <QCoreApplication>

namespace qzo::scheduler {

namespace {

template <typename Records> void Fill(Records& records, const QString& schema, const QStringList& names) {
    for (const QString& name : names) {
        typename Records::value_type r;
        r.sSchema = schema;
        r.sObject = name;
        records.append(r);
    }
}

QString FoldAscii(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

}  // namespace

QString JobTabSchema(TJobTab tab, const QString& userName) {
    return tab == TJobTab::JobClass ? QStringLiteral("SYS") : userName;
}

TJobStructure JobTabObjects(TJobTab tab, const QString& userName, const QStringList& names) {
    TJobStructure s;
    const QString schema = JobTabSchema(tab, userName);
    switch (tab) {
    case TJobTab::Job: Fill(s.JobInf, schema, names); break;
    case TJobTab::JobClass: Fill(s.JobClassInf, schema, names); break;
    case TJobTab::Program: Fill(s.ProgramInf, schema, names); break;
    case TJobTab::Schedule: Fill(s.ScheduleInf, schema, names); break;
    case TJobTab::Credentials: Fill(s.CredentialsInf, schema, names); break;
    case TJobTab::FileWatcher: Fill(s.FileWatcherInf, schema, names); break;
    case TJobTab::DBConnect: Fill(s.DBConnectInf, schema, names); break;
    case TJobTab::Group: Fill(s.GroupInf, schema, names); break;
    case TJobTab::Chain: Fill(s.ChainInf, schema, names); break;
    }
    return s;
}

QString SchedulerActionName(int sqlType) {
    const char* name = QT_TRANSLATE_NOOP("qzo::scheduler", "スケジューラの変更");
    switch (sqlType) {
    case sqlRunJob: name = QT_TRANSLATE_NOOP("qzo::scheduler", "ジョブの実行"); break;
    case sqlStopJob: name = QT_TRANSLATE_NOOP("qzo::scheduler", "ジョブの停止"); break;
    case sqlEnable:
    case sqlEnableCredential: name = QT_TRANSLATE_NOOP("qzo::scheduler", "オブジェクトの有効化"); break;
    case sqlDisable:
    case sqlDisableCredential: name = QT_TRANSLATE_NOOP("qzo::scheduler", "オブジェクトの無効化"); break;
    default: break;
    }
    return QCoreApplication::translate("qzo::scheduler", name);
}

QString JobBlock(int sqlType, const TJobStructure& s, int dbVerEx) {
    return QStringLiteral("BEGIN ") + BuildJobSQL(sqlType, s, dbVerEx) + QStringLiteral(" END;");
}

bool JobNameMatches(const QString& name, const QString& text) {
    return text.isEmpty() || FoldAscii(name).contains(FoldAscii(text));
}

}  // namespace qzo::scheduler
