#include "tools/templates/template_window.h"

#include "app/base_form.h"
#include "app/pane_size.h"
#include "app/qz_registry.h"
#include "app/text_services.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "platform/application.h"
#include "platform/folders.h"
#include "platform/wait_cursor.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::tools {

namespace {

const QString kLayoutKey = kQzRegKey + QStringLiteral("\\GUI\\TEMPLATE");

// Node data: whether the node is a category.
constexpr int kCategoryRole = Qt::UserRole + 1;

}  // namespace

TfrmTemplate* TfrmTemplate::ShowWindow(const QString& searchText, int dbVer) {
    return ShowWindow(searchText, platform::programFilesFolder(), dbVer);
}

TfrmTemplate* TfrmTemplate::ShowWindow(const QString& searchText, const QString& folder, int dbVer) {
    TqzMainServices* main = qzMain();
    std::unique_ptr<TfrmTemplate> form(new TfrmTemplate(folder, main ? main->MainWidget() : nullptr));
    form->FillVersions(dbVer);
    form->txtFind->setText(searchText.toUpper().trimmed());
    form->txtFind->Save();
    form->LoadTemplateFile();
    form->LoadLayout();
    form->m_layoutRead = true;
    PlaceOverMainWindow(form.get());
    form->show();
    form->activateWindow();
    form->txtFind->setFocus();
    return form.release();
}

TfrmTemplate::TfrmTemplate(const QString& folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_folder(folder) {
    setObjectName(QStringLiteral("frmTemplate"));
    setWindowTitle(tr("SQL テンプレート"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 520);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splMain = new QSplitter(Qt::Horizontal, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    layout->addWidget(splMain);

    auto* pnlLeft = new QWidget(splMain);
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    auto* left = new QVBoxLayout(pnlLeft);
    left->setContentsMargins(4, 4, 4, 4);
    auto* pnlFind = new QWidget(pnlLeft);
    auto* find = new QHBoxLayout(pnlFind);
    find->setContentsMargins(0, 0, 0, 0);
    find->addWidget(new QLabel(tr("検索"), pnlFind));
    txtFind = new qzo::controls::TqzStrEdit(pnlFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setAutoSave(true);
    find->addWidget(txtFind, 1);
    find->addWidget(new QLabel(QStringLiteral("Ver."), pnlFind));
    cmbVersion = new qzo::controls::TqzComboBox(qzo::controls::TqzComboBox::TStyle::csDropDownList, pnlFind);
    cmbVersion->setObjectName(QStringLiteral("cmbVersion"));
    find->addWidget(cmbVersion);
    left->addWidget(pnlFind);
    lstTemplate = new QTreeWidget(pnlLeft);
    lstTemplate->setObjectName(QStringLiteral("lstTemplate"));
    lstTemplate->setHeaderHidden(true);
    lstTemplate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstTemplate->setSelectionBehavior(QAbstractItemView::SelectRows);
    left->addWidget(lstTemplate, 1);
    splMain->addWidget(pnlLeft);

    txtSQL = new TqzMemo(splMain);
    txtSQL->setObjectName(QStringLiteral("txtSQL"));
    splMain->addWidget(txtSQL);
    splMain->setStretchFactor(1, 1);
    ApplyControlOptions(txtSQL);
    txtSQL->setWrapMode(QsciScintilla::WrapNone);
    // The places to fill in stand between "{ " and " }".
    txtSQL->SetBracketPair(QStringLiteral("{ "), QStringLiteral(" }"));
    txtSQL->SetReadOnly(true);

    // The search box shows what it looks for in capitals.
    qzo::controls::ShowTypedTextInCapitals(txtFind);
    connect(txtFind, &QLineEdit::editingFinished, this, [this] {
        if (!txtFind->IsChanged())
            return;
        txtFind->Save();
        FilterEntries();
    });
    connect(cmbVersion, QOverload<int>::of(&QComboBox::activated), this, [this] {
        try {
            LoadTemplateFile();
        } catch (...) {
            platform::handleException(std::current_exception());
        }
    });

    m_changeDelay = new QTimer(this);
    m_changeDelay->setObjectName(QStringLiteral("tmrChange"));
    m_changeDelay->setSingleShot(true);
    m_changeDelay->setInterval(50);
    connect(m_changeDelay, &QTimer::timeout, this, [this] { ShowSelected(); });
    connect(lstTemplate, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_notify)
            m_changeDelay->start();
    });
}

TfrmTemplate::~TfrmTemplate() {
    // The children go after this body; the find box losing its focus then must
    // not reach this window any more.
    disconnect(txtFind, nullptr, this, nullptr);
    disconnect(cmbVersion, nullptr, this, nullptr);
    disconnect(lstTemplate, nullptr, this, nullptr);
    m_changeDelay->stop();
    // A window that never opened (its file could not be read) keeps no layout.
    if (m_layoutRead)
        SaveLayout();
}

void TfrmTemplate::FillVersions(int dbVer) {
    const QDir dir(m_folder);
    QStringList names;
    for (const QString& file : dir.entryList({QStringLiteral("*.tpl")}, QDir::Files))
        names << file.left(file.size() - 4);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    cmbVersion->clear();
    // The list shows the versions in capitals; each item keeps its file's name.
    for (const QString& name : names)
        cmbVersion->addItem(name.toUpper(), name);
    cmbVersion->setCurrentIndex(TemplateVersionFor(names, dbVer));
}

void TfrmTemplate::LoadTemplateFile() {
    const QString version = cmbVersion->currentData().toString();
    QStringList lines;
    try {
        lines = TTemplateLibrary::ReadFile(QDir(m_folder).filePath(version + QStringLiteral(".tpl")));
    } catch (...) {
        // The list goes on naming the version the tree and the editor show.
        cmbVersion->setCurrentIndex(cmbVersion->findData(m_shownVersion));
        throw;
    }
    m_library.SetLines(lines);
    m_shownVersion = version;
    FilterEntries();
}

void TfrmTemplate::FilterEntries() {
    const platform::WaitCursor wait;
    m_notify = false;
    lstTemplate->setUpdatesEnabled(false);
    lstTemplate->clear();
    const QIcon categoryImage = MainImage(157);
    for (const TTemplateNode& node : m_library.FilteredTree(txtFind->text())) {
        auto* item = new QTreeWidgetItem(lstTemplate, {node.caption});
        item->setData(0, kCategoryRole, node.category);
        if (node.category)
            item->setIcon(0, categoryImage);
        for (const TTemplateNode& entry : node.children) {
            auto* child = new QTreeWidgetItem(item, {entry.caption});
            child->setData(0, kCategoryRole, false);
        }
        item->setExpanded(node.category);
    }
    const QString search = txtFind->text();
    if (lstTemplate->topLevelItemCount() > 0) {
        QTreeWidgetItem* first = lstTemplate->topLevelItem(0);
        lstTemplate->scrollToItem(first);
        lstTemplate->setCurrentItem(first);
        // The first node in tree order whose caption holds the search text.
        QTreeWidgetItem* hit = nullptr;
        for (QTreeWidgetItemIterator it(lstTemplate); *it && !search.isEmpty() && !hit; ++it)
            if ((*it)->text(0).contains(search))
                hit = *it;
        if (hit) {
            lstTemplate->setCurrentItem(hit);
            ShowSelected();
        }
    }
    lstTemplate->setUpdatesEnabled(true);
    m_notify = true;
}

QStringList TfrmTemplate::ShowEntry(const QTreeWidgetItem* node) const {
    const platform::WaitCursor wait;
    if (!node || !node->parent())
        return {};
    return m_library.ShowEntry(node->text(0));
}

void TfrmTemplate::ShowSelected() {
    txtSQL->SetText(ShowEntry(lstTemplate->currentItem()).join(QStringLiteral("\r\n")));
    txtSQL->setCursorPosition(0, 0);
}

void TfrmTemplate::LoadLayout() {
    TqzRegistry& reg = qzRegistry();
    if (!reg.OpenKey(kLayoutKey, true))
        return;
    const int state = reg.GetInteger(QStringLiteral("WindowState"), 0);
    if (state == 2) {
        setWindowState(Qt::WindowMaximized);
    } else {
        // A minimised window opens as a normal one.
        setGeometry(QRect(
            QPoint(reg.GetInteger(QStringLiteral("Left"), x()), reg.GetInteger(QStringLiteral("Top"), y())),
            qzo::app::ReadWindowSize(reg, size())));
    }
    reg.CloseKey();
}

void TfrmTemplate::SaveLayout() {
    TqzRegistry& reg = qzRegistry();
    try {
        if (!reg.OpenKey(kLayoutKey, true))
            return;
        const Qt::WindowStates state = windowState();
        const int value = state & Qt::WindowMinimized ? 1 : state & Qt::WindowMaximized ? 2 : 0;
        reg.WriteInteger(QStringLiteral("WindowState"), value);
        if (value == 0) {
            reg.WriteInteger(QStringLiteral("Left"), x());
            reg.WriteInteger(QStringLiteral("Top"), y());
            reg.WriteInteger(QStringLiteral("Width"), width());
            reg.WriteInteger(QStringLiteral("Height"), height());
        }
    } catch (...) {
        // a layout that cannot be stored is not worth a message while closing
    }
    reg.CloseKey();
}

}  // namespace qzo::tools
