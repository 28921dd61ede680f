#pragma once
// The administration windows' tests: the connection-window fixture (main window
// stand-in, scripted server, private settings) plus a small member window of the
// frame with a list filled by the shared reading loop.

#include "connection/connection_fixture.h"

#include "admin/admin_frame.h"
#include "controls/list_view.h"
#include "platform/window_messages.h"
#include "support/esc_when_held.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace qzo::admin::test {

inline const QString kTestListSql = QStringLiteral("SELECT NAME, KIND FROM TEST_LIST");

// A member window as the list windows are built: find panel, list, outputs.
class TfrmTestList : public TfrmAdminBase {
    Q_OBJECT
public:
    static TAdminMember& Row() {
        static TAdminMember row{QStringLiteral("TfrmTestList"),
                                QStringLiteral("テスト一覧 - "),
                                45,
                                QStringLiteral("TESTLIST"),
                                {QStringLiteral("TEST_LIST_")},
                                TRowsOutput::All,
                                TFindStyle::SavedText,
                                true,
                                true,
                                true};
        return row;
    }
    explicit TfrmTestList(app::TqzDBForm* connection) : TfrmAdminBase(Row(), connection) {
        lstObject = new qzo::controls::TqzListView(this);
        lstObject->setObjectName(QStringLiteral("lstObject"));
        AttachList(lstObject);
        tolCmd->addAction(actRefresh);
        tolCmd->addWidget(btnOutput);
        tabObject = new QWidget(this);
        tabObject->setObjectName(QStringLiteral("tabObject"));
        Body()->addWidget(tabObject);
    }
    void Reload() override {
        ++reloads;
        FillList({lstObject,
                  tabObject,
                  kTestListSql,
                  {{QStringLiteral("名前"), 120}, {QStringLiteral("種類"), 80, Qt::AlignRight}},
                  QStringLiteral("名前を検索"),
                  45});
    }
    qzo::controls::TqzListView* OutputList() const override { return lstObject; }
    using TfrmAdminBase::SelectionLoop;

    qzo::controls::TqzListView* lstObject = nullptr;
    QWidget* tabObject = nullptr;  // the page the shared list moves onto
    int reloads = 0;
};

// Runs read, pressing Esc on window once the rule holds its call; the code of
// the Oracle error the read ended with (0 for none) and how long it took.
struct TEscapedRead {
    int code = 0;
    qint64 elapsed = 0;
};
inline TEscapedRead ReadEscaped(QWidget* window, qzo::test::Rule& rule, const std::function<void()>& read) {
    const qzo::test::EscWhenHeld esc(window, rule);
    QElapsedTimer clock;
    clock.start();
    TEscapedRead out;
    try {
        read();
    } catch (const qzo::db::EOracleError& e) {
        out.code = e.ErrorCode();
    }
    out.elapsed = clock.elapsed();
    return out;
}

class AdminTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        TfrmTestList::Row().rows = TRowsOutput::All;
        TfrmTestList::Row().find = TFindStyle::SavedText;
        app::G_Option.Progress = false;
        app::G_Option.PasteDialog = false;
        app::G_Option.PasteCompDialog = false;
        app::G_Option.PasteHeader = true;
        app::G_Option.PasteColumn = 0;
        app::G_Option.ExcelExt = QStringLiteral(".xlsx");
    }

    // Rows of the test list: (name, kind).
    void answerList(const std::vector<qzo::test::Row>& rows) {
        using qzo::db::FieldType;
        server->on(kTestListSql)
            .returns({{"NAME", FieldType::Varchar2}, {"KIND", FieldType::Varchar2}}, rows);
    }

    TfrmTestList* openList(app::TqzDBForm* cw) {
        return TfrmAdminBase::Open<TfrmTestList>(cw, TfrmTestList::Row());
    }

    int windowsOf(const QMetaObject* cls) const {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            if (child->widget() && child->widget()->metaObject()->inherits(cls))
                ++n;
        return n;
    }
};

}  // namespace qzo::admin::test
