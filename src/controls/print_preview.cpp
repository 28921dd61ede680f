#include "controls/print_preview.h"

#include "app/base_form.h"
#include "app/color_scheme.h"
#include "app/image_indexes.h"
#include "controls/print_data.h"
#include "controls/print_dialog.h"
#include "controls/print_settings.h"
#include "controls/printer.h"
#include "controls/tool_button.h"
#include "platform/dialogs.h"

#include <QAction>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace qzo::app;

namespace qzo::controls {

namespace {

QAction* makeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    // The hint is a short text, a bar, and the long text.
    const int bar = int(hint.indexOf(QLatin1Char('|')));
    action->setToolTip(hint.left(bar));
    action->setStatusTip(hint.mid(bar + 1));
    return action;
}

}  // namespace

TfrmPreview::TfrmPreview(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPreview"));
    setProperty("HelpContext", kHelpContext);
    setWindowTitle(tr("印刷プレビュー"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    actPrint = makeAction(this, "actPrint", tr("印刷(&P)"), tr("印刷|ダイアグラムを印刷します。"));
    actPrevPage = makeAction(this, "actPrevPage", tr("前頁(&R)"), tr("前頁|前のページを表示します。"));
    actNextPage = makeAction(this, "actNextPage", tr("次頁(&N)"), tr("次頁|次のページを表示します。"));
    actZoomUp = makeAction(this, "actZoomUp", tr("拡大(&U)"), tr("拡大|印刷イメージを拡大します。"));
    actZoomDown = makeAction(this, "actZoomDown", tr("縮小(&D)"), tr("縮小|印刷イメージを縮小します。"));
    actExit = makeAction(this, "actExit", tr("終了(&X)"), tr("終了|プレビュー画面を閉じます。"));

    // The pictures of the main window's image list.
    if (TqzMainServices* main = qzMain()) {
        setWindowIcon(main->Image(qzo::app::image::kPrintWindow));
        const std::pair<QAction*, int> images[] = {{actPrint, 98},   {actPrevPage, 32},  {actNextPage, 33},
                                                   {actZoomUp, 100}, {actZoomDown, 101}, {actExit, 42}};
        for (const auto& [action, index] : images)
            action->setIcon(main->Image(index));
    }

    tolCmd = new QToolBar(this);
    tolCmd->setObjectName(QStringLiteral("tolCmd"));
    tolCmd->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (QAction* action : {actPrint, actPrevPage, actNextPage, actZoomUp, actZoomDown, actExit})
        tolCmd->addAction(action);

    scrPreview = new QScrollArea(this);
    scrPreview->setObjectName(QStringLiteral("scrPreview"));
    scrPreview->setBackgroundRole(QPalette::Mid);
    imgPreview = new QLabel;
    imgPreview->setObjectName(QStringLiteral("imgPreview"));
    scrPreview->setWidget(imgPreview);
    scrPreview->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tolCmd);
    layout->addWidget(scrPreview, 1);

    connect(actPrint, &QAction::triggered, this, &QDialog::accept);
    connect(actExit, &QAction::triggered, this, &QDialog::reject);
    connect(actNextPage, &QAction::triggered, this, [this] {
        if (FPage < prtData().PageCount()) {
            ++FPage;
            RenderPage();
        }
    });
    connect(actPrevPage, &QAction::triggered, this, [this] {
        if (FPage > 1) {
            --FPage;
            RenderPage();
        }
    });
    connect(actZoomUp, &QAction::triggered, this, [this] {
        if (FRate < 2) {
            FRate += 0.25;
            RenderPage();
        }
    });
    connect(actZoomDown, &QAction::triggered, this, [this] {
        if (FRate > 0.5) {
            FRate -= 0.25;
            RenderPage();
        }
    });
}

void TfrmPreview::UpdateActions() {
    const int count = prtData().Printing() ? 0 : prtData().PageCount();
    actNextPage->setEnabled(FPage < count);
    actPrevPage->setEnabled(FPage > 1);
    actZoomUp->setEnabled(FRate < 2);
    actZoomDown->setEnabled(FRate > 0.5);
}

void TfrmPreview::RenderPage() {
    imgPreview->clear();
    TqzPrinter& printer = qzPrinter();
    printer.Refresh();
    const TqzPrintSettings& settings = printSettings();
    const int x0 = qMax(printer.MMToDPIX(settings.MMLeftMargin), printer.LeftMargin());
    const int y0 = qMax(printer.MMToDPIY(settings.MMTopMargin), printer.TopMargin());
    const TSizeI paper = printer.PaperSize();
    const QSize picture(paper.Width + 150, paper.Height + 150);

    // At zoom 1 the sheet has its real size on the screen.
    const double toScreenX = 96.0 / qMax(1, printer.DPI().width());
    const double toScreenY = 96.0 / qMax(1, printer.DPI().height());
    const QSize shown(qMax(1, int(std::nearbyint(picture.width() * toScreenX * FRate))),
                      qMax(1, int(std::nearbyint(picture.height() * toScreenY * FRate))));

    QImage image(shown, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(double(shown.width()) / picture.width(), double(shown.height()) / picture.height());
        painter.fillRect(QRect(QPoint(0, 0), picture),
                         qzo::app::SchemeColor(qzo::app::TSchemeRole::PreviewBack));
        painter.fillRect(QRect(100, 100, paper.Width, paper.Height),
                         qzo::app::SchemeColor(qzo::app::TSchemeRole::PreviewShadow));
        // the paper is drawn as it prints, white with black text, in either scheme
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawRect(QRect(50, 50, paper.Width, paper.Height));
        const TqzPrintdata& data = prtData();
        if (!data.Printing() && FPage >= 1 && FPage <= data.PageCount())
            DrawMetafile(painter, QPointF(x0 + 50, y0 + 50), data.Pages(FPage - 1));
    }
    imgPreview->setPixmap(QPixmap::fromImage(image));
    imgPreview->resize(shown);
    UpdateActions();
}

void TfrmPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        showPrintHelp(kHelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_buttonsSized) {
        m_buttonsSized = true;
        for (QAction* action : tolCmd->actions())
            if (QWidget* button = tolCmd->widgetForAction(action))
                button->setFixedWidth(kToolButtonWidth);
    }
}

bool TfrmPreview::ShowWindow() {
    QWidget* main = printMainWindow();
    QPointer<TfrmPreview> preview = new TfrmPreview(main);
    bool mainHidden = false;
    const auto cleanup = qScopeGuard([&preview, main, &mainHidden] {
        if (mainHidden && main)
            main->show();
        delete preview.data();
    });

    preview->FPage = 1;
    preview->FRate = 1.0;
    preview->RenderPage();
    if (main) {
        preview->setWindowState(main->windowState());
        preview->setGeometry(main->geometry());
        main->hide();
        mainHidden = true;
    }
    const int result = platform::execModal(preview);
    return result == QDialog::Accepted;
}

}  // namespace qzo::controls
