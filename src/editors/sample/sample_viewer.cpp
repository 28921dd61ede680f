/*
 * Shows sample SQL or tool help in a floating read-only window and installs the sample files it
 * reads. ShowWindow and ShowHelp both reach the viewer through a QPointer field that the owner
 * lends by reference, so an empty field means make one and a filled one means reuse it. The window
 * layout lives under one registry key, read on request and written by the destructor. Separately,
 * TSampleInstall copies the delivered files into the data folder on its own thread.
 */
#include "editors/sample/sample_viewer.h"

#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/startup.h"
#include "controls/memo.h"
#include "editors/common/editor_kit.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/text_file.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors

namespace qzo::editors {

namespace {

const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\SAMPLE");
// These values are written to the registry, so changing them would misread layouts already stored.
constexpr int kStateNormal = 0, kStateMinimized = 1, kStateMaximized = 2;
constexpr int kExitImage = 42, kSampleImage = 99;

// Indexed by object type minus otProcedure, so the order must follow the type codes from
// otProcedure to otTypeBody without a gap.
const char* const kSampleNames[] = {"procedure.sql",   "function.sql", "package.sql",
                                    "packagebody.sql", "type.sql",     "typebody.sql"};

// The owner interfaces are not related to QWidget, so only a dynamic_cast can cross over to them.
// A null owner fails the cast too and throws.
template <class Owner> Owner* OwnerAs(QWidget* owner) {
    auto* holder = dynamic_cast<Owner*>(owner);
    if (!holder)
        throw std::logic_error("the sample viewer's owner holds no viewer field");
    return holder;
}

// field is the owner's own pointer, so the assignment registers the new viewer there. When the
// viewer is destroyed the QPointer turns null and the next call makes a fresh one.
TfrmSample* MakeViewer(QWidget* owner, QPointer<TfrmSample>& field) {
    if (!field)
        field = CreateForm<TfrmSample>(owner, owner);
    return field;
}

// The viewer holder of a window that keeps no viewer field of its own.
class ToolHelpHolder : public QWidget, public IHelpWindowOwner {
public:
    // As a child of the window the holder lives as long as the window does. The object name is the
    // one ShowToolHelp searches for, so the two strings must stay equal.
    ToolHelpHolder(QWidget* window, bool exportWindow) : QWidget(window), m_export(exportWindow) {
        setObjectName(QStringLiteral("toolHelpHolder"));
        hide();
    }
    QPointer<TfrmSample>& HelpWindow() override { return m_viewer; }
    bool IsDataPumpExport() const override { return m_export; }

private:
    QPointer<TfrmSample> m_viewer;
    bool m_export;
};

}  // namespace

TfrmSample* TfrmSample::ShowToolHelp(QWidget* window, bool exportWindow, const QStringList& help) {
    auto* holder =
        window->findChild<ToolHelpHolder*>(QStringLiteral("toolHelpHolder"), Qt::FindDirectChildrenOnly);
    // exportWindow counts only when the holder is made; later calls for the same window keep the
    // first answer.
    if (!holder)
        holder = new ToolHelpHolder(window, exportWindow);
    return ShowHelp(holder, help);
}

QString TfrmSample::SampleFile(int objectType) {
    // The range test guards the array index below: otProcedure gives index 0 and procedure.sql,
    // otTypeBody gives index 5 and typebody.sql.
    if (objectType < otProcedure || objectType > otTypeBody)
        return {};
    return QStringLiteral("sample/") + QString::fromLatin1(kSampleNames[objectType - otProcedure]);
}

TfrmSample::TfrmSample(QWidget* owner) : TqzForm(owner) {
    setObjectName(QStringLiteral("frmSample"));
    // A floating window above the main window, with no tab on the task bar.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    resize(671, 477);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlSample = new QWidget(this);
    pnlSample->setObjectName(QStringLiteral("pnlSample"));
    auto* panel = new QVBoxLayout(pnlSample);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    tolCmd = new QToolBar(pnlSample);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnExit = new QToolButton(tolCmd);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    btnExit->setText(tr("終了(&X)"));
    btnExit->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnExit->setMinimumWidth(70);
    tolCmd->addWidget(btnExit);
    panel->addWidget(tolCmd);
    txtSample = new TqzMemo(pnlSample);
    txtSample->setObjectName(QStringLiteral("txtSample"));
    txtSample->SetReadOnly(true);
    txtSample->setWrapMode(QsciScintilla::WrapNone);
    txtSample->setTabWidth(8);
    txtSample->setMarginWidth(0, 0);
    panel->addWidget(txtSample, 1);
    layout->addWidget(pnlSample);
    connect(btnExit, &QToolButton::clicked, this, [this] { btnExitClick(); });
}

TfrmSample::~TfrmSample() {
    // Destructors are noexcept by default, so an exception that got out of here would end the
    // program.
    try {
        StoreLayout();
    } catch (...) {
        // a layout that cannot be stored is not worth a message
    }
}

void TfrmSample::btnExitClick() {
    close();
}

void TfrmSample::RestoreLayout() {
    const QPoint mouse = QCursor::pos();
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    const int state = reg.GetInteger(QStringLiteral("WindowState"), kStateNormal);
    // Only the maximized state is brought back. A stored minimized state takes the other branch,
    // so the viewer does not open hidden from view.
    if (state == kStateMaximized) {
        setWindowState(Qt::WindowMaximized);
    } else {
        setWindowState(Qt::WindowNoState);
        const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        // With the mouse at 500, 300 and a title bar of 30 the corner goes to 470, 270, which puts
        // the pointer at the title bar's lower edge.
        move(mouse - QPoint(caption, caption));
        resize(qzo::app::ReadWindowSize(reg, size()));
    }
    reg.CloseKey();
}

void TfrmSample::StoreLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    const Qt::WindowStates state = windowState();
    // Minimized is tested first because a window minimized from the maximized state carries both
    // flags.
    const int value = state & Qt::WindowMinimized   ? kStateMinimized
                      : state & Qt::WindowMaximized ? kStateMaximized
                                                    : kStateNormal;
    try {
        reg.WriteInteger(QStringLiteral("WindowState"), value);
        // A maximized or minimized window leaves the stored width and height alone, so the last
        // normal size survives.
        if (value == kStateNormal) {
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
        }
    } catch (...) {
        // The registry object is shared, so the key must be closed on the failing path as well
        // before the error travels on.
        reg.CloseKey();
        throw;
    }
    reg.CloseKey();
}

void TfrmSample::SetText(const QString& text) {
    txtSample->BeginUpdate();
    txtSample->SetText(text);
    txtSample->EndUpdate();
    txtSample->setModified(false);
    // Without this, undo in a reused viewer could bring back the text of the previous request.
    txtSample->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

void TfrmSample::Present() {
    PlaceOverMainWindow(this);
    show();
    raise();
    activateWindow();
}

TfrmSample* TfrmSample::ShowWindow(QWidget* owner, int objectType) {
    QPointer<TfrmSample>& field = OwnerAs<ISampleViewerOwner>(owner)->SampleWindow();
    // Taken before MakeViewer, which fills the field and would make the answer always false.
    const bool made = !field;
    TfrmSample* viewer = MakeViewer(owner, field);
    // Title, icon and stored layout are applied to a new viewer only; a reused one just gets its
    // text loaded again and is presented.
    if (made) {
        viewer->SetTaskImage(kSampleImage);
        viewer->setWindowTitle(tr("%1 - サンプル").arg(GetObjectTypeName(objectType)));
        viewer->btnExit->setIcon(MainImage(kExitImage));
        viewer->RestoreLayout();
    }
    const QString file = SampleFile(objectType);
    const QString path = G_sDataDir + file;
    if (!file.isEmpty() && QFileInfo(path).isFile()) {
        const qzo::platform::TextFileContent content = qzo::platform::readTextFile(path);
        // A file that exists but cannot be read falls through to the same message as a missing
        // one.
        if (content.ok) {
            viewer->SetText(content.text);
            viewer->Present();
            return viewer;
        }
    }
    ShowMessageBox(tr("ファイルが見つかりません。"), mb::OK | mb::ICONWARNING);
    // Closing frees the viewer, which empties the owner's field.
    viewer->close();
    return nullptr;
}

TfrmSample* TfrmSample::ShowHelp(QWidget* owner, const QStringList& help) {
    IHelpWindowOwner* holder = OwnerAs<IHelpWindowOwner>(owner);
    TfrmSample* viewer = MakeViewer(owner, holder->HelpWindow());
    // Unlike ShowWindow, title, icon and layout are set on each request, reused viewer or not.
    viewer->SetTaskImage(kSampleImage);
    viewer->setWindowTitle(holder->IsDataPumpExport() ? tr("エクスポート DataPump -ヘルプ-")
                                                      : tr("インポート DataPump -ヘルプ-"));
    viewer->btnExit->setIcon(MainImage(kExitImage));
    viewer->RestoreLayout();
    viewer->SetText(help.join(QLatin1Char('\n')));
    viewer->Present();
    return viewer;
}

void InstallSampleFiles(const QString& fromFolder, const QString& dataDir) {
    // An empty folder would turn the target into a relative path below the current directory.
    if (dataDir.isEmpty())
        return;
    // The name is appended as it stands, so dataDir must end in a separator: data/ gives
    // data/sample.
    const QDir target(dataDir + QStringLiteral("sample"));
    for (const char* name : kSampleNames) {
        const QString file = QString::fromLatin1(name);
        const QString to = target.filePath(file);
        if (QFileInfo::exists(to))
            continue;
        QFile from(QDir(fromFolder).filePath(file));
        if (!from.open(QIODevice::ReadOnly))
            continue;
        // The folder is made only once there is a file to put in it. If that fails, no later file
        // could be written either, so the loop ends.
        if (!QDir().mkpath(target.path()))
            return;
        // A half-written file would pass the exists test at the next start and never be replaced,
        // so it must appear whole or not at all.
        qzo::platform::writeFileAtomically(to, from.readAll());
    }
}

void TSampleInstall::Start(const QString& fromFolder, const QString& dataDir) {
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier run
    // is waited for first.
    Wait();
    // The strings are captured by value because the thread can outlive the caller's arguments. The
    // handler inside is needed since an exception that leaves a thread function ends the program.
    m_thread = std::thread([fromFolder, dataDir] {
        try {
            InstallSampleFiles(fromFolder, dataDir);
        } catch (...) {
            // (a sample that could not be put there is only missing: the viewer says so)
        }
    });
}

void TSampleInstall::Wait() {
    // False before the first Start and after a join, so calling this repeatedly, as Start and the
    // destructor do, is harmless.
    if (m_thread.joinable())
        m_thread.join();
}

}  // namespace qzo::editors
