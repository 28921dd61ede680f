#include "controls/print_dialog.h"
#include "app/text_services.h"

#include "app/base_form.h"
#include "app/catalog.h"
#include "app/help.h"
#include "app/help_topics.h"
#include "app/services.h"
#include "app/status_text.h"
#include "controls/input_controls.h"
#include "controls/print_data.h"
#include "controls/print_job.h"
#include "controls/print_preview.h"
#include "controls/print_settings.h"
#include "controls/print_text.h"
#include "controls/printer.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;

namespace qzo::controls {

namespace {
// The printer list's entry for a PDF file.
const char* const kPdfPrinter = QT_TRANSLATE_NOOP("qzo::controls::TfrmPrint", "PDFファイル");
constexpr int kPdfEntry = -1;
}  // namespace

namespace {

enum class DialogMode { None, Dialog, Preview, Print };

DialogMode g_mode = DialogMode::None;
bool g_pendingFirstPage = false;
QPointer<QWidget> g_mainWindow;

constexpr int kHelpContext = qzo::app::help_topic::kPrintDialog;

TqzNumEdit* numericEdit(QWidget* parent, const char* name, const QString& text, bool minus) {
    auto* edit = new TqzNumEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAllowMinus(minus);
    edit->setText(text);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaximumWidth(60);
    return edit;
}

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Shows the pages' title and number in the bands above and below the body.
void drawPageFrame(QPainter& canvas, const QString& title, int number, int bodyWidth, int bodyHeight) {
    const int h = QFontMetrics(canvas.font(), canvas.device()).height();
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    canvas.drawText(QRect(0, -2 * h, bodyWidth, 2 * h), flags, title);
    canvas.drawText(QRect(0, bodyHeight, bodyWidth, 2 * h), flags, QString::number(number));
}

}  // namespace

void setPrintMainWindow(QWidget* window) {
    g_mainWindow = window;
}
QWidget* printMainWindow() {
    if (g_mainWindow)
        return g_mainWindow.data();
    // Unless told otherwise, the program's main window.
    TqzMainServices* main = qzMain();
    return main ? main->MainWidget() : nullptr;
}

// ---------------------------------------------------------------------------

TqzUpDown::TqzUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), m_associate(associate), m_min(min), m_max(max), m_position(min) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_up = new QToolButton(this);
    m_up->setArrowType(Qt::UpArrow);
    m_up->setAutoRepeat(true);
    m_down = new QToolButton(this);
    m_down->setArrowType(Qt::DownArrow);
    m_down->setAutoRepeat(true);
    for (QToolButton* button : {m_up, m_down}) {
        button->setFixedSize(16, 11);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-1); });
    bool ok = false;
    const int value = associate->text().toInt(&ok);
    if (ok)
        m_position = qBound(m_min, value, m_max);
}

void TqzUpDown::SetRange(int min, int max) {
    m_min = min;
    m_max = qMax(min, max);
}

int TqzUpDown::Position() const {
    bool ok = false;
    const int value = m_associate->text().trimmed().toInt(&ok);
    if (ok)
        m_position = qBound(m_min, value, m_max);
    return qBound(m_min, m_position, m_max);
}

void TqzUpDown::SetPosition(int value) {
    m_position = qBound(m_min, value, m_max);
    m_associate->setText(QString::number(m_position));
}

void TqzUpDown::StepBy(int steps) {
    SetPosition(Position() + steps);
}

// ---------------------------------------------------------------------------

TfrmPrint::TfrmPrint(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frmPrint"));
    setProperty("HelpContext", kHelpContext);
    setWindowTitle(tr("印刷"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    // Printer
    grpPrinter = named(new QGroupBox(tr(" プリンタ "), this), "grpPrinter");
    lblPrinterName = named(new QLabel(tr("プリンタ名(&N)"), grpPrinter), "lblPrinterName");
    cmbPrinterName =
        named(new TqzComboBox(TqzComboBox::TStyle::csDropDownList, grpPrinter), "cmbPrinterName");
    cmbPrinterName->setMinimumWidth(240);
    lblPrinterName->setBuddy(cmbPrinterName);
    btnProperty = named(new QPushButton(tr("プロパティ(&P)..."), grpPrinter), "btnProperty");
    btnProperty->setAutoDefault(false);
    auto* printerLayout = new QHBoxLayout(grpPrinter);
    printerLayout->addWidget(lblPrinterName);
    printerLayout->addWidget(cmbPrinterName, 1);
    printerLayout->addWidget(btnProperty);

    // Copies
    grpCopies = named(new QGroupBox(tr(" 部数 "), this), "grpCopies");
    lblCopies = named(new QLabel(tr("部数(&C)"), grpCopies), "lblCopies");
    txtCopies = numericEdit(grpCopies, "txtCopies", QStringLiteral("1"), false);
    lblCopies->setBuddy(txtCopies);
    btnCopies = named(new TqzUpDown(txtCopies, 1, 999, grpCopies), "btnCopies");
    btnCopies->SetPosition(1);
    chkCollate = named(new QCheckBox(tr("部単位で印刷"), grpCopies), "chkCollate");
    chkCollate->setEnabled(false);
    auto* copiesLayout = new QGridLayout(grpCopies);
    copiesLayout->addWidget(lblCopies, 0, 0);
    copiesLayout->addWidget(txtCopies, 0, 1);
    copiesLayout->addWidget(btnCopies, 0, 2);
    copiesLayout->addWidget(chkCollate, 1, 0, 1, 3);

    // Orientation
    grpOrientation = named(new QGroupBox(tr(" 用紙方向 "), this), "grpOrientation");
    rdoPortrait = named(new QRadioButton(tr("縦"), grpOrientation), "rdoPortrait");
    rdoLandscape = named(new QRadioButton(tr("横"), grpOrientation), "rdoLandscape");
    rdoPortrait->setChecked(true);
    auto* orientationLayout = new QVBoxLayout(grpOrientation);
    orientationLayout->addWidget(rdoPortrait);
    orientationLayout->addWidget(rdoLandscape);

    // Margins
    grpMargin = named(new QGroupBox(tr(" 余白(mm) "), this), "grpMargin");
    lblTopMargin = named(new QLabel(tr("上"), grpMargin), "lblTopMargin");
    lblBottomMargin = named(new QLabel(tr("下"), grpMargin), "lblBottomMargin");
    lblLeftMargin = named(new QLabel(tr("左"), grpMargin), "lblLeftMargin");
    lblRightMargin = named(new QLabel(tr("右"), grpMargin), "lblRightMargin");
    txtTopMargin = numericEdit(grpMargin, "txtTopMargin", QStringLiteral("10"), true);
    txtBottomMargin = numericEdit(grpMargin, "txtBottomMargin", QStringLiteral("10"), true);
    txtLeftMargin = numericEdit(grpMargin, "txtLeftMargin", QStringLiteral("10"), true);
    txtRightMargin = numericEdit(grpMargin, "txtRightMargin", QStringLiteral("10"), true);
    btnTopMargin = named(new TqzUpDown(txtTopMargin, 0, 100, grpMargin), "btnTopMargin");
    btnBottomMargin = named(new TqzUpDown(txtBottomMargin, 0, 100, grpMargin), "btnBottomMargin");
    btnLeftMargin = named(new TqzUpDown(txtLeftMargin, 0, 100, grpMargin), "btnLeftMargin");
    btnRightMargin = named(new TqzUpDown(txtRightMargin, 0, 100, grpMargin), "btnRightMargin");
    auto* marginLayout = new QGridLayout(grpMargin);
    const QList<std::tuple<QLabel*, TqzNumEdit*, TqzUpDown*>> margins{
        {lblTopMargin, txtTopMargin, btnTopMargin},
        {lblBottomMargin, txtBottomMargin, btnBottomMargin},
        {lblLeftMargin, txtLeftMargin, btnLeftMargin},
        {lblRightMargin, txtRightMargin, btnRightMargin}};
    for (int i = 0; i < margins.size(); ++i) {
        const auto& [label, edit, upDown] = margins[i];
        marginLayout->addWidget(label, i / 2, (i % 2) * 3);
        marginLayout->addWidget(edit, i / 2, (i % 2) * 3 + 1);
        marginLayout->addWidget(upDown, i / 2, (i % 2) * 3 + 2);
    }

    // Range
    grpRange = named(new QGroupBox(tr(" 印刷範囲 "), this), "grpRange");
    rdoRangeAll = named(new TqzRadioButton(tr("すべて(&A)"), grpRange), "rdoRangeAll");
    rdoRangeSelect = named(new TqzRadioButton(tr("ページ指定(&G)"), grpRange), "rdoRangeSelect");
    rdoRangeAll->setChecked(true);
    txtRangeFrom = numericEdit(grpRange, "txtRangeFrom", QString(), false);
    lblRange = named(new QLabel(tr("～"), grpRange), "lblRange");
    txtRangeTo = numericEdit(grpRange, "txtRangeTo", QString(), false);
    txtRangeFrom->setEnabled(false);
    lblRange->setEnabled(false);
    txtRangeTo->setEnabled(false);
    auto* rangeLayout = new QGridLayout(grpRange);
    rangeLayout->addWidget(rdoRangeAll, 0, 0, 1, 4);
    rangeLayout->addWidget(rdoRangeSelect, 1, 0);
    rangeLayout->addWidget(txtRangeFrom, 1, 1);
    rangeLayout->addWidget(lblRange, 1, 2);
    rangeLayout->addWidget(txtRangeTo, 1, 3);

    // Font
    grpFont = named(new QGroupBox(tr(" フォント "), this), "grpFont");
    lstFontName = named(new QListWidget(grpFont), "lstFontName");
    lstFontName->setSortingEnabled(true);
    lblFontSize1 = named(new QLabel(tr("サイズ"), grpFont), "lblFontSize1");
    txtFontSize = numericEdit(grpFont, "txtFontSize", QString(), false);
    txtFontSize->setMaxLength(3);
    lblFontSize2 = named(new QLabel(QStringLiteral("pt."), grpFont), "lblFontSize2");
    auto* fontLayout = new QGridLayout(grpFont);
    fontLayout->addWidget(lstFontName, 0, 0, 1, 4);
    fontLayout->addWidget(lblFontSize1, 1, 0);
    fontLayout->addWidget(txtFontSize, 1, 1);
    fontLayout->addWidget(lblFontSize2, 1, 2);
    fontLayout->setColumnStretch(3, 1);

    // Buttons
    btnOk = named(new QPushButton(tr("印刷"), this), "btnOk");
    btnOk->setDefault(true);
    btnCancel = named(new QPushButton(tr("キャンセル"), this), "btnCancel");
    btnPreview = named(new QPushButton(tr("プレビュー"), this), "btnPreview");
    btnHelp = named(new QPushButton(tr("ヘルプ"), this), "btnHelp");
    for (QPushButton* button : {btnCancel, btnPreview, btnHelp})
        button->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnOk, btnCancel, btnPreview, btnHelp})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto* left = new QGridLayout;
    left->addWidget(grpPrinter, 0, 0, 1, 2);
    left->addWidget(grpCopies, 1, 0);
    left->addWidget(grpOrientation, 1, 1);
    left->addWidget(grpMargin, 2, 0);
    left->addWidget(grpRange, 2, 1);
    left->addWidget(grpFont, 3, 0, 1, 2);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnOk, &QPushButton::clicked, this, &TfrmPrint::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmPrint::btnPreviewClick);
    connect(btnHelp, &QPushButton::clicked, this, &TfrmPrint::btnHelpClick);
    connect(btnProperty, &QPushButton::clicked, this, &TfrmPrint::btnPropertyClick);
    connect(cmbPrinterName, &QComboBox::activated, this, &TfrmPrint::cmbPrinterNameSelect);
    connect(rdoPortrait, &QRadioButton::clicked, this, &TfrmPrint::grpOrientationClick);
    connect(rdoLandscape, &QRadioButton::clicked, this, &TfrmPrint::grpOrientationClick);
    for (TqzNumEdit* edit :
         {txtCopies, txtTopMargin, txtBottomMargin, txtLeftMargin, txtRightMargin, txtRangeFrom, txtRangeTo})
        connect(edit, &QLineEdit::textChanged, this, &TfrmPrint::EditChange);
    connect(rdoRangeAll, &QRadioButton::clicked, this, &TfrmPrint::RangeClick);
    connect(rdoRangeSelect, &QRadioButton::clicked, this, &TfrmPrint::RangeClick);
}

int TfrmPrint::OrientationIndex() const {
    return rdoLandscape->isChecked() ? 1 : 0;
}

void TfrmPrint::Prepare(const QString& title) {
    FTitle = title;
    // The print system draws with the same fonts as the screen.
    lstFontName->addItems(FontFamilyList());
    FillPrinters();
    RefreshPrinter();
    LoadOptions();
}

void TfrmPrint::FillPrinters() {
    const QSignalBlocker blocker(cmbPrinterName);
    cmbPrinterName->clear();
    const QStringList names = TqzPrinter::Printers();
    for (int i = 0; i < names.size(); ++i)
        cmbPrinterName->addItem(names.at(i), i);
    // A PDF file is always offered: without a print queue it is the only way
    // to print at all. Its file is named when printing starts.
    TqzPrinter& printer = qzPrinter();
    const bool named = printer.IsPdf() && printer.HasPrinter();
    cmbPrinterName->addItem(named ? QFileInfo(printer.CurrentPrinterName()).fileName() : tr(kPdfPrinter),
                            kPdfEntry);
}

void TfrmPrint::RefreshPrinter() {
    const QSignalBlocker blocker(cmbPrinterName);
    TqzPrinter& printer = qzPrinter();
    if (cmbPrinterName->currentIndex() >= 0) {
        const int entry = cmbPrinterName->currentData().toInt();
        if (entry == kPdfEntry)
            printer.SelectPdf();
        else
            printer.SetPrinterIndex(entry);
    }
    printer.Refresh();
    cmbPrinterName->setCurrentIndex(cmbPrinterName->findData(printer.PrinterIndex()));
    btnCopies->SetRange(1, printer.MaxCopies());
}

void TfrmPrint::LoadOptions() {
    const TqzPrintSettings& settings = printSettings();
    (settings.Orientation == 1 ? rdoLandscape : rdoPortrait)->setChecked(true);
    btnTopMargin->SetPosition(settings.MMTopMargin);
    btnBottomMargin->SetPosition(settings.MMBottomMargin);
    btnLeftMargin->SetPosition(settings.MMLeftMargin);
    btnRightMargin->SetPosition(settings.MMRightMargin);
    const QList<QListWidgetItem*> fonts = lstFontName->findItems(settings.FontName, Qt::MatchFixedString);
    if (fonts.isEmpty()) {
        lstFontName->setCurrentRow(-1);
        lstFontName->clearSelection();
    } else {
        lstFontName->setCurrentItem(fonts.first());
    }
    txtFontSize->setText(QString::number(settings.FontSize));
}

void TfrmPrint::ApplyPrinterSettings() {
    RefreshPrinter();
    TqzPrinter& printer = qzPrinter();
    printer.SetOrientation(OrientationIndex() == 1 ? TPrinterOrientation::poLandscape
                                                   : TPrinterOrientation::poPortrait);
    printer.BeginSetting();
    try {
        TqzDeviceSettings* device = printer.PDev();
        if (printer.SupportCollate())
            device->Collate = chkCollate->isChecked();
        if (printer.SupportCopies())
            device->Copies = chkCollate->isChecked() && !printer.SupportCollate() ? 1 : btnCopies->Position();
    } catch (...) {
        printer.EndSetting();
        throw;
    }
    printer.EndSetting();
    // The pages are laid out on the paper as it is now turned.
    printer.Refresh();
}

void TfrmPrint::StoreOptions() {
    TqzPrintSettings& settings = printSettings();
    settings.Orientation = OrientationIndex();
    settings.MMTopMargin = btnTopMargin->Position();
    settings.MMBottomMargin = btnBottomMargin->Position();
    settings.MMLeftMargin = btnLeftMargin->Position();
    settings.MMRightMargin = btnRightMargin->Position();
    if (const QListWidgetItem* font = lstFontName->currentItem(); font && font->isSelected())
        settings.FontName = font->text();
    settings.FontSize = txtFontSize->ValueInt();
}

void TfrmPrint::PrintPages() {
    const platform::WaitCursor wait;
    TqzPrinter& printer = qzPrinter();
    const TqzPrintSettings& settings = printSettings();
    PrintJob job;
    job.Title = FTitle;
    job.OffsetX = qMax(printer.MMToDPIX(settings.MMLeftMargin) - printer.LeftMargin(), 0);
    job.OffsetY = qMax(printer.MMToDPIY(settings.MMTopMargin) - printer.TopMargin(), 0);
    job.Repetitions = printRepetitions(printer.SupportCollate(), printer.SupportCopies(),
                                       chkCollate->isChecked(), btnCopies->Position());
    job.Range = {rdoRangeAll->isChecked(), txtRangeFrom->ValueInt(), txtRangeTo->ValueInt()};
    printRecordedPages(printer.Printer(), prtData(), job);
}

void TfrmPrint::btnOkClick() {
    const QString text = txtCopies->text().trimmed();
    const int copies = text.isEmpty() ? 1 : txtCopies->ValueInt();
    if (copies > qzPrinter().MaxCopies()) {
        txtCopies->setFocus();
        platform::MessageRequest request;
        request.text = tr("印刷部数の値を小さくして下さい。");
        request.flags = platform::mb::OK | platform::mb::ICONWARNING;
        platform::showMessage(request);
        return;
    }
    // A PDF file without a name is named now; without one nothing is printed.
    if (qzPrinter().IsPdf() && !qzPrinter().HasPrinter() && !AskPdfFile())
        return;
    // Without a printer there is nothing to send the pages to; the preview
    // still works.
    if (!qzPrinter().HasPrinter()) {
        cmbPrinterName->setFocus();
        platform::MessageRequest request;
        request.text = tr("プリンタがインストールされていません。");
        request.flags = platform::mb::OK | platform::mb::ICONWARNING;
        platform::showMessage(request);
        return;
    }
    g_mode = DialogMode::Print;
    accept();
}

bool TfrmPrint::AskPdfFile() {
    TqzPrinter& printer = qzPrinter();
    const QString previous = printer.Printer().outputFileName();
    QString file = platform::AskSaveFile(
        this, tr("名前を付けて保存"), previous.isEmpty() ? QString() : QFileInfo(previous).absolutePath(),
        {tr("PDFファイル(*.pdf)"), tr("すべてのファイル(*.*)")},
        previous.isEmpty() ? QStringLiteral("print.pdf") : QFileInfo(previous).fileName(),
        QStringLiteral("dlgPdfFile"));
    if (file.isEmpty())
        return false;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    printer.Printer().setOutputFileName(file);
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    return true;
}

void TfrmPrint::btnPreviewClick() {
    g_mode = DialogMode::Preview;
    accept();
}

void showPrintHelp(int contextId) {
    if (qzo::app::catalog().Has<qzo::app::SvcShowHelp>()) {
        qzo::app::catalog().Get<qzo::app::SvcShowHelp>()(contextId);
    } else if (THTMLHelp* help = THTMLHelp::Application()) {
        bool callHelp = true;
        help->OnApplicationHelp(HELP_CONTEXT, contextId, callHelp);
    }
}

void TfrmPrint::btnHelpClick() {
    showPrintHelp(kHelpContext);
}

void TfrmPrint::keyPressEvent(QKeyEvent* event) {
    // The main window's F1 does not reach a modal dialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        btnHelpClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPrint::btnPropertyClick() {
    RefreshPrinter();
    TqzPrinter& printer = qzPrinter();
    printer.SetOrientation(OrientationIndex() == 1 ? TPrinterOrientation::poLandscape
                                                   : TPrinterOrientation::poPortrait);
    QPageSetupDialog setup(&printer.Printer(), this);
    setup.setObjectName(QStringLiteral("dlgPrinterSetup"));
    if (platform::execModal(&setup) == QDialog::Accepted) {
        {
            const QSignalBlocker blocker(cmbPrinterName);
            cmbPrinterName->setCurrentIndex(cmbPrinterName->findData(printer.PrinterIndex()));
        }
        RefreshPrinter();
    }
}

void TfrmPrint::cmbPrinterNameSelect() {
    RefreshPrinter();
}

void TfrmPrint::grpOrientationClick() {
    TqzPrinter& printer = qzPrinter();
    printer.SetOrientation(OrientationIndex() == 1 ? TPrinterOrientation::poLandscape
                                                   : TPrinterOrientation::poPortrait);
    printer.Refresh();
}

void TfrmPrint::EditChange() {
    chkCollate->setEnabled(btnCopies->Position() > 1);
}

void TfrmPrint::RangeClick() {
    const bool select = rdoRangeSelect->isChecked();
    txtRangeFrom->setEnabled(select);
    lblRange->setEnabled(select);
    txtRangeTo->setEnabled(select);
}

// ---------------------------------------------------------------------------

void TfrmPrint::ShowWindow(const QString& Title, const PrintProc& printProc) {
    if (!printProc)
        return;
    g_mode = DialogMode::Dialog;
    // Esc while the pages are made or sent ends the cycle with nothing more
    // sent and no preview, and is told as the user's stop; every other
    // failure goes on to the caller.
    try {
        RunCycle(Title, printProc);
    } catch (const std::exception& e) {
        g_mode = DialogMode::None;
        if (!app::TellIfCancelled(e))
            throw;
    }
}

void TfrmPrint::RunCycle(const QString& Title, const PrintProc& printProc) {
    while (g_mode != DialogMode::None) {
        if (g_mode == DialogMode::Dialog) {
            const std::unique_ptr<TfrmPrint> dialog(new TfrmPrint(printMainWindow()));
            dialog->Prepare(Title);
            g_mode = DialogMode::None;
            if (platform::execModal(dialog.get()) == QDialog::Accepted) {
                dialog->ApplyPrinterSettings();
                dialog->StoreOptions();
                if (g_mode == DialogMode::Print) {
                    printProc();
                    dialog->PrintPages();
                    g_mode = DialogMode::None;
                }
            } else {
                g_mode = DialogMode::None;
            }
        } else if (g_mode == DialogMode::Preview) {
            printProc();
            g_mode = TfrmPreview::ShowWindow() ? DialogMode::Dialog : DialogMode::None;
        } else {
            g_mode = DialogMode::None;
        }
    }
}

void TfrmPrint::BeginPrint() {
    prtData().BeginDoc();
    g_pendingFirstPage = true;
}

void TfrmPrint::EndPrint() {
    prtData().EndDoc();
}

void TfrmPrint::PrintSource(const QString& Title, const QStringList& Source, bool ResetPageNumber) {
    const platform::WaitCursor wait;
    TqzPrintdata& data = prtData();
    QPainter* canvas = data.Canvas();
    const int base = ResetPageNumber && !g_pendingFirstPage ? data.PageCount() : 0;

    const TqzPrinter& printer = qzPrinter();
    const TqzPrintSettings& settings = printSettings();
    const int bodyWidth = printer.GetPrintableWidth(settings.MMLeftMargin, settings.MMRightMargin);
    const int bodyHeight = printer.GetPrintableHeight(settings.MMTopMargin, settings.MMBottomMargin);

    QFont font = canvas->font();
    font.setFamily(MapFontFamily(settings.FontName));
    // An empty size field stores 0: the text keeps the page's own size rather
    // than shrinking to nothing.
    if (settings.FontSize > 0)
        font.setPointSize(settings.FontSize);
    canvas->setFont(font);

    const TextPageLayout layout(canvas->font(), canvas->device(), printTabWidth(), bodyWidth, bodyHeight);
    for (const QString& page : layout.paginate(Source)) {
        // Stopping leaves the pages so far; the caller ends the recording.
        if (platform::escapePressed())
            StopPrinting();
        if (g_pendingFirstPage)
            g_pendingFirstPage = false;
        else
            data.NewPage();
        QPainter* current = data.Canvas();
        drawPageFrame(*current, Title, data.PageCount() - base, bodyWidth, bodyHeight);
        layout.draw(*current, page, QRect(0, 0, bodyWidth, bodyHeight));
    }
}

}  // namespace qzo::controls
