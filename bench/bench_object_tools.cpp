// The object list's tools: the list report of 10,000 selected objects on the
// scripted server through the spreadsheet stand-in (target: under 5 s), and a
// full-text search over 10,000 scripts of 10 KB (target: under 2 s plus the
// server's time, which the scripts here do not need).

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qzdoc.h"
#include "app/report_items.h"
#include "app/services.h"
#include "app/startup.h"
#include "connection/client_info.h"
#include "connection/object_report.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "platform/dialogs.h"
#include "support/scripted_server.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    static QTemporaryDir home;
    static QApplication* instance = [] {
        qputenv("QZO_CONFIG_DIR", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("QZO_DATA_DIR", (home.path() + QStringLiteral("/data")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_object_tools";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return instance;
}

// OK to every message.
class OkResponder : public qzo::platform::DialogResponder {
public:
    OkResponder() { qzo::platform::setDialogResponder(this); }
    ~OkResponder() override { qzo::platform::setDialogResponder(nullptr); }
    int answerMessage(qzo::platform::MessageRequest&) override { return qzo::platform::mb::IDOK; }
    int answerDialog(QDialog*) override { return QDialog::Rejected; }
};

const int kObjects = qEnvironmentVariableIntValue("QZO_BENCH_OBJECTS") > 0
                         ? qEnvironmentVariableIntValue("QZO_BENCH_OBJECTS")
                         : 10000;

// The rows are built apart, added in one call and selected as one range: one
// setSelected per item costs a selection change each, which grows with the
// selection and took minutes of set-up for seconds of timed work.
void fill(TfrmObject* cw, int code, const QString& type) {
    QTreeWidget* list = cw->lstObject;
    list->clear();
    list->setColumnCount(3);
    QList<QTreeWidgetItem*> items;
    items.reserve(kObjects);
    for (int i = 0; i < kObjects; ++i) {
        auto* item = new QTreeWidgetItem({QStringLiteral("OBJ%1").arg(i, 5, 10, QLatin1Char('0')),
                                          i % 2 ? QStringLiteral("SCOTT") : QStringLiteral("HR"), type});
        item->setData(0, Qt::UserRole + 1, code);
        items.append(item);
    }
    list->addTopLevelItems(items);
    QAbstractItemModel* model = list->model();
    list->selectionModel()->select(
        QItemSelection(model->index(0, 0), model->index(kObjects - 1, model->columnCount() - 1)),
        QItemSelectionModel::Select);
}

void BM_ListReportOf10000Objects(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    server.onFragment("FROM ALL_OBJECTS WHERE OWNER = :OWNER AND OBJECT_NAME = :NAME")
        .returns({{"C", qzo::db::FieldType::Varchar2}, {"U", qzo::db::FieldType::Varchar2}},
                 {{"2024-01-02", "2024-03-04"}});
    QTemporaryDir data;
    G_sDataDir = data.path();
    TQzDocElement def(QStringLiteral("XLSDEF"));
    def.SetAttribute(QStringLiteral("TYPE"), RepDataText(rtObject, 1));
    def.SetAttribute(QStringLiteral("BODYTOP"), 3);
    def.SetAttribute(QStringLiteral("BODYCOUNT"), 1);
    const struct {
        TqzRepData value;
        int col;
    } items[] = {{rtSeq, 1}, {rtObjectName, 2}, {rtSchema, 3}, {rtCreateDate, 4}, {rtUpdateDate, 5}};
    for (const auto& i : items) {
        TQzDocElement& e = def.AddChild(QStringLiteral("BODY"));
        e.SetAttribute(QStringLiteral("NAME"), RepDataText(i.value, 1));
        e.SetAttribute(QStringLiteral("ROW"), 1);
        e.SetAttribute(QStringLiteral("COL"), i.col);
    }
    WriteQzDoc(qzo::connection::ReportDefinitionPath(data.path(), QStringLiteral("LIST")), def);
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    OkResponder responder;
    for (auto _ : state) {
        state.PauseTiming();
        fill(cw.get(), otTable, QStringLiteral("TABLE"));
        state.ResumeTiming();
        cw->ObjectReport()->WriteObjectListReport(QStringLiteral("LIST"),
                                                  data.filePath(QStringLiteral("list.xlsx")));
        if (!cw->lstObject->selectedItems().isEmpty())
            state.SkipWithError("objects left selected");
    }
}
BENCHMARK(BM_ListReportOf10000Objects)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_SearchOf10000ScriptsOf10KB(benchmark::State& state) {
    app();
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    qzo::app::CatalogSnapshot snapshot;
    QString script;
    while (script.size() < 10 * 1024)
        script += QStringLiteral("select ename, sal from emp where deptno = :dept and job <> 'CLERK'\r\n");
    qzo::app::TWindowKind view;
    view.name = QStringLiteral("TfrmView");
    view.objectTypes = {otView};
    view.open = [](TqzDBForm*, const qzo::app::TOpenRequest&) -> QWidget* { return nullptr; };
    view.getScript = [&](TqzDBForm*, const qzo::app::TScriptRequest& r) {
        return r.objectName.endsWith(QLatin1Char('7')) ? script + QStringLiteral("PAYROLL") : script;
    };
    qzo::app::catalog().AddWindowKind(std::move(view));
    qzo::app::catalog().Provide<qzo::app::SvcGrepDialog>([](QString& word, int& mode, bool& charCase) {
        word = QStringLiteral("PAYROLL");
        mode = 1;
        charCase = false;
        return true;
    });
    OkResponder responder;
    for (auto _ : state) {
        state.PauseTiming();
        fill(cw.get(), otView, QStringLiteral("VIEW"));
        state.ResumeTiming();
        cw->Action(QStringLiteral("actGrep"))->trigger();
        if (cw->lstObject->topLevelItemCount() != kObjects / 10)
            state.SkipWithError("unexpected matches");
    }
}
BENCHMARK(BM_SearchOf10000ScriptsOf10KB)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
