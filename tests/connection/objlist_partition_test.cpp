// Partition entries of the object list whose table or partition name holds a
// ".": the list fills from the scripted server as it does for the user, and the
// drop, open and cross-reference actions must name the right table and
// partition, never one taken apart at a guessed dot.

#include "connection_fixture.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "connection/object_actions_sql.h"
#include "connection/object_list_sql.h"
#include "connection/object_navigator.h"
#include "controls/list_view.h"
#include "controls/tree_view.h"

#include <QAction>
#include <QCheckBox>

#include <optional>

using namespace qzo::connection;
using namespace qzo::app;
using qzo::db::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os) {
    *os << l.join(" | ").toStdString();
}
QT_END_NAMESPACE

namespace {

// The fields of the all-types list: the nine shown ones, then the subobject.
std::vector<qzo::db::ColumnInfo> allTypesColumns() {
    return {{"OBJECT_TYPE", FieldType::Varchar2}, {"OBJECT_NAME", FieldType::Varchar2},
            {"OWNER", FieldType::Varchar2},       {"OBJECT_TYPE", FieldType::Varchar2},
            {"STATUS", FieldType::Varchar2},      {"CREATED", FieldType::Varchar2},
            {"MODIFIED", FieldType::Varchar2},    {"COMMENTS", FieldType::Varchar2},
            {"TABLE_NAME", FieldType::Varchar2},  {"SUBOBJECT_NAME", FieldType::Varchar2}};
}

// A row as the dictionary gives it: the caption joins name and subobject.
Row allTypesRow(const QString& type, const QString& name, const QString& subobject) {
    const QString caption = subobject.isNull() ? name : name + QLatin1Char('.') + subobject;
    Row row{type,
            caption,
            QStringLiteral("SCOTT"),
            type,
            QStringLiteral(" "),
            QStringLiteral("2026/01/01"),
            QStringLiteral("2026/02/01"),
            QString(),
            QString()};
    if (subobject.isNull())
        row.push_back(nullptr);
    else
        row.push_back(subobject);
    return row;
}

}  // namespace

class PartitionListTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        G_Option.ShowLevel0 = G_Option.ShowLevel1 = true;
        G_Option.Find = false;
        G_Option.Progress = false;
        G_Option.TreeData = false;
        G_Option.DelErr = false;
        server->on("SELECT USERNAME FROM ALL_USERS ORDER BY 1")
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        cw = open();
        ASSERT_NE(cw, nullptr);
        TObjectNavigator::EscapePoll() = [] { return false; };
    }

    // The all-types list of SCOTT filled from rows, every entry selected.
    void fill(const std::vector<Row>& rows) {
        server->onFragment("FROM ALL_OBJECTS A LEFT JOIN ALL_TAB_COMMENTS B")
            .returns(allTypesColumns(), rows);
        QTreeWidgetItem* scott = nullptr;
        QTreeWidgetItem* root = cw->lstTree->topLevelItem(0);
        for (int i = 0; root && i < root->childCount(); ++i)
            if (root->child(i)->text(0) == QLatin1String("SCOTT"))
                scott = root->child(i);
        ASSERT_NE(scott, nullptr);
        {
            const QSignalBlocker block(cw->lstTree);
            cw->lstTree->setCurrentItem(scott);
        }
        cw->ShowObject(false);
        ASSERT_EQ(cw->lstObject->topLevelItemCount(), int(rows.size()));
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            cw->lstObject->topLevelItem(i)->setSelected(true);
        server->clearLog();
    }
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const QString& s : server->statements())
            if (s.startsWith(head))
                out << s;
        return out;
    }
    QStringList captions() const {
        QStringList out;
        for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
            out << cw->lstObject->topLevelItem(i)->text(0);
        return out;
    }
    // The selected entries dropped, the confirmation answered Yes.
    qzo::test::ShownMessage dropSelected() {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([](QDialog*) { return int(mb::IDYES); });
        responder.answer(mb::IDOK);
        cw->Action("actDelete")->trigger();
        return responder.messages().isEmpty() ? qzo::test::ShownMessage{} : responder.messages().constLast();
    }

    TfrmObject* cw = nullptr;
};

// The caption shows both names joined by "."; the drop names each part as the
// dictionary has it, through the name quoting, whichever side holds a dot.
TEST_F(PartitionListTest, DropNamesTheTableAndPartitionTheDictionaryGave) {
    fill({allTypesRow("TABLE PARTITION", "T.X", "P.1"), allTypesRow("TABLE PARTITION", "T", "X.Q"),
          allTypesRow("TABLE SUBPARTITION", "Sales.b", "SP1"), allTypesRow("INDEX PARTITION", "IX", "P1"),
          allTypesRow("TABLE PARTITION", "SALES", "P2"), allTypesRow("VIEW", "V", QString())});
    EXPECT_EQ(captions(), QStringList({"IX.P1", "SALES.P2", "Sales.b.SP1", "T.X.P.1", "T.X.Q", "V"}));
    dropSelected();
    EXPECT_EQ(sent("ALTER"), QStringList({"ALTER INDEX SCOTT.IX DROP PARTITION P1",
                                          "ALTER TABLE SCOTT.SALES DROP PARTITION P2",
                                          "ALTER TABLE SCOTT.\"Sales.b\" DROP SUBPARTITION SP1",
                                          "ALTER TABLE SCOTT.\"T.X\" DROP PARTITION \"P.1\"",
                                          "ALTER TABLE SCOTT.T DROP PARTITION \"X.Q\""}));
    EXPECT_EQ(sent("DROP"), QStringList({"DROP VIEW SCOTT.V"}));
    EXPECT_TRUE(captions().isEmpty());
}

// An entry that lost its partition name (or was never given it) and whose
// caption has more than one dot drops nothing: it stays and is named.
TEST_F(PartitionListTest, AnEntryWhosePartsCannotBeToldIsNotDropped) {
    fill({allTypesRow("TABLE PARTITION", "T.X", "P.1"), allTypesRow("TABLE PARTITION", "SALES", "P2")});
    for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
        cw->lstObject->topLevelItem(i)->setData(0, kSubobjectRole, QVariant());
    G_Option.DelErr = true;
    const auto message = dropSelected();
    EXPECT_EQ(sent("ALTER"), QStringList({"ALTER TABLE SCOTT.SALES DROP PARTITION P2"}));
    EXPECT_EQ(captions(), QStringList({"T.X.P.1"}));
    EXPECT_TRUE(message.text.contains("SCOTT.T.X.P.1: ")) << message.text.toStdString();
}

// Open and the cross reference of a partition reach its table, named whole.
TEST_F(PartitionListTest, OpenAndCrossReferenceReachTheWholeTableName) {
    CatalogSnapshot snapshot;
    QList<TOpenRequest> requests;
    TWindowKind table;
    table.name = QStringLiteral("TfrmPartitionedTable");
    table.objectTypes = {otTable, otIndex};
    table.open = [&](TqzDBForm*, const TOpenRequest& r) -> QWidget* {
        requests << r;
        return nullptr;
    };
    catalog().AddWindowKind(std::move(table));
    fill({allTypesRow("TABLE PARTITION", "T.X", "P.1"), allTypesRow("INDEX PARTITION", "I.Y", "Q")});
    qzo::test::ScriptedResponder responder;  // nothing may be shown
    cw->Action("actOpen")->trigger();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].objectType, otIndex);
    EXPECT_EQ(requests[0].objectName, "I.Y");
    EXPECT_EQ(requests[1].objectType, otTable);
    EXPECT_EQ(requests[1].objectName, "T.X");
    EXPECT_FALSE(requests[1].newObject);

    requests.clear();
    for (int i = 0; i < cw->lstObject->topLevelItemCount(); ++i)
        cw->lstObject->topLevelItem(i)->setSelected(true);
    cw->Action("actCross")->trigger();
    ASSERT_EQ(requests.size(), 1);  // an index partition has no cross reference
    EXPECT_EQ(requests[0].objectType, otTable);
    EXPECT_EQ(requests[0].objectName, "T.X");
    EXPECT_EQ(requests[0].openMode, omCross);
}

TEST(SplitSubobject, TakesTheCaptionApartByTheKeptNameOrAnUnambiguousDot) {
    struct Case {
        const char* caption;
        QString subobject;
        std::optional<TSubobjectName> parts;
    };
    const Case cases[] = {
        {"T.X.P.1", "P.1", TSubobjectName{"T.X", "P.1"}},
        {"T.X.P.1", "X.P.1", TSubobjectName{"T", "X.P.1"}},
        {"T.X.P.1", "1", TSubobjectName{"T.X.P", "1"}},
        {"SALES.P1", "P1", TSubobjectName{"SALES", "P1"}},
        {"SALES.P1", "Q1", std::nullopt},  // the kept name does not end the caption
        {"SALESP1", "P1", std::nullopt},   // no "." before it
        {"P1", "P1", std::nullopt},        // no table left
        {"SALES.P1", QString(), TSubobjectName{"SALES", "P1"}},
        {"T.X.P.1", QString(), std::nullopt},  // two readings
        {"SALES", QString(), std::nullopt},
        {".P1", QString(), std::nullopt},
        {"SALES.", QString(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitSubobject(QString::fromUtf8(c.caption), c.subobject), c.parts)
            << c.caption << " / " << c.subobject.toStdString();
}
