#include "editors/common/editor_kit.h"

#include "app/catalog.h"

#include "app/base_form.h"
#include "app/db_form.h"
#include "app/ddl_services.h"
#include "app/message_boxes.h"
#include "app/options.h"
#include "controls/tool_bar_row.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace qzo::app;

namespace qzo::editors {

QAction* MakeAction(QWidget* owner, const char* name, const QString& caption, const QString& hint,
                    int image) {
    auto* a = new QAction(MainImage(image), caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        a->setToolTip(hint);
        a->setStatusTip(hint);
    }
    return a;
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& hint, int image) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setText(hint);
    b->setIcon(MainImage(image));
    return b;
}

QString ScriptInMemory(const std::function<void(QIODevice*)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(&buffer);
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString AskScriptFileName(QWidget* parent, const QString& proposed) {
    return CompletedSaveName(
        qzo::platform::AskSaveFile(
            parent, QCoreApplication::translate("qzo::editors::EditorKit", "名前を付けて保存"),
            G_Option.FileDir,
            {QCoreApplication::translate("qzo::editors::EditorKit", "SQLファイル(*.sql)"),
             QCoreApplication::translate("qzo::editors::EditorKit", "すべてのファイル(*.*)")},
            proposed, QStringLiteral("dlgSave")),
        QStringLiteral(".sql"));
}

QStringList ListItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

bool LeaveModifiedPage(TqzForm* form, QTabWidget* pages, int from, int to, bool& switching,
                       const std::function<void()>& compile, const std::function<void()>& discard) {
    // The question and the compile belong to the page being left.
    switching = true;
    pages->setCurrentIndex(from);
    switching = false;
    const int answer =
        ShowMessageBox(QCoreApplication::translate("qzo::editors::EditorKit",
                                                   "情報が変更されています。コンパイルしますか？"),
                       qzo::platform::mb::YESNOCANCEL | qzo::platform::mb::ICONQUESTION);
    if (answer == qzo::platform::mb::IDCANCEL)
        return false;
    if (answer == qzo::platform::mb::IDYES) {
        compile();
        if (form->Modified())
            return false;
    } else {
        form->SetModified(false);
        if (discard)
            discard();
    }
    switching = true;
    pages->setCurrentIndex(to);
    switching = false;
    return true;
}

void RestoreLoadedDefinition(TqzDBForm* owner, const std::function<bool()>& exists, const QStringList& loaded,
                             const QString& message) {
    if (loaded.isEmpty())
        return;
    {
        qzo::platform::WaitCursor wait;
        if (exists())
            return;
        for (const QString& statement : qzo::app::SplitDDLLines(loaded))
            owner->ExecuteSQL(statement);
    }
    ShowMessageBox(message, qzo::platform::mb::OK | qzo::platform::mb::ICONWARNING);
}

TNamePanel AddNamePanel(QToolBar* tolCmd, QHBoxLayout* header, QWidget* headerParent, bool withSchema,
                        const QString& nameCaption) {
    TNamePanel p;
    p.pnlName = new QWidget(headerParent);
    p.pnlName->setObjectName(QStringLiteral("pnlName"));
    auto* nameLayout = new QHBoxLayout(p.pnlName);
    nameLayout->setContentsMargins(4, 0, 4, 0);
    if (withSchema) {
        auto* schemaLabel =
            new QLabel(QCoreApplication::translate("qzo::editors::EditorKit", "スキーマ"), p.pnlName);
        schemaLabel->setObjectName(QStringLiteral("lblSchema"));
        p.cmbSchema = new TFillOnDropCombo(p.pnlName);
        p.cmbSchema->setObjectName(QStringLiteral("cmbSchema"));
        p.cmbSchema->setEditable(true);
        p.cmbSchema->setCharCase(qzo::controls::TqzComboBox::TEditCharCase::ecUpperCase);
        p.cmbSchema->setMinimumWidth(140);
        nameLayout->addWidget(schemaLabel);
        nameLayout->addWidget(p.cmbSchema);
    }
    auto* nameLabel = new QLabel(
        nameCaption.isEmpty() ? QCoreApplication::translate("qzo::editors::EditorKit", "名前") : nameCaption,
        p.pnlName);
    nameLabel->setObjectName(QStringLiteral("lblName"));
    p.txtName = new qzo::controls::TqzStrEdit(p.pnlName);
    p.txtName->setObjectName(QStringLiteral("txtName"));
    p.txtName->setMinimumWidth(200);
    nameLayout->addWidget(nameLabel);
    nameLayout->addWidget(p.txtName, 1);
    controls::PlaceBesideBar(header, tolCmd, {p.pnlName});
    p.pnlPersonalColor = new QWidget(headerParent);
    p.pnlPersonalColor->setObjectName(QStringLiteral("pnlPersonalColor"));
    p.pnlPersonalColor->setFixedWidth(8);
    p.pnlPersonalColor->setAutoFillBackground(true);
    header->addWidget(p.pnlPersonalColor);
    return p;
}

void TFillOnDropCombo::showPopup() {
    if (onDropDown) {
        try {
            onDropDown();
        } catch (...) {
            qzo::platform::handleException(std::current_exception());
        }
    }
    qzo::controls::TqzComboBox::showPopup();
}

void OpenDataGenerator(TqzDBForm* connection, const QString& schema, const QString& name) {
    const auto* kind = qzo::app::catalog().FindWindowKind(QStringLiteral("TfrmDataGenerate"));
    if (!kind || !kind->open)
        throw qzo::app::ENotBuilt(QStringLiteral("TfrmDataGenerate"));
    qzo::app::TOpenRequest r;
    r.schema = schema;
    r.objectName = name;
    kind->open(connection, r);
}

}  // namespace qzo::editors
