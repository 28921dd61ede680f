#pragma once
// Stand-ins for the two windows every other window leans on: a connection
// window (TqzDBForm) and the main window (TqzMainServices). Header-only: they
// need the app layer, which the compiled part of the support library does not
// link. Neither has Q_OBJECT, so no test folder needs a moc run of its own for
// them; a window's class name shows as its base's.

#include "app/base_form.h"
#include "app/db_form.h"
#include "app/server_release.h"
#include "db/connection.h"

#include <QComboBox>
#include <QIcon>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

#include <functional>
#include <memory>

// Who a stand-in connection window is and what stands behind it.
struct FakeDBFormOptions {
    QString user = QStringLiteral("SCOTT");
    QString database = QStringLiteral("ORCL");
    int sid = 0;  // MYSID
    // Logs on to the scripted server as user@database with a main connection of
    // its own, and ExecuteSQL runs each statement there, so the server's log
    // shows exactly what a window sent. Without it, dbsMain() is `connection`
    // (none unless the test gives one) and ExecuteSQL only records.
    bool logOn = false;
    qzo::db::Connection* connection = nullptr;
    int dbVer = 0;
    int dbVerEx = 0;
    // Its window title is its connection text, as a real connection window's.
    bool titled = false;

    FakeDBFormOptions& User(const QString& name) { return user = name, *this; }
    FakeDBFormOptions& Database(const QString& name) { return database = name, *this; }
    FakeDBFormOptions& Sid(int id) { return sid = id, *this; }
    FakeDBFormOptions& LogOn() { return logOn = true, *this; }
    FakeDBFormOptions& On(qzo::db::Connection* given) { return connection = given, *this; }
    FakeDBFormOptions& Version(int ver, int verEx = 0) { return dbVer = ver, dbVerEx = verEx, *this; }
    FakeDBFormOptions& Titled() { return titled = true, *this; }
};

class FakeDBForm : public qzo::app::TqzDBForm {
public:
    // The connection window of the editors' tests: user@ORCL on a 19c server,
    // logged on to the scripted server.
    explicit FakeDBForm(const QString& user = QStringLiteral("SCOTT"))
        : FakeDBForm(FakeDBFormOptions().User(user).LogOn().Version(qzo::app::release::kOracle19)) {}
    explicit FakeDBForm(const FakeDBFormOptions& options)
        : connection(options.connection), m_user(options.user), m_database(options.database) {
        MYSID = options.sid;
        DBVer = options.dbVer;
        DBVerEx = options.dbVerEx;
        if (options.logOn) {
            m_own = std::make_unique<qzo::db::Connection>(QStringLiteral("dbsMain"));
            m_own->Params().SetUserName(m_user);
            m_own->Params().SetDatabase(m_database);
            m_own->Open();
            connection = m_own.get();
        }
        if (options.titled)
            setWindowTitle(ConnectionText());
    }

    qzo::db::Connection* dbsMain() const override { return connection; }
    QString UserName() const override { return m_user; }
    QString DatabaseName() const override { return m_database; }
    int ObjectCount() const override { return items; }
    int SelectedObjectCount() const override { return selected; }
    void SetObjectViewStyle(qzo::app::TObjectViewStyle s) override { style = s; }
    void ExecuteSQL(const QString& sql) override {
        executed << sql;
        if (beforeExecute)
            beforeExecute(sql);
        if (m_own)
            m_own->ExecSQL(sql);
    }
    void actNewExecute(int objectType) override { newKinds << objectType; }

    // Opens a titled one as a connection window opens: an MDI child of main's
    // area, an entry of its connection combo made current, the combo's change.
    template <class Main>
    static FakeDBForm* open(Main* main, const QString& user, const QString& database, int sid) {
        auto* form = new FakeDBForm(FakeDBFormOptions().User(user).Database(database).Sid(sid).Titled());
        QMdiSubWindow* child = main->MdiArea()->addSubWindow(form);
        child->setAttribute(Qt::WA_DeleteOnClose);
        child->show();
        main->DBCombo()->addItem(form->ConnectionText(), qzo::app::ComboDBFormData(form));
        main->DBCombo()->setCurrentIndex(main->DBCombo()->count() - 1);
        main->cmbDBNameChange();
        return form;
    }

    qzo::db::Connection* connection = nullptr;
    int items = 0;     // the object list's item count
    int selected = 0;  // and its selected count
    qzo::app::TObjectViewStyle style = qzo::app::TObjectViewStyle::vsReport;
    QStringList executed;  // every statement given to ExecuteSQL
    QList<int> newKinds;   // the object-type codes of actNewExecute
    // Runs before each statement (a test closes the window half way).
    std::function<void(const QString&)> beforeExecute;

private:
    QString m_user, m_database;
    std::unique_ptr<qzo::db::Connection> m_own;
};

// How much of a main window the stand-in is.
struct MainStubOptions {
    // It is qzMain() from its construction to its destruction, when the main
    // window registered before it is put back; a test that registers it itself
    // clears this.
    bool registers = true;
    // It hands out its main widget only: no MDI area, task bar or connection
    // combo (the main window as a dialog of a lower layer finds it).
    bool bare = false;
    // Sizes given to the main widget and the MDI area; an empty one leaves the
    // widget as Qt made it.
    QSize mainSize{1000, 700};
    QSize areaSize;
    // The pictures of the main image list by index; empty ones when unset.
    std::function<QIcon(int)> image;

    MainStubOptions& Unregistered() { return registers = false, *this; }
    MainStubOptions& Bare() { return bare = true, *this; }
    MainStubOptions& MainSize(QSize size) { return mainSize = size, *this; }
    MainStubOptions& AreaSize(QSize size) { return areaSize = size, *this; }
    MainStubOptions& Images(std::function<QIcon(int)> pictures) { return image = std::move(pictures), *this; }
};

class MainStub : public qzo::app::TqzMainServices {
public:
    MainStub() : MainStub(MainStubOptions{}) {}
    explicit MainStub(MainStubOptions options) : m_options(std::move(options)) {
        if (m_options.mainSize.isValid())
            main.resize(m_options.mainSize);
        if (m_options.areaSize.isValid())
            area.resize(m_options.areaSize);
        if (m_options.registers) {
            m_previous = qzo::app::qzMain();
            qzo::app::SetQzMain(this);
        }
    }
    ~MainStub() override {
        if (m_options.registers)
            qzo::app::SetQzMain(m_previous);
    }
    MainStub(const MainStub&) = delete;
    MainStub& operator=(const MainStub&) = delete;

    QWidget* MainWidget() override { return &main; }
    QMdiArea* MdiArea() override { return m_options.bare ? nullptr : &area; }
    QTabBar* TaskBar() override { return m_options.bare ? nullptr : &tabs; }
    QComboBox* DBCombo() override { return m_options.bare ? nullptr : &combo; }
    qzo::app::TqzDBForm* CurrentForm() override {
        return m_options.bare ? nullptr : qzo::app::ComboDBForm(&combo, combo.currentIndex());
    }
    QWidget* FindWindow(const QMetaObject* cls, const QString& caption, bool show) override {
        return m_options.bare ? nullptr : qzo::app::FindMdiWindow(&area, cls, caption, show);
    }
    QIcon Image(int index) override {
        images << index;
        return m_options.image ? m_options.image(index) : QIcon();
    }
    QString StatusText() const override { return status; }
    void SetStatusText(const QString& text) override {
        status = text;
        statusLog << text;
        statusCalls << QStringLiteral("text:") + text;
    }
    void SetDefMessage() override {
        ++defMessages;
        statusCalls << QStringLiteral("default");
    }
    void cmbDBNameChange() override {
        ++comboChanges;
        if (onComboChange)
            onComboChange();
    }
    void ShowWorkSpace(qzo::app::TqzDBForm* erase) override {
        workSpaceCalls << erase;
        if (onWorkSpace)
            onWorkSpace();
    }
    void prcfObjectFrontShow(qzo::app::TqzDBForm* form) override { frontShown << form; }

    QWidget main;
    QMdiArea area;
    QTabBar tabs;
    QComboBox combo;
    QString status;         // panel 2 of the status bar
    QStringList statusLog;  // every text it was given
    // Both of the status bar's calls in the order they came: "text:<text>" and
    // "default" (the default message put back).
    QStringList statusCalls;
    QList<int> images;  // the picture indexes asked for
    int defMessages = 0;
    int comboChanges = 0;
    std::function<void()> onComboChange;
    std::function<void()> onWorkSpace;
    QList<qzo::app::TqzDBForm*> workSpaceCalls;
    QList<qzo::app::TqzDBForm*> frontShown;

private:
    MainStubOptions m_options;
    qzo::app::TqzMainServices* m_previous = nullptr;
};
