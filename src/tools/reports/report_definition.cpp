#include "tools/reports/report_definition.h"

#include "platform/application.h"
#include "tools/document_dialog.h"
#include "tools/document_name.h"

#include <QDir>

#include <QCoreApplication>

using namespace qzo::app;

namespace qzo::tools {

namespace {

const QString kItemName = QStringLiteral("NAME");
const QString kItemRow = QStringLiteral("ROW");
const QString kItemCol = QStringLiteral("COL");
QString BadRow() {
    return QCoreApplication::translate("qzo::tools::ReportDefinition", "行の指定が無効です。");
}
QString BadCol() {
    return QCoreApplication::translate("qzo::tools::ReportDefinition", "桁の指定が無効です。");
}

QList<TqzRepData> range(TqzRepData first, TqzRepData last) {
    QList<TqzRepData> values;
    for (int v = first; v <= last; ++v)
        values << TqzRepData(v);
    return values;
}

QString captionOfTag(const QString& tag) {
    return RepDataText(GetRepData(tag, 1), 0);
}

QString tagOfCaption(const QString& caption) {
    return RepDataText(GetRepData(caption, 0), 1);
}

}  // namespace

QString ReportAreaElement(TReportArea area) {
    switch (area) {
    case raHeader: return QStringLiteral("HEADER");
    case raBody1: return QStringLiteral("BODY");
    case raBody2: return QStringLiteral("BODY2");
    }
    return {};
}

QList<TqzRepData> ReportKinds() {
    return {rtObject, rtTable, rtView};
}

QList<TqzRepData> ReportItemSet(TReportArea area, TqzRepData kind) {
    const QList<TqzRepData> tableBody = QList<TqzRepData>{rtSeq, rtComment} +
                                        range(rtColumnName, rtIsPrimaryKey) + QList{rtIMCOLUse, rtIMCOLComp};
    switch (kind) {
    case rtObject:
        if (area == raHeader)
            return {rtObjectType, rtSchema};
        if (area == raBody1)
            return {rtSeq, rtObjectName, rtSchema, rtCreateDate, rtUpdateDate, rtComment};
        return {};
    case rtTable:
        if (area == raHeader)
            return QList<TqzRepData>{rtSchema, rtComment} + range(rtTableName, rtRowMovement) +
                   range(rtIMTBLUse, rtIMTBLDuplicate);
        if (area == raBody1)
            return tableBody;
        return {rtSeq, rtConstName, rtConstValue, rtIndexStatus, rtIndexMonStart, rtIndexMonEnd, rtIndexUsed};
    case rtView:
        if (area == raHeader)
            return {rtSchema, rtComment, rtCross, rtCoverCross, rtViewName, rtDDL};
        if (area == raBody1)
            return tableBody;
        return {};
    default: return {};
    }
}

QStringList ReportItemCaptions(TReportArea area, TqzRepData kind) {
    QStringList captions;
    for (TqzRepData item : ReportItemSet(area, kind))
        captions << RepDataText(item, 0);
    return captions;
}

bool TReportCell::Filled() const {
    return !item.trimmed().isEmpty();
}

int ReportCellNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString ReportDefinitionFile(const QString& folder, const QString& name) {
    return QDir(folder).filePath(name.trimmed() + QStringLiteral(".def"));
}

TReportDefinition ReadReportDefinition(const QString& path, const QString& name) {
    const TQzDocElement root = ReadQzDoc(path);
    TReportDefinition d;
    d.name = name;
    for (const TQzDocElement* def : root.ChildrenNamed(kXlsDefElement)) {
        d.xlsFile = def->Text(QStringLiteral("XLSFILE"));
        d.bodyTop = def->Int(QStringLiteral("BODYTOP"), 0);
        d.bodyCount = def->Int(QStringLiteral("BODYCOUNT"), 0);
        d.outputType = def->Int(QStringLiteral("OUTPUTTYPE"), 0);
        d.kindCaption = captionOfTag(def->Text(QStringLiteral("TYPE")));
        for (const TQzDocElement& child : def->Children)
            for (int a = 0; a < kReportAreaCount; ++a)
                if (child.Name == ReportAreaElement(TReportArea(a)))
                    d.cells[a] << TReportCell{QString::number(child.Int(kItemRow, 0)),
                                              QString::number(child.Int(kItemCol, 0)),
                                              captionOfTag(child.Text(kItemName))};
    }
    return d;
}

TQzDocElement BuildReportDocument(const TReportDefinition& d) {
    TQzDocElement def(kXlsDefElement);
    def.SetAttribute(QStringLiteral("XLSFILE"), d.xlsFile);
    def.SetAttribute(QStringLiteral("BODYTOP"), d.bodyTop);
    def.SetAttribute(QStringLiteral("BODYCOUNT"), d.bodyCount);
    def.SetAttribute(QStringLiteral("OUTPUTTYPE"), d.outputType);
    def.SetAttribute(QStringLiteral("TYPE"), tagOfCaption(d.kindCaption));
    for (int a = 0; a < kReportAreaCount; ++a)
        for (const TReportCell& cell : d.cells[a]) {
            if (!cell.Filled())
                continue;
            TQzDocElement& item = def.AddChild(ReportAreaElement(TReportArea(a)));
            item.SetAttribute(kItemName, tagOfCaption(cell.item));
            item.SetAttribute(kItemRow, ReportCellNumber(cell.row));
            item.SetAttribute(kItemCol, ReportCellNumber(cell.col));
        }
    return def;
}

TReportFault CheckReportDefinition(const TReportDefinition& d, const QStringList& otherNames) {
    const auto fault = [](TReportField field, const QString& message) {
        TReportFault f;
        f.field = field;
        f.message = message;
        return f;
    };
    if (d.kindCaption.isEmpty())
        return fault(TReportField::Kind, QCoreApplication::translate("qzo::tools::ReportDefinition",
                                                                     "定義タイプを入力して下さい。"));
    if (d.name.trimmed().isEmpty())
        return fault(TReportField::Name, QCoreApplication::translate("qzo::tools::ReportDefinition",
                                                                     "Excel定義名を入力して下さい。"));
    // The name is the file's name: no separator may take it into another folder.
    if (const QString bad = FileNameFault(d.name); !bad.isEmpty())
        return fault(TReportField::Name,
                     QCoreApplication::translate("qzo::tools::ReportDefinition",
                                                 "Excel定義名に「%1」記号は使用できません。")
                         .arg(bad));
    // Compared as the file is named (trimmed), so " B" cannot overwrite B.
    for (const QString& other : otherNames)
        if (other.trimmed().compare(d.name.trimmed(), Qt::CaseInsensitive) == 0)
            return fault(TReportField::Name,
                         QCoreApplication::translate("qzo::tools::ReportDefinition",
                                                     "同じExcel定義名が既に存在しています。"));
    if (d.bodyTop < 1)
        return fault(TReportField::BodyTop, BadRow());
    if (d.bodyCount < 1)
        return fault(TReportField::BodyCount, BadRow());
    for (int a = 0; a < kReportAreaCount; ++a)
        for (int i = 0; i < d.cells[a].size(); ++i) {
            const TReportCell& cell = d.cells[a][i];
            if (!cell.Filled())
                continue;
            const bool badRow = ReportCellNumber(cell.row) < 1;
            if (badRow || ReportCellNumber(cell.col) < 1) {
                TReportFault f = fault(TReportField::Grid, badRow ? BadRow() : BadCol());
                f.area = TReportArea(a);
                f.index = i;
                f.column = badRow ? 0 : 1;
                return f;
            }
        }
    return {};
}

QString SuggestReportName(const QString& kindCaption, const QStringList& tabNames) {
    const auto taken = [&](const QString& name) { return tabNames.contains(name, Qt::CaseInsensitive); };
    if (!taken(kindCaption))
        return kindCaption;
    for (int n = 1;; ++n)
        if (const QString name = kindCaption + QString::number(n); !taken(name))
            return name;
}

QString SaveReportDefinition(const QString& folder, const TReportDefinition& d, const QString& baselineName) {
    WriteQzDoc(ReportDefinitionFile(folder, d.name), BuildReportDocument(d));
    const QString before = baselineName.trimmed();
    // The renamed definition's old file goes only once the new one is written.
    if (before.isEmpty() || before == d.name.trimmed())
        return {};
    return RemoveReportDefinition(folder, before);
}

QString RemoveReportDefinition(const QString& folder, const QString& name) {
    return RemoveDocumentFile(
        ReportDefinitionFile(folder, name),
        QCoreApplication::translate("qzo::tools::ReportDefinition", "Excel定義「%1」を削除できませんでした。")
            .arg(name));
}

}  // namespace qzo::tools
