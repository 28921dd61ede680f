// The sample and tool-help viewer: one viewer per owner, reused and read
// again, a missing sample file, the help of the Data Pump windows, the layout
// kept between viewers, and the delivered sample files installed into the data
// folder without replacing a user's.
#include "app/object_types.h"
#include "app/qz_registry.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "editors/sample/sample_viewer.h"
#include "main_stub.h"
#include "platform/dialogs.h"
#include "support/dialog_responder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
namespace mb = qzo::platform::mb;

namespace {

class SampleOwner : public QWidget, public ISampleViewerOwner {
public:
    QPointer<TfrmSample>& SampleWindow() override { return viewer; }
    QPointer<TfrmSample> viewer;
};

class HelpOwner : public QWidget, public IHelpWindowOwner {
public:
    explicit HelpOwner(bool exportTool) : m_export(exportTool) {}
    QPointer<TfrmSample>& HelpWindow() override { return viewer; }
    bool IsDataPumpExport() const override { return m_export; }
    QPointer<TfrmSample> viewer;

private:
    bool m_export;
};

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QString kKey = kQzRegKey + QStringLiteral("\\GUI\\SAMPLE");

class SampleViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        savedDataDir = G_sDataDir;
        G_sDataDir = data.path() + QLatin1Char('/');
        qzRegistry().DeleteKey(kKey);
        Write(G_sDataDir + "sample/procedure.sql", "CREATE PROCEDURE p\n-- 手順\n");
    }
    void TearDown() override {
        G_sDataDir = savedDataDir;
        qzRegistry().DeleteKey(kKey);
    }
    int Stored(const char* name) {
        TqzRegistry& reg = qzRegistry();
        reg.OpenKey(kKey, true);
        const int value = reg.GetInteger(QString::fromLatin1(name), -1);
        reg.CloseKey();
        return value;
    }

    MainStub main;
    QTemporaryDir data;
    QString savedDataDir;
};

}  // namespace

TEST_F(SampleViewerTest, OneViewerPerOwnerReadsTheFileOnEveryRequest) {
    SampleOwner owner;
    TfrmSample* viewer = TfrmSample::ShowWindow(&owner, otProcedure);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(owner.viewer, viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("PROCEDURE - サンプル"));
    EXPECT_EQ(viewer->txtSample->Text(), QStringLiteral("CREATE PROCEDURE p\n-- 手順\n"));
    EXPECT_TRUE(viewer->txtSample->ReadOnly());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(viewer->IsMdiChild());

    // Reused: the file is read again, caption, place and size stay.
    viewer->resize(300, 200);
    viewer->move(40, 50);
    Write(G_sDataDir + "sample/function.sql", "CREATE FUNCTION f\n");
    EXPECT_EQ(TfrmSample::ShowWindow(&owner, otFunction), viewer);
    EXPECT_EQ(viewer->txtSample->Text(), QStringLiteral("CREATE FUNCTION f\n"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("PROCEDURE - サンプル"));
    EXPECT_EQ(viewer->size(), QSize(300, 200));
    EXPECT_EQ(viewer->pos(), QPoint(40, 50));

    // A second owner has a viewer of its own.
    SampleOwner other;
    TfrmSample* second = TfrmSample::ShowWindow(&other, otProcedure);
    EXPECT_NE(second, viewer);

    // The owner goes, and its viewer with it.
    QPointer<TfrmSample> orphan;
    {
        SampleOwner gone;
        orphan = TfrmSample::ShowWindow(&gone, otProcedure);
        ASSERT_FALSE(orphan.isNull());
    }
    EXPECT_TRUE(orphan.isNull());
}

TEST_F(SampleViewerTest, MissingFileIsToldAndTheViewerGoes) {
    SampleOwner owner;
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answer(mb::IDOK);
    EXPECT_EQ(TfrmSample::ShowWindow(&owner, otTypeBody), nullptr);
    EXPECT_EQ(responder.messages().at(0).text, QStringLiteral("ファイルが見つかりません。"));
    EXPECT_EQ(responder.messages().at(0).icon(), unsigned(mb::ICONWARNING));
    FlushDeletes();
    EXPECT_TRUE(owner.viewer.isNull());

    // An open viewer closes as well.
    ASSERT_NE(TfrmSample::ShowWindow(&owner, otProcedure), nullptr);
    EXPECT_EQ(TfrmSample::ShowWindow(&owner, otJavaSource), nullptr);
    FlushDeletes();
    EXPECT_TRUE(owner.viewer.isNull());
}

TEST_F(SampleViewerTest, HelpReplacesTheTextAndReturnsToTheMouse) {
    HelpOwner exportWindow(true);
    TfrmSample* viewer = TfrmSample::ShowHelp(&exportWindow, {"Export: Release 19", "  DIRECTORY"});
    EXPECT_EQ(exportWindow.viewer, viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("エクスポート DataPump -ヘルプ-"));
    EXPECT_EQ(viewer->txtSample->Text(), QStringLiteral("Export: Release 19\n  DIRECTORY"));
    // It comes back to the mouse each time, where it fits on the screen.
    QCursor::setPos(QPoint(60, 60));
    ASSERT_EQ(QCursor::pos(), QPoint(60, 60));
    const int caption = viewer->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QPoint home = QCursor::pos() - QPoint(caption, caption);
    EXPECT_EQ(TfrmSample::ShowHelp(&exportWindow, {"near the mouse"}), viewer);
    EXPECT_EQ(viewer->pos(), home);
    viewer->move(home + QPoint(100, 100));
    EXPECT_EQ(TfrmSample::ShowHelp(&exportWindow, {"again"}), viewer);
    EXPECT_EQ(viewer->txtSample->Text(), QStringLiteral("again"));
    EXPECT_EQ(viewer->pos(), home);
    // A mouse in a corner does not take the window off the screen.
    const QRect screen = viewer->screen()->availableGeometry();
    for (const QPoint corner : {screen.topLeft(), screen.bottomRight()}) {
        QCursor::setPos(corner);
        TfrmSample::ShowHelp(&exportWindow, {"corner"});
        EXPECT_TRUE(screen.contains(viewer->frameGeometry())) << corner.x() << "," << corner.y();
    }
    QCursor::setPos(QPoint(0, 0));

    HelpOwner importWindow(false);
    EXPECT_EQ(TfrmSample::ShowHelp(&importWindow, {})->windowTitle(),
              QStringLiteral("インポート DataPump -ヘルプ-"));
}

TEST_F(SampleViewerTest, ToolHelpOfAnyWindowKeepsOneViewerThatGoesWithTheWindow) {
    auto window = std::make_unique<QWidget>();
    QPointer<TfrmSample> viewer = TfrmSample::ShowToolHelp(window.get(), true, {"Export: Release 19"});
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("エクスポート DataPump -ヘルプ-"));
    EXPECT_EQ(TfrmSample::ShowToolHelp(window.get(), true, {"again"}), viewer.data());
    EXPECT_EQ(viewer->txtSample->Text(), QStringLiteral("again"));
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

TEST_F(SampleViewerTest, LayoutIsKeptBetweenViewers) {
    SampleOwner owner;
    TfrmSample* viewer = TfrmSample::ShowWindow(&owner, otProcedure);
    viewer->resize(333, 222);
    viewer->close();
    FlushDeletes();
    EXPECT_EQ(Stored("WindowState"), 0);
    EXPECT_EQ(Stored("Width"), 333);
    EXPECT_EQ(Stored("Height"), 222);
    EXPECT_EQ(TfrmSample::ShowWindow(&owner, otProcedure)->size(), QSize(333, 222));

    // Closed maximised: opens maximised and stores no size.
    owner.viewer->setWindowState(Qt::WindowMaximized);
    owner.viewer->close();
    FlushDeletes();
    EXPECT_EQ(Stored("WindowState"), 2);
    EXPECT_EQ(Stored("Width"), 333);
    EXPECT_TRUE(TfrmSample::ShowWindow(&owner, otProcedure)->windowState() & Qt::WindowMaximized);

    // Closed minimised: opens in the normal state with the size stored before.
    owner.viewer->setWindowState(Qt::WindowMinimized);
    owner.viewer->close();
    FlushDeletes();
    EXPECT_EQ(Stored("WindowState"), 1);
    TfrmSample* again = TfrmSample::ShowWindow(&owner, otProcedure);
    EXPECT_EQ(again->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowStates());
    EXPECT_EQ(again->size(), QSize(333, 222));
}

TEST(SampleFiles, InstalledWithoutReplacingTheUsersAndNamedPerKind) {
    QTemporaryDir from, data;
    Write(from.filePath("procedure.sql"), "delivered procedure");
    Write(from.filePath("function.sql"), "delivered function");
    const QString dataDir = data.path() + QLatin1Char('/');
    Write(dataDir + "sample/function.sql", "the user's function");
    InstallSampleFiles(from.path(), dataDir);
    auto read = [&](const char* name) {
        QFile f(dataDir + "sample/" + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    };
    EXPECT_EQ(read("procedure.sql"), QByteArray("delivered procedure"));
    EXPECT_EQ(read("function.sql"), QByteArray("the user's function"));
    EXPECT_EQ(read("type.sql"), QByteArray("<missing>"));

    EXPECT_EQ(TfrmSample::SampleFile(otPackageBody), QStringLiteral("sample/packagebody.sql"));
    EXPECT_EQ(TfrmSample::SampleFile(otTypeBody), QStringLiteral("sample/typebody.sql"));
    EXPECT_EQ(TfrmSample::SampleFile(otJavaSource), QString());
}

TEST(SampleFiles, InstalledApartAndWaitedForWhenTheInstallGoes) {
    QTemporaryDir from, data;
    Write(from.filePath("procedure.sql"), "delivered procedure");
    const QString dataDir = data.path() + QLatin1Char('/');
    {
        TSampleInstall install;
        install.Start(from.path(), dataDir);
    }  // gone: the copy has ended
    QFile f(dataDir + "sample/procedure.sql");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("delivered procedure"));
}
