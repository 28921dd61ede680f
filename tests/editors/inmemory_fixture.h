#pragma once
// An editor window holding the in-memory frame on the scripted server: its own
// column grid, schema and name boxes and storage frame, as the table editor has.

#include "app/base_form.h"
#include "app/options.h"
#include "app/qz_registry.h"
#include "connection/client_info.h"
#include "controls/input_controls.h"
#include "controls/string_grid.h"
#include "editors/storage/inmemory_frame.h"
#include "editors/storage/storage_frame.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/registry.h"
#include "support/restore_guard.h"
#include "support/scripted_server.h"
#include "support/settings_location.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

class InMemoryHostForm : public qzo::app::TqzForm, public qzo::editors::IInMemoryHost {
    Q_OBJECT
public:
    InMemoryHostForm() {
        auto* layout = new QVBoxLayout(this);
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("pagObject"));
        tabDefine = new QWidget;
        tabDefine->setObjectName(QStringLiteral("tabDefine"));
        tabSource = new QWidget;
        tabSource->setObjectName(QStringLiteral("tabSource"));
        tabInMemory = new QWidget;
        tabInMemory->setObjectName(QStringLiteral("tabInMemory"));
        pages->addTab(tabDefine, QStringLiteral("定義情報"));
        pages->addTab(tabSource, QStringLiteral("ソース"));
        pages->addTab(tabInMemory, QStringLiteral("IM列ストア"));
        layout->addWidget(pages);
        grdColumn = new qzo::controls::TqzStringGrid(tabDefine);
        grdColumn->setObjectName(QStringLiteral("grdColumn"));
        grdColumn->setColCount(7);
        fraStorage = new qzo::editors::TfraStorage(tabDefine);
        auto* imLayout = new QVBoxLayout(tabInMemory);
        fraInMemory = new qzo::editors::TfraInMemory(tabInMemory);
        imLayout->addWidget(fraInMemory);
        resize(900, 600);
    }
    bool IsMdiChild() const override { return false; }

    QString InMemorySchema() const override { return schema; }
    QString InMemoryObjectName() const override { return name; }
    const qzo::controls::TqzStringGrid* InMemoryColumnGrid() const override { return grdColumn; }
    const qzo::editors::TfraStorage* InMemoryStorage() const override { return fraStorage; }

    // Columns as the table editor holds them: name, type, length, NOT NULL mark,
    // default, comment; the blank input row follows.
    void SetColumns(const QList<QStringList>& rows) {
        grdColumn->setRowCount(int(rows.size()) + 2);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grdColumn->setCells(c + 1, r + 1, rows[r][c]);
        for (int c = 0; c < 7; ++c)
            grdColumn->setCells(c, int(rows.size()) + 1, QString());
    }

    QString schema = QStringLiteral("SCOTT");
    QString name = QStringLiteral("EMP");
    QTabWidget* pages = nullptr;
    QWidget* tabDefine = nullptr;
    QWidget* tabSource = nullptr;
    QWidget* tabInMemory = nullptr;
    qzo::controls::TqzStringGrid* grdColumn = nullptr;
    qzo::editors::TfraStorage* fraStorage = nullptr;
    qzo::editors::TfraInMemory* fraInMemory = nullptr;
};

// The dictionary of one table: the statements the frame sends, answered.
class InMemoryFrameTest : public ::testing::Test {
protected:
    using FieldType = qzo::test::FieldType;

    void SetUp() override {
        ASSERT_TRUE(m_settings.isValid());
        qzo::app::qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_settings.path());
        qzo::app::G_Option.UseLowerName = false;
        qzo::connection::OCIVersion = 1900000000;
        db = std::make_unique<FakeDBForm>();
        db->DBVerEx = 19030000;
    }
    void TearDown() override {
        host.reset();
        qzo::app::qzRegistry().CloseKey();
    }

    InMemoryHostForm* MakeHost() {
        host.reset(qzo::app::CreateForm<InMemoryHostForm>(db.get()));
        return host.get();
    }

    // The table's own settings row.
    void TableRow(const qzo::db::Value& use, const QString& comp = QStringLiteral("FOR QUERY LOW"),
                  const QString& pri = QStringLiteral("NONE"), const QString& dis = QStringLiteral("AUTO"),
                  const QString& dup = QStringLiteral("NO DUPLICATE")) {
        server.on(qzo::editors::InMemoryQueryText(qzo::editors::TInMemoryQuery::Table))
            .returns({{"TBLUSE", FieldType::Varchar2},
                      {"TBLCOMP", FieldType::Varchar2},
                      {"TBLPRI", FieldType::Varchar2},
                      {"TBLDIS", FieldType::Varchar2},
                      {"TBLDUP", FieldType::Varchar2}},
                     {{use, comp, pri, dis, dup}});
    }
    void ColumnLevel(const std::vector<qzo::test::Row>& rows) {
        server.on(qzo::editors::InMemoryQueryText(qzo::editors::TInMemoryQuery::ColumnLevel))
            .returns({{"COLNM", FieldType::Varchar2}, {"COLCOMP", FieldType::Varchar2}}, rows);
    }
    void SegmentSize(qint64 bytes) {
        server.on(qzo::editors::InMemorySegmentSizeQuery())
            .returns({{"INMEMORY_SIZE", FieldType::Number}}, {{bytes}});
    }

    void Load(bool isNew = false) {
        host->fraInMemory->ShowData(qzo::editors::TInMemoryObjectType::TABLE, host->schema, host->name,
                                    QString(), QString(), qzo::app::GTIMPTInf(), isNew);
    }

    QStringList Column(int col) const {
        QStringList out;
        for (int r = 0; r < host->fraInMemory->RowCount(); ++r)
            out << host->fraInMemory->Cell(col, r);
        return out;
    }

    qzo::test::Restore<qzo::app::TqzOption> options{qzo::app::G_Option};
    qzo::test::Restore<qint64> client{qzo::connection::OCIVersion};
    QTemporaryDir m_settings;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> db;
    std::unique_ptr<InMemoryHostForm> host;
};
