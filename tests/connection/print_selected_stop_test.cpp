// Printing the selected objects stopped with Esc between two objects: no part
// of the job goes to the printer, and the stop is told.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "connection/object_actions.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "controls/print_data.h"
#include "controls/print_dialog.h"
#include "controls/print_fixture.h"

#include <QAction>
#include <QFile>
#include <QPushButton>

using namespace qzo::connection;
using namespace qzo::app;

namespace {

class PrintSelectedStopTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_printer.SetUp();
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        m_savedPoll = TObjectNavigator::EscapePoll();
        qzo::app::TWindowKind kind;
        kind.name = QStringLiteral("TfrmTestPrint");
        kind.objectTypes = {otView};
        kind.getScript = [this](TqzDBForm*, const qzo::app::TScriptRequest& r) {
            scripted << r.objectName;
            return QStringLiteral("CREATE VIEW %1 AS\r\nSELECT 1 FROM DUAL").arg(r.objectName);
        };
        qzo::app::catalog().AddWindowKind(kind);
    }
    void TearDown() override {
        TObjectNavigator::EscapePoll() = m_savedPoll;
        m_printer.TearDown();
        ConnectionTest::TearDown();
    }
    void add(const QString& name) {
        auto* item =
            new QTreeWidgetItem(cw->lstObject, {name, QStringLiteral("HR"), GetObjectTypeName(otView)});
        item->setData(0, Qt::UserRole + 1, otView);
        item->setSelected(true);
    }

    // The printer set up as the printing tests set it: pages into a PDF file.
    struct Printer : qzo::test::PrintTest {
        void SetUp() override { PrintTest::SetUp(); }
        void TearDown() override { PrintTest::TearDown(); }
        void TestBody() override {}
        QString pdf() const { return m_pdf; }
    } m_printer;
    TfrmObject* cw = nullptr;
    QStringList scripted;
    qzo::app::CatalogSnapshot snapshot;

private:
    std::function<bool()> m_savedPoll;
};

TEST_F(PrintSelectedStopTest, EscBetweenObjectsSendsNoPartOfTheJobAndIsTold) {
    add("V1");
    add("V2");
    add("V3");
    TObjectNavigator::EscapePoll() = [this] { return scripted.size() == 1; };
    qzo::test::ScriptedResponder responder;  // no box: the stop goes to the status bar
    responder.answerDialogOf<qzo::controls::TfrmPrint>([](qzo::controls::TfrmPrint* d) {
        d->btnOk->click();
        return d->result();
    });
    cw->Action("actPrint")->trigger();
    EXPECT_EQ(scripted, QStringList{"V1"});
    EXPECT_FALSE(QFile::exists(m_printer.pdf()));
    EXPECT_FALSE(qzo::controls::prtData().Printing());
    EXPECT_EQ(host->status, QStringLiteral("処理を中断しました。"));
    EXPECT_EQ(cw->lstObject->selectedItems().size(), 3);  // the selection is kept
    EXPECT_TRUE(cw->FPreSelectedItem.isEmpty());
}

}  // namespace
