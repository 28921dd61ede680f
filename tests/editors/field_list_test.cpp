// The column picker: the first split, the moves, confirming and closing.
#include "app/options.h"
#include "app/qz_registry.h"
#include "controls/input_controls.h"
#include "db/errors.h"
#include "editors/common/field_list.h"
#include "fake_db_form.h"
#include "support/dialog_responder.h"
#include "support/scripted_server.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;

TEST(FieldList, FirstSplit) {
    TqzOption saved = G_Option;
    G_Option.UseLowerName = false;
    const QStringList columns{"ID", "name", "SAL"};
    struct Case {
        const char* name;
        QStringList chosen, selected, available;
    };
    const std::vector<Case> cases = {
        {"none", {}, {}, {"ID", "name", "SAL"}},
        {"quoted lower-case name, column order", {"SAL", "\"name\""}, {"name", "SAL"}, {"ID"}},
        {"plain lower-case name", {"name"}, {"name"}, {"ID", "SAL"}},
        {"all chosen shown as none", {"SAL", "ID", "\"name\""}, {}, {"ID", "name", "SAL"}},
        {"unknown names ignored", {"X", "ID"}, {"ID"}, {"name", "SAL"}},
    };
    for (const Case& c : cases) {
        const TFieldSplit split = SplitFields(columns, c.chosen);
        EXPECT_EQ(split.selected, c.selected) << c.name;
        EXPECT_EQ(split.available, c.available) << c.name;
    }
    G_Option = saved;
}

namespace {

class FieldListTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.on(kFieldListSQL)
            .returns({{"COLUMN_NAME", FieldType::Varchar2}}, {{"ID"}, {"NAME"}, {"SAL"}, {"DEPT"}});
        form = std::make_unique<FakeDBForm>();
    }
    static void Select(QListWidget* list, const QStringList& names) {
        list->clearSelection();
        for (int i = 0; i < list->count(); ++i)
            if (names.contains(list->item(i)->text()))
                list->item(i)->setSelected(true);
    }

    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
};

}  // namespace

TEST_F(FieldListTest, ConfirmGivesTheOrderTheUserBuilt) {
    QStringList fields{"SAL"};
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmFieldList>([](TfrmFieldList* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("項目一覧 - HR.EMP @ ORCL"));
        EXPECT_EQ(d->SelectedNames(), QStringList({"SAL"}));
        EXPECT_EQ(d->AvailableNames(), QStringList({"ID", "NAME", "DEPT"}));
        // Enter in a search box finds the next match and goes no further.
        d->txtAFind->setText(QStringLiteral("de"));
        QTest::keyClick(d->txtAFind, Qt::Key_Return);
        EXPECT_EQ(d->lstAll->currentItem() ? d->lstAll->currentItem()->text() : QString(),
                  QStringLiteral("DEPT"));
        EXPECT_EQ(d->result(), 0);
        // Enter in the available list adds; the order is the order of adding.
        Select(d->lstAll, {"DEPT"});
        d->lstAll->setFocus();
        QTest::keyClick(d->lstAll, Qt::Key_Return);
        Select(d->lstAll, {"ID"});
        d->btnIns->click();
        // "削除" puts a name back at the end of the available list.
        Select(d->lstSelect, {"SAL"});
        QTest::keyClick(d->lstSelect, Qt::Key_Delete);
        EXPECT_EQ(d->AvailableNames(), QStringList({"NAME", "SAL"}));
        EXPECT_EQ(d->SelectedNames(), QStringList({"DEPT", "ID"}));
        d->btnSelect->click();
        return d->result();
    });
    TfrmFieldList::ShowWindow(form.get(), QStringLiteral("HR"), QStringLiteral("EMP"), fields);
    EXPECT_EQ(fields, QStringList({"DEPT", "ID"}));
    const auto call = server.lastStatement(QStringLiteral("ALL_TAB_COLUMNS"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->bind(QStringLiteral("OWNER")), qzo::db::Value(QStringLiteral("HR")));
    EXPECT_EQ(call->bind(QStringLiteral("NAME")), qzo::db::Value(QStringLiteral("EMP")));

    // The layout is kept under GUI\FIELDLIST.
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\GUI\\FIELDLIST"), false));
    EXPECT_EQ(reg.GetInteger(QStringLiteral("WindowState"), -1), 0);
    EXPECT_GT(reg.GetInteger(QStringLiteral("Width"), 0), 0);
    reg.CloseKey();
}

TEST_F(FieldListTest, EmptyChoiceAndCloseLeaveTheListAlone) {
    const QStringList before{"ID", "NAME", "SAL", "DEPT"};  // all: shown as none
    for (const bool confirm : {true, false}) {
        QStringList fields = before;
        qzo::test::ScriptedResponder responder;
        responder.answerDialogOf<TfrmFieldList>([confirm](TfrmFieldList* d) {
            EXPECT_TRUE(d->SelectedNames().isEmpty());
            EXPECT_EQ(d->AvailableNames().size(), 4);
            if (!confirm) {
                d->btnInsAll->click();
                d->btnExit->click();
            } else {
                d->btnInsAll->click();
                d->btnDelAll->click();
                d->btnSelect->click();
            }
            return d->result();
        });
        TfrmFieldList::ShowWindow(form.get(), QStringLiteral("HR"), QStringLiteral("EMP"), fields);
        EXPECT_EQ(fields, before) << confirm;
    }
}

TEST_F(FieldListTest, QueryErrorLeavesTheListUnchanged) {
    server.on(kFieldListSQL).fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
    QStringList fields{"ID"};
    EXPECT_THROW(TfrmFieldList::ShowWindow(form.get(), QStringLiteral("HR"), QStringLiteral("EMP"), fields),
                 qzo::db::DbError);
    EXPECT_EQ(fields, QStringList({"ID"}));
}
