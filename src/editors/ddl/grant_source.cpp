#include "editors/ddl/grant_source.h"

#include "app/text_services.h"

namespace qzo::editors {

namespace {

const TGrantPrivilege kAlter{QStringLiteral("ALTER"), QStringLiteral("ALTER(定義変更権)")};
const TGrantPrivilege kDelete{QStringLiteral("DELETE"), QStringLiteral("DELETE(データ削除権)")};
const TGrantPrivilege kIndex{QStringLiteral("INDEX"), QStringLiteral("INDEX(索引作成権)")};
const TGrantPrivilege kInsert{QStringLiteral("INSERT"), QStringLiteral("INSERT(データ追加権)")};
const TGrantPrivilege kReferences{QStringLiteral("REFERENCES"), QStringLiteral("REFERENCES(制約作成権)")};
const TGrantPrivilege kSelect{QStringLiteral("SELECT"), QStringLiteral("SELECT(データ問合せ権)")};
const TGrantPrivilege kUpdate{QStringLiteral("UPDATE"), QStringLiteral("UPDATE(データ更新権)")};
const TGrantPrivilege kExecute{QStringLiteral("EXECUTE"), QStringLiteral("EXECUTE(プログラム実行権)")};
const TGrantPrivilege kRead{QStringLiteral("READ"), QStringLiteral("READ(ディレクトリ参照権)")};
const TGrantPrivilege kWrite{QStringLiteral("WRITE"), QStringLiteral("WRITE(ディレクトリ書込権)")};

constexpr int kTable = 45, kView = 47, kJavaSource = 48, kJavaResource = 50, kMView = 61, kSequence = 58,
              kLibrary = 65, kDirectory = 72;

bool Held(const QString& mark) {
    return mark == QLatin1String("*") || mark == QLatin1String("G");
}

}  // namespace

QList<TGrantPrivilege> GrantPrivileges(int objType) {
    if (objType == kTable)
        return {kAlter, kDelete, kIndex, kInsert, kReferences, kSelect, kUpdate};
    if (objType == kView || objType == kMView)
        return {kDelete, kInsert, kSelect, kUpdate};
    if ((objType >= 48 && objType <= 56) || objType == kLibrary)
        return {kExecute};
    if (objType == kSequence)
        return {kAlter, kSelect};
    if (objType == kDirectory)
        return {kRead, kWrite};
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

QStringList GrantSource(const QString& objectText, const QList<TGrantPrivilege>& privileges,
                        const QList<TGrantRow>& rows) {
    QStringList s;
    const QString slash = QStringLiteral("/");
    for (const TGrantRow& row : rows) {
        const QString g = GranteeName(row.grantee);
        for (int i = 0; i < privileges.size(); ++i) {
            const QString current = row.current.value(i);
            const QString loaded = row.loaded.value(i);
            if (current == loaded)
                continue;
            const QString p = privileges[i].name.trimmed();
            const QString revoke = QStringLiteral("REVOKE ") + p + QStringLiteral(" ON ") + objectText +
                                   QStringLiteral(" FROM ") + g;
            const QString grant = QStringLiteral("GRANT ") + p + QStringLiteral(" ON ") + objectText +
                                  QStringLiteral(" TO ") + g;
            if (current.isEmpty()) {
                s << revoke << slash;
            } else if (current == QLatin1String("*") && loaded == QLatin1String("G")) {
                s << revoke << slash << grant << slash;
            } else if (current == QLatin1String("*")) {
                s << grant << slash;
            } else {
                s << grant + QStringLiteral(" WITH GRANT OPTION") << slash;
            }
        }
    }
    return s;
}

}  // namespace qzo::editors
