#include "admin/admin_members.h"

#include "app/catalog.h"

#include <QCoreApplication>

namespace qzo::admin {

namespace {

using R = TRowsOutput;
using F = TFindStyle;

QStringList prefixes(std::initializer_list<const char*> names) {
    QStringList list;
    for (const char* n : names)
        list << QString::fromLatin1(n);
    return list;
}

const QList<TAdminMember>& table() {
    // clang-format off
    static const QList<TAdminMember> rows = {
        {"TfrmUserList",    QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "ユーザー情報 - "),         3,   "USERLIST",    prefixes({"USER_LIST_", "PROFILE_LIST_", "ROLE_LIST_"}),                      R::Selected, F::SavedText, true,  true,  true},
        {"TfrmStorage",     QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "表領域情報 - "),           69,  "STORAGE",     prefixes({"STORAGE_TBS_", "STORAGE_RBS_", "STORAGE_FILE_", "STORAGE_DIR_"}), R::Selected, F::None,      true,  true,  true},
        {"TfrmSession",     QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "セッション情報 - "),       5,   "SESSION",     prefixes({"SESSION_LIST_", "SESSION_STAT_", "SESSION_CURSOR_", "SESSION_ACCESS_"}), R::All, F::Enter,   false, false, true},
        {"TfrmLock",        QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "ロック情報 - "),           6,   "LOCK",        prefixes({"LOCK_INFO_", "DEADLOCK_INFO_"}),                                   R::All,      F::None,      false, false, true},
        {"TfrmTrace",       QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "トレース - "),             1,   "TRACE",       {},                                                                            R::None,     F::None,      false, false, false},
        {"TfrmDB",          QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "データベース情報 - "),     1,   "DB",          prefixes({"DB_PARAM_"}),                                                       R::All,      F::Enter,     false, false, true},
        {"TfrmPerform",     QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "パフォーマンス情報 - "),   107, "PERFORM",     {},                                                                            R::None,     F::Enter,     false, false, true},
        {"TfrmDustBox",     QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "ごみ箱 - "),               111, "DUSTBOX",     {},                                                                            R::None,     F::None,      false, false, true},
        {"TfrmContainer",   QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "コンテナDB情報 - "),       126, "CONTAINER",   prefixes({"CONTAINER_DB_", "CONTAINER_DATA_FILE_"}),                           R::All,      F::None,      false, false, true},
        {"TfrmInMemoryMng", QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "インメモリ情報 - "),       131, "INMEMORYMNG", prefixes({"IM_PRM_", "IM_SEGM_", "IM_CMPR_", "IM_IMCU_", "IM_OBJ_"}),          R::All,      F::Enter,     false, false, true},
        {"TfrmJobList",     QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "ジョブ情報 - "),           160, "JOBLIST",     prefixes({"JOB_LIST_", "JOB_CLASS", "JOB_PROGRAM_", "JOB_SCHEDURE_", "JOB_CREDENTIAL_", "JOB_FILEWACHTER_", "JOB_DBCONNECT_", "JOB_GROUP_", "JOB_CHAIN_"}), R::Selected, F::SavedText, true, true, true},
        {"TfrmJobHistory",  QT_TRANSLATE_NOOP("qzo::admin::TAdminMember", "ジョブ履歴 - "),           172, "JOBHISTORY",  {},                                                                            R::None,     F::Enter,     true,  false, true},
    };
    // clang-format on
    return rows;
}

}  // namespace

QString TAdminMember::Title() const {
    return QCoreApplication::translate("qzo::admin::TAdminMember", title.toUtf8().constData());
}

const TAdminMember& AdminMember(const QString& className) {
    for (const TAdminMember& m : table())
        if (m.className == className)
            return m;
    throw app::ENotRegistered(QStringLiteral("window kind"), className);
}

}  // namespace qzo::admin
