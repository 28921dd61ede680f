#include "tools/testdata/data_gen_settings.h"

#include "app/startup.h"
#include "app/text_services.h"

#include <QLocale>

using namespace qzo::app;

namespace qzo::tools {

namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QString kDateTimeFormat = QStringLiteral("yyyy/MM/dd HH:mm:ss");

// Lines joined by CR LF, each line ended by one.
QString JoinedLines(const QStringList& lines) {
    QString s;
    for (const QString& line : lines)
        s += line + QStringLiteral("\r\n");
    return s;
}

QString NumberText(double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Fixed formats, whatever the locale: the date alone at midnight.
QString DateText(const QDateTime& d) {
    if (!d.isValid())
        return QString();
    return d.time() == QTime(0, 0) ? d.toString(kDateFormat) : d.toString(kDateTimeFormat);
}

QDateTime ReadDate(const QString& text) {
    QDateTime d = QDateTime::fromString(text, kDateTimeFormat);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(text, kDateFormat), QTime(0, 0));
    return d.date().isValid() ? d : QDateTime();
}

bool ReadFlag(const TQzDocElement& e, const QString& name) {
    const QString text = e.Text(name).trimmed();
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n != 0 : text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void ReadColumn(const TQzDocElement& e, TColParams& c) {
    const int kind = e.Int(QStringLiteral("SETTYPE"), 0);
    c.SetType = kind >= 0 && kind < kSetTypeCount ? TSetType(kind) : stNone;
    c.NullPar = e.Int(QStringLiteral("NULLPAR"), 0);
    c.NumFrom = e.Float(QStringLiteral("NUMFROM"), 0);
    c.NumTo = e.Float(QStringLiteral("NUMTO"), 0);
    c.Marume = e.Float(QStringLiteral("MARUME"), 0);
    c.StrType = e.Int(QStringLiteral("STRTYPE"), 0);
    c.StrFull = e.Int(QStringLiteral("STRFULL"), 0) != 0;
    c.FlgPrefix = ReadFlag(e, QStringLiteral("FLGPREFIX"));
    c.StrPrefix = e.Text(QStringLiteral("STRPREFIX"));
    c.StrDigit = e.Text(QStringLiteral("STRDIGIT"));
    c.DateType = e.Int(QStringLiteral("DATETYPE"), 0);
    c.DateFrom = ReadDate(e.Text(QStringLiteral("DATEFROM")));
    c.DateTo = ReadDate(e.Text(QStringLiteral("DATETO")));
    c.Variable = SplitLines(e.Text(QStringLiteral("VARIABLE")));
    c.TemplateName1 = e.Text(QStringLiteral("TEMP1"));
    c.TemplateName2 = e.Text(QStringLiteral("TEMP2"));
    c.TemplateSep = e.Text(QStringLiteral("TEMPSEP"));
    c.LinkOwner = e.Text(QStringLiteral("LINKOWNER"));
    c.LinkTable = e.Text(QStringLiteral("LINKTABLE"));
    c.LinkColumn = e.Text(QStringLiteral("LINKCOLUMN"));
    if (c.SetType == stVar || c.NotNull)
        c.NullPar = 0;
}

}  // namespace

QString DataGenSettingsPath(const QString& tableName) {
    return G_sDataDir + QStringLiteral("DATAGEN/") + SanitizeFileName(tableName) + QStringLiteral(".prm");
}

TQzDocElement DataGenSettingsElement(const TDataGenSettings& s, const std::vector<TColParams>& columns) {
    TQzDocElement e(QStringLiteral("DATAGEN"));
    e.SetAttribute(QStringLiteral("MODE"), s.Mode);
    e.SetAttribute(QStringLiteral("COUNT"), s.Count);
    e.SetAttribute(QStringLiteral("MASTOWNER"), s.MastOwner);
    e.SetAttribute(QStringLiteral("MASTTABLE"), s.MastTable);
    e.SetAttribute(QStringLiteral("COUNTF"), s.CountFrom);
    e.SetAttribute(QStringLiteral("COUNTT"), s.CountTo);
    e.SetAttribute(QStringLiteral("UPDWHERE"), JoinedLines(s.UpdWhere));
    for (size_t i = 0; i < columns.size(); ++i) {
        const TColParams& c = columns[i];
        TQzDocElement& col = e.AddChild(QStringLiteral("COL") + QString::number(i));
        col.SetAttribute(QStringLiteral("NAME"), c.ColumnName);
        col.SetAttribute(QStringLiteral("SETTYPE"), int(c.SetType));
        col.SetAttribute(QStringLiteral("NULLPAR"), c.NullPar);
        col.SetAttribute(QStringLiteral("NUMFROM"), NumberText(c.NumFrom));
        col.SetAttribute(QStringLiteral("NUMTO"), NumberText(c.NumTo));
        col.SetAttribute(QStringLiteral("MARUME"), NumberText(c.Marume));
        col.SetAttribute(QStringLiteral("STRTYPE"), c.StrType);
        col.SetAttribute(QStringLiteral("STRFULL"), c.StrFull ? QStringLiteral("1") : QStringLiteral("0"));
        col.SetAttribute(QStringLiteral("FLGPREFIX"),
                         c.FlgPrefix ? QStringLiteral("true") : QStringLiteral("false"));
        col.SetAttribute(QStringLiteral("STRPREFIX"), c.StrPrefix);
        col.SetAttribute(QStringLiteral("STRDIGIT"), c.StrDigit);
        col.SetAttribute(QStringLiteral("DATETYPE"), c.DateType);
        col.SetAttribute(QStringLiteral("DATEFROM"), DateText(c.DateFrom));
        col.SetAttribute(QStringLiteral("DATETO"), DateText(c.DateTo));
        col.SetAttribute(QStringLiteral("VARIABLE"), JoinedLines(c.Variable));
        col.SetAttribute(QStringLiteral("TEMP1"), c.TemplateName1);
        col.SetAttribute(QStringLiteral("TEMP2"), c.TemplateName2);
        col.SetAttribute(QStringLiteral("TEMPSEP"), c.TemplateSep);
        col.SetAttribute(QStringLiteral("LINKOWNER"), c.LinkOwner);
        col.SetAttribute(QStringLiteral("LINKTABLE"), c.LinkTable);
        col.SetAttribute(QStringLiteral("LINKCOLUMN"), c.LinkColumn);
    }
    return e;
}

void ReadDataGenSettings(const TQzDocElement& root, TDataGenSettings& s, bool& hasWindow,
                         std::vector<TColParams>& columns) {
    const bool version1 = QzDocVersion(root) < 2;
    hasWindow = false;
    for (const TQzDocElement* e : root.ChildrenNamed(QStringLiteral("DATAGEN"))) {
        hasWindow = true;
        s.Mode = e->Int(QStringLiteral("MODE"), 0);
        s.Count = e->Int(QStringLiteral("COUNT"), 0);
        s.MastOwner = e->Text(QStringLiteral("MASTOWNER"));
        s.MastTable = e->Text(QStringLiteral("MASTTABLE"));
        s.CountFrom = e->Int(QStringLiteral("COUNTF"), 0);
        s.CountTo = e->Int(QStringLiteral("COUNTT"), 0);
        s.UpdWhere = SplitLines(e->Text(QStringLiteral("UPDWHERE")));
        for (const TQzDocElement& col : e->Children) {
            const QString name = version1 ? col.Name : col.Text(QStringLiteral("NAME"));
            for (TColParams& c : columns)
                if (c.ColumnName == name) {
                    ReadColumn(col, c);
                    break;
                }
        }
    }
}

}  // namespace qzo::tools
