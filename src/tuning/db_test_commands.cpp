#include "tuning/db_test_commands.h"

#include "db/sql_text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace qzo::tuning {

const QString kDBTestGatherStartSQL =
    QStringLiteral("BEGIN DBMS_STATS.GATHER_SYSTEM_STATS(GATHERING_MODE => 'START'); END;");
const QString kDBTestGatherStopSQL =
    QStringLiteral("BEGIN DBMS_STATS.GATHER_SYSTEM_STATS(GATHERING_MODE => 'STOP'); END;");
const QString kDBTestTotalWaitSQL = QStringLiteral(
    "SELECT SUM(TOTAL_WAITS) FROM V$SYSTEM_EVENT E, V$EVENT_NAME N WHERE E.EVENT = N.NAME AND N.NAME IN "
    "('enq: PW - flush prewarm buffers', 'enq: RO - contention', 'enq: RO - fast object reuse', "
    "'enq: KO - fast object checkpoint', 'enq: TM - contention', 'enq: TX - row lock contention')");
const QString kDBTestAuxStatsSQL = QStringLiteral(
    "SELECT PNAME, PVAL1, PVAL2 FROM SYS.AUX_STATS$ WHERE SNAME = 'SYSSTATS_MAIN' ORDER BY PNAME ");

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool IsBlank(const QStringList& lines) {
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            return false;
    return true;
}

}  // namespace

QStringList DBTestSplitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList ScriptCommands(const QString& text) {
    QStringList commands;
    QStringList buffer;
    for (const QString& line : DBTestSplitLines(text)) {
        if (line.trimmed() != QLatin1String("/")) {
            buffer.append(line);
            continue;
        }
        // Blank lines before a "/" make no statement; they stay and lead the next one.
        if (!IsBlank(buffer)) {
            commands.append(buffer.join(kCrLf));
            buffer.clear();
        }
    }
    if (!IsBlank(buffer))
        commands.append(buffer.join(kCrLf));
    return commands;
}

QStringList TraceCommands(const QString& text) {
    TTraceCommandWalk walk;
    for (const QString& line : DBTestSplitLines(text))
        walk.line(line);
    return walk.finish();
}

void TTraceCommandWalk::line(QStringView line) {
    static const QLatin1StringView kSeparator("=====================");
    static const QLatin1StringView kParsing("PARSING IN CURSOR ");
    static const QLatin1StringView kEnd("END OF STMT");
    switch (m_state) {
    case State::Scan:
        if (line == kSeparator)
            m_state = State::AfterSeparator;
        return;
    case State::AfterSeparator:
        // A line after a separator that opens nothing is read like any other:
        // it may be a separator itself.
        if (line.startsWith(kParsing)) {
            m_state = State::InText;
            m_text.clear();
            m_textHasLine = false;
        } else if (line != kSeparator) {
            m_state = State::Scan;
        }
        return;
    case State::InText:
        if (line == kEnd) {
            m_commands.append(std::exchange(m_text, {}));
            m_state = State::Scan;
            return;
        }
        if (m_textHasLine)
            m_text += kCrLf;
        m_text += line;
        m_textHasLine = true;
        return;
    }
}

QStringList TTraceCommandWalk::finish() {
    if (m_state == State::InText)
        m_commands.append(std::exchange(m_text, {}));
    m_state = State::Scan;
    return std::exchange(m_commands, {});
}

bool IsTraceFileName(const QString& fileName) {
    return fileName.endsWith(QLatin1String(".trc"), Qt::CaseInsensitive);
}

bool IsPlSqlText(const QString& text) {
    if (db::commandKind(text) == db::CommandKind::ExecuteBlock)
        return true;
    static const QRegularExpression kStoredCode(
        QStringLiteral("^\\s*CREATE\\s+(OR\\s+REPLACE\\s+)?((NON)?EDITIONABLE\\s+)?"
                       "(PROCEDURE|FUNCTION|PACKAGE|TRIGGER|TYPE)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return kStoredCode.match(text).hasMatch();
}

QString ExportScriptText(const QStringList& commands) {
    QString out;
    for (const QString& command : commands) {
        QString text = command.trimmed();
        if (text.endsWith(u';') && !IsPlSqlText(text))
            text.chop(1);
        if (text.isEmpty() || text == QLatin1String("/"))
            continue;
        out += text + kCrLf + QStringLiteral("/") + kCrLf;
    }
    return out;
}

QString SessionStatementText(const QString& command) {
    QStringList lines = DBTestSplitLines(command);
    // Each step takes the last character of the last line; a line left empty by
    // it goes with its line break.
    const auto dropLast = [&lines](QChar c) {
        if (lines.isEmpty() || !lines.last().endsWith(c))
            return;
        lines.last().chop(1);
        if (lines.last().isEmpty())
            lines.removeLast();
    };
    dropLast(u'/');
    if (!IsPlSqlText(lines.join(kCrLf)))
        dropLast(u';');
    return lines.join(kCrLf);
}

QStringList DBTestStatusLines(const TDBTestStatus& s) {
    const auto shown = [](const char* text) {
        return QCoreApplication::translate("qzo::tuning::TfrmDBTest", text);
    };
    QStringList lines;
    const bool allFailed = s.sessionCount > 0 && s.logonFailures >= s.sessionCount;
    const QString failures =
        s.logonFailures > 0
            ? shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "(ログオンに失敗したセッション: %1)"))
                  .arg(s.logonFailures)
            : QString();
    if (s.finished) {
        if (s.aborted)
            lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "負荷テストを中断しました。")) +
                         failures;
        else if (allFailed)
            lines << shown(
                         QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "負荷テストを実行できませんでした。")) +
                         failures;
        else
            lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "負荷テストが完了しました。")) +
                         failures;
    } else if (!s.sampling) {
        return {shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "セッション作成中…"))};
    } else {
        lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "負荷テスト実行中..."));
    }
    const QString rule = QStringLiteral("----------------------------");
    lines << rule;
    lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "経過時間         : %1秒"))
                 .arg(s.elapsedMs ? *s.elapsedMs / 1000 : 0);
    lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "接続セッション数 : %1"))
                 .arg(s.sessionCountText);
    lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "  うち処理完了数 : %1")).arg(s.doneCount);
    if (s.logonFailures > 0)
        lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "  うちログオン失敗数 : %1"))
                     .arg(s.logonFailures);
    if (s.dbaMode)
        lines << shown(QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "ロック待ち時間 : %1ミリ秒"))
                     .arg(s.lockWaits);
    lines << rule;
    return lines;
}

std::optional<TSystemStatItem> SystemStatItem(const QString& pname, const QString& pval1,
                                              const QString& pval2) {
    // clang-format off
    static const std::pair<const char*, const char*> kDescriptions[] = {
        {"CPUSPEED",   QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "作業負荷がない場合の1秒当たりのCPU平均サイクル数")},
        {"CPUSPEEDNW", QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "作業負荷がある場合の1秒当たりのCPU平均サイクル数")},
        {"IOSEEKTIM",  QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "シーク時間、待機時間およびOS オーバーヘッド時間")},
        {"IOTFRSPEED", QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "1要求あたりの読込み速度")},
        {"MAXTHR",     QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "最大I/Oスループット")},
        {"SREADTIM",   QT_TRANSLATE_NOOP("qzo::tuning::TfrmDBTest", "単一ブロック平均読込み時間")},
    };
    // clang-format on
    for (const auto& [name, description] : kDescriptions) {
        if (pname != QLatin1String(name))
            continue;
        QString value = pval1;
        if (pval1.isEmpty()) {
            value = pval2;
        } else if (pname == QLatin1String("CPUSPEEDNW")) {
            bool ok = false;
            const double number = pval1.toDouble(&ok);
            if (ok)
                value = QString::number(std::llround(number));
        }
        return TSystemStatItem{pname, value,
                               QCoreApplication::translate("qzo::tuning::TfrmDBTest", description)};
    }
    return std::nullopt;
}

TIntegerAxis IntegerAxis(double largest) {
    const qint64 top = largest > 1 ? qint64(std::ceil(largest)) : 1;
    // Labels printed with %d: a step below 1 would show one number twice.
    for (qint64 scale = 1;; scale *= 10)
        for (const qint64 step : {scale, 2 * scale, 5 * scale}) {
            const qint64 steps = (top + step - 1) / step;
            if (steps <= 5)
                return {steps * step, int(steps) + 1};
        }
}

}  // namespace qzo::tuning
