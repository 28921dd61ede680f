#pragma once
// The DDL pipeline as the lower layers see it: the statement list an editor or a
// connection-window action builds, and the catalog services that show it for
// confirmation and run it. The editors subsystem provides the services.
//
// Each statement carries two texts: the one shown (preview, saved file, log) and
// the one the server gets. They differ where a statement holds a secret (a
// password): the shown text masks it, so nothing a user can see or save holds it.
// Where the server takes the secret as a value (a package call), the text the
// server gets names a bind variable and the secret travels only as its value.

#include "app/db_form.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace qzo::app {

struct TDDLStatement {
    QString shown;  // preview, saved file and log
    QString run;    // sent to the server
    // A guard's failure ends the run whatever the error-stop box says, and the
    // run cannot be resumed past it (a rebuild's backup copy must exist before
    // the original goes).
    bool guard = false;
    // Values of the run text's bind variables, in the order they appear in it.
    QStringList binds;
};

// The statements of a statement list: the runs of lines up to a line that is
// exactly "/" (no blanks, the whole line); the lines after the last "/" are the
// last statement. Empty runs (two "/" in a row, a leading "/") give nothing.
// Each statement's lines are joined with "\n".
inline QStringList SplitDDLLines(const QStringList& lines) {
    QStringList statements;
    QStringList current;
    for (const QString& line : lines) {
        if (line == QLatin1String("/")) {
            if (!current.isEmpty())
                statements << current.join(QLatin1Char('\n'));
            current.clear();
        } else {
            current << line;
        }
    }
    if (!current.isEmpty())
        statements << current.join(QLatin1Char('\n'));
    return statements;
}

// The caller's statement list. The execution window consumes it from the top: a
// finished run leaves it empty, a stopped one holds exactly the statements not
// yet run.
class TDDLScript {
public:
    // What the server did with a statement taken for the run (Unknown: the run did not say).
    enum class TDDLOutcome { Unknown, Succeeded, Failed };

    // A statement whose shown text masks what the server gets.
    void Append(const QString& shown, const QString& run, bool guard = false) {
        m_statements.push_back({shown, run, guard, {}});
    }
    // A statement whose run text takes binds (string values, in marker order).
    void AppendBound(const QString& shown, const QString& run, const QStringList& binds) {
        m_statements.push_back({shown, run, false, binds});
    }
    // A statement shown as it runs.
    void Append(const QString& text) { Append(text, text); }
    // The statements of a statement list (SplitDDLLines), each shown as it runs.
    void AppendLines(const QStringList& lines) {
        for (const QString& s : SplitDDLLines(lines))
            Append(s);
    }

    bool IsEmpty() const { return m_statements.empty(); }
    int Count() const { return int(m_statements.size()); }
    const TDDLStatement& At(int i) const { return m_statements.at(size_t(i)); }
    // The run takes the statements from the top; it then tells with
    // RecordOutcome what the server did with each, so that its caller knows
    // which statements changed the server when the run fails midway (each DDL
    // statement commits on its own).
    TDDLStatement TakeFirst() {
        TDDLStatement s = std::move(m_statements.front());
        m_statements.pop_front();
        m_taken.push_back({s, TDDLOutcome::Unknown});
        return s;
    }
    void RecordOutcome(bool succeeded) {
        if (!m_taken.empty())
            m_taken.back().outcome = succeeded ? TDDLOutcome::Succeeded : TDDLOutcome::Failed;
    }
    void Clear() { m_statements.clear(); }

    // The statements taken so far, in the order taken, and what became of each.
    int TakenCount() const { return int(m_taken.size()); }
    const TDDLStatement& Taken(int i) const { return m_taken.at(size_t(i)).statement; }
    TDDLOutcome OutcomeOf(int i) const { return m_taken.at(size_t(i)).outcome; }

    // The shown texts as a statement list: each statement's lines, then "/".
    QStringList ShownLines() const {
        QStringList lines;
        for (const TDDLStatement& s : m_statements) {
            lines << s.shown.split(QLatin1Char('\n'));
            lines << QStringLiteral("/");
        }
        return lines;
    }
    QStringList RunTexts() const {
        QStringList texts;
        for (const TDDLStatement& s : m_statements)
            texts << s.run;
        return texts;
    }

private:
    struct TTaken {
        TDDLStatement statement;
        TDDLOutcome outcome;
    };
    std::deque<TDDLStatement> m_statements;
    std::deque<TTaken> m_taken;
};

// The preview: true when the statements may run (the user started them, or the
// option to show DDL is off); false when the user cancelled. The script is not
// changed. schema may be empty.
struct SvcShowDDL {
    static constexpr const char* name = "ShowDDL";
    using Fn = std::function<bool(const TDDLScript& script, const QString& schema, const QString& objName)>;
};

// The execution window on the connection window's main connection, waited for
// until it has gone. Returns the number of failed statements when the run reached
// its end; throws the silent abort (platform::EAbort) when a failure paused the
// run or closing stopped it, leaving the statements not run in the script. The
// caller skips its after-change steps then.
struct SvcRunDDL {
    static constexpr const char* name = "RunDDL";
    using Fn = std::function<int(TqzDBForm* owner, TDDLScript& script)>;
};

// What the privilege and cross-reference frames ask of a connection window
// beyond TqzDBForm; the connection subsystem provides them. Without them the
// frames take a connection without DBA mode and read the users themselves.
struct SvcDBAMode {
    static constexpr const char* name = "DBAMode";
    using Fn = std::function<bool(const TqzDBForm* form)>;
};
// ALL_USERS in name order, then "PUBLIC" when addPublic.
struct SvcGetUser {
    static constexpr const char* name = "GetUser";
    using Fn = std::function<QStringList(TqzDBForm* form, bool addPublic)>;
};
// DBA_ROLES in name order in DBA mode, none otherwise.
struct SvcGetRole {
    static constexpr const char* name = "GetRole";
    using Fn = std::function<QStringList(TqzDBForm* form)>;
};

}  // namespace qzo::app
