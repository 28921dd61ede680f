#include "editors/misc/define_source_editor.h"

#include "app/options.h"
#include "controls/memo.h"
#include "sql/editor_frame.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace qzo::app;
using namespace qzo::controls;

namespace qzo::editors {

void TDefineSourceEditor::AddDefinePage() {
    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* layout = new QVBoxLayout(tabDefine);
    pnlDefine = new QWidget(tabDefine);
    pnlDefine->setObjectName(QStringLiteral("pnlDefine"));
    layout->addWidget(pnlDefine);
    layout->addStretch(1);
    AddPage(tabDefine, tr("定義情報"));
}

void TDefineSourceEditor::AddSourcePage() {
    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { Edited(); });
    TrackTextForRecovery(fraMemo->txtSQL);
}

void TDefineSourceEditor::LoadSourceText() {
    if (pagObject->currentWidget() != tabSource && SourceMode != TSourceMode::smText)
        return;
    QStringList lines;
    MakeCreateSource(lines);
    LoadMemo(fraMemo->txtSQL, lines);
}

QWidget* TDefineSourceEditor::FirstPage(int openMode) const {
    return openMode == omSource ? tabSource : tabDefine;
}

void TDefineSourceEditor::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

void TDefineSourceEditor::AppendPageStatements(QStringList& list, bool rebuild) {
    QWidget* page = pagObject->currentWidget();
    if (!IsNew() && rebuild)
        DropFirst(false);
    if (page == tabDefine) {
        if (rebuild)
            MakeCreateSource(list);
        else
            MakeAlterSource(list);
    } else if (page == tabSource) {
        list << MemoLines(fraMemo->txtSQL);
    }
}

QStringList TDefineSourceEditor::LoadedSource() {
    QStringList lines;
    MakeCreateSource(lines);
    return lines;
}

TqzMemo* TDefineSourceEditor::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

TqzMemo* TDefineSourceEditor::SourceMemo() const {
    return fraMemo->txtSQL;
}

}  // namespace qzo::editors
