#include "app/workspace.h"

#include "app/catalog.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "app/services.h"
#include "controls/list_view.h"
#include "shell/fake_db_form.h"
#include "shell/main_window.h"
#include "shell/workspace_strip.h"
#include "support/dialog_responder.h"
#include "support/settings_sandbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;
using namespace qzo::shell;

namespace {

// A connection window with an object list to drag from.
struct SourceWindow {
    FakeDBForm* form;
    qzo::controls::TqzListView* list;
};

class WorkSpaceTest : public SettingsTest, public ShellCatalog {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        m_main = std::make_unique<TfrmMain>();
        m_strip = m_main->WorkSpaceList();
    }
    void TearDown() override {
        m_main.reset();
        G_WorkSpace.clear();
        SettingsTest::TearDown();
    }
    SourceWindow open(const QString& user, const QString& db) {
        FakeDBForm* form = FakeDBForm::open(m_main.get(), user, db, 1);
        auto* layout = new QVBoxLayout(form);
        auto* list = new qzo::controls::TqzListView(form);
        list->setObjectName(QStringLiteral("lstObject"));
        list->setColumnCount(2);
        list->setMultiSelect(true);
        layout->addWidget(list);
        return {form, list};
    }
    static void object(qzo::controls::TqzListView* list, int code, const QString& name, const QString& schema,
                       bool selected = true) {
        QTreeWidgetItem* item = list->AddItem(name, {schema});
        item->setData(0, Qt::UserRole, code);
        item->setSelected(selected);
    }
    void drop(const SourceWindow& w) {
        ASSERT_EQ(m_strip->DragSourceForm(w.list), w.form);
        m_main->WorkSpaceDropObjects(w.form, w.list);
    }
    QStringList shown() const {
        QStringList titles;
        for (int i = 0; i < m_strip->topLevelItemCount(); ++i)
            titles << m_strip->topLevelItem(i)->text(0);
        return titles;
    }
    QStringList storedTitles() {
        LoadWorkSpace();
        QStringList titles;
        for (const TqzWorkSpace& e : std::as_const(G_WorkSpace))
            titles << e.Title;
        return titles;
    }
    void select(const QStringList& titles) {
        for (int i = 0; i < m_strip->topLevelItemCount(); ++i)
            m_strip->topLevelItem(i)->setSelected(titles.contains(m_strip->topLevelItem(i)->text(0)));
    }
    QAction* popup(const char* name) {
        m_main->popWorkSpacePopup();
        return m_main->findChild<QAction*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TfrmMain> m_main;
    TqzWorkSpaceList* m_strip = nullptr;
};

TEST_F(WorkSpaceTest, TwelveEntriesRoundTripThroughTheRegistryInOrder) {
    G_WorkSpace.clear();
    for (int i = 0; i < 12; ++i)
        G_WorkSpace.append({45 + i % 3, QStringLiteral("T%1").arg(i), QStringLiteral("S"),
                            QStringLiteral("O%1").arg(i), QStringLiteral("SCOTT @ ORCL")});
    SaveWorkSpace();
    restart();
    G_WorkSpace.clear();
    LoadWorkSpace();
    ASSERT_EQ(G_WorkSpace.size(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(G_WorkSpace[i].Title, QStringLiteral("T%1").arg(i));
        EXPECT_EQ(G_WorkSpace[i].ObjectType, 45 + i % 3);
        EXPECT_EQ(G_WorkSpace[i].ObjectName, QStringLiteral("O%1").arg(i));
    }
    // An entry without ObjectType is a table.
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kWorkSpaceKey + QStringLiteral("\\11"), false));
    reg.DeleteValue(QStringLiteral("ObjectType"));
    reg.CloseKey();
    LoadWorkSpace();
    EXPECT_EQ(G_WorkSpace[11].ObjectType, 45);

    // The strip shows them sorted by title.
    open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"));
    m_main->ShowWorkSpace(nullptr);
    QStringList sorted = storedTitles();
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    EXPECT_EQ(shown(), sorted);
}

TEST_F(WorkSpaceTest, DropAddsOncePerConnectionAndShowsOnlyOpenConnections) {
    SourceWindow scott = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"));
    object(scott.list, 45, QStringLiteral("EMP"), QStringLiteral("SCOTT"));
    object(scott.list, 51, QStringLiteral("P1"), QStringLiteral("SCOTT"), false);
    drop(scott);
    drop(scott);
    EXPECT_EQ(storedTitles(), QStringList{QStringLiteral("EMP (SCOTT)")});
    EXPECT_EQ(shown(), QStringList{QStringLiteral("EMP (SCOTT)")});

    SourceWindow hr = open(QStringLiteral("HR"), QStringLiteral("ORCL"));
    object(hr.list, 45, QStringLiteral("EMP"), QStringLiteral("SCOTT"));
    drop(hr);
    EXPECT_EQ(G_WorkSpace.size(), 2);
    EXPECT_EQ(G_WorkSpace[1].Connect, QStringLiteral("HR @ ORCL"));
    EXPECT_EQ(shown().size(), 2);

    // A closing connection leaves its entries in the registry, off the strip.
    m_main->ShowWorkSpace(hr.form);
    EXPECT_EQ(shown().size(), 1);
    EXPECT_EQ(storedTitles().size(), 2);
    m_main->ShowWorkSpace(nullptr);
    EXPECT_EQ(shown().size(), 2);

    // Lists other than a connection window's object list are refused.
    qzo::controls::TqzListView stranger;
    stranger.setObjectName(QStringLiteral("lstObject"));
    EXPECT_EQ(m_strip->DragSourceForm(&stranger), nullptr);
    EXPECT_EQ(m_strip->DragSourceForm(m_strip), nullptr);
}

TEST_F(WorkSpaceTest, DeleteRenumbersAndRenameKeepsTheEntry) {
    SourceWindow scott = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"));
    for (const char* name : {"A", "B", "C", "D"})
        object(scott.list, 45, QString::fromLatin1(name), QStringLiteral("SCOTT"));
    drop(scott);
    select({QStringLiteral("A (SCOTT)"), QStringLiteral("C (SCOTT)")});
    m_main->WorkSpaceDelete();
    EXPECT_EQ(storedTitles(), QStringList({QStringLiteral("B (SCOTT)"), QStringLiteral("D (SCOTT)")}));
    TqzRegistry& reg = qzRegistry();
    ASSERT_TRUE(reg.OpenKey(kWorkSpaceKey, false));
    EXPECT_EQ(reg.GetKeyNames(), QStringList({QStringLiteral("0"), QStringLiteral("1")}));
    reg.CloseKey();

    QTreeWidgetItem* item = m_strip->topLevelItem(1);
    item->setText(0, QStringLiteral("部署"));
    EXPECT_EQ(storedTitles(), QStringList({QStringLiteral("B (SCOTT)"), QStringLiteral("部署")}));
    EXPECT_EQ(m_strip->topLevelItem(1), item) << "the strip is not refilled";
}

TEST_F(WorkSpaceTest, OpeningPassesModesAndAsksForTheRowCount) {
    SourceWindow scott = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"));
    object(scott.list, 45, QStringLiteral("EMP"), QStringLiteral("SCOTT"));
    drop(scott);
    struct Opened {
        TqzDBForm* cw;
        int code;
        QString schema, name;
        TOpenMode mode;
        bool showRef;
        int top;
    };
    QList<Opened> opened;
    // One built kind stands in for every editor.
    qzo::app::TWindowKind editors;
    editors.name = QStringLiteral("TfrmAnyEditor");
    for (const ObjectTypeEntry& e : ObjectTypeTable())
        editors.objectTypes << e.code;
    editors.open = [&](TqzDBForm* cw, const qzo::app::TOpenRequest& r) -> QWidget* {
        opened.append({cw, r.objectType, r.schema, r.objectName, TOpenMode(r.openMode), r.showRefObject,
                       r.defTopRecord});
        return nullptr;
    };
    qzo::app::catalog().AddWindowKind(std::move(editors));
    select({QStringLiteral("EMP (SCOTT)")});
    G_Option.OpenMode = omSource;
    m_main->WorkSpaceOpen(-1, false);
    m_main->WorkSpaceOpen(omData, false);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0].cw, scott.form);
    EXPECT_EQ(opened[0].mode, omSource);
    EXPECT_EQ(opened[0].name, QStringLiteral("EMP"));
    EXPECT_EQ(opened[0].schema, QStringLiteral("SCOTT"));
    EXPECT_TRUE(opened[0].showRef);
    EXPECT_EQ(opened[1].mode, omData);

    G_Option.DefTopRecord = 100;
    qzo::test::ScriptedResponder responder;
    auto answer = [&](const QString& value, bool makeDefault) {
        responder.answerDialog([value, makeDefault](QDialog* d) {
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("Edit"))->text(), QStringLiteral("100"));
            d->findChild<QLineEdit*>(QStringLiteral("Edit"))->setText(value);
            d->findChild<QAbstractButton*>(QStringLiteral("Check0"))->setChecked(makeDefault);
            return int(QDialog::Accepted);
        });
    };
    answer(QStringLiteral("0"), true);
    m_main->WorkSpaceOpen(omData, true);
    EXPECT_EQ(opened.last().top, 0);
    EXPECT_EQ(G_Option.DefTopRecord, 100);
    answer(QStringLiteral("500"), true);
    m_main->WorkSpaceOpen(omData, true);
    EXPECT_EQ(opened.last().top, 500);
    EXPECT_EQ(G_Option.DefTopRecord, 500);
    responder.answerDialog(QDialog::Rejected);
    const int before = int(opened.size());
    m_main->WorkSpaceOpen(omData, true);
    EXPECT_EQ(opened.size(), before);
    G_Option.DefTopRecord = 0;
    G_Option.OpenMode = omDefine;
}

TEST_F(WorkSpaceTest, PopupEnablingSidesAndStyles) {
    SourceWindow scott = open(QStringLiteral("SCOTT"), QStringLiteral("ORCL"));
    object(scott.list, 52, QStringLiteral("F"), QStringLiteral("SCOTT"));
    drop(scott);
    select({});
    EXPECT_FALSE(popup("mnuWorkSpaceOpenDefine")->isEnabled());
    select({QStringLiteral("F (SCOTT)")});
    EXPECT_TRUE(popup("mnuWorkSpaceOpenDefine")->isEnabled());
    EXPECT_FALSE(popup("mnuWorkSpaceOpenData")->isEnabled());
    EXPECT_TRUE(popup("mnuWorkSpaceExec")->isEnabled());

    m_main->WorkSpaceDock(3);
    EXPECT_EQ(m_main->WorkSpaceAlign(), 3);
    EXPECT_TRUE(popup("mnuWorkSpaceAlignLeft")->isChecked());
    EXPECT_FALSE(popup("mnuWorkSpaceAlignBottom")->isChecked());
    popup("mnuWorkSpaceReport")->trigger();
    EXPECT_EQ(m_strip->ViewStyle(), 3);
    EXPECT_FALSE(m_strip->isColumnHidden(3));
    EXPECT_TRUE(popup("mnuWorkSpaceReport")->isChecked());
    popup("mnuWorkSpaceIcon")->trigger();
    EXPECT_TRUE(m_strip->isColumnHidden(3));
    EXPECT_EQ(m_strip->iconSize(), QSize(32, 32));
}

}  // namespace
