#include "admin/perform_sql.h"

#include "app/text_services.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

using namespace qzo::app;

namespace qzo::admin {

QString PerformClassText(qint64 bits) {
    static const char* const words[] = {"USER ", "REDO ", "ENQ ", "CACHE ", "OS ", "ORAC ", "SQL ", "DEBUG "};
    QString text;
    for (int i = 0; i < 8; ++i)
        if (bits & (qint64(1) << i))
            text += QLatin1String(words[i]);
    return text;
}

void GetItemDescTable(QStringList& value, QStringList& desc) {
    static const char* const table[][2] = {
        {"consistent gets",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "ブロックに対して読込み一貫性が要求された回数です。\r\nこの値はデータベース・バッ"
                           "ファのヒット率の計算に使われま"
                           "す。\r\n【ヒット率】 1 - (physical reads / (consistent gets + db block gets))")},
        {"db block gets",
         QT_TRANSLATE_NOOP(
             "qzo::admin",
             "CURRENT "
             "ブロックが要求された回数です。\r\nこの値はデータベース・バッファのヒット率の計算に"
             "使われます。\r\n【ヒッ"
             "ト率】 1 -(physical reads / (consistent gets + db block gets))")},
        {"physical reads",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "ディスクから読み込まれたデータブロックの合計数です。\r\nこの値はデータベース・バ"
                           "ッファのヒット率の計算に使われ"
                           "ます。\r\n【ヒット率】 1 -(physical reads / (consistent gets + db block gets))")},
        {"physical writes",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "ディスクから書き込まれたデータ・ブロックの合計数です。\r\nこの数は、「physical "
                           "writes direct」の値に\r\nバッ"
                           "ファ・キャッシュからすべての書込み数を加えた数になります。")},
        {"physical writes direct",
         QT_TRANSLATE_NOOP("qzo::admin", "バッファ・キャッシュを（ダイレクト・ロード操作で）\r\nディスクへ直"
                                         "接書き込んだ書込みの数です。")},
        {"redo buffer allocation retries",
         QT_TRANSLATE_NOOP("qzo::admin", "REDOログバッファへの書き込み待ち（再実行回数）です。\r\n値が大き"
                                         "い場合は、初期化パラメータ[LOG_BUFFER]のサ"
                                         "イズを大きくします。")},
        {"sorts (disk)",
         QT_TRANSLATE_NOOP(
             "qzo::admin",
             "ディスク書き込みを伴ったソート操作の回数です。\r\n頻繁にディスク書き込みが発生する"
             "場合は、初期化パラメータ"
             "[SORT_AREA_SIZE]のサイズを大きくします。")},
        {"sorts (memory)",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "ディスク書込みを必要とせず、メモリー内で実行されたソート操作の回数です。\r\nメモ"
                           "リソート率の計算に使われま"
                           "す。\r\n【メモリーソート率】sorts (memory) / (sorts (memory) + sorts (disk))")},
        {"shared pool free memory",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "共有プールの空き容量サイズです。\r\n空き容量サイズが大きい場合、初期化パ"
                           "ラメータ[SHARED_POOL_SIZE]を小さく"
                           "します。")},
        {"java pool free memory", QT_TRANSLATE_NOOP("qzo::admin", "JAVAプールの空き容量サイズです。")},
        {"java pool java used memory", QT_TRANSLATE_NOOP("qzo::admin", "JAVAプールの使用サイズです。")},
        {"large pool free memory", QT_TRANSLATE_NOOP("qzo::admin", "ラージプールの空き容量サイズです。")},
        {"streams pool free memory", QT_TRANSLATE_NOOP("qzo::admin", "STREAMSプールの空き容量サイズです。")},
        {"aggregate PGA target parameter",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "初期化パラメータ[PGA_AGGREGATE_TARGET]"
                           "の現在の値となります。\r\nこのパラメータが設定されていない場合、値は0"
                           "となり、\r\nPGA メモリーの自動管理は使用禁止状態となります。")},
        {"aggregate PGA auto target",
         QT_TRANSLATE_NOOP(
             "qzo::admin",
             "自動管理モード実行中に実際に使用できるPGA メモリーの量です。\r\nこの値は、初期化パラメータ"
             "[PGA_AGGREGATE_TARGET]の値と\r\n現行の作業領域のワークロードから動的に導出され、Oracle "
             "により継続的に調整さ"
             "れます。")},
        {"global memory bound",
         QT_TRANSLATE_NOOP("qzo::admin",
                           "自動管理モードで実行されるPGAメモリーの最大サイズです。\r\nこの値が1MB "
                           "を下回る場合は、\r\n初期化パラメータ"
                           "[PGA_AGGREGATE_TARGET] の値を増やします。")},
        {"over allocation count",
         QT_TRANSLATE_NOOP(
             "qzo::admin",
             "インスタンス起動後からのPGAメモリの過剰割り当ての回数です。\r\n過剰割当てが発生している場合は、"
             "[PGA_AGGREGATE_TARGET] の値を増やします。")},
    };
    value.clear();
    desc.clear();
    for (const auto& row : table) {
        value << QString::fromUtf8(row[0]);
        desc << QCoreApplication::translate("qzo::admin", row[1]);
    }
}

int PerformDescIndex(const QStringList& items, const QString& key) {
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList SegStatColumns() {
    return {QStringLiteral("logical reads"),
            QStringLiteral("buffer busy waits"),
            QStringLiteral("db block changes"),
            QStringLiteral("physical reads"),
            QStringLiteral("physical writes"),
            QStringLiteral("physical reads direct"),
            QStringLiteral("physical writes direct"),
            QStringLiteral("global cache cr blocks served"),
            QStringLiteral("global cache current blocks served"),
            QStringLiteral("ITL waits"),
            QStringLiteral("row lock waits")};
}

QString SegStatSQL(int grouping, const QStringList& ticked) {
    if (ticked.isEmpty())
        return {};
    QStringList literals;
    for (const QString& s : ticked)
        literals << QuoteStr(s);
    const QString filter =
        QStringLiteral("AND STATISTIC_NAME IN (") + literals.join(QLatin1Char(',')) + QStringLiteral(") ");
    const QString where =
        QStringLiteral("FROM V$SEGMENT_STATISTICS WHERE OWNER LIKE :OWNER AND OBJECT_NAME LIKE "
                       ":NAME AND TABLESPACE_NAME LIKE :TBS ");
    switch (grouping) {
    case 0:
        return QStringLiteral("SELECT NULL NAME, NULL OBJECT_TYPE, NULL TABLESPACE_NAME, STATISTIC_NAME, "
                              "SUM(VALUE) ") +
               where + filter + QStringLiteral("GROUP BY STATISTIC_NAME");
    case 1:
        return QStringLiteral(
                   "SELECT NULL NAME, NULL OBJECT_TYPE, TABLESPACE_NAME, STATISTIC_NAME, SUM(VALUE) ") +
               where + filter + QStringLiteral("GROUP BY TABLESPACE_NAME, STATISTIC_NAME");
    default:
        return QStringLiteral("SELECT OWNER || '.' || OBJECT_NAME NAME, OBJECT_TYPE, TABLESPACE_NAME, "
                              "STATISTIC_NAME, VALUE ") +
               where + filter;
    }
}

QString SnapshotKind(TPerformPage page, int grouping) {
    switch (page) {
    case TPerformPage::SysStat: return QStringLiteral("SYSSTAT");
    case TPerformPage::SgaStat: return QStringLiteral("SGASTAT");
    case TPerformPage::PgaStat: return QStringLiteral("PGASTAT");
    case TPerformPage::SegStat:
        return grouping == 1   ? QStringLiteral("SEGSTSP")
               : grouping == 2 ? QStringLiteral("SEGSTOB")
                               : QStringLiteral("SEGSTAL");
    }
    return {};
}

QString SnapshotDatabasePart(const QString& database) {
    return SanitizeFileName(database);
}

QString SnapshotFileName(const QString& kind, const QString& dbPart, const QDateTime& at) {
    return kind + dbPart + at.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".log");
}

QStringList SnapshotNames(const QStringList& fileNames, const QString& kind, const QString& dbPart) {
    const QRegularExpression re(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(kind + dbPart) +
                                            QStringLiteral("[0-9]{12}([0-9]{2})?\\.log")),
        QRegularExpression::CaseInsensitiveOption);
    QStringList out;
    for (const QString& name : fileNames)
        if (re.match(name).hasMatch())
            out << name;
    std::sort(out.begin(), out.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return out;
}

QStringList SelectSnapshots(const QStringList& fileNames, const QString& kind, const QString& dbPart,
                            int logCount) {
    QStringList names = SnapshotNames(fileNames, kind, dbPart);
    while (names.size() > std::max(0, logCount))
        names.removeFirst();
    std::reverse(names.begin(), names.end());
    return names;
}

QString FileNameToDate(const QString& fileName, const QString& dbPart) {
    const QString t = fileName.mid(dbPart.size() + 7, 12);
    return t.mid(2, 2) + QLatin1Char('/') + t.mid(4, 2) + QLatin1Char('/') + t.mid(6, 2) + QLatin1Char(' ') +
           t.mid(8, 2) + QLatin1Char(':') + t.mid(10, 2);
}

QString SnapshotText(const QStringList& keys, const QStringList& values) {
    QString text;
    for (qsizetype i = 0; i < keys.size(); ++i)
        text += keys.at(i) + QLatin1Char('\t') + values.value(i) + QStringLiteral("\r\n");
    return text;
}

TRowIndex SnapshotRowIndex(const QStringList& rowKeys) {
    // The rows come in the server's order, which need not be the order of the
    // save: a value finds its row by key, never by position.
    TRowIndex rowOf;
    rowOf.reserve(rowKeys.size());
    for (qsizetype i = rowKeys.size() - 1; i >= 0; --i)
        rowOf.insert(rowKeys.at(i), i);
    return rowOf;
}

QStringList SnapshotValues(const QStringList& rowKeys, const TRowIndex& rowOf, const QString& text) {
    QStringList values(rowKeys.size());
    QStringView rest(text);
    // A save lists the rows in the order the server gave them then, which is
    // mostly the order it gives now (or its reverse): the neighbours of the
    // last row found are tried before the index.
    // With repeated keys only the index knows which row is the first of them.
    const bool unique = rowOf.size() == rowKeys.size();
    qsizetype last = -1;
    auto at = [&rowKeys, unique](qsizetype i, QStringView key) {
        return unique && i >= 0 && i < rowKeys.size() && QStringView(rowKeys.at(i)) == key;
    };
    while (!rest.isEmpty()) {
        qsizetype end = rest.indexOf(u'\n');
        QStringView line = end < 0 ? rest : rest.left(end);
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0)
            continue;
        const QStringView key = line.left(tab);
        qsizetype row = -1;
        if (at(last + 1, key))
            row = last + 1;
        else if (at(last - 1, key))
            row = last - 1;
        if (row < 0) {
            const auto it = rowOf.constFind(key.toString());
            if (it == rowOf.constEnd())
                continue;
            row = *it;
        }
        values[row] = line.mid(tab + 1).toString();
        last = row;
    }
    return values;
}

QStringList SnapshotValues(const QStringList& rowKeys, const QString& text) {
    return SnapshotValues(rowKeys, SnapshotRowIndex(rowKeys), text);
}

void ApplyDifference(QVector<QStringList>& columns) {
    auto number = [](const QString& s) {
        bool ok = false;
        const qint64 v = s.trimmed().toLongLong(&ok);
        return ok ? v : qint64(0);
    };
    for (qsizetype c = 0; c + 1 < columns.size(); ++c) {
        QStringList& col = columns[c];
        const QStringList& older = columns.at(c + 1);
        for (qsizetype r = 0; r < col.size(); ++r)
            col[r] = QString::number(number(col.at(r)) - number(older.value(r)));
    }
}

int PerformLogCount(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 1 ? n : 1;
}

TAutoSaveDecision AutoSaveDecision(bool performSave, bool dbaMode, bool dialog, int performDay,
                                   double lastAutoSave, const QDateTime& now) {
    TAutoSaveDecision d;
    if (!performSave || !dbaMode)
        return d;
    if (lastAutoSave != 0 && platform::toOleDateTime(now) <= lastAutoSave + performDay)
        return d;
    d.run = true;
    if (!dialog)
        return d;
    if (lastAutoSave != 0 && performDay != 0)
        d.question =
            QCoreApplication::translate(
                "qzo::admin",
                "前回の自動保存から%1日以上が経過しています。\r\n現在のパフォーマンス情報を保存しますか？")
                .arg(performDay);
    else
        d.question = QCoreApplication::translate(
            "qzo::admin", "パフォーマンス情報の自動保存設定が有効になっています。\r\n現在のパフォー"
                          "マンス情報を保存しますか？");
    return d;
}

}  // namespace qzo::admin
