#include "plsql/exec_block.h"

#include "app/text_services.h"
#include "db/sql_text.h"
#include "grid/grid_text.h"
#include "platform/application.h"

#include <QCoreApplication>
#include <QSet>

#include <limits>

using namespace qzo::app;

namespace qzo::plsql {

using db::FieldType;
using db::ParamDirection;

namespace {

const QString kBoolean = QStringLiteral("PL/SQL BOOLEAN");
const QString kRecord = QStringLiteral("PL/SQL RECORD");
const QString kPlsqlTable = QStringLiteral("PL/SQL TABLE");
const QString kTable = QStringLiteral("TABLE");
const QString kVarray = QStringLiteral("VARRAY");
const QString kObject = QStringLiteral("OBJECT");
const QString kRefCursor = QStringLiteral("REF CURSOR");

bool isComposite(const QString& type) {
    return type == kRecord || type == kPlsqlTable || type == kTable;
}
bool isNumber(const QString& type) {
    return type == QLatin1String("NUMBER") || type == QLatin1String("FLOAT");
}

class Tree {
public:
    explicit Tree(const std::vector<TExecNode>& nodes) : m_nodes(nodes) {}

    int size() const { return int(m_nodes.size()); }
    const TExecNode& at(int i) const { return m_nodes[size_t(i)]; }
    bool topLevel(int i) const { return at(i).parent < 0; }
    const TExecNode* parentOf(int i) const { return topLevel(i) ? nullptr : &at(at(i).parent); }
    bool inVarray(int i) const { return parentOf(i) && parentOf(i)->type == kVarray; }
    bool isAttribute(int i) const { return parentOf(i) && parentOf(i)->declType == kObject; }
    QString sqlType(int i) const { return at(i).sqlType.isEmpty() ? at(i).type : at(i).sqlType; }
    std::vector<int> children(int i) const {
        std::vector<int> out;
        for (int k = i + 1; k < size(); ++k)
            if (at(k).parent == i)
                out.push_back(k);
        return out;
    }
    // The path as the block writes it: only element 1 of an index-by table is reachable.
    QString path(int i) const {
        return GetVariablePath(m_nodes, i).replace(QStringLiteral("(i)"), QStringLiteral("(1)"));
    }
    QString display(int i) const { return GetDisplayPath(m_nodes, i); }

private:
    const std::vector<TExecNode>& m_nodes;
};

[[noreturn]] void refuse(const QString& what, const QString& parameter, const QString& value) {
    throw qzo::platform::Exception(
        QCoreApplication::translate("qzo::plsql", "パラメータ「%1」の値「%2」は%3。")
            .arg(parameter, value, what));
}

// A typed number as the server reads it ('.' as decimal separator); refused when
// it is not one, so a mistyped value never runs as NULL.
db::Value numberValue(const Tree& tree, int i) {
    try {
        return grid::FieldValueFromText(db::ColumnInfo{tree.display(i), FieldType::Number}, tree.at(i).value);
    } catch (const qzo::Error&) {
        refuse(QCoreApplication::translate("qzo::plsql", "数値ではありません"), tree.display(i),
               tree.at(i).value);
    }
}

// A typed binary floating-point number, bound as one: as a text the server
// would read it by the session's decimal character. A number is written as
// any number is ('.' as decimal separator), beyond NUMBER's range too.
db::Value floatValue(const Tree& tree, int i) {
    const QString t = tree.at(i).value.trimmed();
    if (IsFloatSpecialText(t)) {
        if (t.compare(QLatin1String("NaN"), Qt::CaseInsensitive) == 0)
            return db::Value(std::numeric_limits<double>::quiet_NaN());
        const double inf = std::numeric_limits<double>::infinity();
        return db::Value(t.startsWith(QLatin1Char('-')) ? -inf : inf);
    }
    numberValue(tree, i);  // the form of a number, else refused
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        refuse(QCoreApplication::translate("qzo::plsql", "数値ではありません"), tree.display(i),
               tree.at(i).value);
    return db::Value(d);
}

db::Value integerValue(const Tree& tree, int i) {
    bool ok = false;
    const qint64 v = tree.at(i).value.trimmed().toLongLong(&ok);
    if (!ok || v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        refuse(QCoreApplication::translate("qzo::plsql", "32 ビット整数ではありません"), tree.display(i),
               tree.at(i).value);
    return db::Value(v);
}

db::Value parseDate(const QString& name, FieldType type, const QString& text, bool* ok) {
    try {
        *ok = true;
        return grid::FieldValueFromText(db::ColumnInfo{name, type}, text);
    } catch (const qzo::Error&) {
        *ok = false;
        return {};
    }
}

// A date typed as a value, else as an expression the server evaluates (SYSDATE + 1).
db::Value dateValue(const Tree& tree, int i, FieldType type, const TEvaluateExpression* evaluate) {
    const QString& v = tree.at(i).value;
    bool ok = false;
    db::Value value = parseDate(tree.display(i), type, v, &ok);
    if (!ok && evaluate && *evaluate) {
        const QString evaluated = (*evaluate)(v);
        value = parseDate(tree.display(i), type, evaluated, &ok);
        if (!ok) {
            // SYSTIMESTAMP and its kind come with their zone: the argument
            // takes their clock time, as the server's own conversion does.
            const db::Value zoned = parseDate(tree.display(i), FieldType::TimestampTZ, evaluated, &ok);
            if (ok) {
                db::OraDateTime clock = zoned.toOraDateTime();
                clock.hasTz = false;
                clock.tzMinutes = 0;
                if (type == FieldType::Date)
                    clock.nanos = 0;
                value = db::Value(clock);
            }
        }
    }
    if (!ok)
        refuse(QCoreApplication::translate("qzo::plsql", "日付として認識できません"), tree.display(i), v);
    return value;
}

ParamDirection directionOf(int image) {
    switch (image) {
    case kImageResult:
    case kImageOut: return ParamDirection::Out;
    // IN arguments too: record fields are assigned from and read back into the same bind.
    case kImageIn:
    case kImageInOut: return ParamDirection::InOut;
    default: return ParamDirection::In;
    }
}

TExecBind bindOf(const Tree& tree, int i, bool queryForm, const TEvaluateExpression& evaluate) {
    const TExecNode& n = tree.at(i);
    TExecBind b;
    b.name = QString::number(i);
    b.direction = directionOf(n.image);
    const bool hasValue = !n.value.isEmpty();
    if (n.type == kRefCursor) {
        // A statement handle the server opens the cursor into, never a text:
        // the rows are read from it after the call.
        b.type = FieldType::Cursor;
        b.direction = n.image == kImageInOut ? ParamDirection::InOut : ParamDirection::Out;
    } else if (n.type == kBoolean) {
        b.type = FieldType::Integer;
        b.value = db::Value(0);  // the value itself is in the declaration
    } else if (n.type == QLatin1String("BINARY_INTEGER")) {
        b.type = FieldType::Integer;
        if (hasValue)
            b.value = integerValue(tree, i);
    } else if (IsBinaryFloatType(n.type)) {
        b.type = FieldType::BinaryDouble;
        if (hasValue)
            b.value = floatValue(tree, i);
    } else if (isNumber(n.type)) {
        b.type = FieldType::Number;
        if (hasValue)
            b.value = numberValue(tree, i);
    } else if (n.type == QLatin1String("DATE") || n.type == QLatin1String("TIMESTAMP")) {
        // A timestamp of the query form too: as a text the server would read
        // it by the session's timestamp format. The query form converts the
        // typed value only, as it does a date.
        b.type = n.type == QLatin1String("DATE") ? FieldType::Date : FieldType::Timestamp;
        if (hasValue)
            b.value = dateValue(tree, i, b.type, queryForm ? nullptr : &evaluate);
    } else if (n.type.startsWith(QLatin1String("TIMESTAMP")) && n.type.contains(QLatin1String("TIME ZONE"))) {
        // As a text the value would be read by the session's timestamp
        // format. One typed with its zone goes as that moment; one without,
        // as a plain timestamp the server puts into the session's zone; an
        // OUT value comes back with its zone.
        b.type = FieldType::TimestampTZ;
        if (hasValue) {
            b.value = dateValue(tree, i, FieldType::TimestampTZ, queryForm ? nullptr : &evaluate);
            if (!b.value.toOraDateTime().hasTz)
                b.type = FieldType::Timestamp;
        }
    } else if (n.type == QLatin1String("RAW") || n.type == QLatin1String("BLOB")) {
        // Both are typed as hexadecimal bytes. A BLOB goes as a LOB of them:
        // PL/SQL converts a RAW to a BLOB, but no text.
        b.type = n.type == QLatin1String("RAW") ? FieldType::Raw : FieldType::Blob;
        if (hasValue) {
            try {
                b.value = grid::FieldValueFromText(db::ColumnInfo{tree.display(i), FieldType::Raw}, n.value);
            } catch (const qzo::Error&) {
                refuse(QCoreApplication::translate("qzo::plsql", "16 進数ではありません"), tree.display(i),
                       n.value);
            }
        }
    } else if (n.type == QLatin1String("CLOB") || n.type == QLatin1String("NCLOB")) {
        // A LOB bind: it holds a text of any length, which a text bind
        // cannot return, and it is what picks a CLOB overload over a VARCHAR2 one.
        b.type = n.type == QLatin1String("CLOB") ? FieldType::Clob : FieldType::NClob;
        if (hasValue)
            b.value = db::Value(n.value);
    } else {
        b.type = FieldType::Varchar2;
        if (hasValue)
            b.value = db::Value(n.value);
    }
    return b;
}

// A defaulted scalar or boolean argument left empty: not passed at all.
bool leftOut(const Tree& tree, int i) {
    const TExecNode& n = tree.at(i);
    return tree.topLevel(i) && n.defaulted && n.value.isEmpty() && n.image != kImageResult &&
           !isComposite(n.type) && n.type != kVarray && n.declType != kObject;
}

// The argument as the call passes it: by position until one is left out, by
// name after it.
QString argumentText(const Tree& tree, int i, const QString& value, bool byName, bool useLowerName) {
    return byName ? QuoteName(tree.at(i).text, useLowerName) + QStringLiteral(" => ") + value : value;
}

// An object argument whose own value the user wrote: that text is its
// constructor call (a member method's SELF, or an object with attributes the
// grid cannot hold), and its attributes are not used to build it.
bool typedObject(const Tree& tree, int i) {
    return i >= 0 && tree.topLevel(i) && tree.at(i).declType == kObject &&
           !tree.at(i).value.trimmed().isEmpty();
}

QStringList queryForm(const Tree& tree, const TExecProgram& program) {
    // Arguments in tree order; an object's attributes make its constructor call.
    struct Arg {
        int node;
        QStringList attributes;
    };
    std::vector<Arg> args;
    for (int i = 0; i < tree.size(); ++i) {
        if (tree.topLevel(i) && tree.at(i).image == kImageResult)
            continue;
        if (tree.isAttribute(i)) {
            for (Arg& a : args)
                if (a.node == tree.at(i).parent)
                    a.attributes << QStringLiteral(":%1").arg(i);
            continue;
        }
        args.push_back({i, {}});
    }
    QStringList list;
    bool byName = false;
    for (const Arg& a : args) {
        if (leftOut(tree, a.node)) {
            byName = true;
            continue;
        }
        QString value;
        if (typedObject(tree, a.node))
            value = tree.at(a.node).value.trimmed();
        else if (tree.topLevel(a.node) && tree.at(a.node).declType == kObject)
            value = tree.sqlType(a.node) + QLatin1Char('(') + a.attributes.join(QStringLiteral(", ")) +
                    QLatin1Char(')');
        else
            value = QStringLiteral(":%1").arg(a.node);
        list << argumentText(tree, a.node, value, byName, program.useLowerName);
    }
    return {QStringLiteral("SELECT * "), QStringLiteral("  FROM TABLE(") + ProgramCallName(program) +
                                             QLatin1Char('(') + list.join(QStringLiteral(", ")) +
                                             QStringLiteral("))")};
}

// A typed boolean as the block writes it: SQL cannot bind one. Any other
// text is refused, so a mistyped value never runs as FALSE.
QString booleanLiteral(const Tree& tree, int i) {
    const QString v = tree.at(i).value.trimmed().toUpper();
    if (v == QLatin1String("TRUE") || v == QLatin1String("1"))
        return QStringLiteral("TRUE");
    if (v == QLatin1String("FALSE") || v == QLatin1String("0") || v == QLatin1String("NO"))
        return QStringLiteral("FALSE");
    refuse(QCoreApplication::translate("qzo::plsql", "真偽値 (TRUE、FALSE、1、0) ではありません"),
           tree.display(i), tree.at(i).value);
}

QStringList declarations(const Tree& tree) {
    QStringList out;
    for (int i = 0; i < tree.size(); ++i) {
        if (!tree.topLevel(i))
            continue;
        const TExecNode& n = tree.at(i);
        const QString path = tree.path(i);
        if (leftOut(tree, i))
            continue;
        if (n.type == kBoolean) {
            QString line = QStringLiteral("  P") + path + QStringLiteral(" BOOLEAN");
            if (!n.value.isEmpty())
                line += QStringLiteral(" := ") + booleanLiteral(tree, i);
            out << line + QLatin1Char(';');
        } else if (isComposite(n.type) && !n.declType.isEmpty()) {
            out << QStringLiteral("  P") + path + QLatin1Char(' ') + n.declType + QLatin1Char(';');
        } else if (isComposite(n.type)) {
            out << QStringLiteral("  TYPE T") + path + QStringLiteral(" IS RECORD (");
            const std::vector<int> fields = tree.children(i);
            for (size_t k = 0; k < fields.size(); ++k)
                out << QStringLiteral("    ") + tree.at(fields[k]).text + QLatin1Char(' ') +
                           tree.at(fields[k]).declType +
                           (k + 1 < fields.size() ? QStringLiteral(",") : QString());
            out << QStringLiteral("  );");
            out << QStringLiteral("  P") + path + QStringLiteral(" T") + path + QLatin1Char(';');
        } else if (n.type == kVarray) {
            out << QStringLiteral("  A") + path + QLatin1Char(' ') + n.declType + QStringLiteral(" := ") +
                       n.declType + QLatin1Char('(');
            const std::vector<int> elements = tree.children(i);
            for (size_t k = 0; k < elements.size(); ++k)
                out << (isNumber(tree.at(elements[k]).type) ? QStringLiteral("    0")
                                                            : QStringLiteral("    null")) +
                           (k + 1 < elements.size() ? QStringLiteral(",") : QString());
            out << QStringLiteral("  );");
        } else if (n.declType == kObject) {
            out << QStringLiteral("  A") + path + QLatin1Char(' ') + tree.sqlType(i) + QLatin1Char(';');
        }
    }
    if (!out.isEmpty())
        out.prepend(QStringLiteral("DECLARE"));
    return out;
}

bool isDateTime(const QString& type) {
    return type == QLatin1String("DATE") || type == QLatin1String("TIMESTAMP");
}

// A VARRAY element is written into the block, not bound: a date or a binary
// number goes as a literal that the session's date format or decimal
// character does not read otherwise than the runner did; a text as a text.
QString elementLiteral(const Tree& tree, int i, const TEvaluateExpression& evaluate) {
    const TExecNode& n = tree.at(i);
    if (n.value.isEmpty() || (!isDateTime(n.type) && !IsBinaryFloatType(n.type)))
        return QuoteStr(n.value);
    if (IsBinaryFloatType(n.type)) {
        if (IsFloatSpecialText(n.value))
            return QuoteStr(n.value.trimmed());
        floatValue(tree, i);  // a number of the type, else refused
        return n.value.trimmed() +
               (n.type == QLatin1String("BINARY_FLOAT") ? QLatin1Char('f') : QLatin1Char('d'));
    }
    const bool timestamp = n.type == QLatin1String("TIMESTAMP");
    const db::Value date = dateValue(tree, i, timestamp ? FieldType::Timestamp : FieldType::Date, &evaluate);
    return DateTimeLiteral(date.toOraDateTime(), timestamp);
}

QStringList values(const Tree& tree, const TEvaluateExpression& evaluate) {
    QStringList out;
    std::vector<std::pair<int, QStringList>> objects;  // in the order met
    for (int i = 0; i < tree.size(); ++i) {
        const TExecNode& n = tree.at(i);
        if (typedObject(tree, i)) {
            out << QStringLiteral("  A") + tree.path(i) + QStringLiteral(" := ") + n.value.trimmed() +
                       QLatin1Char(';');
            continue;
        }
        if (tree.isAttribute(i) && typedObject(tree, n.parent))
            continue;
        if (tree.inVarray(i)) {
            const QString target = QStringLiteral("  A") + tree.path(i) + QStringLiteral(" := ");
            if (isNumber(n.type))
                out << target +
                           (n.value.isEmpty() ? QStringLiteral("NULL") : numberValue(tree, i).toString()) +
                           QLatin1Char(';');
            else if (isDateTime(n.type) && n.value.toUpper().contains(QLatin1String("SYSDATE")))
                out << target + n.value + QLatin1Char(';');
            else
                out << target + elementLiteral(tree, i, evaluate) + QLatin1Char(';');
        } else if (tree.isAttribute(i)) {
            auto it = std::find_if(objects.begin(), objects.end(),
                                   [&](const auto& o) { return o.first == n.parent; });
            if (it == objects.end())
                it = objects.insert(objects.end(), {n.parent, {}});
            it->second << QStringLiteral(":%1").arg(i);
        } else if (tree.topLevel(i) || n.value.isEmpty() || isComposite(n.type) || n.type == kVarray) {
            continue;
        } else if (n.type == kBoolean) {
            out << QStringLiteral("  P") + tree.path(i) + QStringLiteral(" := ") + booleanLiteral(tree, i) +
                       QLatin1Char(';');
        } else {
            out << QStringLiteral("  P") + tree.path(i) + QStringLiteral(" := :%1;").arg(i);
        }
    }
    for (const auto& [object, list] : objects)
        out << QStringLiteral("  A") + tree.path(object) + QStringLiteral(" := ") + tree.sqlType(object) +
                   QLatin1Char('(') + list.join(QStringLiteral(", ")) + QStringLiteral(");");
    return out;
}

QString variableOf(const Tree& tree, int i) {
    const TExecNode& n = tree.at(i);
    if (n.type == kBoolean || isComposite(n.type))
        return QStringLiteral("P") + tree.path(i);
    if (n.type == kVarray || n.declType == kObject)
        return QStringLiteral("A") + tree.path(i);
    return QStringLiteral(":%1").arg(i);
}

// The SELF argument of a member method: the first argument, an object; -1 for
// any other program.
int selfArgument(const Tree& tree, const TExecProgram& program) {
    if (!program.typeMethod || !program.hasSubprogram)
        return -1;
    for (int i = 0; i < tree.size(); ++i) {
        if (!tree.topLevel(i) || tree.at(i).image == kImageResult)
            continue;
        const TExecNode& n = tree.at(i);
        return n.text.compare(QLatin1String("SELF"), Qt::CaseInsensitive) == 0 && n.declType == kObject ? i
                                                                                                        : -1;
    }
    return -1;
}

QStringList call(const Tree& tree, const TExecProgram& program) {
    const int self = selfArgument(tree, program);
    const QString name = self >= 0 ? variableOf(tree, self) + QLatin1Char('.') +
                                         QuoteName(program.subprogram, program.useLowerName)
                                   : ProgramCallName(program);
    QStringList out;
    int first = 0;
    if (tree.size() == 0 || tree.at(0).text != QLatin1String("RESULT")) {
        out << QStringLiteral("  ") + name;
    } else {
        out << QStringLiteral("  ") + variableOf(tree, 0) + QStringLiteral(" := ") + name;
        first = 1;
    }
    QStringList args;
    bool byName = program.overloaded;
    for (int i = first; i < tree.size(); ++i) {
        if (!tree.topLevel(i) || i == self)
            continue;
        if (leftOut(tree, i)) {
            byName = true;
            continue;
        }
        args << QStringLiteral("    ") +
                    argumentText(tree, i, variableOf(tree, i), byName, program.useLowerName) +
                    QLatin1Char(',');
    }
    if (!args.isEmpty()) {
        args.last().chop(1);
        out << QStringLiteral("  (") << args << QStringLiteral("  )");
    }
    out.last() += QLatin1Char(';');
    return out;
}

QStringList readBack(const Tree& tree) {
    QStringList out;
    for (int i = 0; i < tree.size(); ++i) {
        const TExecNode& n = tree.at(i);
        const QString path = tree.path(i);
        if (n.type == kBoolean && !leftOut(tree, i)) {
            out << QStringLiteral("  IF P%1 IS NULL THEN :%2 := NULL;").arg(path).arg(i)
                << QStringLiteral("  ELSIF P%1 THEN :%2 := 1;").arg(path).arg(i)
                << QStringLiteral("  ELSIF NOT P%1 THEN :%2 := 0;").arg(path).arg(i)
                << QStringLiteral("  END IF;");
        } else if (tree.isAttribute(i)) {
            out << QStringLiteral("  :%1 := A%2;").arg(i).arg(path);
        } else if (!tree.topLevel(i) && !isComposite(n.type) && n.type != kVarray && !tree.inVarray(i)) {
            out << QStringLiteral("  :%1 := P%2;").arg(i).arg(path);
        }
    }
    return out;
}

}  // namespace

QString GetVariablePath(const std::vector<TExecNode>& nodes, int index) {
    const TExecNode& n = nodes[size_t(index)];
    QString path = n.text.isEmpty() ? QStringLiteral("(i)") : n.parent >= 0 ? n.text : QString::number(index);
    for (int a = n.parent; a >= 0; a = nodes[size_t(a)].parent) {
        const TExecNode& anc = nodes[size_t(a)];
        if (anc.text.isEmpty())
            path.prepend(QStringLiteral("(i)."));
        else if (anc.parent >= 0)
            path.prepend(anc.text + QLatin1Char('.'));
        else if (anc.type != kVarray)
            path.prepend(QString::number(a) + QLatin1Char('.'));
        else
            path = QString::number(a) + QLatin1Char('(') + path + QLatin1Char(')');
    }
    return path.replace(QStringLiteral(".(i)"), QStringLiteral("(i)"));
}

QString GetDisplayPath(const std::vector<TExecNode>& nodes, int index) {
    const TExecNode& n = nodes[size_t(index)];
    QString path = n.text.isEmpty() ? QStringLiteral("(i)") : n.text;
    for (int a = n.parent; a >= 0; a = nodes[size_t(a)].parent) {
        const TExecNode& anc = nodes[size_t(a)];
        path.prepend(anc.text.isEmpty() ? QStringLiteral("(i).") : anc.text + QLatin1Char('.'));
    }
    return path.replace(QStringLiteral(".(i)"), QStringLiteral("(i)"));
}

QStringList DebugHandlerLines(const QString& undoSavepoint) {
    QStringList lines{QStringLiteral("  DBMS_DEBUG.DEBUG_OFF;"), QStringLiteral("  EXCEPTION"),
                      QStringLiteral("    WHEN OTHERS THEN"),
                      QStringLiteral("      :QZ_DEBUG_ERROR := SQLERRM;")};
    if (!undoSavepoint.isEmpty())
        // A program that ended the transaction itself took the savepoint with
        // it, and left nothing to undo.
        lines << QStringLiteral("      BEGIN")
              << QStringLiteral("        ROLLBACK TO SAVEPOINT ") + undoSavepoint + QLatin1Char(';')
              << QStringLiteral("      EXCEPTION") << QStringLiteral("        WHEN OTHERS THEN")
              << QStringLiteral("          NULL;") << QStringLiteral("      END;");
    return lines << QStringLiteral("      DBMS_DEBUG.DEBUG_OFF;");
}

QString DateTimeLiteral(const db::OraDateTime& value, bool timestamp) {
    if (value.hasTz)  // the zone as typed: the moment, not the session's wall clock
        return QStringLiteral("TO_TIMESTAMP_TZ('%1', 'YYYY-MM-DD HH24:MI:SS.FF9 TZH:TZM')")
            .arg(value.toString(true));
    if (!timestamp)
        return QStringLiteral("TO_DATE('%1', 'YYYY-MM-DD HH24:MI:SS')").arg(value.toString(false));
    return QStringLiteral("TO_TIMESTAMP('%1', 'YYYY-MM-DD HH24:MI:SS.FF9')").arg(value.toString(true));
}

bool IsBinaryFloatType(const QString& type) {
    return type == QLatin1String("BINARY_FLOAT") || type == QLatin1String("BINARY_DOUBLE");
}

bool IsFloatSpecialText(const QString& value) {
    const QString t = value.trimmed();
    for (const char* special : {"INF", "-INF", "NaN"})
        if (t.compare(QLatin1String(special), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ProgramCallName(const TExecProgram& program) {
    QString name = QuoteName(program.name, program.useLowerName);
    if (program.hasSubprogram)
        name += QLatin1Char('.') + QuoteName(program.subprogram, program.useLowerName);
    if (program.schema != program.userName)
        name.prepend(QuoteName(program.schema, program.useLowerName) + QLatin1Char('.'));
    return name;
}

TExecBlock BuildExecBlock(const std::vector<TExecNode>& nodes, const TExecProgram& program, bool debug,
                          const TEvaluateExpression& evaluate) {
    const Tree tree(nodes);
    // An IN cursor has to come in open, and no typed value opens one: the
    // program would only meet a closed cursor.
    for (int i = 0; i < tree.size(); ++i) {
        const TExecNode& n = tree.at(i);
        if (tree.topLevel(i) && n.type == kRefCursor && n.image == kImageIn && !leftOut(tree, i))
            throw qzo::platform::Exception(
                QCoreApplication::translate(
                    "qzo::plsql", "パラメータ「%1」は入力の REF CURSOR で、開いたカーソルは渡せません。")
                    .arg(tree.display(i)));
    }
    TExecBlock block;
    // The query form only for a function returning a nested table whose
    // arguments are all IN values of scalar or object types.
    bool canOpen = true;
    bool isFunction = false;
    for (int i = 0; i < tree.size() && canOpen; ++i) {
        if (!tree.topLevel(i))
            continue;
        const TExecNode& n = tree.at(i);
        if (n.image == kImageResult) {
            isFunction = true;
            canOpen = n.type == kTable;
        } else if (n.type == kBoolean || isComposite(n.type) || n.type == kVarray) {
            canOpen = false;
        }
        if (n.image == kImageOut || n.image == kImageInOut)
            canOpen = false;
    }
    // a member method is called on its object, which the query form does not build
    block.canOpen = canOpen && isFunction && selfArgument(tree, program) < 0;
    if (block.canOpen) {
        block.lines = queryForm(tree, program);
    } else {
        // The handler of a debug run keeps a failed program's error from the
        // session, which would otherwise undo the program's work as a failed
        // call: the block does it itself.
        const QString savepoint = QStringLiteral("QZ_DEBUG_RUN");
        block.lines << declarations(tree) << QStringLiteral("BEGIN");
        if (debug)
            block.lines << QStringLiteral("  SAVEPOINT ") + savepoint + QLatin1Char(';');
        block.lines << values(tree, evaluate) << call(tree, program) << readBack(tree);
        if (debug)
            block.lines << DebugHandlerLines(savepoint);
        block.lines << QStringLiteral("END;");
    }

    const QStringList markers = db::paramNames(block.sql());
    const QSet<QString> used(markers.begin(), markers.end());
    for (int i = 0; i < tree.size(); ++i) {
        const TExecNode& n = tree.at(i);
        if ((!tree.topLevel(i) && (isComposite(n.type) || n.type == kVarray)) ||
            (tree.topLevel(i) && n.type == kVarray))
            continue;
        if (!used.contains(QString::number(i)))
            continue;
        block.binds.push_back(bindOf(tree, i, block.canOpen, evaluate));
    }
    if (debug && !block.canOpen)
        block.binds.push_back(
            {QStringLiteral("QZ_DEBUG_ERROR"), ParamDirection::Out, FieldType::Varchar2, db::Value()});
    return block;
}

}  // namespace qzo::plsql
