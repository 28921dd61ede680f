#pragma once
// The tool windows' tests: a connected window (on the server version a test
// asks for) whose object list holds the objects a test adds, and the output
// options set to known values.

#include "connection/connection_fixture.h"

#include "app/object_types.h"
#include "controls/list_view.h"

#include <QMdiSubWindow>

namespace qzo::tools::test {

class ToolWindowTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        m_savedEditor = app::G_EditorSettings;
        app::G_EditorSettings.LBarZeroBase = false;
        app::G_EditorSettings.TabSize = 4;
        app::G_Option.PasteDialog = false;
        app::G_Option.PasteCompDialog = false;
        app::G_Option.PasteColumn = 0;
        app::G_Option.ExcelExt = QStringLiteral(".xlsx");
        app::G_Option.ExcelDir = m_dir.path() + QStringLiteral("/");
        app::G_Option.ExcelFormMatrix = QString();
        app::G_Option.ExcelMatrixRow = 60;
        app::G_Option.ExcelMatrixCol = 30;
        if (!version().isEmpty())
            restartServer(version(), 55, QStringLiteral("SCOTT"));
        cw = open();
        ASSERT_NE(cw, nullptr);
        cw->lstObject->clear();
        cw->lstObject->setColumnCount(3);
        cw->lstObject->setHeaderLabels({"名前", "所有者", "タイプ"});
    }
    void TearDown() override {
        app::G_EditorSettings = m_savedEditor;
        ConnectionTest::TearDown();
    }
    // The server version to connect to; empty: the fixture's.
    virtual QString version() const { return QString(); }

    // An object of the connection window's list, as the list shows it.
    QTreeWidgetItem* add(const QString& name, int code, const QString& schema = QStringLiteral("SCOTT"),
                         bool selected = true) {
        auto* item = new QTreeWidgetItem(cw->lstObject, {name, schema, app::GetObjectTypeName(code)});
        item->setData(0, Qt::UserRole + 1, code);
        item->setSelected(selected);
        return item;
    }
    // The statements beginning with head, and their binds as "NAME=value,...".
    QStringList sent(const QString& head) const {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && e.sql.startsWith(head))
                out << e.sql;
        return out;
    }
    QStringList binds(const QString& head) const {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute && e.sql.startsWith(head)) {
                QStringList values;
                for (const auto& b : e.binds)
                    values << b.name + "=" + b.values.at(0).toString();
                out << values.join(",");
            }
        return out;
    }
    // The open windows of a class.
    template <class T> int windowsOf() const {
        int n = 0;
        for (QMdiSubWindow* child : host->area.subWindowList())
            n += qobject_cast<T*>(child->widget()) != nullptr;
        return n;
    }

    connection::TfrmObject* cw = nullptr;

private:
    app::TEditorSettings m_savedEditor;
};

}  // namespace qzo::tools::test
