#pragma once
// What the statement builders of BuildJobSQL share: the structure being built
// from, the server version, whether password literals are masked, and the value
// forms every call uses. Private to the scheduler's statement builder.

#include "scheduler/job_structure.h"

#include <QString>
#include <QStringList>

namespace qzo::scheduler::detail {

// Lines joined as the package calls are written: every line ended by CR LF. A
// helper's call already ends with a line break, so it is followed by an empty line.
QString Lines(const QStringList& lines);

// Owner "." name, each part quoted where it needs it; the name alone when the
// owner is blank; empty when the name is blank.
QString Qualified(const QString& owner, const QString& name);
// The same as a string literal.
QString NameLiteral(const QString& owner, const QString& name);
// TRUE / FALSE as the package procedures take them.
QString BoolWord(bool value);
// True / False as the chain step attributes take them.
QString StepBool(bool value);

QString JobTypeText(TJobType type);
QString LogLevelConstant(TJobLevel level);
// The job or program action: a block or script text, an executable path, or a
// procedure or chain name. A program's chain action is empty.
QString ActionText(const TActionInf& action, bool forJob);
// The queue_spec value of an event-based job or schedule; empty for other timings.
QString QueueSpec(TRunTimeType type, const QString& queSchema, const QString& queObject,
                  const QString& queAgent, const QString& fwSchema, const QString& fwObject);
// Members joined by ",": credential "@" destination, or the destination alone.
QString MemberList(const TMemberInf& members);
// "INTERVAL '...' DAY TO SECOND"
QString DayToSecond(const QString& interval);
// The first count details, never past the array's end.
QVector<TArgumentDetails> FirstArguments(const TArgumentInf& arguments);
// DEFINE_PROGRAM_ARGUMENT calls for a program's first iArgumentNum arguments.
QStringList ProgramArgumentDefinitions(const TProgramInf& program);

// The dictionary query of a kind (0..31) as the release dbVerEx reads it; the
// argument detail is the standalone procedure's. Empty for other kinds.
QString DictionaryQuery(int kind, int dbVerEx);

class TJobBuilder {
public:
    // binds, when given, collects the values of the bind variables the text
    // names (the passwords); the shown text masks them instead.
    TJobBuilder(const TJobStructure& structure, int dbVerEx, bool maskSecrets, QStringList* binds = nullptr)
        : s(structure), ver(dbVerEx), mask(maskSecrets), m_binds(binds) {}

    QString Build(int kind) const;

    QString Query(int kind) const;
    QString Create(int kind) const;
    QString Alter(int kind) const;
    QString Act(int kind) const;

    // Enable, disable and their credential forms, naming the structure's objects.
    QString Enable() const { return Act(sqlEnable); }
    QString Disable() const { return Act(sqlDisable); }

    // A password: the masked literal when the text is for showing, otherwise a
    // bind variable (:PASSWORD, then :PASSWORD2, ...) whose value is collected.
    QString PasswordLiteral(const QString& password) const;

    const TJobStructure& s;
    const int ver;
    const bool mask;

private:
    // One create per object kind: the calls for every record of the structure.
    QStringList CreateJobs() const;
    QStringList CreateJobClasses() const;
    QStringList CreatePrograms() const;
    QStringList CreateSchedules() const;
    QStringList CreateCredentials() const;
    QStringList CreateFileWatchers() const;
    QStringList CreateDatabaseDestinations() const;
    QStringList CreateGroups() const;
    QStringList CreateChains() const;
    QStringList CreateChainRules() const;
    QStringList CreateChainSteps() const;
    // One alter per object kind: the calls for every record of the structure.
    QStringList AlterJobs() const;
    QStringList AlterJobArguments() const;
    QStringList AlterJobClasses() const;
    QStringList AlterPrograms() const;
    QStringList AlterSchedules() const;
    QStringList AlterCredentials() const;
    QStringList AlterFileWatchers() const;
    QStringList AlterDatabaseDestinations() const;
    QStringList AlterGroups() const;
    QStringList AlterChains() const;
    QStringList AlterChainSteps(bool running) const;

    // The calls of Act: the names a kind acts on, then one function per call.
    QStringList ActedNames(int kind) const;
    QStringList DropNamed(const QString& procedure, const QString& nameHead, const QString& list,
                          const QString& forceLine) const;
    QStringList DropJobs(const QString& list) const;
    QStringList DropCredentials(const QStringList& names) const;
    QStringList DropChainRules() const;
    QStringList DropChainSteps() const;
    QStringList RunJobs(const QString& list) const;
    QStringList RunChain() const;
    QStringList StopJobs(const QString& list) const;
    QStringList EnableObjects(const QString& list) const;
    QStringList DisableObjects(const QString& list) const;
    QStringList SwitchCredentials(bool enable, const QStringList& names) const;

    QStringList* m_binds;
};

}  // namespace qzo::scheduler::detail
