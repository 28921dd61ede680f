#include "transfer/unload.h"

#include "app/server_release.h"
#include "app/text_services.h"
#include "app/tool_runner.h"
#include "db/connection.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/text_file.h"
#include "transfer/loader_params.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>

#include <algorithm>

#include <unistd.h>

using namespace qzo::app;

namespace qzo::transfer {

using platform::TextEncoding;

namespace {

const QString kDateMask = QStringLiteral("YYYY/MM/DD HH24:MI:SS");
const QString kTimestampMask = QStringLiteral("YYYY/MM/DD HH24:MI:SS.FF");
// A value with a zone of its own keeps it: read back in the loader's session zone
// it would stand for another instant.
const QString kZonedTimestampMask = QStringLiteral("YYYY/MM/DD HH24:MI:SS.FF TZH:TZM");

// Rows are fetched in blocks of this size and the encoded text is written in
// pieces of about this many characters: neither depends on the table's size.
constexpr int kRowsPerFetch = 1000;
constexpr qsizetype kWriteChunk = 256 * 1024;
constexpr qint64 kProgressRows = 10000;
// The length SQL*Loader allows a delimited field that names no length.
constexpr qint64 kDefaultFieldLength = 255;

// A name enclosed in double quotes whatever its case: the control file and the
// data query name the table exactly as the dictionary spells it.
QString Enclosed(const QString& name) {
    return QuoteName(name, true);
}

// A field named in the SQL string of a control line. SQL*Loader reads a bare
// name there as an ordinary identifier (folded to upper case), so a column whose
// name needs quotes is named in quotes, escaped as the enclosing string needs.
QString FieldReference(const QString& name) {
    const QString quoted = QuoteName(name, false);
    if (!quoted.startsWith(QLatin1Char('"')))
        return name;
    return QStringLiteral("\\\"") + name + QStringLiteral("\\\"");
}

// The filler field that carries the file name of the BLOB at a select-list
// position: a plain name that no column of the table has.
QString LobFileField(int position, const QList<TUnloadColumn>& columns) {
    QString name = QStringLiteral("LOBFILE_%1").arg(position);
    while (std::any_of(columns.begin(), columns.end(), [&name](const TUnloadColumn& c) {
        return c.name.compare(name, Qt::CaseInsensitive) == 0;
    }))
        name += QLatin1Char('_');
    return name;
}

class UnloadFailure : public qzo::Error {
public:
    using qzo::Error::Error;
};

struct Stopped {};

QString FileIn(const QString& folder, const QString& name) {
    // The name is made from the server's text: it must stay one file name in the
    // folder, whatever the owner and table are called.
    if (name.contains(QLatin1Char('/')) || name == QLatin1String(".") || name == QLatin1String(".."))
        throw UnloadFailure(
            QCoreApplication::translate("qzo::transfer", "%1 は保存先の外を指しています。").arg(name));
    return QDir(folder).filePath(name);
}

void WriteEncoded(QSaveFile& file, const QString& text, TextEncoding encoding) {
    const platform::EncodedText encoded = platform::encodeText(text, encoding);
    if (!encoded.ok())
        throw UnloadFailure(
            QCoreApplication::translate("qzo::transfer", "%1 に書き込めない文字があります: %2")
                .arg(QDir::toNativeSeparators(file.fileName()), encoded.unencodable));
    if (file.write(encoded.bytes) != encoded.bytes.size())
        throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

QList<TUnloadColumn> ReadColumns(db::Connection& connection, const TUnloadTable& table, int dbVer) {
    db::Query q(&connection);
    db::QueryCloser closer(q);
    q.SetSQL(UnloadColumnSql(dbVer));
    q.ParamByName(QStringLiteral("OWNER")).SetAsString(table.owner);
    q.ParamByName(QStringLiteral("NAME")).SetAsString(table.table);
    q.Open();
    QList<TUnloadColumn> columns;
    for (; !q.Eof(); q.Next())
        columns.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                        int(q.Fields(3).AsInteger())});
    // No column rows: the table is gone or this user may not see it. Its files
    // would be a control file loading nothing and a query the server refuses.
    if (columns.isEmpty())
        throw UnloadFailure(
            QCoreApplication::translate(
                "qzo::transfer",
                "%1.%2 の列を読み込めませんでした。表が存在しないか、参照する権限がありません。")
                .arg(table.owner, table.table));
    return columns;
}

// The folder of a table's BLOB files beside its data file. It is written under
// a name of its own and takes the name the records give only once the data file
// is complete; a table that fails or is stopped leaves neither.
struct LobFolder {
    QString name;  // as the records name it: relative, beside the data file
    QString finalPath;
    QString path;  // where it is written while the table runs
    bool made = false;
    bool placed = false;

    void Write(const QString& file, const QByteArray& bytes) {
        if (!made) {
            QDir(path).removeRecursively();
            if (!QDir().mkpath(path))
                throw UnloadFailure(
                    QCoreApplication::translate("qzo::transfer", "%1 を作成できませんでした。%2")
                        .arg(QDir::toNativeSeparators(path), QString()));
            made = true;
        }
        QFile out(QDir(path).filePath(file));
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush() ||
            ::fsync(out.handle()) != 0)
            throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                    .arg(QDir::toNativeSeparators(out.fileName()), out.errorString()));
    }
    // Before the data file takes its name.
    void PutInPlace() {
        if (!made)
            return;
        QDir(finalPath).removeRecursively();
        if (!QDir().rename(path, finalPath))
            throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                    .arg(QDir::toNativeSeparators(finalPath), QString()));
        placed = true;
    }
    // A table that did not finish.
    void Discard() {
        if (made)
            QDir(path).removeRecursively();
        if (placed)
            QDir(finalPath).removeRecursively();
    }
};

QByteArray BlobBytes(db::Connection& connection, const db::Value& value) {
    switch (value.kind()) {
    case db::Value::Kind::Lob: return connection.ReadLobBytes(value.toLob());
    case db::Value::Kind::Bytes: return value.toBytes();
    // The text form of a BLOB is its bytes in hex.
    default: return QByteArray::fromHex(value.toString().toLatin1());
    }
}

// Writes the rows and records in fieldLengths, per select-list position, the
// longest field written as SQL*Loader measures it.
void WriteDataFile(db::Connection& connection, const TUnloadTable& table, const TUnloadPlan& plan,
                   const QString& path, const TUnloadSettings& settings, const TUnloadHooks& hooks, int index,
                   int count, QSaveFile& file, LobFolder& lobs, QList<qint64>& fieldLengths,
                   QList<qint64>& splitRows) {
    const TextEncoding encoding = platform::textEncodingFromOption(settings.encoding);
    if (!file.open(QIODevice::WriteOnly))
        throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 を作成できませんでした。%2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray bom = UnloadByteOrderMark(settings.encoding);
    if (file.write(bom) != bom.size())
        throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                .arg(QDir::toNativeSeparators(path), file.errorString()));

    db::Query q(&connection);
    db::QueryCloser closer(q);
    // The select list is the dictionary's names in quotes: a colon in one is no
    // parameter.
    q.SetParamCreate(false);
    q.SetRowsetSize(kRowsPerFetch);
    q.SetSQL(UnloadDataSql(table, plan.selectList));
    q.Open();

    const int fields = q.FieldCount();
    QList<bool> enclose;
    for (int i = 0; i < fields; ++i)
        enclose << (db::isCharacterType(q.Fields(i).DataType()) && !plan.dateText.value(i));
    fieldLengths = QList<qint64>(fields, 0);
    splitRows = QList<qint64>(fields, 0);
    const auto measure = [&fieldLengths, &settings](int i, QStringView view) {
        // No character takes more than three bytes in any of the files' encodings
        // (a surrogate pair takes four for its two halves): a short value cannot
        // pass the default length.
        if (view.size() * 3 <= kDefaultFieldLength)
            return;
        fieldLengths[i] = std::max(fieldLengths[i], UnloadFieldLength(view, settings.encoding));
    };
    QString text;
    text.reserve(kWriteChunk + 4096);
    qint64 rows = 0;
    for (; !q.Eof(); q.Next()) {
        if (rows > 0)
            text += QLatin1String("\r\n");
        for (int i = 0; i < fields; ++i) {
            const db::Field& f = q.Fields(i);
            if (f.IsNull()) {
                AppendUnloadField(text, true, false, {});
                continue;
            }
            const db::Value value = f.Value();
            if (plan.binaryLob.value(i)) {
                const QString name = QStringLiteral("%1_%2.BIN").arg(rows + 1).arg(i + 1);
                lobs.Write(name, BlobBytes(connection, value));
                AppendUnloadField(text, false, true, lobs.name + QLatin1Char('/') + name);
                continue;
            }
            const QStringView view = value.textView();
            if (!view.isNull() || value.kind() == db::Value::Kind::String) {
                AppendUnloadField(text, false, enclose[i], view);
                measure(i, view);
                if (view.contains(QLatin1String("\r\n")))
                    ++splitRows[i];
            } else {
                // A CLOB comes as a locator, its text read here as a call of
                // the connection: Esc during a long read stops the unload.
                const QString shown = f.AsString();
                AppendUnloadField(text, false, enclose[i], shown);
                measure(i, shown);
                if (shown.contains(QLatin1String("\r\n")))
                    ++splitRows[i];
            }
        }
        ++rows;
        if (text.size() >= kWriteChunk) {
            WriteEncoded(file, text, encoding);
            text.resize(0);  // keeps its room for the next piece
        }
        if (hooks.stopRequested && hooks.stopRequested())
            throw Stopped();
        if (hooks.progress && rows % kProgressRows == 0)
            hooks.progress(index, count, rows);
    }
    if (!text.isEmpty())
        WriteEncoded(file, text, encoding);
}

QByteArray ControlFileBytes(const QString& path, const QStringList& lines,
                            const platform::OracleCharset& charset) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    const platform::EncodedText encoded = platform::encodeTextAs(text, charset);
    if (!encoded.ok())
        throw UnloadFailure(
            QCoreApplication::translate("qzo::transfer",
                                        "%1 に NLS_LANG の文字セット %2 で表せない文字があります: %3")
                .arg(QDir::toNativeSeparators(path), platform::charsetLabel(charset), encoded.unencodable));
    return encoded.bytes;
}

// The data file the table's control file in place names, when it is one an
// unload wrote for it (the base name ".DAT", or with a time): empty otherwise, and
// nothing else is ever removed.
QString OldPairData(const QString& controlPath, const QString& base, const platform::OracleCharset& charset) {
    QFile file(controlPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString name = ControlFileInfile(platform::decodeTextAs(file.read(64 * 1024), charset).text);
    const QRegularExpression ours(QStringLiteral("^") + QRegularExpression::escape(base) +
                                  QStringLiteral("(\\.[0-9]{17}(-[0-9]+)?)?\\.DAT$"));
    return ours.match(name).hasMatch() ? name : QString();
}

// The folder of the BLOB files that go with a data file.
QString LobFolderName(const QString& dataName) {
    return (dataName.endsWith(QLatin1String(".DAT")) ? dataName.chopped(4) : dataName) +
           QStringLiteral(".LOB");
}

struct DataCommitFailed {};

// The data file takes its name (a new one when the pair is written, so nothing
// the control file in place names changes), then the control file replaces its
// old one: both are complete and on disk before, and nothing between the two
// renames waits for the disk.
void PutPairInPlace(QSaveFile* data, const QString& controlPath, const QByteArray* control) {
    if (!control) {
        if (data && !data->commit())
            throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                    .arg(QDir::toNativeSeparators(data->fileName()), data->errorString()));
        return;
    }
    platform::AtomicWriteOptions options;
    options.beforeCommit = [data] {
        if (data && !data->commit())
            throw DataCommitFailed{};
    };
    try {
        const platform::AtomicWriteResult written =
            platform::writeFileAtomically(controlPath, *control, options);
        if (!written.ok)
            throw UnloadFailure(written.error);
    } catch (const DataCommitFailed&) {
        // The control file's temporary stays behind the throw: it goes here.
        platform::removeOwnTemporaries(controlPath);
        throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                .arg(QDir::toNativeSeparators(data->fileName()), data->errorString()));
    }
}

// Every byte of a file still under its temporary name on disk: what the disk
// refuses shows here, before any file of the table replaces an old one.
void Flush(QSaveFile& file) {
    if (!file.flush() || ::fsync(file.handle()) != 0)
        throw UnloadFailure(QCoreApplication::translate("qzo::transfer", "%1 に書き込めませんでした。%2")
                                .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}

}  // namespace

QString GetLoaderCharacterSet(int encoding) {
    switch (encoding) {
    case 0: return QStringLiteral("JA16SJISTILDE");
    case 3: return QStringLiteral("UTF16");
    case 4: return QStringLiteral("AL16UTF16");
    default: return QStringLiteral("AL32UTF8");
    }
}

QString UnloadColumnSql(int dbVer) {
    const bool v11 = app::release::AtLeast(dbVer, app::release::kOracle11);
    const QString flag =
        v11 ? QStringLiteral("       VIRTUAL_COLUMN") : QStringLiteral("       '' AS VIRTUAL_COLUMN");
    QStringList lines{QStringLiteral("SELECT COLUMN_NAME,"),
                      QStringLiteral("       DATA_TYPE,"),
                      flag + QLatin1Char(','),
                      QStringLiteral("       COLUMN_ID"),
                      QStringLiteral("FROM   ALL_TAB_COLS"),
                      QStringLiteral("WHERE  OWNER       = :OWNER"),
                      QStringLiteral("AND    TABLE_NAME  = :NAME")};
    // The view lists the columns the server made for itself too (those of
    // function-based indexes, columns set unused): the data query cannot
    // select them by name, and no reload could fill them. From 12.1 an
    // invisible column is hidden as well, but it is the user's and holds data:
    // the flag of the server's own columns tells them apart.
    if (app::release::AtLeast(dbVer, app::release::kOracle12_1))
        lines << QStringLiteral("AND    USER_GENERATED = 'YES'");
    else if (v11)
        lines << QStringLiteral("AND    HIDDEN_COLUMN = 'NO'");
    lines << QStringLiteral("ORDER") << QStringLiteral("BY     COLUMN_ID");
    return lines.join(QLatin1Char(' '));
}

QString UnloadBaseName(const TUnloadTable& table) {
    return SanitizeFileName(table.owner + QLatin1Char('.') + table.table);
}

TUnloadPlan PlanUnload(const TUnloadTable& table, const QList<TUnloadColumn>& columns, int encoding,
                       const QString& dataFile) {
    TUnloadPlan plan;
    QStringList& lines = plan.controlLines;
    lines << QStringLiteral("LOAD DATA")
          << QStringLiteral("CHARACTERSET ") + GetLoaderCharacterSet(encoding)
          // The records end with CR LF, as written: a value holding a line feed
          // alone stays in its record (SQL*Loader's default on this platform ends a
          // record at every line feed).
          << QStringLiteral("INFILE ") +
                 QuoteStr(dataFile.isEmpty() ? UnloadBaseName(table) + QStringLiteral(".DAT") : dataFile) +
                 QStringLiteral(" \"str '\\r\\n'\"")
          << QStringLiteral("APPEND")
          << QStringLiteral("INTO TABLE ") + Enclosed(table.owner) + QLatin1Char('.') + Enclosed(table.table)
          << QStringLiteral("FIELDS TERMINATED BY \",\" OPTIONALLY ENCLOSED BY '\"'")
          << QStringLiteral("TRAILING NULLCOLS") << QStringLiteral("(");
    QStringList items;
    for (const TUnloadColumn& c : columns) {
        const QString q = Enclosed(c.name);
        const bool isVirtual = c.virtualColumn == QLatin1String("YES");
        const bool date = c.dataType == QLatin1String("DATE");
        const bool timestamp = c.dataType.contains(QLatin1String("TIMESTAMP"));
        const bool blob = c.dataType == QLatin1String("BLOB") && !isVirtual;
        QString item = q;
        QString line = QStringLiteral("  ") + q;
        if (date) {
            item = QStringLiteral("TO_CHAR(%1, '%2') AS %1").arg(q, kDateMask);
            line += QStringLiteral(" DATE \"%1\"").arg(kDateMask);
        } else if (timestamp) {
            // A local time zone value is the session's wall clock on both sides.
            const bool zoned = c.dataType.contains(QLatin1String(" WITH TIME ZONE"));
            const QString& mask = zoned ? kZonedTimestampMask : kTimestampMask;
            item = QStringLiteral("TO_CHAR(%1, '%2') AS %1").arg(q, mask);
            line += QStringLiteral(" \"%1(:%2, '%3')\"")
                        .arg(zoned ? QStringLiteral("TO_TIMESTAMP_TZ") : QStringLiteral("TO_TIMESTAMP"),
                             FieldReference(c.name), mask);
        } else if (c.dataType == QLatin1String("RAW")) {
            item = QStringLiteral("RAWTOHEX(%1)").arg(q);
        } else if (blob) {
            // The loader stores a character field's bytes in a BLOB as they stand
            // and takes no SQL string on a LOB column: the hex text would come back
            // as text. The bytes go into a file of their own, read as RAW to its end,
            // whose name a filler field before the column carries; no name is NULL.
            const QString filler = LobFileField(int(items.size()) + 1, columns);
            lines << QStringLiteral("  %1 FILLER CHAR,").arg(filler);
            line += QStringLiteral(" LOBFILE(%1) RAW TERMINATED BY EOF NULLIF %1=BLANKS").arg(filler);
        }
        // A virtual column is read past as a filler field, which takes neither a
        // date mask nor an SQL string.
        if (isVirtual)
            line = QStringLiteral("  ") + q + QStringLiteral(" filler ,");
        else
            line += QLatin1Char(',');
        items << item;
        plan.columnNames << c.name;
        plan.dateText << (date || timestamp);
        plan.binaryLob << blob;
        plan.fieldLine << lines.size();
        lines << line;
    }
    if (!columns.isEmpty())
        lines.last().chop(1);
    lines << QStringLiteral(")");
    plan.selectList = items.join(QLatin1Char(','));
    return plan;
}

QString UnloadDataSql(const TUnloadTable& table, const QString& selectList) {
    return QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM   ") + Enclosed(table.owner) +
           QLatin1Char('.') + Enclosed(table.table);
}

void AppendUnloadField(QString& record, bool isNull, bool enclose, QStringView text) {
    if (!isNull) {
        if (!enclose) {
            record += text;
        } else if (text.isEmpty()) {
            record += QLatin1String("\" \"");
        } else {
            record += QLatin1Char('"');
            // SQL*Loader reads two enclosing quotes inside an enclosed field as one.
            for (qsizetype from = 0;;) {
                const qsizetype quote = text.indexOf(QLatin1Char('"'), from);
                if (quote < 0) {
                    record += text.mid(from);
                    break;
                }
                record += text.mid(from, quote + 1 - from);
                record += QLatin1Char('"');
                from = quote + 1;
            }
            record += QLatin1Char('"');
        }
    }
    record += QLatin1Char(',');
}

qint64 UnloadFieldLength(QStringView text, int encoding) {
    // Enclosing quotes inside the value are written twice.
    qint64 length = text.count(QLatin1Char('"'));
    switch (platform::textEncodingFromOption(encoding)) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        // SQL*Loader counts characters in a UTF-16 file.
        return length + text.size();
    case TextEncoding::Utf8:
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80)
                length += 1;
            else if (c < 0x800)
                length += 2;
            else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                length += 4;
                ++i;
            } else
                length += 3;
        }
        return length;
    default:
        // Shift_JIS: ASCII and half-width katakana take one byte, the rest two.
        for (const QChar c : text)
            length += (c.unicode() < 0x80 || (c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F)) ? 1 : 2;
        return length;
    }
}

QStringList ControlLinesFor(const TUnloadPlan& plan, const QList<qint64>& fieldLengths) {
    QStringList lines = plan.controlLines;
    for (qsizetype i = 0; i < fieldLengths.size() && i < plan.fieldLine.size(); ++i) {
        if (fieldLengths[i] <= kDefaultFieldLength || plan.dateText.value(i) || plan.binaryLob.value(i))
            continue;
        QString& line = lines[plan.fieldLine[i]];
        const QString length = QStringLiteral(" CHAR(%1)").arg(fieldLengths[i]);
        // A filler names its type after the keyword; a column after its name,
        // which holds no double quote of its own.
        const qsizetype nameEnd = line.indexOf(QLatin1Char('"'), 3) + 1;
        if (QStringView(line).mid(nameEnd).startsWith(QLatin1String(" filler "))) {
            line.insert(nameEnd + 7, length);
        } else {
            const bool comma = line.endsWith(QLatin1Char(','));
            if (comma)
                line.chop(1);
            line += length;
            if (comma)
                line += QLatin1Char(',');
        }
    }
    return lines;
}

QByteArray UnloadByteOrderMark(int encoding) {
    switch (platform::textEncodingFromOption(encoding)) {
    case TextEncoding::Utf8: return QByteArray("\xEF\xBB\xBF");
    case TextEncoding::Utf16LE: return QByteArray("\xFF\xFE");
    case TextEncoding::Utf16BE: return QByteArray("\xFE\xFF");
    default: return QByteArray();
    }
}

QString FreshUnloadDataName(const QString& folder, const QString& base) {
    const QString stamp = platform::now().toString(QStringLiteral("yyyyMMddHHmmsszzz"));
    QString name = base + QLatin1Char('.') + stamp + QStringLiteral(".DAT");
    for (int n = 2; QFileInfo::exists(QDir(folder).filePath(name)); ++n)
        name =
            base + QLatin1Char('.') + stamp + QLatin1Char('-') + QString::number(n) + QStringLiteral(".DAT");
    return name;
}

QString UnloadSplitRowsMessage(const QList<TUnloadSplitRows>& splitRows) {
    QString text = QCoreApplication::translate(
        "qzo::transfer",
        "処理を完了しました。\n"
        "ただし次の列の値は改行 (CR LF) を含むため、SQL*Loader では1行が2つのレコードに分かれ、"
        "読み込まれません。");
    for (const TUnloadSplitRows& s : splitRows)
        text += QCoreApplication::translate("qzo::transfer", "\n%1 の列 %2: %3 行")
                    .arg(s.table, s.column, QString::number(s.rows));
    return text;
}

TUnloadResult UnloadTables(db::Connection& connection, const QList<TUnloadTable>& tables,
                           const TUnloadSettings& settings, const TUnloadHooks& hooks) {
    TUnloadResult result;
    const int count = int(tables.size());
    for (int i = 0; i < count; ++i) {
        const TUnloadTable& table = tables[i];
        if (hooks.progress)
            hooks.progress(i, count, 0);
        try {
            const QString base = UnloadBaseName(table);
            const bool pair = settings.writeDataFile && settings.writeCtlFile;
            const QString controlPath = FileIn(settings.saveDir, base + QStringLiteral(".CTL"));
            const platform::OracleCharset controlCharset =
                settings.controlCharset.codec.isEmpty() ? ToolCharset(QString()) : settings.controlCharset;
            // The data file the pair in place loads: it goes once a new pair is in
            // place. A data file alone takes its place, so that the control file
            // loads the new rows and not the earlier ones; a control file alone
            // names it while it is there.
            const QString oldData = OldPairData(controlPath, base, controlCharset);
            QString dataName = base + QStringLiteral(".DAT");
            if (pair)
                dataName = FreshUnloadDataName(settings.saveDir, base);
            else if (!oldData.isEmpty() &&
                     (settings.writeDataFile || QFileInfo::exists(QDir(settings.saveDir).filePath(oldData))))
                dataName = oldData;
            const TUnloadPlan plan = PlanUnload(table, ReadColumns(connection, table, settings.dbVer),
                                                settings.encoding, dataName);
            // Both files are complete and on disk before either replaces an old
            // one, and then they replace them back to back: a failed or stopped
            // table leaves the pair of the last good run, never a control file
            // beside a data file it was not made for.
            std::unique_ptr<QSaveFile> data;
            QList<qint64> fieldLengths;
            QList<qint64> splitRows;
            // The BLOB files of a pair go with its data file's new name; a data
            // file alone replaces its folder as it replaces itself.
            LobFolder lobs;
            lobs.name = LobFolderName(dataName);
            lobs.finalPath = FileIn(settings.saveDir, lobs.name);
            lobs.path = lobs.finalPath + QStringLiteral(".part");
            bool finished = false;
            const auto discard = qScopeGuard([&] {
                if (!finished)
                    lobs.Discard();
            });
            if (settings.writeDataFile) {
                const QString path = FileIn(settings.saveDir, dataName);
                data = std::make_unique<QSaveFile>(path);
                WriteDataFile(connection, table, plan, path, settings, hooks, i, count, *data, lobs,
                              fieldLengths, splitRows);
                Flush(*data);
                lobs.PutInPlace();
            }
            QByteArray control;
            if (settings.writeCtlFile)
                control = ControlFileBytes(controlPath, ControlLinesFor(plan, fieldLengths), controlCharset);
            PutPairInPlace(data.get(), controlPath, settings.writeCtlFile ? &control : nullptr);
            finished = true;
            ++result.finished;
            if (pair && !oldData.isEmpty() && oldData != dataName) {
                QFile::remove(QDir(settings.saveDir).filePath(oldData));
                QDir(QDir(settings.saveDir).filePath(LobFolderName(oldData))).removeRecursively();
            }
            for (qsizetype c = 0; c < splitRows.size(); ++c)
                if (splitRows[c] > 0)
                    result.splitRows.append({table.owner + QLatin1Char('.') + table.table,
                                             plan.columnNames.value(c), splitRows[c]});
        } catch (const Stopped&) {
            result.stopped = true;
            return result;
        } catch (const qzo::Error& e) {
            // Esc cancels a fetch in progress: that is a stop, not a failure.
            if (hooks.stopRequested && db::isOraError(e, db::ora::UserCancel)) {
                result.stopped = true;
                return result;
            }
            result.failedTable = table.owner + QLatin1Char('.') + table.table;
            result.error = e.message();
            return result;
        }
    }
    return result;
}

}  // namespace qzo::transfer
