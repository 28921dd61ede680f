#include "grid/lob_editor.h"

#include "app/message_boxes.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/server_release.h"
#include "app/system_info.h"
#include "controls/memo.h"
#include "db/errors.h"
#include "grid/grid_text.h"
#include "grid/result_sql.h"
#include "platform/application.h"
#include "platform/atomic_file.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::grid {

namespace mb = platform::mb;

namespace {
const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\MEMO");

// The value's text in the stream: in the encoding of the client's character set,
// or, when that cannot hold every character of it (an emoji, a rare kanji in
// the ANSI code page), in UTF-16 as the program holds it, so that a value
// opened and accepted goes back as it was instead of with "?" in its place.
QByteArray streamText(const QString& text, platform::TextEncoding base, platform::TextEncoding& used) {
    platform::EncodedText encoded = platform::encodeText(text, base);
    used = base;
    if (!encoded.ok()) {
        used = platform::TextEncoding::Utf16LE;
        encoded = platform::encodeText(text, used);
    }
    return encoded.bytes;
}

QStringList lobFilters() {
    return {QCoreApplication::translate("qzo::grid::TfrmLob", "BMPファイル(*.bmp)"),
            QCoreApplication::translate("qzo::grid::TfrmLob", "JPEGファイル(*.jpg)"),
            QCoreApplication::translate("qzo::grid::TfrmLob", "テキストファイル(*.txt)"),
            QCoreApplication::translate("qzo::grid::TfrmLob", "すべてのファイル(*.*)")};
}
}  // namespace

TfrmLob::TfrmLob(QByteArray& stream, platform::TextEncoding encoding, QWidget* parent)
    : QDialog(parent), m_stream(stream), m_encoding(encoding) {
    setObjectName(QStringLiteral("frmLob"));
    setWindowTitle(tr("値の入力"));
    resize(520, 400);
    auto* layout = new QVBoxLayout(this);
    pagData = new QTabWidget(this);
    pagData->setObjectName(QStringLiteral("pagData"));
    auto page = [&](const char* name, const QString& caption) {
        auto* w = new QWidget(pagData);
        w->setObjectName(QLatin1String(name));
        pagData->addTab(w, caption);
        return w;
    };
    tabText = page("tabText", tr("文字列"));
    tabBinary = page("tabBinary", tr("バイナリ値"));
    tabBMPImage = page("tabBMPImage", tr("BMPイメージ"));
    tabJpegImage = page("tabJpegImage", tr("JPEGイメージ"));
    tabOther = page("tabOther", tr("その他"));
    txtData = new TqzMemo(tabText);
    txtData->setObjectName(QStringLiteral("txtData"));
    (new QVBoxLayout(tabText))->addWidget(txtData);
    txtBinary = new QPlainTextEdit(tabBinary);
    txtBinary->setObjectName(QStringLiteral("txtBinary"));
    txtBinary->setReadOnly(true);
    txtBinary->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(tabBinary))->addWidget(txtBinary);
    imgBmp = new QLabel(tabBMPImage);
    imgBmp->setObjectName(QStringLiteral("imgBmp"));
    (new QVBoxLayout(tabBMPImage))->addWidget(imgBmp);
    imgJpeg = new QLabel(tabJpegImage);
    imgJpeg->setObjectName(QStringLiteral("imgJpeg"));
    (new QVBoxLayout(tabJpegImage))->addWidget(imgJpeg);
    auto* other = new QVBoxLayout(tabOther);
    other->addWidget(new QLabel(tr("特殊な形式のデータにつきましては、ファイルを中継し、"), tabOther));
    other->addWidget(new QLabel(tr("他のアプリケーションにて内容の確認・修正を行ってください。"), tabOther));
    btnSaveToFile = new QPushButton(tr("内容をファイルに保存"), tabOther);
    btnSaveToFile->setObjectName(QStringLiteral("btnSaveToFile"));
    btnLoadFromFile = new QPushButton(tr("ファイルの内容をセット"), tabOther);
    btnLoadFromFile->setObjectName(QStringLiteral("btnLoadFromFile"));
    other->addWidget(btnSaveToFile);
    other->addWidget(btnLoadFromFile);
    other->addStretch();
    layout->addWidget(pagData, 1);
    auto* bottom = new QHBoxLayout;
    lblComment = new QLabel(tr("CLOB 項目の値は、OK ボタン押下時に即時 COMMIT されます。"), this);
    lblComment->setObjectName(QStringLiteral("lblComment"));
    bottom->addWidget(lblComment, 1);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("キャンセル"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);
    layout->addLayout(bottom);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSaveToFile, &QPushButton::clicked, this, &TfrmLob::btnSaveToFileClick);
    connect(btnLoadFromFile, &QPushButton::clicked, this, &TfrmLob::btnLoadFromFileClick);
    connect(pagData, &QTabWidget::currentChanged, this, [this](int i) { FillPage(pagData->widget(i)); });
}

void TfrmLob::FillPage(QWidget* page) {
    if (page == tabText) {
        txtData->SetText(platform::decodeText(m_stream, m_encoding).text);
    } else if (page == tabBinary) {
        if (m_stream.size() >= kHexDumpQuestionBytes &&
            ShowMessageBox(tr("5000バイト以上ありますが表示しますか？"),
                           mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) != mb::IDYES)
            return;
        txtBinary->setPlainText(HexDump(m_stream));
    } else if (page == tabBMPImage) {
        m_bmp = QImage();
        if (!m_stream.isEmpty())
            m_bmp.loadFromData(m_stream, "BMP");  // undecodable: stays empty
        imgBmp->setPixmap(QPixmap::fromImage(m_bmp));
    } else if (page == tabJpegImage) {
        m_jpg = QImage();
        if (!m_stream.isEmpty())
            m_jpg.loadFromData(m_stream, "JPEG");
        imgJpeg->setPixmap(QPixmap::fromImage(m_jpg));
    }
}

bool TfrmLob::SaveToFile(const QString& path) {
    const auto r = platform::writeFileAtomically(path, m_stream);
    if (!r.ok) {
        ShowMessageBox(r.error, mb::OK | mb::ICONWARNING);
        return false;
    }
    ShowMessageBox(tr("ファイルに出力しました。"), mb::OK | mb::ICONINFORMATION);
    return true;
}

bool TfrmLob::LoadFromFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // Reported; the editor stays open with the value as it was.
        ShowMessageBox(path + QStringLiteral(": ") + f.errorString(), mb::OK | mb::ICONWARNING);
        return false;
    }
    const QByteArray old = m_stream;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_stream = old;
        ShowMessageBox(tr("ファイルからデータの読込みに失敗しました。"), mb::OK | mb::ICONWARNING);
        done(QDialog::Rejected);
        return false;
    }
    m_stream = data;
    ShowMessageBox(tr("ファイルからデータを読込みました。"), mb::OK | mb::ICONINFORMATION);
    done(QDialog::Accepted);
    return true;
}

void TfrmLob::btnSaveToFileClick() {
    QString chosenFilter;
    QString name = platform::AskSaveFile(this, tr("名前を付けて保存"), QString(), lobFilters(), QString(),
                                         QStringLiteral("dlgSave"), &chosenFilter);
    if (name.isEmpty())
        return;
    if (!HasKnownFileExt(name)) {
        const int filter = int(lobFilters().indexOf(chosenFilter));
        name += filter == 1   ? QStringLiteral(".jpg")
                : filter == 2 ? QStringLiteral(".txt")
                              : QStringLiteral(".bmp");
    }
    SaveToFile(name);
}

void TfrmLob::btnLoadFromFileClick() {
    const QString file = qzo::platform::AskOpenFile(this, tr("ファイルを開く"), QString(), lobFilters(),
                                                    QString(), QStringLiteral("dlgOpen"));
    if (file.isEmpty())
        return;
    LoadFromFile(file);
}

bool TfrmLob::ShowWindow(const db::ColumnInfo& field, const db::Value& value, QByteArray& AStream,
                         bool ReadOnly, int i_nDBVer, bool IsLong, const QString& clientCharSet,
                         bool fieldReadOnly, db::Connection* connection,
                         platform::TextEncoding* textEncoding) {
    const auto base = LobTextEncoding(IsLong, i_nDBVer, clientCharSet);
    auto encoding = base;
    AStream.clear();
    try {
        platform::WaitCursor wait;
        if (value.isNull()) {
        } else if (value.kind() == db::Value::Kind::Lob) {
            const db::LobPtr lob = value.toLob();
            AStream = lob->isBinary() ? LobBytes(connection, lob)
                                      : streamText(LobText(connection, lob), base, encoding);
        } else if (value.kind() == db::Value::Kind::Bytes) {
            AStream = value.toBytes();
        } else {
            AStream = streamText(value.toString(), base, encoding);
        }
    } catch (const std::exception& e) {
        // A read the user stopped is reported as any stopped statement.
        if (platform::isUserCancel(e))
            throw;
        ShowMessageBox(tr("LOB情報を取得出来ませんでした。\nデータを再取得して下さい。"),
                       mb::OK | mb::ICONWARNING);
        platform::Abort();
    }
    auto dlg = std::make_unique<TfrmLob>(AStream, encoding);
    {
        TqzRegistry reg;
        if (reg.OpenKeyReadOnly(kLayoutKey)) {
            try {
                if (reg.ValueExists(QStringLiteral("Width")) && reg.ValueExists(QStringLiteral("Height")))
                    dlg->resize(qzo::app::ReadWindowSize(reg, dlg->size()));
            } catch (const std::exception&) {
            }
            reg.CloseKey();
        }
    }
    dlg->lblComment->setVisible(i_nDBVer < app::release::kOracle10);
    if (ReadOnly || fieldReadOnly) {
        dlg->btnOk->setEnabled(false);
        dlg->btnLoadFromFile->setEnabled(false);
        dlg->txtData->SetReadOnly(true);
    }
    const bool blob = field.type == db::FieldType::Blob || field.type == db::FieldType::BFile ||
                      field.type == db::FieldType::LongRaw || field.type == db::FieldType::Raw;
    const bool clob = field.type == db::FieldType::Clob || field.type == db::FieldType::NClob;
    QSignalBlocker block(dlg->pagData);
    dlg->pagData->setTabVisible(dlg->pagData->indexOf(dlg->tabBMPImage), false);
    dlg->pagData->setTabVisible(dlg->pagData->indexOf(dlg->tabJpegImage), false);
    dlg->pagData->setTabVisible(dlg->pagData->indexOf(dlg->tabOther), blob);
    QWidget* active = nullptr;
    if (AStream.startsWith("BM"))
        active = dlg->tabBMPImage;
    else if (AStream.startsWith("\xFF\xD8"))
        active = dlg->tabJpegImage;
    else if (clob)
        active = dlg->tabText;
    else
        active = AStream.isEmpty() ? dlg->tabText : dlg->tabBinary;
    dlg->pagData->setTabVisible(dlg->pagData->indexOf(active), true);
    dlg->pagData->setCurrentWidget(active);
    dlg->FillPage(active);
    block.unblock();
    const bool ok = platform::execModal(dlg.get()) == QDialog::Accepted;
    if (ok && dlg->pagData->currentWidget() == dlg->tabText && !ReadOnly && !fieldReadOnly)
        AStream = streamText(dlg->txtData->Text(), base, encoding);
    if (textEncoding)
        *textEncoding = encoding;
    TqzRegistry reg;
    if (reg.OpenKey(kLayoutKey, true)) {
        reg.WriteInteger(QStringLiteral("Width"), dlg->width());
        reg.WriteInteger(QStringLiteral("Height"), dlg->height());
        reg.CloseKey();
    }
    return ok;
}

}  // namespace qzo::grid
