#include "editors/table/table_ddl.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "editors/table/table_sql.h"

using namespace qzo::app;

namespace qzo::editors::table {

namespace {

bool Blank(const QString& s) {
    return TrimBlank(s).isEmpty();
}

QString ColumnBody(const TCreateInput& in, const TCreateColumn& c) {
    QString line;
    if (in.dbVer >= app::release::kOracle11 && c.type == QLatin1String("VIRTUAL"))
        return QStringLiteral("AS (") + c.defaultText + QStringLiteral(") VIRTUAL");
    line = c.type;
    if (!Blank(c.size))
        line += QLatin1Char('(') + c.size + QLatin1Char(')');
    return line;
}

QString DefaultPart(const TCreateInput& in, const TCreateColumn& c) {
    if (Blank(c.defaultText))
        return {};
    if (in.dbVer >= app::release::kOracle12 && IsIdentityDefault(c.type, c.defaultText))
        return QLatin1Char(' ') + c.defaultText;
    return QStringLiteral(" DEFAULT ") + c.defaultText;
}

bool AnyKeyTicked(const QString& param, const QVector<TCreateColumn>& columns) {
    QString list = param;
    list.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('"'));
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        for (const TCreateColumn& c : columns)
            if (c.key && c.name == name)
                return true;
    }
    return false;
}

}  // namespace

QString DefaultKeyName(const QString& table, int dbVer) {
    const qsizetype limit = app::release::AtLeast(dbVer, app::release::kOracle12_2) ? 128 : 30;
    QString name = QStringLiteral("PK_");
    qsizetype bytes = name.size();
    for (qsizetype i = 0; i < table.size();) {
        const qsizetype units = table.at(i).isHighSurrogate() && i + 1 < table.size() ? 2 : 1;
        const QString ch = table.mid(i, units);
        bytes += ch.toUtf8().size();
        if (bytes > limit)
            break;
        name += ch;
        i += units;
    }
    return name;
}

QString ColumnLineStart(const QString& name) {
    QString quoted = QuoteName(name);
    const int pad = 31 - GetDisplayLength(quoted);
    if (pad > 0)
        quoted += QString(pad, QLatin1Char(' '));
    if (!quoted.endsWith(QLatin1Char(' ')))
        quoted += QLatin1Char(' ');
    return QStringLiteral("    ") + quoted;
}

QStringList CreateTableHead(const TCreateInput& in, QString* pkColOut) {
    QStringList out;
    const QString table = in.prefix + QuoteName(in.name);
    QString head = in.temporary    ? QStringLiteral("CREATE GLOBAL TEMPORARY TABLE ")
                   : in.blockchain ? QStringLiteral("CREATE BLOCKCHAIN TABLE ")
                                   : QStringLiteral("CREATE TABLE ");
    head += table;
    const bool objectTable = !in.typeName.isEmpty();
    if (objectTable)
        head += QStringLiteral(" OF ") + in.typePrefix + QuoteName(in.typeName);
    out << head;
    if (!objectTable)
        out << QStringLiteral("(");
    int elements = 0;
    auto element = [&](const QString& line) {
        if (objectTable && elements == 0)
            out << QStringLiteral("(");
        ++elements;
        out << line;
    };
    // A key line followed by its index's storage lines; the element's comma goes
    // after the last of them.
    auto keyElement = [&](const QString& line, const QString& constraintName) {
        element(line);
        if (in.keyStorage && !constraintName.isEmpty())
            out << in.keyStorage(constraintName);
        out.last() += QLatin1Char(',');
    };
    // A key without storage details: its index's clause all the same where
    // the table is made again and the index needs one.
    auto plainKeyElement = [&](const QString& key, const QString& constraintName) {
        const QStringList storage = in.keyIndexClauses && in.keyStorage && !constraintName.isEmpty()
                                        ? in.keyStorage(constraintName)
                                        : QStringList();
        element(storage.isEmpty() ? key + QLatin1Char(',') : key + QStringLiteral(" USING INDEX"));
        if (!storage.isEmpty()) {
            out << storage;
            out.last() += QLatin1Char(',');
        }
    };

    for (const TCreateColumn& c : in.columns) {
        if (Blank(c.name))
            continue;
        if (!objectTable) {
            QString line = ColumnLineStart(c.name) + ColumnBody(in, c);
            if (!(in.dbVer >= app::release::kOracle11 && c.type == QLatin1String("VIRTUAL")))
                line += DefaultPart(in, c);
            if (c.notNull)
                line += QStringLiteral(" NOT NULL");
            element(line + QLatin1Char(','));
        } else if (c.notNull || !Blank(c.defaultText)) {
            QString line = ColumnLineStart(c.name) + DefaultPart(in, c).trimmed();
            if (c.notNull)
                line += line.endsWith(QLatin1Char(' ')) ? QStringLiteral("NOT NULL")
                                                        : QStringLiteral(" NOT NULL");
            element(line + QLatin1Char(','));
        }
    }

    // First pass: a key given as a column list.
    QString pkCol = in.pkCol;
    if (!(in.copy && !in.copyIndex)) {
        if (in.isNew) {
            QStringList keys;
            for (const TCreateColumn& c : in.columns)
                if (c.key && !Blank(c.name))
                    keys << QuoteName(c.name);
            pkCol = keys.isEmpty() ? QString()
                                   : QLatin1Char('(') + keys.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        for (const TTreeNodeInfo& node : in.nodes) {
            if (node.subItems.isEmpty() && !in.isNew)
                continue;
            const bool keyNode =
                node.image == kImgConstraint && node.subItems.value(0) == QLatin1String("PRIMARY KEY");
            if (keyNode && pkCol.isEmpty())
                break;
            if (pkCol.isEmpty())
                continue;
            // Only a key node lends its name; any other node would give the key
            // another constraint's name.
            const QString keyName = QuoteName(keyNode ? node.text : DefaultKeyName(in.name, in.dbVer));
            QString line =
                QStringLiteral("    CONSTRAINT ") + keyName + QStringLiteral(" PRIMARY KEY ") + pkCol;
            if (in.indexOrganized && in.tablespaceGiven) {
                element(line + QLatin1Char(','));
            } else {
                keyElement(line + QStringLiteral(" USING INDEX"),
                           keyNode && !in.isNew ? node.text : QString());
            }
            break;
        }
    }

    // Second pass: the constraints of the tree.
    for (const TTreeNodeInfo& node : in.nodes) {
        if (node.image != kImgConstraint || node.subItems.isEmpty())
            continue;
        const QString type = node.subItems.value(0);
        const QString param = node.subItems.value(1);
        const bool disabled = node.subItems.value(2) == QLatin1String("DISABLED");
        if (in.copy) {
            if (!in.copyIndex || type != QLatin1String("PRIMARY KEY"))
                break;
        }
        const QString start = QStringLiteral("    CONSTRAINT ") + QuoteName(node.text) + QLatin1Char(' ');
        const QString disable = disabled ? QStringLiteral(" DISABLE") : QString();
        // The server takes an index clause only for a key it enables: a
        // disabled key is written without one, and stays disabled.
        const bool indexClause = in.showStorage && !disabled;
        if (type == QLatin1String("PRIMARY KEY")) {
            if (!pkCol.isEmpty() || !AnyKeyTicked(param, in.columns))
                continue;
            if (in.showStorage && in.indexOrganized)
                element(start + QStringLiteral("PRIMARY KEY ") + param + QLatin1Char(','));
            else if (indexClause)
                keyElement(start + QStringLiteral("PRIMARY KEY ") + param + QStringLiteral(" USING INDEX"),
                           node.text);
            else if (!disabled && !in.indexOrganized)
                plainKeyElement(start + QStringLiteral("PRIMARY KEY ") + param, node.text);
            else
                element(start + QStringLiteral("PRIMARY KEY ") + param + disable + QLatin1Char(','));
        } else if (type == QLatin1String("UNIQUE")) {
            if (indexClause)
                keyElement(start + QStringLiteral("UNIQUE ") + param + QStringLiteral(" USING INDEX"),
                           node.text);
            else if (!disabled)
                plainKeyElement(start + QStringLiteral("UNIQUE ") + param, node.text);
            else
                element(start + QStringLiteral("UNIQUE ") + param + disable + QLatin1Char(','));
        } else {
            element(start + type + QLatin1Char(' ') + param + disable + QLatin1Char(','));
        }
    }

    if (elements > 0) {
        out.last().chop(1);
        out << QStringLiteral(")");
    } else if (!objectTable) {
        out << QStringLiteral(")");
    }
    if (pkColOut)
        *pkColOut = pkCol;
    return out;
}

QStringList LobStorageLines(const TLobSegment& lob) {
    QStringList out;
    const QString kind = lob.secureFile == QLatin1String("YES")  ? QStringLiteral("SECUREFILE ")
                         : lob.secureFile == QLatin1String("NO") ? QStringLiteral("BASICFILE ")
                                                                 : QString();
    out << QStringLiteral("LOB (") + QuoteName(lob.column) + QStringLiteral(") STORE AS ") + kind +
               QuoteName(lob.segment);
    out << QStringLiteral("(");
    out << QStringLiteral("    TABLESPACE ") + QuoteName(lob.tablespace);
    out << (lob.inRow == QLatin1String("YES") ? QStringLiteral("    ENABLE STORAGE IN ROW")
                                              : QStringLiteral("    DISABLE STORAGE IN ROW"));
    if (!lob.chunk.isEmpty())
        out << QStringLiteral("    CHUNK ") + lob.chunk;
    if (!lob.pctVersion.isEmpty())
        out << QStringLiteral("    PCTVERSION ") + lob.pctVersion;
    if (lob.cache == QLatin1String("YES"))
        out << QStringLiteral("    CACHE");
    else if (lob.cache == QLatin1String("CACHEREADS"))
        out << QStringLiteral("    CACHE READS");
    else
        out << QStringLiteral("    NOCACHE");
    out << (lob.logging == QLatin1String("YES") ? QStringLiteral("    LOGGING")
                                                : QStringLiteral("    NOLOGGING"));
    QString storage;
    auto part = [&](const QString& value, const QString& head, const QString& tail) {
        if (!value.isEmpty())
            storage += head + value + tail;
    };
    part(lob.initial, QStringLiteral("INITIAL "), QStringLiteral("K "));
    part(lob.next, QStringLiteral("NEXT "), QStringLiteral("K "));
    part(lob.minExtents, QStringLiteral("MINEXTENTS "), QStringLiteral(" "));
    part(lob.maxExtents, QStringLiteral("MAXEXTENTS "), QStringLiteral(" "));
    part(lob.pctIncrease, QStringLiteral("PCTINCREASE "), QStringLiteral(" "));
    part(lob.freelists, QStringLiteral("FREELISTS "), QStringLiteral(" "));
    part(lob.freelistGroups, QStringLiteral("FREELIST GROUPS "), QStringLiteral(" "));
    part(lob.bufferPool, QStringLiteral("BUFFER_POOL "), QStringLiteral(" "));
    if (!storage.isEmpty())
        out << QStringLiteral("    STORAGE( ") + storage + QStringLiteral(")");
    out << QStringLiteral("    INDEX ") + QuoteName(lob.indexName);
    out << QStringLiteral(")");
    return out;
}

QStringList CommentLines(const QString& prefix, const QString& name, const QString& tableComment,
                         const QVector<TCreateColumn>& columns) {
    QStringList out;
    const QString table = prefix + QuoteName(name);
    if (!Blank(tableComment))
        out << QStringLiteral("COMMENT ON TABLE ") + table + QStringLiteral(" IS ") + QuoteStr(tableComment)
            << QStringLiteral("/");
    for (const TCreateColumn& c : columns)
        if (!Blank(c.name) && !Blank(c.comment))
            out << QStringLiteral("COMMENT ON COLUMN ") + table + QLatin1Char('.') + QuoteName(c.name) +
                       QStringLiteral(" IS ") + QuoteStr(c.comment)
                << QStringLiteral("/");
    return out;
}

}  // namespace qzo::editors::table
