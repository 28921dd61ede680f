#include "editors/views/tablespace_source.h"

#include "app/text_services.h"

namespace qzo::editors {

namespace {

bool Blank(const QString& s) {
    return s.trimmed().isEmpty();
}

bool WholeAboveZero(const QString& s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

bool WholeNotZero(const QString& s) {
    bool ok = false;
    const qlonglong n = s.trimmed().toLongLong(&ok);
    return ok && n != 0;
}

QString AutoExtendClause(const TTablespaceFile& f) {
    return QStringLiteral("AUTOEXTEND ON NEXT ") + f.increment.trimmed() + QLatin1Char('M') +
           (WholeNotZero(f.maximum) ? QStringLiteral(" MAXSIZE ") + f.maximum.trimmed() + QLatin1Char('M')
                                    : QStringLiteral(" MAXSIZE UNLIMITED"));
}

QString ExtentManagementLine(const TTablespaceCreate& c) {
    switch (c.extentManagement) {
    case 0: return QStringLiteral("EXTENT MANAGEMENT DICTIONARY");
    case 1:
        return QStringLiteral("EXTENT MANAGEMENT LOCAL") +
               (Blank(c.localSize) ? QStringLiteral(" AUTOALLOCATE")
                                   : QStringLiteral(" UNIFORM SIZE ") + c.localSize);
    default: return {};
    }
}

QString SegmentLine(const TTablespaceCreate& c) {
    switch (c.segmentManagement) {
    case 0: return QStringLiteral("SEGMENT SPACE MANAGEMENT AUTO");
    case 1: return QStringLiteral("SEGMENT SPACE MANAGEMENT MANUAL");
    default: return {};
    }
}

}  // namespace

QString SizeUnitLetter(int index) {
    static const char* const kLetters[] = {"T", "G", "M", "K"};
    return index >= 0 && index < 4 ? QString::fromLatin1(kLetters[index]) : QString();
}

QString BlockSizeUnitLetter(int index) {
    static const char* const kLetters[] = {"G", "M", "K"};
    return index >= 0 && index < 3 ? QString::fromLatin1(kLetters[index]) : QString();
}

QStringList TablespaceCreateSource(const TTablespaceCreate& c) {
    QStringList out;
    const QString name = QuoteName(c.name);
    if (c.kind == 1)
        out << QStringLiteral("CREATE TEMPORARY TABLESPACE ") + name;
    else if (c.kind == 2)
        out << QStringLiteral("CREATE UNDO TABLESPACE ") + name;
    else
        out << QStringLiteral("CREATE TABLESPACE ") + name;

    const QString word = c.kind == 1 ? QStringLiteral("TEMPFILE ") : QStringLiteral("DATAFILE ");
    QStringList files;
    for (const TTablespaceFile& f : c.files) {
        if (c.rds ? Blank(f.size) : Blank(f.name))
            continue;
        const QString lead = files.isEmpty() ? word : QString(9, QLatin1Char(' '));
        QString line =
            c.rds ? lead + QStringLiteral("SIZE ") + f.size + QStringLiteral("M ")
                  : lead + QuoteStr(f.name) + QStringLiteral(" SIZE ") + f.size + QStringLiteral("M ");
        if (f.autoExtend && WholeAboveZero(f.increment)) {
            line += QStringLiteral("AUTOEXTEND ON NEXT ") + f.increment.trimmed() + QStringLiteral("M ");
            line += WholeAboveZero(f.maximum)
                        ? QStringLiteral("MAXSIZE ") + f.maximum.trimmed() + QStringLiteral("M ")
                        : QStringLiteral("MAXSIZE UNLIMITED");
        }
        files << line;
    }
    for (int i = 0; i + 1 < files.size(); ++i)
        files[i] += QLatin1Char(',');
    out << files;

    if (c.kind == 1) {
        if (c.dbVer >= 80100 && !Blank(c.localSize))
            out << QStringLiteral("UNIFORM SIZE ") + c.localSize;
    } else if (c.kind == 2) {
        if (c.dbVer >= 80100 && c.extentManagement >= 0)
            out << ExtentManagementLine(c);
        if (c.dbVer >= 90000 && !c.rds && c.segmentManagement >= 0)
            out << SegmentLine(c);
    } else {
        if (c.storageClauses && c.extentManagement == 0) {
            QString pieces;
            if (!Blank(c.initial))
                pieces += QStringLiteral("INITIAL ") + c.initial;
            if (!Blank(c.next))
                pieces += QStringLiteral(" NEXT ") + c.next;
            if (!Blank(c.minExtents))
                pieces += QStringLiteral(" MINEXTENTS ") + c.minExtents;
            if (!Blank(c.maxExtents))
                pieces += QStringLiteral(" MAXEXTENTS ") + c.maxExtents;
            if (!Blank(c.pctIncrease))
                pieces += QStringLiteral(" PCTINCREASE ") + c.pctIncrease;
            if (!pieces.isEmpty())
                out << QStringLiteral("DEFAULT STORAGE(") + pieces + QLatin1Char(')');
            if (c.dbVer >= 80000 && !Blank(c.minimum))
                out << QStringLiteral("MINIMUM EXTENT ") + c.minimum;
        }
        if (c.dbVer >= 80000 && c.loggingClause)
            out << (c.logging ? QStringLiteral("LOGGING") : QStringLiteral("NOLOGGING"));
        out << (c.online ? QStringLiteral("ONLINE") : QStringLiteral("OFFLINE"));
        if (c.dbVer >= 90000 && !Blank(c.blockSize))
            out << QStringLiteral("BLOCKSIZE ") + c.blockSize;
        if (c.dbVer >= 80100 && c.extentManagement >= 0)
            out << ExtentManagementLine(c);
        if (c.dbVer >= 80100 && c.segmentManagement >= 0)
            out << SegmentLine(c);
        out << c.inMemory;
    }
    out << QStringLiteral("/");
    return out;
}

QStringList TablespaceAlterSource(const TTablespaceAlter& a) {
    QStringList out;
    const QString name = QuoteName(a.name);
    const QString head = QStringLiteral("ALTER TABLESPACE ") + name;
    const QString word = a.kind == 1 ? QStringLiteral("TEMPFILE") : QStringLiteral("DATAFILE");
    auto add = [&out](const QString& statement) { out << statement << QStringLiteral("/"); };
    if (!a.rds)
        for (const TTablespaceFile& f : a.newFiles) {
            if (Blank(f.name))
                continue;
            QString s = head + QStringLiteral(" ADD ") + word + QLatin1Char(' ') + QuoteStr(f.name) +
                        QStringLiteral(" SIZE ") + f.size.trimmed() + QStringLiteral("M ");
            if (f.autoExtend && WholeNotZero(f.increment))
                s += AutoExtendClause(f);
            add(s);
        }
    if (a.dbVer >= 80000 && a.loggingChanged)
        add(head + (a.logging ? QStringLiteral(" LOGGING") : QStringLiteral(" NOLOGGING")));
    QString pieces;
    if (!Blank(a.initial))
        pieces += QStringLiteral("INITIAL ") + a.initial;
    if (!Blank(a.next))
        pieces += QStringLiteral(" NEXT ") + a.next;
    if (!Blank(a.minExtents))
        pieces += QStringLiteral(" MINEXTENTS ") + a.minExtents;
    if (!Blank(a.maxExtents))
        pieces += QStringLiteral(" MAXEXTENTS ") + a.maxExtents;
    if (!Blank(a.pctIncrease))
        pieces += QStringLiteral(" PCTINCREASE ") + a.pctIncrease;
    if (!pieces.isEmpty())
        add(head + QStringLiteral(" DEFAULT STORAGE(") + pieces + QLatin1Char(')'));
    if (a.dbVer >= 80000 && !Blank(a.minimum))
        add(head + QStringLiteral(" MINIMUM EXTENT ") + a.minimum);
    if (a.onlineChanged)
        add(head + (a.online ? QStringLiteral(" ONLINE") : QStringLiteral(" OFFLINE")));
    if (a.readOnlyChanged)
        add(head + (a.readOnly ? QStringLiteral(" READ ONLY") : QStringLiteral(" READ WRITE")));
    for (const TTablespaceLoadedFile& l : a.loadedFiles) {
        const TTablespaceFile& f = l.file;
        if (Blank(f.name))
            continue;
        const QString fileHead = a.rds ? head + QLatin1Char(' ')
                                       : QStringLiteral("ALTER DATABASE ") + word + QLatin1Char(' ') +
                                             QuoteStr(f.name) + QLatin1Char(' ');
        if (l.sizeChanged)
            add(fileHead + QStringLiteral("RESIZE ") + f.size.trimmed() + QLatin1Char('M'));
        if (l.autoExtendChanged)
            add(fileHead + (f.autoExtend && WholeNotZero(f.increment) ? AutoExtendClause(f)
                                                                      : QStringLiteral("AUTOEXTEND OFF")));
    }
    if (a.kind == 0)
        out << a.inMemory;
    return out;
}

QStringList TablespaceDropSource(const QString& name) {
    return {QStringLiteral("ALTER TABLESPACE ") + QuoteName(name) + QStringLiteral(" OFFLINE"),
            QStringLiteral("/"), QStringLiteral("DROP TABLESPACE ") + QuoteName(name), QStringLiteral("/")};
}

QString TablespaceDeleteStatement(const QString& name, bool withDatafiles, bool cascadeConstraints) {
    return QStringLiteral("DROP TABLESPACE ") + QuoteName(name) + QStringLiteral(" INCLUDING CONTENTS") +
           (withDatafiles ? QStringLiteral(" AND DATAFILES") : QString()) +
           (cascadeConstraints ? QStringLiteral(" CASCADE CONSTRAINTS") : QString());
}

QString TablespaceDeleteQuestion(const QString& name) {
    return QStringLiteral("表領域 ") + name +
           QStringLiteral(" を削除しますか？\n格納されているオブジェクトもすべて削除されます。");
}

QString TablespaceCoalesceStatement(const QString& name) {
    return QStringLiteral("ALTER TABLESPACE ") + QuoteName(name) + QStringLiteral(" COALESCE");
}

TTablespaceGridProblem CheckTablespaceFiles(const QList<TTablespaceFile>& rows, bool rds) {
    if (rds) {
        if (rows.isEmpty())
            return {QStringLiteral("データファイルを１つ以上指定して下さい。"), -1, 0};
        if (Blank(rows.first().size))
            return {QStringLiteral("サイズを指定して下さい。"), 0, 1};
        return {};
    }
    bool any = false;
    for (int i = 0; i < rows.size(); ++i) {
        const TTablespaceFile& f = rows.at(i);
        if (Blank(f.name)) {
            if (!Blank(f.size) || !Blank(f.increment) || !Blank(f.maximum))
                return {QStringLiteral("データファイル名を指定して下さい。"), i, 0};
            continue;
        }
        if (Blank(f.size))
            return {QStringLiteral("サイズを指定して下さい。"), i, 1};
        any = true;
    }
    if (!any)
        return {QStringLiteral("データファイルを１つ以上指定して下さい。"), -1, 0};
    return {};
}

}  // namespace qzo::editors
