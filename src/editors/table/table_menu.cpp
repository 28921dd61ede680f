#include "editors/table/table_menu.h"

#include "app/server_release.h"
#include "app/text_services.h"

#include "editors/table/table_ddl.h"
#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::editors::table {

namespace {

QString Q2(const QString& owner, const QString& name) {
    return QuoteName(owner) + QLatin1Char('.') + QuoteName(name);
}

}  // namespace

TConstStatement ConstMenuStatement(TConstAction action, int image, const QString& owner, const QString& name,
                                   const QString& schema, const QString& table) {
    const bool index = image == kImgIndex || image == kImgInvisibleIndex;
    const QString alterTable = QStringLiteral("ALTER TABLE ") + Q2(schema, table);
    switch (action) {
    case TConstAction::Drop:
        if (index)
            return {QCoreApplication::translate("qzo::editors::table", "インデックスを削除しますか？"),
                    QStringLiteral("DROP INDEX ") + Q2(owner, name),
                    QCoreApplication::translate("qzo::editors::table", "インデックスが削除されました。")};
        if (image == kImgTrigger)
            return {QCoreApplication::translate("qzo::editors::table", "トリガーを削除しますか？"),
                    QStringLiteral("DROP TRIGGER ") + Q2(owner, name),
                    QCoreApplication::translate("qzo::editors::table", "トリガーが削除されました。")};
        if (image == kImgConstraint)
            return {QCoreApplication::translate("qzo::editors::table", "制約を削除しますか？"),
                    alterTable + QStringLiteral(" DROP CONSTRAINT ") + QuoteName(name),
                    QCoreApplication::translate("qzo::editors::table", "制約が削除されました。")};
        break;
    case TConstAction::Enable:
        if (image == kImgTrigger)
            return {QCoreApplication::translate("qzo::editors::table", "トリガーを有効にしますか？"),
                    QStringLiteral("ALTER TRIGGER ") + Q2(owner, name) + QStringLiteral(" ENABLE"),
                    {}};
        if (image == kImgConstraint)
            return {QCoreApplication::translate("qzo::editors::table", "制約を有効にしますか？"),
                    alterTable + QStringLiteral(" ENABLE CONSTRAINT ") + QuoteName(name),
                    {}};
        if (image == kImgInvisibleIndex)
            return {QCoreApplication::translate("qzo::editors::table", "インデックスを有効にしますか？"),
                    QStringLiteral("ALTER INDEX ") + Q2(owner, name) + QStringLiteral(" VISIBLE"),
                    {}};
        break;
    case TConstAction::Disable:
        if (image == kImgIndex)
            return {QCoreApplication::translate("qzo::editors::table", "インデックスを無効にしますか？"),
                    QStringLiteral("ALTER INDEX ") + Q2(owner, name) + QStringLiteral(" INVISIBLE"),
                    {}};
        if (image == kImgTrigger)
            return {QCoreApplication::translate("qzo::editors::table", "トリガーを無効にしますか？"),
                    QStringLiteral("ALTER TRIGGER ") + Q2(owner, name) + QStringLiteral(" DISABLE"),
                    {}};
        if (image == kImgConstraint)
            return {QCoreApplication::translate("qzo::editors::table", "制約を無効にしますか？"),
                    alterTable + QStringLiteral(" DISABLE CONSTRAINT ") + QuoteName(name),
                    {}};
        break;
    }
    return {};
}

TConstPopupState ConstPopupState(bool isNew, int level, int image, const QString& state, int dbVer) {
    TConstPopupState s;
    if (isNew || level < 0)
        return s;
    if (level == 1) {
        s.open = s.drop = true;
        if (image == kImgTrigger || image == kImgConstraint) {
            s.enable = state != QLatin1String("ENABLED");
            s.disable = state != QLatin1String("DISABLED");
        } else if ((image == kImgIndex || image == kImgInvisibleIndex) && dbVer >= app::release::kOracle11) {
            s.enable = state != QLatin1String("VISIBLE");
            s.disable = state != QLatin1String("INVISIBLE");
        }
    }
    s.create = true;
    s.newImage = image == kImgInvisibleIndex ? kImgIndex : image;
    return s;
}

QString IndexSegmentQuery() {
    return QStringLiteral(
        "SELECT P.PARTITION_NAME, S.SUBPARTITION_NAME FROM ALL_IND_PARTITIONS P, ALL_IND_SUBPARTITIONS S "
        "WHERE P.INDEX_OWNER = :OWNER AND P.INDEX_NAME = :NAME AND S.INDEX_OWNER(+) = P.INDEX_OWNER AND "
        "S.INDEX_NAME(+) = P.INDEX_NAME AND S.PARTITION_NAME(+) = P.PARTITION_NAME "
        "ORDER BY P.PARTITION_POSITION, S.SUBPARTITION_POSITION");
}

QString IndexKey(const TIndexRef& n) {
    return n.owner + QChar(0) + n.name;
}

QStringList MoveIndexLines(const QVector<TIndexRef>& nodes, bool online,
                           const QHash<QString, TIndexSegments>& segments) {
    QStringList lines;
    const QString tail = online ? QStringLiteral(" ONLINE") : QString();
    for (const TIndexRef& n : nodes) {
        if (n.image != kImgIndex && n.image != kImgInvisibleIndex)
            continue;
        const QString head =
            QStringLiteral("ALTER INDEX ") + Q2(n.owner, n.name) + QStringLiteral(" REBUILD");
        const TIndexSegments held = segments.value(IndexKey(n));
        if (held.names.isEmpty())
            lines << head + tail << QStringLiteral("/");
        const QString what =
            held.subpartitions ? QStringLiteral(" SUBPARTITION ") : QStringLiteral(" PARTITION ");
        for (const QString& segment : held.names)
            lines << head + what + QuoteName(segment) + tail << QStringLiteral("/");
    }
    return lines;
}

QString DropTableStatement(const QString& schema, const QString& table, bool cascade, bool purge) {
    QString s = QStringLiteral("DROP TABLE ") + Q2(schema, table);
    if (cascade)
        s += QStringLiteral(" CASCADE CONSTRAINTS");
    if (purge)
        s += QStringLiteral(" PURGE");
    return s;
}

}  // namespace qzo::editors::table
