#include "plsql/debug_session.h"

#include "app/message_boxes.h"
#include "app/text_services.h"
#include "platform/dialogs.h"
#include "plsql/debug_sql.h"
#include "plsql/exec_proc.h"

#include <QCoreApplication>
#include <QRegularExpression>

using namespace qzo::app;

namespace qzo::plsql {

namespace mb = qzo::platform::mb;
using namespace debug_sql;

namespace {

int toIntDef(const QString& text, int fallback) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void warn(const QString& text) {
    ShowMessageBox(text, mb::ICONWARNING);
}

// The frame column: a schema and an object joined by ".", or the object alone.
std::pair<QString, QString> splitProgram(const QString& frame) {
    const int dot = frame.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {QString(), frame};
    return {frame.left(dot), frame.mid(dot + 1)};
}

QString valueOf(int result, const QString& pvar) {
    if (result == kSuccess)
        return pvar;
    if (result == kErrorNullValue)
        return QStringLiteral("(null)");
    return QCoreApplication::translate("qzo::plsql::TDebugSession", kNoVariableText);
}

void showSetValueResult(int result, bool byFrame) {
    switch (result) {
    case kErrorIllegalValue:
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession", "指定した値を設定できません。"));
        break;
    case kErrorIllegalNull:
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession",
                                         "変数はNOT NULLで指定されているため、NULLは設定できません。"));
        break;
    case kErrorValueMalformed:
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession", "値が正しくありません。 "));
        break;
    case kErrorOther:
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession", "エラーが発生しました。 "));
        break;
    case kErrorNameIncomplete:
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession", "代入文をスカラーに変換できません。"));
        break;
    case kErrorUnimplemented:
        warn(byFrame ? QCoreApplication::translate("qzo::plsql::TDebugSession",
                                                   "その変数に値を書き込むことはできません。")
                     : QCoreApplication::translate("qzo::plsql::TDebugSession",
                                                   "その変数には値を設定できません。"));
        break;
    default: break;
    }
}

}  // namespace

TBreakpoints ParseBreakpointListing(const QString& listing) {
    TBreakpoints out;
    const QStringList lines = listing.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("No breakpoints currently set"))
            break;
        const int dot = line.indexOf(QLatin1Char('.'));
        const QString head = dot < 0 ? line : line.left(dot);
        QString rest = dot < 0 ? QString() : line.mid(dot + 1);
        if (rest.trimmed() == QLatin1String("unused"))
            continue;
        TBreakpoint bp;
        bp.nBreakpointNo = toIntDef(head, -1);
        const int comma = rest.indexOf(QLatin1Char(','));
        bp.sProgramName = (comma < 0 ? rest : rest.left(comma)).trimmed();
        rest = comma < 0 ? QString() : rest.mid(comma + 1);
        const int lineWord = rest.indexOf(QLatin1String("Line"));
        rest = lineWord < 0 ? QString() : rest.mid(lineWord + 4);
        const int bracket = rest.indexOf(QLatin1Char('['));
        bool ok = false;
        const int number = (bracket < 0 ? rest : rest.left(bracket)).trimmed().toInt(&ok);
        bp.nLine = ok ? number - 1 : -1;
        out.push_back(bp);
    }
    return out;
}

QString BreakpointKey(const QString& name, const QString& owner, const QString& dbLink, int row) {
    return name + owner + dbLink + QString::number(row);
}

TDebugSession::TDebugSession(IDebugService& service, IDebugSourcePane& pane, IDebugRunOwner* owner,
                             TDebugSessionSetup setup)
    : m_service(service), m_pane(pane), m_owner(owner), FSerial(std::move(setup.serial)),
      FSubPrgName(std::move(setup.subProgram)), m_outputBuffer(setup.outputBuffer),
      m_keepAliveInvalidStandby(setup.keepAliveInvalidStandby) {
    // the runner's anonymous block stands at depth 1
    FDepth.Add(1, QString(), QString());
    appendEmptyRow();
}

void TDebugSession::Start() {
    m_service.Attach(m_outputBuffer, FSerial);
    const int synchronized = m_service.Synchronize();
    m_attached = true;
    if (synchronized == kErrorTimeout)
        return;
    for (int i = 0; i < 100 && FRInfo.StackDepth <= 1; ++i)
        ContinueProgram(kBreakAnyCall);
}

void TDebugSession::ContinueProgram(int breakFlag) {
    if (m_programEnded)
        return;
    const TRInfo old = FRInfo;
    m_service.Continue(breakFlag, FRInfo);

    if (breakFlag == kAbortExecution && FDepth.Count() >= 1) {
        FDepth.Clear();
        ContinueProgram(kAbortExecution);
    }
    // A trigger body's last line does not return by itself: one more trace step.
    if (old.PRG_Namespace == 3 && (breakFlag == kBreakNextLine || breakFlag == kBreakAnyCall) &&
        m_pane.LineCount() == old.Line && FRInfo.Terminated != 1)
        ContinueProgram(kBreakAnyCall);

    if (FRInfo.PRG_Name.isEmpty()) {
        if (FDepth.Count() > 1) {
            FDepth.Clear();
            ContinueProgram(kBreakNextLine);
        }
        return;
    }

    if (old.Line >= 1 && old.Line <= m_pane.LineCount())
        m_pane.SetMark(old.Line - 1, kMarkCurrentLine, false);

    const int d = FRInfo.StackDepth;
    const int n = FDepth.Count();
    if (n > d) {
        for (int i = n - 1; i >= d && i >= 0; --i)
            FDepth.Delete(i);
        // At depth 0 no entry is left to rename.
        if (FDepth.Count() > 0) {
            FDepth.SetSchema(FDepth.Count() - 1, FRInfo.PRG_Owner);
            FDepth.SetObjectName(FDepth.Count() - 1, FRInfo.PRG_Name);
        }
        reloadUnit();
    } else if (n < d) {
        const QString unknown = QCoreApplication::translate("qzo::plsql::TDebugSession", kUnknownUnitText);
        for (int i = 0; i < d - n - 1; ++i)
            FDepth.Add(1, unknown, unknown);
        FDepth.Add(FRInfo.PRG_Namespace, FRInfo.PRG_Owner, FRInfo.PRG_Name);
        reloadUnit();
    } else if (d > 0) {
        const int top = FDepth.Count() - 1;
        if (FDepth.Schema(top) != FRInfo.PRG_Owner || FDepth.ObjectName(top) != FRInfo.PRG_Name) {
            FDepth.SetSchema(top, FRInfo.PRG_Owner);
            FDepth.SetObjectName(top, FRInfo.PRG_Name);
            reloadUnit();
        }
    }

    for (int row = 0; row < m_pane.LineCount(); ++row)
        if (findBreak(keyOf(row)) >= 0)
            m_pane.SetMark(row, kMarkBreakpoint, true);

    if (FRInfo.Line >= 1 && FRInfo.Line <= m_pane.LineCount()) {
        m_pane.SetMark(FRInfo.Line - 1, kMarkCurrentLine, true);
        m_pane.ShowRow(FRInfo.Line - 1);
    }
    writeLog();
    RefreshValues();
}

void TDebugSession::reloadUnit() {
    LoadUnitSource(FRInfo.PRG_Owner, FRInfo.PRG_Name);
    LoadVariableNames();
}

void TDebugSession::writeLog() {
    QStringList lines;
    lines << QCoreApplication::translate("qzo::plsql::TDebugSession", "<プログラム実行情報>")
          << QStringLiteral("Namespace  : ") + QString::number(FRInfo.PRG_Namespace)
          << QStringLiteral("Program    : ") + FRInfo.PRG_Name
          << QStringLiteral("Owner      : ") + FRInfo.PRG_Owner
          << QStringLiteral("DBLink     : ") + FRInfo.PRG_DBLink
          << QStringLiteral("Line       : ") + QString::number(FRInfo.Line)
          << QStringLiteral("Terminated : ") + QString::number(FRInfo.Terminated)
          << QStringLiteral("Breakpoint : ") + QString::number(FRInfo.Breakpoint)
          << QStringLiteral("StackDepth : ") + QString::number(FRInfo.StackDepth)
          << QStringLiteral("Reason     : ") + QString::number(FRInfo.Reason)
          << QCoreApplication::translate("qzo::plsql::TDebugSession", "<コールスタック情報>");
    for (int k = 1; k < FDepth.Count(); ++k)
        lines << QString(2 * k, QLatin1Char(' ')) + FDepth.Schema(k) + QLatin1Char('.') +
                     FDepth.ObjectName(k);
    m_log = lines.join(QLatin1Char('\n'));
}

void TDebugSession::LoadUnitSource(const QString& owner, const QString& name) {
    m_pane.SetLines({});
    const QStringList rows = m_service.UnitSource(owner, name, FRInfo.PRG_Namespace == 3);
    QStringList lines;
    lines.reserve(rows.size());
    for (QString text : rows) {
        if (text.endsWith(QLatin1String("\r\n")))
            text.chop(2);
        else if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        lines << text;
    }
    m_pane.SetLines(lines);
    LoadBreakpoints();
    MarkBreakpointRows();
}

void TDebugSession::LoadBreakpoints() {
    L_wBreakpoints.clear();
    L_wBreakpoints = ParseBreakpointListing(m_service.ShowBreakpoints());
}

void TDebugSession::MarkBreakpointRows() {
    const int count = m_pane.LineCount();
    for (int row = 0; row < count; ++row)
        m_pane.SetMark(row, kMarkBreakpoint, false);
    for (const TBreakpoint& bp : L_wBreakpoints)
        if (bp.sProgramName == FRInfo.PRG_Name && bp.nLine >= 0 && bp.nLine < count)
            m_pane.SetMark(bp.nLine, kMarkBreakpoint, true);
}

QString TDebugSession::keyOf(int row) const {
    return BreakpointKey(FRInfo.PRG_Name, FRInfo.PRG_Owner, FRInfo.PRG_DBLink, row);
}

int TDebugSession::findBreak(const QString& key) const {
    for (size_t i = 0; i < FBreak.size(); ++i)
        if (FBreak[i].first == key)
            return int(i);
    return -1;
}

void TDebugSession::SetBreakpoint(int row) {
    const QString key = keyOf(row);
    if (findBreak(key) >= 0) {
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession",
                                         "指定した行には既にブレークポイントが設定されています。"));
        return;
    }
    int number = 0;
    const int result = m_service.SetBreakpoint(row + 1, number);
    if (result == kSuccess) {
        FBreak.emplace_back(key, number);
        m_pane.SetMark(row, kMarkBreakpoint, true);
    } else if (result == kErrorIllegalLine) {
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession",
                                         "この行にブレークポイントは設定できません。"));
    } else if (result == kErrorNoSuchBreakpt) {
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession",
                                         "該当するプログラムユニットが存在しません。"));
    }
}

void TDebugSession::DeleteBreakpoint(int row) {
    const int index = findBreak(keyOf(row));
    if (index < 0) {
        warn(QCoreApplication::translate("qzo::plsql::TDebugSession",
                                         "指定した行にはブレークポイントが設定されていません。"));
        return;
    }
    m_service.DeleteBreakpoint(FBreak[size_t(index)].second);
    FBreak.erase(FBreak.begin() + index);
    m_pane.SetMark(row, kMarkBreakpoint, false);
}

void TDebugSession::ToggleBreakpoint(int row) {
    if (findBreak(keyOf(row)) < 0)
        SetBreakpoint(row);
    else
        DeleteBreakpoint(row);
}

bool TDebugSession::Abort() {
    if (ShowMessageBox(QCoreApplication::translate("qzo::plsql::TDebugSession", "デバッグを終了しますか？"),
                       mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
        return false;
    // the program ended while the question was up: there is nothing to abort
    if (m_programEnded)
        return false;
    if (m_owner)
        m_owner->DebugAborted();
    LoadBreakpoints();
    for (const TBreakpoint& bp : L_wBreakpoints)
        if (bp.sProgramName == FRInfo.PRG_Name)
            m_service.DeleteBreakpoint(bp.nBreakpointNo);
    ContinueProgram(kAbortExecution);
    return true;
}

void TDebugSession::Detach() {
    m_service.Detach();
}

bool TDebugSession::KeepAliveTick() {
    if (!m_service.Connected())
        return false;
    // Resetting the system idle timer has no counterpart on this desktop.
    (void)m_keepAliveInvalidStandby;
    try {
        m_service.KeepAlive();
    } catch (const qzo::Error&) {
        // a failed keep-alive is no reason to disturb the debugging
    }
    return true;
}

bool TDebugSession::gatePasses() const {
    return m_owner && m_owner->DebugVersion() >= 2.2 - 1e-9;
}

int TDebugSession::GetVariableValue(const QString& frame, const QString& varName, QString& value) {
    value = QCoreApplication::translate("qzo::plsql::TDebugSession", kNoVariableText);
    int result = -1;
    bool isFrame = false;
    const int f = frame.trimmed().toInt(&isFrame);
    const QString quoted = QuoteName(varName);
    QString pvar;
    if (isFrame) {
        result = m_service.GetValueByFrame(f, quoted, pvar);
        value = valueOf(result, pvar);
    } else if (gatePasses()) {
        const auto [schema, object] = splitProgram(frame);
        for (int ns = 0; ns <= 3; ++ns) {
            pvar.clear();
            result = m_service.GetValueByProgram(ns, schema, object, quoted, pvar);
            value = valueOf(result, pvar);
            if (result == kSuccess || result == kErrorNullValue)
                break;
        }
    }
    return result;
}

int TDebugSession::SetVariableValue(const QString& frame, const QString& varName, const QString& newValue) {
    const QString statement = Assignment(QuoteName(varName), newValue);
    int result = -1;
    bool isFrame = false;
    const int f = frame.trimmed().toInt(&isFrame);
    if (isFrame) {
        result = m_service.SetValueByFrame(f, statement);
        showSetValueResult(result, true);
    } else if (gatePasses()) {
        const auto [schema, object] = splitProgram(frame);
        for (int ns = 0; ns <= 3; ++ns) {
            result = m_service.SetValueByProgram(ns, schema, object, statement);
            showSetValueResult(result, false);
            if (result == kSuccess || result == kErrorIllegalValue || result == kErrorIllegalNull ||
                result == kErrorValueMalformed || result == kErrorOther || result == kErrorNameIncomplete)
                break;
        }
    }
    return result;
}

void TDebugSession::LoadVariableNames() {
    if (!gatePasses() || FDepth.Count() == 0)
        return;
    const int c = FDepth.Count();
    const QString s = FDepth.Schema(c - 1);
    const QString o = FDepth.ObjectName(c - 1);
    try {
        for (int i = int(m_rows.size()) - 1; i >= 0; --i)
            if (toIntDef(m_rows[size_t(i)][0], 0) > c)
                m_rows.erase(m_rows.begin() + i);
        QString text = m_service.VariableNameText(s, o, FSubPrgName);
        text.replace(QLatin1Char('"'), QLatin1Char('\n'));
        const QString depth = QString::number(c);
        const QString program = s + QLatin1Char('.') + o;
        for (const QString& raw : text.split(QLatin1Char('\n'))) {
            const QString name = raw.trimmed();
            if (name.isEmpty())
                continue;
            bool listed = false;
            for (const QStringList& row : m_rows)
                if (row[1] == name && toIntDef(row[0], c) == c)
                    listed = true;
            if (listed)
                continue;
            QString value;
            QString frame = depth;
            int result = GetVariableValue(frame, name, value);
            if (result != kSuccess && result != kErrorNullValue) {
                frame = program;
                result = GetVariableValue(frame, name, value);
            }
            if (result == kSuccess || result == kErrorNullValue) {
                m_rows.back() = {frame, name, value};
                appendEmptyRow();
            }
        }
    } catch (const qzo::Error&) {
        // the names are a convenience: the grid keeps what it has
    }
}

void TDebugSession::RefreshValues() {
    for (QStringList& row : m_rows) {
        if (row[1].trimmed().isEmpty())
            continue;
        QString value;
        GetVariableValue(row[0].trimmed(), row[1].trimmed(), value);
        row[2] = value;
    }
}

void TDebugSession::CellEdited(int column, int row, const QString& text, bool editing) {
    QStringList& cells = m_rows.at(size_t(row));
    cells[column] = text;
    if (!editing) {
        if ((column == 0 || column == 1) && !cells[1].isEmpty()) {
            QString value;
            GetVariableValue(cells[0].trimmed(), cells[1].trimmed(), value);
            m_rows[size_t(row)][2] = value;
        } else if (column == 2) {
            SetVariableValue(cells[0].trimmed(), cells[1].trimmed(), cells[2].trimmed());
            QString value;
            GetVariableValue(m_rows[size_t(row)][0].trimmed(), m_rows[size_t(row)][1].trimmed(), value);
            m_rows[size_t(row)][2] = value;
        }
    }
    if (!text.isEmpty() && row == int(m_rows.size()) - 1)
        appendEmptyRow();
}

QStringList TDebugSession::PickListItems() const {
    QStringList items;
    for (int i = 1; i < FDepth.Count(); ++i)
        if (FDepth.NameSpace(i) == 2)
            items << FDepth.Schema(i) + QLatin1Char('.') + FDepth.ObjectName(i);
    return items;
}

}  // namespace qzo::plsql
