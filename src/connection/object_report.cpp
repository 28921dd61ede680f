#include "connection/object_report.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/program_values.h"
#include "app/qzdoc.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/status_text.h"
#include "app/system_info.h"
#include "app/text_services.h"
#include "connection/menu_copy.h"
#include "connection/object_actions.h"
#include "connection/object_navigator.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/excel/excel.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <QCoreApplication>
#include <algorithm>

using namespace qzo::app;

namespace qzo::connection {

namespace mb = qzo::platform::mb;
namespace xl = qzo::platform::excel;

}  // namespace qzo::connection

namespace qzo::connection {

namespace {

constexpr int kMaxSheetName = 31;
constexpr int kBodyColumns = 255;
const QString kSqlObjectDates =
    QStringLiteral("SELECT TO_CHAR(CREATED, 'yyyy-mm-dd'), TO_CHAR(TO_DATE(TIMESTAMP, "
                   "'yyyy-mm-dd:hh24:mi:ss'), 'yyyy-mm-dd') "
                   "FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME AND OBJECT_TYPE = :TYPE");
const QString kSqlTableComment =
    QStringLiteral("SELECT COMMENTS FROM ALL_TAB_COMMENTS WHERE OWNER = :OWNER AND TABLE_NAME = :NAME");

QString withSlash(QString dir) {
    if (!dir.isEmpty() && !dir.endsWith(u'/') && !dir.endsWith(u'\\'))
        dir += u'/';
    return dir;
}

// "text|pattern|..." filters as the dialogs take them.
QStringList nameFilters(const QString& filter, const QString& fallback) {
    const QStringList parts = (filter.isEmpty() ? fallback : filter).split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << (parts[i].contains(u'(') ? parts[i] : parts[i] + QStringLiteral(" (") + parts[i + 1] + u')');
    return out;
}

// The spreadsheet program with the automation security it had, put back and
// ended however the report ends.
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
            app.Quit();  // nothing runs outside this process: the model is released
        } catch (...) {
        }
    }
    xl::Workbook OpenTemplate(const QString& path) {
        return path.isEmpty() ? app.WorkBooks().Add() : app.WorkBooks().Open(path);
    }
};

void saveWorkbook(xl::Workbook& book, const QString& path, QStringList* notices) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw xl::ExcelError(
            QCoreApplication::translate("qzo::connection::TObjectReport", "フォルダ %1 を作成できません。")
                .arg(dir));
    // The stand-in writes beside the target and replaces it only when complete,
    // so an existing report stays until the new one is there.
    *notices << book.SaveAs(path);
}

QString errorText(const std::exception& e) {
    if (const auto* err = dynamic_cast<const qzo::Error*>(&e))
        return err->message();
    return QString::fromLocal8Bit(e.what());
}

// What the spreadsheet model refused (a template it cannot open, a sheet name,
// the file): said once, and the report ends without its completion.
void workbookNotWritten(const xl::ExcelError& e) {
    ShowMessageBox(QCoreApplication::translate("qzo::connection::TObjectReport",
                                               "Excelファイルを作成できませんでした。\r\n%1")
                       .arg(e.message()),
                   mb::OK | mb::ICONWARNING);
}

// The end of a report the user stopped: how many of the objects it was to
// write went out (their files or sheets are kept), then those that failed.
QString stoppedText(const QString& reportName, int total, int written) {
    return written > 0
               ? QCoreApplication::translate(
                     "qzo::connection::TObjectReport",
                     "%1 の出力を中断しました。%2個中 %3個のオブジェクトを出力しました。")
                     .arg(reportName)
                     .arg(total)
                     .arg(written)
               : QCoreApplication::translate("qzo::connection::TObjectReport",
                                             "%1 の出力を中断しました。出力したオブジェクトはありません。")
                     .arg(reportName);
}

QString failedText(const QStringList& failed) {
    if (failed.isEmpty())
        return QString();
    return QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("qzo::connection::TObjectReport",
                                       "次のオブジェクトは出力できませんでした。\r\n%1")
               .arg(failed.join(QStringLiteral("\r\n")));
}

}  // namespace

// ---------------------------------------------------------------------------
// Definitions and names

QString ReportDefinitionPath(const QString& dataDir, const QString& reportName) {
    return withSlash(dataDir) + QStringLiteral("xlsdef/") + reportName + QStringLiteral(".def");
}

TReportDefinition ReadReportDefinition(const QString& path, const QString& reportName) {
    const TQzDocElement root = ReadQzDoc(path);
    TReportDefinition def;
    const TQzDocElement* x = root.FirstChild(QStringLiteral("XLSDEF"));
    if (!x)
        return def;
    def.XlsFile = x->Text(QStringLiteral("XLSFILE"));
    def.BodyTop = x->Int(QStringLiteral("BODYTOP"), 0);
    def.BodyCount = x->Int(QStringLiteral("BODYCOUNT"), 0);
    if (def.BodyTop < 1 || def.BodyCount < 1)
        throw qzo::platform::Exception(
            QCoreApplication::translate("qzo::connection::TObjectReport",
                                        "レポート定義 %1 の BODYTOP または BODYCOUNT が正しくありません。")
                .arg(reportName));
    for (const TQzDocElement& child : x->Children) {
        const bool header = child.Name == QLatin1String("HEADER");
        if (!header && child.Name != QLatin1String("BODY"))
            continue;
        TColRec rec;
        rec.Row = child.Int(QStringLiteral("ROW"), 0);
        rec.Col = child.Int(QStringLiteral("COL"), 0);
        rec.Val = GetRepData(child.Text(QStringLiteral("NAME")), 1);
        (header ? def.Header : def.Body) << rec;
    }
    return def;
}

QString ReportOutputExt(const QByteArray& definitionBytes, const QString& excelExt) {
    for (const QString& line : QString::fromUtf8(definitionBytes).split(u'\n')) {
        if (line.contains(QLatin1String(".xlsm\""), Qt::CaseInsensitive))
            return QStringLiteral(".xlsm");
        if (line.contains(QLatin1String(".xlsx\""), Qt::CaseInsensitive) ||
            line.contains(QLatin1String(".xls\""), Qt::CaseInsensitive))
            return excelExt;
    }
    return QString();
}

QString ResolveReportTemplate(const QString& xlsFile, const QString& dataDir, const QString& outputPath) {
    if (xlsFile.trimmed().isEmpty())
        return QString();
    const bool bare = !xlsFile.contains(u'/') && !xlsFile.contains(u'\\');
    const QString path = bare ? withSlash(dataDir) + QStringLiteral("xlsdef/") + xlsFile : xlsFile;
    const QFileInfo info(path);
    const QString outSuffix = QFileInfo(outputPath).suffix();
    if (!outSuffix.isEmpty()) {
        const QString preferred = withSlash(info.path()) + info.completeBaseName() + u'.' + outSuffix;
        if (QFileInfo(preferred).isFile())
            return preferred;
    }
    return info.isFile() ? path : QString();
}

namespace {

// The first n UTF-16 units of text, one fewer where the cut would part a
// character outside the basic plane (a name with 𠮷 keeps it whole or not at all).
QString leftWhole(const QString& text, int n) {
    if (n <= 0)
        return QString();
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

// A wanted name as a sheet may be called: without the characters a sheet
// name may not hold (quoted object names can hold "[" and "]") and without
// apostrophes at either end.
QString sheetNameOf(const QString& wanted) {
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    QString name;
    for (QChar c : wanted)
        if (!forbidden.contains(c) && c.unicode() >= 0x20)
            name += c;
    const auto trimQuotes = [](QString& n) {
        while (n.startsWith(u'\''))
            n.remove(0, 1);
        while (n.endsWith(u'\''))
            n.chop(1);
    };
    trimQuotes(name);
    name = leftWhole(name, kMaxSheetName);
    trimQuotes(name);
    return name.isEmpty() ? QStringLiteral("_") : name;
}

}  // namespace

std::optional<QStringList> UniqueSheetNames(const QStringList& wanted) {
    QStringList names;
    const auto taken = [&names](const QString& name) { return names.contains(name, Qt::CaseInsensitive); };
    for (const QString& w : wanted) {
        QString name = sheetNameOf(w);
        if (taken(name)) {
            const QString stem = leftWhole(name, int(name.size()) - 5);
            bool found = false;
            for (int n = 1; n <= 9999 && !found; ++n) {
                const QString candidate = stem + QStringLiteral("_%1").arg(n, 4, 10, QLatin1Char('0'));
                if (!taken(candidate)) {
                    name = candidate;
                    found = true;
                }
            }
            if (!found)
                return std::nullopt;
        }
        names << name;
    }
    return names;
}

void SortListReportObjects(QList<TListReportObject>& objects) {
    std::stable_sort(objects.begin(), objects.end(),
                     [](const TListReportObject& a, const TListReportObject& b) {
                         const auto key = [](const TListReportObject& o) {
                             return o.type + u',' + o.schema + u',' + o.name;
                         };
                         return key(a).compare(key(b), Qt::CaseInsensitive) < 0;
                     });
}

// ---------------------------------------------------------------------------
// The window's report menu

TObjectReport::TObjectReport(TfrmObject* form) : QObject(form), m_form(form) {
    setObjectName(QStringLiteral("ObjectReport"));
}

void TObjectReport::SetReportList() {
    QMenu* menu = EmptiedSubMenu(m_form, QStringLiteral("mnuReport"));
    if (!menu)
        return;
    for (QAction* entry : MainMenuEntries(QStringLiteral("mnuReportMenu"), QStringLiteral("mnuTB2"))) {
        auto* item = new QAction(entry->text(), menu);
        MarkReportCopy(item, entry);
        item->setData(entry->data());
        connect(item, &QAction::triggered, this, [this, item] { ReportClick(item); });
        menu->addAction(item);
    }
}

// ---------------------------------------------------------------------------
// Writing a report

QString TObjectReport::AskDestination(const QString& reportName, int kind, const QString& ext) {
    const QString startDir = G_Option.ExcelDir;
    if (kind == 1) {
        const QString folder = qzo::platform::AskFolder(m_form->window(), QString(), startDir,
                                                        QStringLiteral("dlgReportFolder"));
        return folder.isEmpty() ? QString() : withSlash(folder);
    }
    QString path = qzo::platform::AskSaveFile(
        m_form->window(), tr("名前を付けて保存"), startDir,
        ext == QLatin1String(".xlsm")
            ? nameFilters(G_sExcelMacroFilter, tr("Excel ファイル マクロ有効(*.xlsm)|*.xlsm"))
            : nameFilters(G_sExcelFilter, tr("Excelファイル(*.xlsx)|*.xlsx")),
        QFileInfo(GetUniqueFileName(withSlash(startDir) + reportName)).fileName(),
        QStringLiteral("dlgReportSave"));
    if (path.isEmpty())
        return QString();
    const QString fileExt = ext == QLatin1String(".xlsm") ? ext : G_Option.ExcelExt.toLower();
    if (QFileInfo(HasKnownFileExt(path) ? path : path + fileExt).completeBaseName().trimmed().isEmpty()) {
        ShowMessageBox(tr("ファイル名を入力して下さい。"), mb::OK | mb::ICONWARNING);
        return QString();
    }
    // The dialog asked about the name as typed; a workbook of the completed
    // name is replaced only when the user says so.
    return CompletedSaveName(path, fileExt);
}

void TObjectReport::ReportClick(QAction* item) {
    // The main window's report menu runs this too and says nothing of what
    // fails: every error is shown here.
    try {
        RunReport(item);
    } catch (...) {
        qzo::platform::handleException(std::current_exception());
    }
}

void TObjectReport::RunReport(QAction* item) {
    auto* list = m_form->lstObject;
    if (!item || list->selectedItems().isEmpty())
        return;
    const QString reportName = ReportNameOf(item);
    const int kind = item->data().toInt();
    if (!item->isVisible())
        return;
    QString ext;
    {
        QFile file(ReportDefinitionPath(G_sDataDir, reportName));
        if (file.open(QIODevice::ReadOnly))
            ext = ReportOutputExt(file.readAll(), G_Option.ExcelExt);
    }
    if (kind == 0) {
        // Partitions are not listed: a selection of them alone has nothing
        // for the list, said before any file is chosen.
        const QList<QTreeWidgetItem*> selected = list->selectedItems();
        if (std::all_of(selected.begin(), selected.end(), [](QTreeWidgetItem* i) {
                const int code = TObjectNavigator::EntryCode(i);
                return code == otTablePartition || code == otIndexPartition;
            })) {
            ShowMessageBox(tr("出力できるオブジェクトが選択されていません。"), mb::OK | mb::ICONWARNING);
            return;
        }
    }
    if (kind == 1 || kind == 2) {
        // Which editors write the definition reports, and whether there is
        // anything for them: asked before any file is chosen.
        bool tables = false, views = false;
        for (QTreeWidgetItem* i : list->selectedItems()) {
            tables |= TObjectNavigator::EntryCode(i) == otTable;
            views |= TObjectNavigator::EntryCode(i) == otView;
        }
        if (!tables && !views) {
            ShowMessageBox(tr("テーブルまたはビューが選択されていません。"), mb::OK | mb::ICONWARNING);
            return;
        }
        const auto& c = qzo::app::catalog();
        if (tables &&
            !(kind == 1 ? c.Has<qzo::app::SvcTableExcelFile>() : c.Has<qzo::app::SvcTableExcelSheet>()))
            throw qzo::app::ENotBuilt(QStringLiteral("TfrmTable"));
        if (views &&
            !(kind == 1 ? c.Has<qzo::app::SvcViewExcelFile>() : c.Has<qzo::app::SvcViewExcelSheet>()))
            throw qzo::app::ENotBuilt(QStringLiteral("TfrmView"));
    }
    const QString destination = AskDestination(reportName, kind, ext);
    if (destination.isEmpty())
        return;

    const QSignalBlocker block(list);
    const auto finally = qScopeGuard([this] { m_form->Navigator()->ListStatus(); });
    if (kind == 0) {
        WriteObjectListReport(reportName, destination);
        return;
    }
    const TReportEnd end = kind == 1 ? WriteObjectFiles(reportName, destination, ext)
                                     : WriteObjectSheets(reportName, destination);
    if (end.wrote)
        G_Option.ExcelDir = withSlash(kind == 1 ? destination : QFileInfo(destination).absolutePath());
    if (!end.text.isEmpty())
        ShowMessageBox(end.text, mb::OK | mb::ICONINFORMATION);
}

TObjectReport::TReportEnd TObjectReport::WriteObjectFiles(const QString& reportName, const QString& folder,
                                                          const QString& ext) {
    auto* list = m_form->lstObject;
    const QList<QTreeWidgetItem*> selectedItems = list->selectedItems();
    const int total = int(selectedItems.size());
    const int objects = int(std::count_if(selectedItems.begin(), selectedItems.end(), [](QTreeWidgetItem* i) {
        const int code = TObjectNavigator::EntryCode(i);
        return code == otTable || code == otView;
    }));
    QStringList failed;
    int count = 0, written = 0;
    bool stopped = false;
    {
        qzo::platform::WaitCursor wait;
        for (TSelectionCursor cursor(list); cursor.item(); cursor.next()) {
            if (TObjectNavigator::EscapePoll()()) {
                stopped = true;
                break;
            }
            QTreeWidgetItem* item = cursor.item();
            list->scrollToItem(item);
            app::SetStatus(NavigatorLoopMessage(++count, total));
            const int code = TObjectNavigator::EntryCode(item);
            const QString schema = item->text(1), name = item->text(0);
            try {
                if (code == otTable)
                    qzo::app::catalog().Get<qzo::app::SvcTableExcelFile>()(m_form, reportName, schema, name,
                                                                           folder, ext);
                else if (code == otView)
                    qzo::app::catalog().Get<qzo::app::SvcViewExcelFile>()(m_form, reportName, schema, name,
                                                                          folder, ext);
                if (code == otTable || code == otView)
                    ++written;
            } catch (const qzo::platform::EAbort& e) {
                if (platform::isUserCancel(e)) {
                    stopped = true;
                    break;
                }
                failed << schema + u'.' + name;
            } catch (const std::exception& e) {
                // Esc in the object's reading ends the run as a stop, with the
                // workbooks written so far; a lost session ends it too: no
                // object after it would fare better.
                if (platform::isUserCancel(e)) {
                    stopped = true;
                    break;
                }
                if (EndsTheRun(e))
                    throw;
                failed << schema + u'.' + name + QStringLiteral(": ") + errorText(e);
            }
            item->setSelected(false);
        }
    }
    if (stopped)
        return {stoppedText(reportName, objects, written) + failedText(failed), written > 0};
    return {tr("%1 の出力が完了しました。").arg(reportName) + failedText(failed), true};
}

TObjectReport::TReportEnd TObjectReport::WriteObjectSheets(const QString& reportName, const QString& path) {
    auto* list = m_form->lstObject;
    TQzDocElement root;
    try {
        root = ReadQzDoc(ReportDefinitionPath(G_sDataDir, reportName));
    } catch (const EQzDocFormat& e) {
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        return {};
    }
    const TQzDocElement* x = root.FirstChild(QStringLiteral("XLSDEF"));
    const QString xlsFile = x ? x->Text(QStringLiteral("XLSFILE")) : QString();

    QList<QTreeWidgetItem*> selected;
    QStringList wanted;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        selected << item;
        const int code = TObjectNavigator::EntryCode(item);
        if (code == otTable || code == otView)
            wanted << SanitizeFileName(item->text(1) + u'.' + item->text(0));
    }
    const std::optional<QStringList> names = UniqueSheetNames(wanted);
    if (!names) {
        ShowMessageBox(tr("シート名を設定できませんでした。"), mb::OK | mb::ICONWARNING);
        return {};
    }

    QStringList failed, notices;
    int written = 0;
    bool stopped = false, saved = false;
    // A lost session ends the run: the sheets made before it are saved, and
    // the loss is told once, by the window, after.
    std::exception_ptr lost;
    try {
        qzo::platform::WaitCursor wait;
        ExcelRun excel;
        excel.app.SetDisplayAlerts(false);
        xl::Workbook book = excel.OpenTemplate(ResolveReportTemplate(xlsFile, G_sDataDir, path));
        xl::Worksheet templateSheet = book.ActiveSheet();
        int count = 0, sheetIndex = 0;
        for (QTreeWidgetItem* item : selected) {
            if (TObjectNavigator::EscapePoll()()) {
                stopped = true;
                break;
            }
            list->scrollToItem(item);
            app::SetStatus(NavigatorLoopMessage(++count, int(selected.size())));
            const int code = TObjectNavigator::EntryCode(item);
            const QString schema = item->text(1), name = item->text(0);
            if (code == otTable || code == otView) {
                xl::Worksheet sheet = templateSheet.Copy(templateSheet);
                sheet.SetName(names->at(sheetIndex++));
                // Esc or a lost session inside the object's reading: its sheet
                // holds a part at most and goes; the object stays selected.
                const auto cutOff = [&](const std::exception& e) {
                    if (platform::isUserCancel(e))
                        stopped = true;
                    else if (EndsTheRun(e))
                        lost = std::current_exception();
                    else
                        return false;
                    sheet.Delete();
                    return true;
                };
                try {
                    if (code == otTable)
                        qzo::app::catalog().Get<qzo::app::SvcTableExcelSheet>()(m_form, reportName, schema,
                                                                                name, sheet);
                    else
                        qzo::app::catalog().Get<qzo::app::SvcViewExcelSheet>()(m_form, reportName, schema,
                                                                               name, sheet);
                    ++written;
                } catch (const qzo::platform::EAbort& e) {
                    if (platform::isUserCancel(e)) {
                        cutOff(e);
                        break;
                    }
                    failed << schema + u'.' + name;
                } catch (const std::exception& e) {
                    if (cutOff(e))
                        break;
                    failed << schema + u'.' + name + QStringLiteral(": ") + errorText(e);
                }
            }
            item->setSelected(false);
        }
        // A run ended before any sheet was made writes no workbook: the
        // template sheet alone is no report.
        saved = written > 0 || !failed.isEmpty() || !(stopped || lost);
        if (saved) {
            templateSheet.Delete();
            saveWorkbook(book, path, &notices);
        }
    } catch (const xl::ExcelError& e) {
        workbookNotWritten(e);
        if (lost)
            std::rethrow_exception(lost);
        return {};
    }
    if (lost)
        std::rethrow_exception(lost);
    QString text = stopped ? stoppedText(reportName, int(wanted.size()), written) + failedText(failed)
                           : tr("%1 の出力が完了しました。").arg(reportName) + failedText(failed);
    if (!notices.isEmpty())
        text += QStringLiteral("\r\n\r\n") + notices.join(QStringLiteral("\r\n"));
    return {text, saved};
}

void TObjectReport::WriteObjectListReport(const QString& reportName, const QString& path) {
    auto* list = m_form->lstObject;
    QList<TListReportObject> objects;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (!item->isSelected())
            continue;
        const int code = TObjectNavigator::EntryCode(item);
        if (code != otTablePartition && code != otIndexPartition)
            objects << TListReportObject{item->text(2), item->text(1), item->text(0)};
    }
    // Every selected entry has been visited: they leave the selection together
    // (one by one costs time in the square of their number).
    list->clearSelection();
    SortListReportObjects(objects);

    TReportDefinition def;
    try {
        def = ReadReportDefinition(ReportDefinitionPath(G_sDataDir, reportName), reportName);
    } catch (const EQzDocFormat& e) {
        ShowMessageBox(e.message(), mb::OK | mb::ICONERROR);
        return;
    }
    int maxCol = 1, maxRow = 1;
    bool comments = false;
    for (const TColRec& r : def.Header)
        maxCol = std::max(maxCol, r.Col);
    for (const TColRec& r : def.Body) {
        maxCol = std::max(maxCol, r.Col);
        maxRow = std::max(maxRow, r.Row);
        comments |= r.Val == rtComment;
    }

    // the groups: runs of one type and schema, each on a sheet of its own
    struct Group {
        QString type, schema;
        int first = 0, count = 0;
    };
    QList<Group> groups;
    QStringList wanted;
    for (int i = 0; i < objects.size(); ++i) {
        const QString sheetName = SanitizeFileName(objects[i].type + u'.' + objects[i].schema);
        if (groups.isEmpty() || wanted.last() != sheetName) {
            groups << Group{objects[i].type, objects[i].schema, i, 0};
            wanted << sheetName;
        }
        ++groups.last().count;
    }
    if (groups.isEmpty())
        return;
    const std::optional<QStringList> names = UniqueSheetNames(wanted);
    if (!names) {
        ShowMessageBox(tr("シート名を設定できませんでした。"), mb::OK | mb::ICONWARNING);
        return;
    }

    QStringList notices;
    try {
        qzo::platform::WaitCursor wait;
        ExcelRun excel;
        xl::Workbook book = excel.OpenTemplate(ResolveReportTemplate(def.XlsFile, G_sDataDir, path));
        // The template's sheet (or the new workbook's) is the first group's; every
        // further group gets a copy of it made before anything is written.
        xl::Worksheet first = book.ActiveSheet();
        first.SetName(names->at(0));
        for (int g = 1; g < groups.size(); ++g)
            first.Copy(first).SetName(names->at(g));

        const int blockRows = def.BodyCount * maxRow;
        for (int g = 0; g < groups.size(); ++g) {
            const Group& group = groups[g];
            xl::Worksheet sheet = book.WorkSheets().Item(names->at(g));
            sheet.Activate();
            // the body block repeated for every BODYCOUNT objects, formats and all;
            // each copy takes the blocks made so far, so the count of copies grows
            // with the logarithm of the objects
            const int blocks = (group.count + def.BodyCount - 1) / def.BodyCount;
            for (int done = 1; done < blocks;) {
                const int take = std::min(done, blocks - done);
                const xl::Range from =
                    sheet.Range(sheet.Cells(def.BodyTop, 1),
                                sheet.Cells(def.BodyTop + take * blockRows - 1, kBodyColumns));
                from.Copy(sheet.Cells(def.BodyTop + done * blockRows, 1));
                done += take;
            }
            xl::ValueBlock values(group.count * maxRow, maxCol);
            for (int o = 0; o < group.count; ++o) {
                const TListReportObject& object = objects[group.first + o];
                QString created, updated, comment;
                qzo::db::Query* q =
                    m_form->OpenSQL(kSqlObjectDates, {object.schema, object.name, object.type});
                if (!q->Eof()) {
                    created = q->Fields(0).AsString();
                    updated = q->Fields(1).AsString();
                    if (updated == created)
                        updated.clear();
                }
                m_form->qryExec.Close();
                const int code = GetObjectTypeCode(object.type);
                if (comments && (code == otTable || code == otView || code == otMaterializedView)) {
                    q = m_form->OpenSQL(kSqlTableComment, {object.schema, object.name});
                    if (!q->Eof())
                        comment = q->Fields(0).AsString();
                    m_form->qryExec.Close();
                }
                for (const TColRec& r : def.Body) {
                    if (r.Row < 1 || r.Col < 1)
                        continue;  // an item without a place
                    QVariant value;
                    switch (r.Val) {
                    case rtSeq: value = o + 1; break;
                    case rtObjectName: value = object.name; break;
                    case rtSchema: value = object.schema; break;
                    case rtCreateDate: value = created; break;
                    case rtUpdateDate: value = updated; break;
                    case rtComment: value = comment; break;
                    default: continue;
                    }
                    values.at(o * maxRow + r.Row - 1, r.Col - 1) = value;
                }
            }
            sheet
                .Range(sheet.Cells(def.BodyTop, 1),
                       sheet.Cells(def.BodyTop + group.count * maxRow - 1, maxCol))
                .SetValues(values);
            for (const TColRec& r : def.Header) {
                if (r.Row < 1 || r.Col < 1)
                    continue;
                if (r.Val == rtObjectType)
                    sheet.Cells(r.Row, r.Col).SetValue(group.type);
                else if (r.Val == rtSchema)
                    sheet.Cells(r.Row, r.Col).SetValue(group.schema);
            }
            sheet.Range(QStringLiteral("A1")).Activate();
        }
        saveWorkbook(book, path, &notices);
    } catch (const xl::ExcelError& e) {
        workbookNotWritten(e);
        return;
    }
    G_Option.ExcelDir = withSlash(QFileInfo(path).absolutePath());
    QString text = tr("%1 の出力が完了しました。").arg(reportName);
    if (!notices.isEmpty())
        text += QStringLiteral("\r\n\r\n") + notices.join(QStringLiteral("\r\n"));
    ShowMessageBox(text, mb::OK | mb::ICONINFORMATION);
}

}  // namespace qzo::connection
