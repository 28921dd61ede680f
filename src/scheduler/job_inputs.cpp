#include "scheduler/job_inputs.h"

#include "scheduler/run_time_inputs.h"

#include <QCoreApplication>

namespace qzo::scheduler {

namespace {

QStringList TextLines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

}  // namespace

bool IsBlockType(TJobType type) {
    return type == typPLSQL_BLOCK || type == typEXTERNAL_SCRIPT || type == typSQL_SCRIPT ||
           type == typBACKUP_SCRIPT;
}

const QStringList& JobTypeTexts() {
    static const QStringList texts = {
        QStringLiteral("PLSQL_BLOCK"),   QStringLiteral("STORED_PROCEDURE"), QStringLiteral("EXECUTABLE"),
        QStringLiteral("CHAIN"),         QStringLiteral("EXTERNAL_SCRIPT"),  QStringLiteral("SQL_SCRIPT"),
        QStringLiteral("BACKUP_SCRIPT"),
    };
    return texts;
}

TJobType JobTypeOf(const QString& text) {
    const int i = JobTypeTexts().indexOf(text);
    return i < 0 ? typPLSQL_BLOCK : TJobType(i);
}

TJobStyle JobStyleOf(const QString& text) {
    if (text == QLatin1String("REGULAR"))
        return styREGULAR;
    if (text == QLatin1String("LIGHTWEIGHT"))
        return styLIGHTWEIGHT;
    return styNONE;
}

TJobInf JobRecordOf(const TJobInputs& in, const QString& schema, const QString& name) {
    TJobInf job;
    job.sSchema = schema;
    job.sObject = name;
    job.wJobType = JobTypeOf(in.type);
    job.sClsSchema = in.clsSchema;
    job.sClsObject = in.clsObject;
    TActionInf& a = job.wAction;
    a.wActionType = TActionType(job.wJobType);
    if (IsBlockType(job.wJobType)) {
        a.sSQL = TextLines(in.sql);
    } else if (job.wJobType == typSTORED_PROCEDURE) {
        switch (in.option) {
        case TJobOption::Package: a.sPackage = in.objPackage; [[fallthrough]];
        case TJobOption::Procedure:
            a.sSchema = in.objSchema;
            a.sObject = in.objObject;
            break;
        case TJobOption::Remote: a.sRemote = in.remote; break;
        case TJobOption::Program:
            job.sPgSchema = in.objSchema;
            job.sPgObject = in.objObject;
            break;
        }
    } else if (job.wJobType == typCHAIN) {
        a.sSchema = in.objSchema;
        a.sObject = in.objObject;
    } else if (job.wJobType == typEXECUTABLE) {
        a.sFile = in.file;
    }
    const TRunTimeType kind = RunTimeTypeOf(in.runTimeType);
    job.wRunTimeType = kind;
    const bool event = kind == rttQUE || kind == rttFILEWATCHER;
    if (kind == rttREPEAT)
        job.sRepeat = in.repeat;
    if (HasStartDate(kind))
        job.sStDate = in.stDate;
    if (kind == rttREPEAT || event)
        job.sEdDate = in.edDate;
    if (event)
        job.sCond = in.cond;
    if (kind == rttQUE) {
        job.sQueSchema = in.queSchema;
        job.sQueObject = in.queObject;
        job.sQueAgent = in.queAgent;
    }
    if (kind == rttFILEWATCHER) {
        job.sFWSchema = in.fwSchema;
        job.sFWObject = in.fwObject;
    }
    if (kind == rttSCHEDULE) {
        job.sSchSchema = in.schSchema;
        job.sSchObject = in.schObject;
    }
    job.bEnabled = in.enabled;
    job.bAutoDrop = in.autoDrop;
    job.sComment = in.comment;
    return job;
}

TJobChangeFlags JobChangeFlags(const TJobInputs& now, const TJobInputs& old, int argumentRows, int oldCount,
                               bool valueChanged) {
    TJobChangeFlags f;
    const TJobType type = JobTypeOf(now.type);
    const bool procedure = type == typSTORED_PROCEDURE;
    const auto is = [](const TJobInputs& in, TJobOption o) { return in.option == o; };
    const bool schema = now.objSchema != old.objSchema;
    const bool object = now.objObject != old.objObject;
    const bool package = now.objPackage != old.objPackage;
    const bool remote = now.remote != old.remote;
    const bool file = now.file != old.file;
    f.typeChange =
        now.type != old.type || (procedure && is(now, TJobOption::Program) != is(old, TJobOption::Program));
    bool action = false;
    bool argInit = false;
    if (IsBlockType(type)) {
        action = now.sql != old.sql;
    } else if (type == typEXECUTABLE) {
        action = argInit = file;
    } else if (type == typCHAIN) {
        action = schema || object;
    } else {
        switch (now.option) {
        case TJobOption::Procedure:
            argInit = schema || object;
            action = is(now, TJobOption::Procedure) != is(old, TJobOption::Procedure) || argInit;
            break;
        case TJobOption::Package:
            argInit = schema || package || object;
            action = is(now, TJobOption::Procedure) != is(old, TJobOption::Procedure) || argInit;
            break;
        case TJobOption::Remote:
            argInit = remote;
            action = !is(old, TJobOption::Remote) || remote;
            break;
        case TJobOption::Program:
            argInit = schema || object;
            action = !is(old, TJobOption::Program) || argInit;
            break;
        }
    }
    f.actionChange = f.typeChange || action;
    f.argInit = f.typeChange || argInit;
    f.argUpd = argumentRows != oldCount || valueChanged;
    return f;
}

TArgLayout ArgLayoutOf(const QString& type, TJobOption option) {
    switch (JobTypeOf(type)) {
    case typSTORED_PROCEDURE:
        switch (option) {
        case TJobOption::Procedure:
        case TJobOption::Package: return TArgLayout::Procedure;
        case TJobOption::Program: return TArgLayout::Program;
        case TJobOption::Remote: return TArgLayout::Remote;
        }
        break;
    case typEXECUTABLE: return TArgLayout::Executable;
    default: break;
    }
    return TArgLayout::Other;
}

TArgLayoutInfo ArgLayoutInfoOf(TArgLayout layout) {
    const QString name = QCoreApplication::translate("qzo::scheduler", "名前"),
                  type = QCoreApplication::translate("qzo::scheduler", "データ型"),
                  def = QCoreApplication::translate("qzo::scheduler", "デフォルト値"),
                  value = QCoreApplication::translate("qzo::scheduler", "値");
    switch (layout) {
    case TArgLayout::Procedure: return {{name, type, value}, 0, 1, -1, 2, 2, false};
    case TArgLayout::Program: return {{name, type, def, value}, 0, 1, 2, 3, 3, false};
    case TArgLayout::Remote:
    case TArgLayout::Executable: return {{value}, -1, -1, -1, 0, 0, true};
    case TArgLayout::Other: break;
    }
    return {{name, type, def, value}, 0, 1, 2, 3, 0, false};
}

bool HasStoredValues(const QVector<TStoredArg>& stored) {
    return std::any_of(stored.begin(), stored.end(),
                       [](const TStoredArg& a) { return a.argPos.has_value(); });
}

QVector<TArgRow> DeclaredRows(const QVector<TDeclaredParam>& declared) {
    QVector<TArgRow> rows;
    for (const TDeclaredParam& p : declared)
        rows.append({p.name, p.dataType, QString(), QString(), 0});
    return rows;
}

QVector<TArgRow> MergedRows(const QVector<TStoredArg>& stored, const QVector<TDeclaredParam>& declared) {
    QVector<TArgRow> rows;
    for (int i = 0; i < stored.size() && i < declared.size(); ++i) {
        const TStoredArg& s = stored.at(i);
        const TDeclaredParam& d = declared.at(i);
        const bool same = s.argPos && d.position && *s.argPos == *d.position;
        // The value goes back to the position it is stored under, also where
        // the stored positions have a gap.
        rows.append({same ? d.name : s.argName, same ? d.dataType : s.argType, QString(), s.value,
                     s.argPos.value_or(0)});
    }
    return rows;
}

QVector<TArgRow> ProgramRows(const QVector<TProgramArg>& arguments) {
    QVector<TArgRow> rows;
    for (const TProgramArg& a : arguments)
        rows.append({a.name, a.type, a.def, QString(), 0});
    return rows;
}

QVector<TArgRow> StoredProgramRows(const QVector<TStoredArg>& stored) {
    QVector<TArgRow> rows;
    for (const TStoredArg& s : stored)
        if (!s.prgArgName.isEmpty())
            rows.append({s.prgArgName, s.prgArgType, s.prgDefault, s.value, s.argPos.value_or(0)});
    return rows;
}

QVector<TArgRow> StoredValueRows(const QVector<TStoredArg>& stored,
                                 const std::function<bool(const TStoredArg&)>& accept) {
    QVector<TArgRow> rows;
    for (const TStoredArg& s : stored)
        if (accept(s))
            rows.append({QString(), QString(), QString(), s.value, 0});
    return rows;
}

bool CountsAsArgument(TArgLayout layout, const TArgRow& row) {
    switch (layout) {
    case TArgLayout::Procedure: return !row.name.isEmpty() || !row.type.isEmpty();
    case TArgLayout::Program: return !row.name.isEmpty() || !row.type.isEmpty() || !row.def.isEmpty();
    case TArgLayout::Remote:
    case TArgLayout::Executable: return !row.value.isEmpty();
    case TArgLayout::Other: break;
    }
    return false;
}

TArgumentInf CountedArguments(TArgLayout layout, const QVector<TArgRow>& rows) {
    TArgumentInf inf;
    for (const TArgRow& row : rows) {
        if (!CountsAsArgument(layout, row))
            continue;
        ++inf.iArgumentNum;
        TArgumentDetails d;
        d.iPos = row.pos > 0 ? row.pos : inf.iArgumentNum;
        d.sValue = row.value;
        if (layout == TArgLayout::Procedure || layout == TArgLayout::Program) {
            d.sName = row.name;
            d.sType = row.type;
        }
        if (layout == TArgLayout::Program)
            d.sDefault = row.def;
        inf.wDetails.append(d);
    }
    return inf;
}

bool CountedValueChanged(TArgLayout layout, const QVector<TArgRow>& rows, const QVector<TArgRow>& baseline) {
    for (int i = 0; i < rows.size(); ++i) {
        if (!CountsAsArgument(layout, rows.at(i)))
            continue;
        if (rows.size() != baseline.size() || rows.at(i).value != baseline.at(i).value)
            return true;
    }
    return false;
}

}  // namespace qzo::scheduler
