#include "admin/trace_sql.h"

#include "app/server_text.h"
#include "platform/atomic_file.h"
#include "platform/oracle_charset.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <thread>
#include <utility>

namespace qzo::admin {

namespace {

using platform::TextEncoding;

constexpr int kCodeColumn = 40;  // bytes before the code

QByteArray ansi(const QString& text) {
    return platform::encodeText(text, TextEncoding::Ansi).bytes;
}

QString entry(const QString& label, const char* code) {
    QString text = label;
    text += QString(std::max<qsizetype>(1, kCodeColumn - ansi(text).size()), QLatin1Char(' '));
    text += QString::fromLatin1(code);
    if (qstrlen(code) == 5)
        text += QLatin1Char(' ');
    return text;
}

// A path as one argument of the runner's command line: in double quotes, a
// quote inside and the backslashes before a quote escaped as the runner reads them.
QString quotedArgument(const QString& text) {
    QString out = QStringLiteral("\"");
    qsizetype backslashes = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"')) {
            out += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        } else {
            out += QString(backslashes, QLatin1Char('\\'));
        }
        backslashes = 0;
        out += c;
    }
    out += QString(backslashes * 2, QLatin1Char('\\'));
    out += QLatin1Char('"');
    return out;
}

// A bare argument whose double quotes reach the tool as they stand (a quoted
// plan-table name).
QString bareArgument(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return out;
}

// The sort kinds in their design order: the label (its source text) and the code.
struct TSortKind {
    const char* label;
    const char* code;
};
constexpr TSortKind kSortKinds[] = {
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 回数"), "PRSCNT"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 CPU時間"), "PRSCPU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 経過時間"), "PRSELA"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 ﾃﾞｨｽｸｱｸｾｽ数"), "PRSDSK"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 consistent 読込数"), "PRSQRY"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 current 読込数"), "PRSCU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "解析処理 ﾗｲﾌﾞﾗﾘｷｬｯｼｭﾐｽ数"), "PRSMIS"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 回数"), "EXECNT"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 CPU時間"), "EXECPU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 経過時間"), "EXEELA"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 ﾃﾞｨｽｸｱｸｾｽ数"), "EXEDSK"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 consistent 読込数"), "EXEQRY"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 current 読込数"), "EXECU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 処理行数"), "EXEROW"},
    {QT_TRANSLATE_NOOP("qzo::admin", "実行処理 ﾗｲﾌﾞﾗﾘｷｬｯｼｭﾐｽ数"), "EXEMIS"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 回数"), "FCHCNT"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 CPU時間"), "FCHCPU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 経過時間"), "FCHELA"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 ﾃﾞｨｽｸｱｸｾｽ数"), "FCHDSK"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 consistent 読込数"), "FCHQRY"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 current 読込数"), "FCHCU"},
    {QT_TRANSLATE_NOOP("qzo::admin", "読込処理 読込行数"), "FCHROW"},
    {QT_TRANSLATE_NOOP("qzo::admin", "ﾕｰｻﾞｰID"), "USERID"},
};

}  // namespace

QStringList TraceSortEntries() {
    QStringList entries;
    for (const TSortKind& k : kSortKinds)
        entries << entry(QCoreApplication::translate("qzo::admin", k.label), k.code);
    return entries;
}

QString StoredTraceSortEntry(const QString& code) {
    for (const TSortKind& k : kSortKinds)
        if (code == QLatin1String(k.code))
            return entry(QString::fromUtf8(k.label), k.code);
    return QString();
}

QString TraceSortCode(const QString& entry) {
    const QString text = entry.trimmed();
    return text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1);
}

bool TraceSortLess(const QString& a, const QString& b) {
    return ansi(a) < ansi(b);
}

QString TkprofExplainLogon(const QString& userId, const QString& password, const QString& database,
                           const QString& connectString) {
    if (userId.isEmpty())
        return connectString;
    return userId.trimmed() + QLatin1Char('/') + password.trimmed() + QLatin1Char('@') + database;
}

QString TkprofCommandLine(const TTkprofRun& run) {
    QString line = quotedArgument(run.tool) + QLatin1Char(' ') + quotedArgument(run.traceFile) +
                   QLatin1Char(' ') + quotedArgument(run.outputFile);
    if (run.explain) {
        // One argument in TKPROF's documented form EXPLAIN=user/password@db:
        // no shell reads the list, so quotes around it would reach TKPROF as
        // part of the password.
        line += QLatin1Char(' ') + quotedArgument(QStringLiteral("explain=") + run.explainLogon);
        if (!run.planTable.isEmpty())
            line += QStringLiteral(" table=") + bareArgument(run.planTable);
    }
    if (run.print.trimmed().toLongLong() > 0)
        line += QStringLiteral(" print=") + run.print.trimmed();
    line += run.aggregate ? QStringLiteral(" Aggregate=yes") : QStringLiteral(" Aggregate=no");
    line += run.sys ? QStringLiteral(" sys=yes") : QStringLiteral(" sys=no");
    if (!run.sortEntries.isEmpty()) {
        QStringList codes;
        for (const QString& e : run.sortEntries)
            codes << TraceSortCode(e);
        line += QStringLiteral(" sort=") + codes.join(QLatin1Char(','));
    }
    return line;
}

QString TkprofOutputFile(const QString& folder, const QString& traceFile) {
    return folder + QFileInfo(traceFile).completeBaseName() + QStringLiteral(".prf");
}

TTraceCheck CheckTkprofRun(const TTraceCheckInput& in) {
    if (in.traceFile.isEmpty())
        return TTraceCheck::NoTraceFile;
    if (!in.traceFileExists)
        return TTraceCheck::TraceFileMissing;
    if (in.explain && in.selectUser && in.userId.isEmpty())
        return TTraceCheck::NoPlanUser;
    if (in.explain && in.selectUser && in.password.isEmpty())
        return TTraceCheck::NoPlanPassword;
    if (in.tool.isEmpty())
        return TTraceCheck::NoTool;
    if (!in.toolExists)
        return TTraceCheck::ToolMissing;
    return TTraceCheck::None;
}

QString TraceCheckMessage(TTraceCheck check) {
    switch (check) {
    case TTraceCheck::NoTraceFile:
        return QCoreApplication::translate("qzo::admin", "トレースファイル名を入力して下さい。");
    case TTraceCheck::TraceFileMissing:
        return QCoreApplication::translate(
            "qzo::admin",
            "指定したトレースファイルが見つかりません。\r\nトレースファイル名を入力して下さい。");
    case TTraceCheck::NoPlanUser:
        return QCoreApplication::translate("qzo::admin", "ユーザーを入力して下さい。");
    case TTraceCheck::NoPlanPassword:
        return QCoreApplication::translate("qzo::admin", "パスワードを入力して下さい。");
    case TTraceCheck::NoTool:
        return QCoreApplication::translate("qzo::admin", "使用ツールを入力して下さい。");
    case TTraceCheck::ToolMissing:
        return QCoreApplication::translate("qzo::admin", "使用ツールで指定されたパスが見つかりません。");
    case TTraceCheck::None: break;
    }
    return QString();
}

QStringList WithTraceFolder(const QStringList& lines, const QString& database, const QString& folder) {
    QStringList out;
    bool stored = false;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(database, Qt::CaseInsensitive) == 0) {
            if (!stored && !folder.isEmpty())
                out << database + QLatin1Char('=') + folder;
            stored = true;
            continue;
        }
        out << line;
    }
    if (!stored && !folder.isEmpty())
        out << database + QLatin1Char('=') + folder;
    return out;
}

TCleanReport ReadCleanReport(const QString& path, const std::function<void(const QByteArray&)>& show) {
    TCleanReport report;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.error = path + QStringLiteral(": ") + file.errorString();
        return report;
    }
    report.bytes = file.readAll();
    // A read cut short must not pass for the report, nor be written back over it.
    if (file.error() != QFileDevice::NoError) {
        report.error = path + QStringLiteral(": ") + file.errorString();
        report.bytes.clear();
        return report;
    }
    file.close();
    report.ok = true;
    // The buffer is the only one of its bytes, so they are cleaned where they lie.
    char* const data = report.bytes.data();
    const qsizetype size = report.bytes.size();
    auto* nul = static_cast<char*>(std::memchr(data, 0, size_t(size)));
    if (!nul) {
        if (show)
            show(std::as_const(report.bytes));
        return report;
    }
    // Eight bytes at a time: each NUL byte of a word gets the blank's one bit (0x20).
    char* const end = data + size;
    constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL, kHigh = 0x8080808080808080ULL;
    for (; end - nul >= 8; nul += 8) {
        quint64 word;
        std::memcpy(&word, nul, 8);
        const quint64 zeros = ~(((word & kLow7) + kLow7) | word) & kHigh;
        if (zeros) {
            word |= zeros >> 2;
            std::memcpy(nul, &word, 8);
        }
    }
    for (; nul != end; ++nul)
        if (*nul == '\0')
            *nul = ' ';
    // The report stays readable by other tools. Both threads only read the bytes.
    platform::AtomicWriteResult written;
    {
        const QByteArray& bytes = report.bytes;
        std::jthread writer(
            [&written, &path, &bytes] { written = platform::writeFileAtomically(path, bytes); });
        if (show)
            show(bytes);
    }
    if (!written.ok)
        report.rewriteError = written.error;
    return report;
}

namespace {

bool IsAscii(const QByteArray& bytes) {
    // Eight bytes at a time: a report of 100 MB is checked in a few milliseconds.
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    quint64 high = 0;
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        high |= word;
    }
    for (; p != end; ++p)
        high |= quint8(*p);
    return !(high & 0x8080808080808080ULL);
}

bool IsUtf8Set(const app::ServerTextEncoding& encoding) {
    return encoding.database ? encoding.database->codec == "UTF-8" : encoding.fallback == TextEncoding::Utf8;
}

// Stateless encodings whose single bytes below 0x80 are always ASCII; UTF-7,
// UTF-16 and a locale's unknown one are not.
bool KeepsAscii(const app::ServerTextEncoding& encoding) {
    if (encoding.database) {
        static const QByteArrayList kAsciiKept = {"UTF-8",       "CP932",       "EUC-JP", "US-ASCII",
                                                  "ISO-8859-1",  "ISO-8859-15", "GBK",    "windows-1252",
                                                  "windows-950", "windows-949"};
        if (!kAsciiKept.contains(encoding.database->codec))
            return false;
    } else if (encoding.fallback != TextEncoding::Ansi && encoding.fallback != TextEncoding::Utf8) {
        return false;
    }
    // And they do here: every ASCII byte decodes to its own character.
    static const QByteArray kAscii = [] {
        QByteArray all;
        for (int c = 1; c < 0x80; ++c)
            all += char(c);
        return all;
    }();
    return app::DecodeServerFile(kAscii, encoding) == QLatin1StringView(kAscii);
}

}  // namespace

bool ReportIsUtf8Text(const QByteArray& bytes, const app::ServerTextEncoding& encoding) {
    if (IsUtf8Set(encoding))
        return !bytes.startsWith("\xef\xbb\xbf") && platform::isValidUtf8(bytes);
    // ASCII alone is valid UTF-8, and checked faster than a validity check runs.
    return IsAscii(bytes) && KeepsAscii(encoding);
}

}  // namespace qzo::admin
