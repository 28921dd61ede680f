// The table definition report: reading a definition, placing its items and
// the values they show, and the editor's report menu and output.
#include "editors/table/table_report.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/menu_names.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/qzdoc.h"
#include "app/server_release.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/object_report.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "controls/tree_view.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/ddl/cross_frame.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "editors/storage/storage_sql.h"
#include "editors/table/table_editor.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors::table {

namespace {

constexpr int kBodyColumns = 255;
constexpr int kReportImage = 44;
constexpr int kInMemoryRelease = app::release::kOracle12_1_0_2Ex;
const char* const kReportItemProperty = "qzReportItem";

QString WithSlash(QString dir) {
    if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir;
}

bool IsEntryImage(int image) {
    return image == kImgIndex || image == kImgConstraint || image == kImgInvisibleIndex;
}

}  // namespace

TTableReportDef ReadTableReportDef(const QString& dataDir, const QString& reportName) {
    const TQzDocElement root = ReadQzDoc(qzo::connection::ReportDefinitionPath(dataDir, reportName));
    TTableReportDef def;
    const TQzDocElement* x = root.FirstChild(QStringLiteral("XLSDEF"));
    if (!x)
        return def;
    def.Type = x->Text(QStringLiteral("TYPE"));
    def.XlsFile = x->Text(QStringLiteral("XLSFILE"));
    def.BodyTop = x->Int(QStringLiteral("BODYTOP"), 0);
    def.BodyCount = x->Int(QStringLiteral("BODYCOUNT"), 0);
    if (def.BodyTop < 1 || def.BodyCount < 1)
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::editors::table",
                                        "レポート定義 %1 の BODYTOP または BODYCOUNT が正しくありません。")
                .arg(reportName));
    for (const TQzDocElement& child : x->Children) {
        QVector<TRepItem>* list = child.Name == QLatin1String("HEADER")  ? &def.Header
                                  : child.Name == QLatin1String("BODY")  ? &def.Body
                                  : child.Name == QLatin1String("BODY2") ? &def.Body2
                                                                         : nullptr;
        if (!list)
            continue;
        TRepItem item;
        item.Val = GetRepData(child.Text(QStringLiteral("NAME")), 1);
        item.Row = child.Int(QStringLiteral("ROW"), 0);
        item.Col = child.Int(QStringLiteral("COL"), 0);
        *list << item;
    }
    return def;
}

bool IsTableReport(const TTableReportDef& def) {
    return GetRepData(def.Type, 1) == rtTable;
}

QStringList ReportDefinitionNames(const QString& dataDir) {
    const QDir dir(WithSlash(dataDir) + QStringLiteral("xlsdef"));
    QStringList names;
    for (const QFileInfo& f :
         dir.entryInfoList({QStringLiteral("*.def")}, QDir::Files | QDir::Readable, QDir::Name))
        names << f.completeBaseName();
    return names;
}

int ConstraintGroups(const QVector<int>& entryImages) {
    int groups = 0;
    for (int i = 0; i < entryImages.size(); ++i)
        if (i == 0 || entryImages[i] != entryImages[i - 1])
            ++groups;
    return groups;
}

TReportLayout ReportLayout(const TTableReportDef& def, int columns, const QVector<int>& entryImages) {
    TReportLayout l;
    for (const QVector<TRepItem>* list : {&def.Header, &def.Body, &def.Body2})
        for (const TRepItem& i : *list)
            l.t = std::max(l.t, i.Col);
    for (const TRepItem& i : def.Body)
        l.u = std::max(l.u, i.Row);
    for (const TRepItem& i : def.Body2)
        l.v = std::max(l.v, i.Row);
    l.w = def.Body.isEmpty() ? 0 : columns;
    if (!def.Body2.isEmpty()) {
        l.E = int(entryImages.size());
        l.G = ConstraintGroups(entryImages);
    }
    return l;
}

int BodyCopies(int n, int bodyCount) {
    if (bodyCount < 1 || n <= 0)
        return 0;
    return (n + bodyCount - 1) / bodyCount - 1;
}

QString ReportCommentText(const QString& comment) {
    return comment.trimmed().startsWith(u'=') ? QStringLiteral("'") + comment : comment;
}

QVariant ReportBodyValue(TqzRepData item, int k, const TReportColumn& c, const TTableReportData& data) {
    switch (item) {
    case rtSeq: return k + 1;
    case rtColumnName: return c.name;
    case rtDataType: return c.type;
    case rtDefaultValue: return c.defaultText;
    case rtDataLength: return c.size.section(u',', 0, 0);
    case rtDataScale: return c.size.contains(u',') ? c.size.section(u',', 1) : QString();
    case rtNotNull: return c.notNull ? QStringLiteral("Y") : QString();
    case rtComment: return ReportCommentText(c.comment);
    case rtIsPrimaryKey: return c.keyPosition > 0 ? QVariant(c.keyPosition) : QVariant();
    case rtIMCOLUse: return data.inMemory && data.imColumnUse ? QStringLiteral("Y") : QVariant();
    case rtIMCOLComp: return data.inMemory ? QVariant(c.imCompression) : QVariant();
    default: return QVariant();
    }
}

QVariant ReportSecondBodyValue(TqzRepData item, int index, const TReportConstEntry& e) {
    switch (item) {
    case rtSeq: return index + 1;
    case rtConstName: return e.name;
    case rtConstValue: return e.value;
    case rtIndexStatus: return e.monitoring;
    case rtIndexMonStart: return e.monStart;
    case rtIndexMonEnd: return e.monEnd;
    case rtIndexUsed: return e.used;
    default: return QVariant();
    }
}

QString ReportTreeText(const QTreeWidget* tree) {
    QStringList lines;
    std::function<void(const QTreeWidgetItem*, int)> add = [&](const QTreeWidgetItem* item, int level) {
        lines << QString(level, QChar(0x3000)) + item->text(0);
        for (int i = 0; i < item->childCount(); ++i)
            add(item->child(i), level + 1);
    };
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        add(tree->topLevelItem(i), 0);
    return lines.join(u'\n');
}

xl::ValueBlock ReportValueBlock(const TTableReportDef& def, const TTableReportData& data) {
    QVector<int> images;
    for (const TReportConstEntry& e : data.entries)
        images << e.image;
    const TReportLayout l = ReportLayout(def, int(data.columns.size()), images);
    xl::ValueBlock block(l.Rows(), l.t);
    for (const TRepItem& item : def.Body) {
        if (item.Row < 1 || item.Col < 1)
            continue;  // an item without a place
        for (int k = 0; k < l.w; ++k)
            block.at(item.Row - 1 + k * l.u, item.Col - 1) =
                ReportBodyValue(item.Val, k, data.columns[k], data);
    }
    for (const TRepItem& item : def.Body2) {
        if (item.Row < 1 || item.Col < 1)
            continue;
        // Row w·u stays empty: it parts the column blocks from the first group,
        // as one empty row parts every further group from the one before.
        int row = l.w * l.u + item.Row;
        for (int i = 0; i < l.E; ++i) {
            if (i > 0 && data.entries[i].image != data.entries[i - 1].image)
                ++row;
            block.at(row, item.Col - 1) = ReportSecondBodyValue(item.Val, i, data.entries[i]);
            row += l.v;
        }
    }
    return block;
}

void FillReportSheet(xl::Worksheet& sheet, const TTableReportDef& def, const TTableReportData& data) {
    QVector<int> images;
    for (const TReportConstEntry& e : data.entries)
        images << e.image;
    const TReportLayout l = ReportLayout(def, int(data.columns.size()), images);
    const int copies = BodyCopies(l.N(), def.BodyCount);
    const xl::Range block =
        sheet.Range(sheet.Cells(def.BodyTop, 1), sheet.Cells(def.BodyTop + def.BodyCount - 1, kBodyColumns));
    for (int i = 1; i <= copies; ++i)
        block.Copy(sheet.Cells(i * def.BodyCount + def.BodyTop, 1));
    for (const TRepItem& item : def.Header) {
        if (item.Row < 1 || item.Col < 1 || !data.header.contains(item.Val))
            continue;
        sheet.Cells(item.Row, item.Col).SetValue(data.header.value(item.Val));
    }
    if (l.Rows() > 0)
        sheet.Range(sheet.Cells(def.BodyTop, 1), sheet.Cells(def.BodyTop + l.Rows() - 1, l.t))
            .SetValues(ReportValueBlock(def, data));
    sheet.Range(QStringLiteral("A1")).Activate();
}

}  // namespace qzo::editors::table

// ---------------------------------------------------------------------------
// The editor's report menu and output

using namespace qzo::editors::table;

namespace qzo::editors {

namespace {

const QString kUsageSqlOld =
    QStringLiteral("SELECT MONITORING, START_MONITORING, END_MONITORING, USED FROM V$OBJECT_USAGE "
                   "WHERE TABLE_NAME = :TABNAME AND INDEX_NAME = :IDXNAME");
const QString kUsageSqlNew =
    QStringLiteral("SELECT MONITORING, START_MONITORING, END_MONITORING, USED FROM USER_OBJECT_USAGE "
                   "WHERE TABLE_NAME = :TABNAME AND INDEX_NAME = :IDXNAME");

bool HasItem(const QVector<TRepItem>& items, std::initializer_list<TqzRepData> wanted) {
    for (const TRepItem& i : items)
        if (std::find(wanted.begin(), wanted.end(), i.Val) != wanted.end())
            return true;
    return false;
}

// "text|pattern|..." filters as the file dialog takes them.
QStringList NameFilters(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << (parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + u')');
    return out;
}

QString ExcelExtLower() {
    return G_Option.ExcelExt.isEmpty() ? QStringLiteral(".xlsx") : G_Option.ExcelExt.toLower();
}

// The spreadsheet with its automation security put back however the report ends.
struct ExcelRun {
    xl::Application app;
    int security = 0;
    ExcelRun() {
        app.SetSheetsInNewWorkbook(1);
        security = app.AutomationSecurity();
        app.SetAutomationSecurity(3);
    }
    ~ExcelRun() {
        try {
            app.SetAutomationSecurity(security);
            app.Quit();
        } catch (...) {
        }
    }
};

auto DefMessageOnExit() {
    return qScopeGuard([] { app::DefaultStatus(); });
}

}  // namespace

void TfrmTable::SetReportList() {
    for (QMenu* menu : {mnuObject, popOutput})
        for (QAction* a : menu->actions())
            if (a->property(kReportItemProperty).toBool()) {
                menu->removeAction(a);
                delete a;
            }
    QWidget* main = qzMain() ? qzMain()->MainWidget() : nullptr;
    const QMenu* mainMenu = main ? main->findChild<QMenu*>(QStringLiteral("mnuReportMenu")) : nullptr;
    const QStringList names = ReportDefinitionNames(G_sDataDir);
    for (auto it = names.crbegin(); it != names.crend(); ++it) {
        const QString& name = *it;
        try {
            if (!IsTableReport(ReadTableReportDef(G_sDataDir, name)))
                continue;
        } catch (...) {
            continue;  // a definition that cannot be read offers no report
        }
        const QAction* mainItem = nullptr;
        if (mainMenu)
            for (const QAction* a : mainMenu->actions())
                if (ReportNameOf(a) == name)
                    mainItem = a;
        for (QMenu* menu : {mnuObject, popOutput}) {
            auto* item =
                new QAction(qzMain() ? qzMain()->Image(kReportImage) : QIcon(), MenuItemText(name), menu);
            item->setObjectName(QStringLiteral("mnuReport_") + name);
            item->setProperty(kReportItemProperty, true);
            item->setData(name);
            if (mainItem)
                MarkReportCopy(item, mainItem);
            if (menu == mnuObject)
                item->setEnabled(!IsNew());
            connect(item, &QAction::triggered, this,
                    [this, item] { platform::Guard([this, item] { ReportClick(item); }); });
            menu->addAction(item);
        }
    }
}

void TfrmTable::ReportClick(QAction* item) {
    const QString reportName = item ? item->data().toString() : QString();
    if (reportName.isEmpty())
        return;
    const QString ext = ExcelExtLower();
    const QString dir = G_Option.ExcelDir;
    const QString filter = G_sExcelFilter.isEmpty() ? tr("Excelファイル(*.xlsx)|*.xlsx") : G_sExcelFilter;
    QString target = qzo::platform::AskSaveFile(
        this, tr("名前を付けて保存"), dir,
        NameFilters(filter + QLatin1Char('|') + tr("すべてのファイル(*.*)|*.*")),
        QFileInfo(GetUniqueFileName(WithSlash(dir) + SanitizeFileName(txtName->text()) + ext)).fileName(),
        QStringLiteral("dlgReportSave"));
    if (target.isEmpty())
        return;
    target = CompletedSaveName(target, ext);
    if (target.isEmpty())
        return;
    if (QFileInfo(target).completeBaseName().trimmed().isEmpty()) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return;
    }
    if (!SaveExcelReport(reportName, target))
        return;
    ShowMessageBox(tr("ファイルが出力されました。"), mb::OK | mb::ICONINFORMATION);
    G_Option.ExcelDir = WithSlash(QFileInfo(target).absolutePath());
}

bool TfrmTable::SaveExcelReport(const QString& reportName, const QString& fileName) {
    try {
        WriteExcelReport(reportName, fileName);
        return true;
    } catch (const EQzDocFormat& e) {
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        throw qzo::platform::EAbort();
    } catch (const xl::ExcelError& e) {
        // What the spreadsheet model refused (a template it cannot open, the
        // file): said once, and the report ends without its completion.
        ShowMessageBox(tr("Excelファイルを作成できませんでした。") + QStringLiteral("\r\n") + e.message(),
                       mb::OK | mb::ICONWARNING);
        return false;
    }
}

void TfrmTable::WriteExcelReport(const QString& reportName, const QString& fileName) {
    const TTableReportDef def = ReadTableReportDef(G_sDataDir, reportName);
    qzo::platform::WaitCursor wait;
    const auto defMessage = DefMessageOnExit();
    ExcelRun excel;
    const QString form = qzo::connection::ResolveReportTemplate(def.XlsFile, G_sDataDir, fileName);
    xl::Workbook book = form.isEmpty() ? excel.app.WorkBooks().Add() : excel.app.WorkBooks().Open(form);
    xl::Worksheet sheet = book.ActiveSheet();
    FillExcelSheet(reportName, sheet);
    const QString dir = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(dir))
        throw xl::ExcelError(tr("フォルダ %1 を作成できません。").arg(dir));
    // The workbook replaces an existing file only once it is complete, so the
    // old report stays when this one cannot be written.
    const QStringList notices = book.SaveAs(fileName);
    if (!notices.isEmpty() && !m_scriptMode)
        ShowMessageBox(notices.join(QStringLiteral("\r\n")), mb::OK | mb::ICONINFORMATION);
}

void TfrmTable::FillExcelSheet(const QString& reportName, qzo::platform::excel::Worksheet& sheet) {
    const TTableReportDef def = ReadTableReportDef(G_sDataDir, reportName);
    qzo::platform::WaitCursor wait;
    const auto defMessage = DefMessageOnExit();
    FillReportSheet(sheet, def, ReportData(def));
}

TTableReportData TfrmTable::ReportData(const TTableReportDef& def) {
    TTableReportData data;
    data.inMemory = DBVerEx() >= kInMemoryRelease;
    const QString schema = cmbSchema->Text();
    const QString name = txtName->text();

    auto& h = data.header;
    h[rtSchema] = schema;
    h[rtComment] = txtComment->text();
    h[rtTableName] = name;
    // The report keeps the kind's own caption, as the rest of the file does,
    // whatever the interface's language.
    const QString storageType = fraStorage->cmbStorageType->Text();
    h[rtStorageType] = storageType.isEmpty()
                           ? storageType
                           : QString::fromUtf8(StorageTypeSourceText(StorageTypeOfCaption(storageType)));
    h[rtTableSpace] = fraStorage->cmbTBS->Text();
    h[rtLogging] = fraStorage->chkLogging->isChecked();
    h[rtCache] = fraStorage->chkCache->isChecked();
    h[rtRowMovement] = fraStorage->chkRowMovement->isChecked();
    h[rtPctFree] = fraStorage->txtPctFree->text();
    h[rtPctUsed] = fraStorage->txtPctUsed->text();
    h[rtIniTrans] = fraStorage->txtTrnInit->text();
    h[rtMaxTrans] = fraStorage->txtTrnMax->text();
    h[rtInitExtent] = fraStorage->txtInit->text();
    h[rtNextExtent] = fraStorage->txtNext->text();
    h[rtPctIncrease] = fraStorage->txtPctInc->text();
    h[rtMinExtent] = fraStorage->txtMin->text();
    h[rtMaxExtent] = fraStorage->txtMax->text();
    h[rtFreeLists] = fraStorage->txtList->text();
    h[rtFreeGroup] = fraStorage->txtListG->text();
    h[rtBufferPool] = fraStorage->cmbBufPool->Text();
    h[rtPartitionKey] = fraStorage->txtPartItem->text();
    if (HasItem(def.Header, {rtCross, rtCoverCross})) {
        BuildCrossFrame();
        fraCross->ShowData(schema, name);
        h[rtCross] = ReportTreeText(fraCross->lstTree1);
        h[rtCoverCross] = ReportTreeText(fraCross->lstTree2);
    }
    if (data.inMemory) {
        h[rtIMTBLUse] = fraInMemory->chkTBLUse->isChecked() ? QStringLiteral("●") : QString();
        h[rtIMTBLComp] = fraInMemory->cmbTBLComp->Text();
        h[rtIMTBLPriority] = fraInMemory->cmbTBLPriority->Text();
        h[rtIMTBLDistribute] = fraInMemory->cmbTBLDistribute->Text();
        h[rtIMTBLDuplicate] = fraInMemory->cmbTBLDuplicate->Text();
        data.imColumnUse = fraInMemory->chkCOLUse->isChecked();
    }

    if (!def.Body.isEmpty()) {
        for (int r = 1; r < grdColumn->RowCount(); ++r) {
            TReportColumn c;
            c.name = grdColumn->Cells(tcName, r);
            if (c.name.isEmpty())
                continue;
            c.type = grdColumn->Cells(tcType, r);
            c.size = grdColumn->Cells(tcSize, r);
            c.notNull = grdColumn->Cells(tcNotNull, r) == QLatin1String("1");
            c.defaultText = grdColumn->Cells(tcDefault, r);
            c.comment = grdColumn->Cells(tcComment, r);
            c.keyPosition = int(FPrimary.indexOf(c.name)) + 1;
            if (data.inMemory)
                c.imCompression = fraInMemory->Cell(2, r - 1);
            data.columns << c;
        }
    }

    if (!def.Body2.isEmpty()) {
        const bool usage = HasItem(def.Body2, {rtIndexStatus, rtIndexMonStart, rtIndexMonEnd, rtIndexUsed}) &&
                           OwnerForm() && schema.toUpper() == OwnerForm()->UserName().toUpper();
        for (const TConstGroup& group : m_constTree) {
            for (const TTreeNodeInfo& node : group.items) {
                const int image = node.image;
                if (!IsEntryImage(image))
                    continue;
                TReportConstEntry e;
                e.image = image;
                e.name = node.text;
                e.value = node.subItems.value(1);
                if (usage) {
                    qryWork->Close();
                    qryWork->SetSQL(DBVer() < qzo::app::release::kOracle12_1 ? kUsageSqlOld : kUsageSqlNew);
                    qryWork->Params(0).SetAsString(name);
                    qryWork->Params(1).SetAsString(e.name);
                    qzo::db::QueryCloser close{*qryWork};
                    qryWork->Open();
                    if (!qryWork->Eof()) {
                        e.monitoring = qryWork->Fields(0).AsString();
                        e.monStart = qryWork->Fields(1).AsString();
                        e.monEnd = qryWork->Fields(2).AsString();
                        e.used = qryWork->Fields(3).AsString();
                    }
                }
                data.entries << e;
            }
        }
    }
    return data;
}

void TfrmTable::GetExcelFile(TqzDBForm* owner, const QString& repName, const QString& schema,
                             const QString& objectName, const QString& path, const QString& excelExt) {
    std::unique_ptr<TfrmTable> form(new TfrmTable(schema, objectName, omDefine, 0, true));
    form->Initialize(owner);
    // The name of a quoted table may hold what a file name cannot.
    form->WriteExcelReport(repName,
                           GetUniqueFileName(WithSlash(path) + SanitizeFileName(objectName) +
                                             (excelExt.isEmpty() ? QStringLiteral(".xlsx") : excelExt)));
}

void TfrmTable::GetExcelSheet(TqzDBForm* owner, const QString& repName, const QString& schema,
                              const QString& objectName, qzo::platform::excel::Worksheet& sheet) {
    std::unique_ptr<TfrmTable> form(new TfrmTable(schema, objectName, omDefine, 0, true));
    form->Initialize(owner);
    form->FillExcelSheet(repName, sheet);
}

void RegisterTableReport() {
    using qzo::editors::TfrmTable;
    auto& c = qzo::app::catalog();
    c.Provide<qzo::app::SvcTableExcelFile>(&TfrmTable::GetExcelFile);
    c.Provide<qzo::app::SvcTableExcelSheet>(&TfrmTable::GetExcelSheet);
}

}  // namespace qzo::editors
