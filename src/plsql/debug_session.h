#pragma once
// What the debugger window does, without its widgets: the CONTINUE state
// machine with the call-stack list, the breakpoints of the session, the
// source pane's marks and the variable rows. The window hands it a source
// pane and shows the log text and the rows; tests drive it directly.

#include "plsql/debug_service.h"
#include "plsql/depth_list.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace qzo::plsql {

class IDebugRunOwner;

// One entry of the server's breakpoint listing.
struct TBreakpoint {
    int nBreakpointNo = -1;
    QString sProgramName;
    int nLine = -1;  // 0-based row
    bool operator==(const TBreakpoint&) const = default;
};
using TBreakpoints = std::vector<TBreakpoint>;

// Reads SHOW_BREAKPOINTS' listing.
TBreakpoints ParseBreakpointListing(const QString& listing);

// Name, owner, link and the 0-based row, with no separator.
QString BreakpointKey(const QString& name, const QString& owner, const QString& dbLink, int row);

// The source pane: rows carry marks (1 the current line, 2 a breakpoint).
class IDebugSourcePane {
public:
    virtual ~IDebugSourcePane() = default;
    virtual int LineCount() const = 0;
    virtual void SetLines(const QStringList& lines) = 0;
    virtual bool HasMark(int row, int mark) const = 0;
    virtual void SetMark(int row, int mark, bool on) = 0;
    // Focuses the pane with the caret at the row's start.
    virtual void ShowRow(int row) = 0;
};

constexpr int kMarkCurrentLine = 1;
constexpr int kMarkBreakpoint = 2;

inline const char* const kUnknownUnitText = QT_TRANSLATE_NOOP("qzo::plsql::TDebugSession", "<不明>");
inline const QString kUnknownUnit = QString::fromUtf8(kUnknownUnitText);
inline const char* const kNoVariableText =
    QT_TRANSLATE_NOOP("qzo::plsql::TDebugSession", "(変数名が正しくないか、現フレームから参照できません)");
inline const QString kNoVariable = QString::fromUtf8(kNoVariableText);

struct TDebugSessionSetup {
    QString serial;      // the debug session id of the target
    QString subProgram;  // the package subprogram; empty otherwise
    int outputBuffer = 20000;
    bool keepAliveInvalidStandby = false;
};

class TDebugSession {
public:
    TDebugSession(IDebugService& service, IDebugSourcePane& pane, IDebugRunOwner* owner,
                  TDebugSessionSetup setup);

    // Attaches, synchronises and steps into the called program.
    void Start();
    // Whether Start reached the program: attached and synchronised.
    bool Attached() const { return m_attached; }
    void ContinueProgram(int breakFlag);

    void SetBreakpoint(int row);
    void DeleteBreakpoint(int row);
    // The margin click: sets the row's breakpoint, or deletes the one there.
    void ToggleBreakpoint(int row);
    // Asks first; true when the user agreed and the abort went out.
    bool Abort();
    // The program's call has ended (run to its end, failed, or its session
    // gone): nothing waits for the debugger any more, so no step or abort goes
    // out after it; each would wait for an answer until the server's timeout.
    void ProgramEnded() { m_programEnded = true; }
    bool HasProgramEnded() const { return m_programEnded; }
    void Detach();
    // One keep-alive tick; false when the session is gone and the timer should stop.
    bool KeepAliveTick();

    void LoadUnitSource(const QString& owner, const QString& name);
    void LoadBreakpoints();
    void MarkBreakpointRows();

    // Variables (the grid's data rows: frame, name, value; the last is empty).
    int GetVariableValue(const QString& frame, const QString& varName, QString& value);
    int SetVariableValue(const QString& frame, const QString& varName, const QString& newValue);
    void LoadVariableNames();
    void RefreshValues();
    // A cell of the grid changed; editing tells whether its editor is still open.
    void CellEdited(int column, int row, const QString& text, bool editing);
    QStringList PickListItems() const;

    const std::vector<QStringList>& Rows() const { return m_rows; }
    std::vector<QStringList>& Rows() { return m_rows; }
    const TRInfo& RInfo() const { return FRInfo; }
    const TDepthList& Depth() const { return FDepth; }
    const std::vector<std::pair<QString, int>>& Breaks() const { return FBreak; }
    QString LogText() const { return m_log; }

private:
    bool gatePasses() const;
    int findBreak(const QString& key) const;
    QString keyOf(int row) const;
    void writeLog();
    void reloadUnit();
    void appendEmptyRow() { m_rows.push_back({QString(), QString(), QString()}); }

    IDebugService& m_service;
    IDebugSourcePane& m_pane;
    IDebugRunOwner* m_owner;
    QString FSerial;
    QString FSubPrgName;
    int m_outputBuffer;
    bool m_keepAliveInvalidStandby;
    bool m_attached = false;
    bool m_programEnded = false;
    TRInfo FRInfo;
    std::vector<std::pair<QString, int>> FBreak;
    TDepthList FDepth;
    TBreakpoints L_wBreakpoints;
    std::vector<QStringList> m_rows;
    QString m_log;
};

}  // namespace qzo::plsql
