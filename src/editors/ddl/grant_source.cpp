#include "editors/ddl/grant_source.h"

#include "app/text_services.h"

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors {

namespace {

// A privilege column: its name and the source text of its check-list item,
// translated when the list is asked for (the translation is installed only
// after statics are made).
struct TPrivilegeText {
    const char* name;
    const char* caption;
};
constexpr TPrivilegeText kAlter{"ALTER", QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "ALTER(定義変更権)")};
constexpr TPrivilegeText kDelete{"DELETE",
                                 QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "DELETE(データ削除権)")};
constexpr TPrivilegeText kIndex{"INDEX", QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "INDEX(索引作成権)")};
constexpr TPrivilegeText kInsert{"INSERT",
                                 QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "INSERT(データ追加権)")};
constexpr TPrivilegeText kReferences{"REFERENCES",
                                     QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "REFERENCES(制約作成権)")};
constexpr TPrivilegeText kSelect{"SELECT",
                                 QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "SELECT(データ問合せ権)")};
constexpr TPrivilegeText kUpdate{"UPDATE",
                                 QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "UPDATE(データ更新権)")};
constexpr TPrivilegeText kExecute{"EXECUTE",
                                  QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "EXECUTE(プログラム実行権)")};
constexpr TPrivilegeText kRead{"READ",
                               QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "READ(ディレクトリ参照権)")};
constexpr TPrivilegeText kWrite{"WRITE",
                                QT_TRANSLATE_NOOP("qzo::editors::TfraGrant", "WRITE(ディレクトリ書込権)")};

QList<TGrantPrivilege> Privileges(std::initializer_list<TPrivilegeText> texts) {
    QList<TGrantPrivilege> out;
    for (const TPrivilegeText& t : texts)
        out << TGrantPrivilege{QString::fromLatin1(t.name),
                               QCoreApplication::translate("qzo::editors::TfraGrant", t.caption)};
    return out;
}

constexpr int kTable = 45, kView = 47, kJavaSource = 48, kJavaResource = 50, kMView = 61, kSequence = 58,
              kLibrary = 65, kDirectory = 72;

bool Held(const QString& mark) {
    return mark == QLatin1String("*") || mark == QLatin1String("G");
}

}  // namespace

QList<TGrantPrivilege> GrantPrivileges(int objType) {
    if (objType == kTable)
        return Privileges({kAlter, kDelete, kIndex, kInsert, kReferences, kSelect, kUpdate});
    if (objType == kView || objType == kMView)
        return Privileges({kDelete, kInsert, kSelect, kUpdate});
    if ((objType >= 48 && objType <= 56) || objType == kLibrary)
        return Privileges({kExecute});
    if (objType == kSequence)
        return Privileges({kAlter, kSelect});
    if (objType == kDirectory)
        return Privileges({kRead, kWrite});
    return {};
}

QList<TGrantCheck> GrantChecks(const QList<QStringList>& selectedMarks, int privilegeCount) {
    QList<TGrantCheck> checks(privilegeCount);
    const int n = int(selectedMarks.size());
    auto state = [n](int count) {
        return count == 0 ? Qt::Unchecked : count < n ? Qt::PartiallyChecked : Qt::Checked;
    };
    for (int i = 0; i < privilegeCount; ++i) {
        int p = 0, g = 0;
        for (const QStringList& marks : selectedMarks) {
            const QString mark = marks.value(i);
            p += Held(mark) ? 1 : 0;
            g += mark == QLatin1String("G") ? 1 : 0;
        }
        checks[i] = {state(p), state(g)};
    }
    return checks;
}

QString ApplyGrantCheck(const QString& mark, const TGrantCheck& check) {
    QString result = mark;
    if (check.left == Qt::Unchecked)
        result = QString();
    else if (check.left == Qt::Checked)
        result = QStringLiteral("*");
    if (check.right == Qt::Checked)
        result = QStringLiteral("G");
    return result;
}

QString OnObjectText(const QString& type, const QString& schema, const QString& objName) {
    static const QStringList kBare = {QStringLiteral("DIRECTORY"), QStringLiteral("USER"),
                                      QStringLiteral("EDITION")};
    static const QStringList kInSchema = {QStringLiteral("JAVA SOURCE"), QStringLiteral("JAVA RESOURCE"),
                                          QStringLiteral("MINING MODEL"),
                                          QStringLiteral("SQL TRANSLATION PROFILE")};
    const QString word = type.trimmed();
    if (kBare.contains(word))
        return word + QLatin1Char(' ') + QuoteName(objName);
    const QString object = QuoteName(schema) + QStringLiteral(".") + QuoteName(objName);
    if (kInSchema.contains(word))
        return word + QLatin1Char(' ') + object;
    return object;
}

QString GrantObjectText(int objType, const QString& schema, const QString& objName) {
    switch (objType) {
    case kDirectory: return OnObjectText(QStringLiteral("DIRECTORY"), schema, objName);
    case kJavaSource: return OnObjectText(QStringLiteral("JAVA SOURCE"), schema, objName);
    case kJavaResource: return OnObjectText(QStringLiteral("JAVA RESOURCE"), schema, objName);
    default: return OnObjectText(QString(), schema, objName);
    }
}

namespace {

// The statements that take one privilege of a grantee from its loaded mark to
// its current one.
QStringList MarkStatements(const QString& objectText, const QString& privilege, const QString& grantee,
                           const QString& current, const QString& loaded) {
    if (current == loaded)
        return {};
    const QString g = GranteeName(grantee);
    const QString p = privilege.trimmed();
    const QString revoke =
        QStringLiteral("REVOKE ") + p + QStringLiteral(" ON ") + objectText + QStringLiteral(" FROM ") + g;
    const QString grant =
        QStringLiteral("GRANT ") + p + QStringLiteral(" ON ") + objectText + QStringLiteral(" TO ") + g;
    if (current.isEmpty())
        return {revoke};
    if (current == QLatin1String("*") && loaded == QLatin1String("G"))
        return {revoke, grant};
    if (current == QLatin1String("*"))
        return {grant};
    return {grant + QStringLiteral(" WITH GRANT OPTION")};
}

// The mark a statement of MarkStatements leaves on the server: a GRANT without
// the option leaves an option held.
QString MarkAfter(const QString& mark, const QString& statement) {
    if (statement.startsWith(QLatin1String("REVOKE ")))
        return QString();
    if (statement.endsWith(QLatin1String(" WITH GRANT OPTION")))
        return QStringLiteral("G");
    return mark == QLatin1String("G") ? mark : QStringLiteral("*");
}

}  // namespace

QStringList GrantSource(const QString& objectText, const QList<TGrantPrivilege>& privileges,
                        const QList<TGrantRow>& rows) {
    QStringList s;
    for (const TGrantRow& row : rows)
        for (int i = 0; i < privileges.size(); ++i)
            for (const QString& statement : MarkStatements(objectText, privileges[i].name, row.grantee,
                                                           row.current.value(i), row.loaded.value(i)))
                s << statement << QStringLiteral("/");
    return s;
}

QList<TGrantRow> GrantRowsAfterRun(const QString& objectText, const QList<TGrantPrivilege>& privileges,
                                   QList<TGrantRow> rows, const QStringList& ran, QStringList* taken) {
    QStringList left = ran;
    for (TGrantRow& row : rows)
        for (int i = 0; i < privileges.size(); ++i) {
            QString mark = row.loaded.value(i);
            bool moved = false;
            for (const QString& statement :
                 MarkStatements(objectText, privileges[i].name, row.grantee, row.current.value(i), mark)) {
                if (!left.removeOne(statement))
                    continue;
                *taken << statement;
                mark = MarkAfter(mark, statement);
                moved = true;
            }
            if (moved && i < row.loaded.size())
                row.loaded[i] = mark;
        }
    return rows;
}

}  // namespace qzo::editors
