#include "editors/refresh/refresh_editor.h"

#include "app/commit_question.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/options.h"
#include "app/text_services.h"
#include "connection/object_window.h"
#include "controls/input_controls.h"
#include "controls/list_search.h"
#include "controls/list_view.h"
#include "controls/memo.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "editors/mview/mview_source.h"
#include "editors/refresh/refresh_source.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "sql/editor_frame.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace qzo::connection;

using namespace qzo::app;

namespace qzo::editors {

namespace mb = qzo::platform::mb;

}  // namespace qzo::editors
using namespace qzo::controls;

namespace qzo::editors {

namespace {

// Holds a widget's painting off while lists are refilled.
auto Freeze(QWidget* a, QWidget* b) {
    a->setUpdatesEnabled(false);
    b->setUpdatesEnabled(false);
    return qScopeGuard([a, b] {
        a->setUpdatesEnabled(true);
        b->setUpdatesEnabled(true);
    });
}

TqzListView* MakeList(QWidget* parent, const char* name) {
    auto* list = new TqzListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setColumnCount(2);
    list->setHeaderLabels({QCoreApplication::translate("qzo::editors::TfrmRefresh", "所有者"),
                           QCoreApplication::translate("qzo::editors::TfrmRefresh", "オブジェクト名")});
    list->setColumnWidth(0, 120);
    list->setColumnWidth(1, 160);
    list->setMultiSelect(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

QTreeWidgetItem* MakeItem(const QString& owner, const QString& name) {
    return new QTreeWidgetItem(QStringList{owner, name});
}

}  // namespace

void SortItemsForList(TqzListView* list, QList<QTreeWidgetItem*>& items) {
    const int id = list->SortID();
    const int column = std::abs(id) - 1;
    if (id == 0 || column >= list->columnCount() || items.size() < 2)
        return;
    // Many rows share a text (the owner column above all): each distinct text is
    // ordered once, through the list's own comparison, and the items follow their
    // text's place in the order they came.
    QHash<QString, int> bucketOf;
    QList<QTreeWidgetItem*> firsts;
    QList<QList<QTreeWidgetItem*>> buckets;
    for (QTreeWidgetItem* item : items) {
        const QString text = item->text(column);
        auto it = bucketOf.find(text);
        if (it == bucketOf.end()) {
            it = bucketOf.insert(text, int(buckets.size()));
            firsts.append(item);
            buckets.append(QList<QTreeWidgetItem*>());
        }
        buckets[*it].append(item);
    }
    QList<int> order(buckets.size());
    for (int i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return list->Compare(firsts[x], firsts[y]) < 0; });
    items.clear();
    for (int b : order)
        items.append(buckets[b]);
}

void InsertItemSorted(TqzListView* list, QTreeWidgetItem* item) {
    int low = 0;
    int high = list->topLevelItemCount();
    if (list->SortID() != 0)
        while (low < high) {
            const int mid = (low + high) / 2;
            if (list->Compare(item, list->topLevelItem(mid)) < 0)
                high = mid;
            else
                low = mid + 1;
        }
    else
        low = high;
    list->insertTopLevelItem(low, item);
}

const TObjectEditorKind& TfrmRefresh::RefreshKind() {
    static const TObjectEditorKind kind{QStringLiteral("REFRESH GROUP - "), otRefreshGroup,
                                        QStringLiteral("REFRESH"), QString(),
                                        QStringLiteral("REFRESH GROUP(&O)")};
    return kind;
}

QString TfrmRefresh::CaptionOf(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return TfrmObjectEditor::CaptionOf(RefreshKind(), owner, schema, objectName);
}

TfrmRefresh* TfrmRefresh::Open(TqzDBForm* owner, const QString& schema, const QString& objectName,
                               int openMode) {
    return OpenForm<TfrmRefresh>(owner, CaptionOf(owner, schema, objectName), schema, objectName, openMode,
                                 false);
}

void TfrmRefresh::GetScript(TqzDBForm* owner, const QString& schema, const QString& objectName,
                            QIODevice* stream) {
    std::unique_ptr<TfrmRefresh> form(new TfrmRefresh(schema, objectName, omDefine, true));
    form->Initialize(owner);
    WriteScript(MemoLines(form->fraMemo->txtSQL), stream);
}

TfrmRefresh::TfrmRefresh(const QString& schema, const QString& objectName, int openMode, bool scriptMode)
    : TfrmObjectEditor(RefreshKind(), schema, objectName, openMode, scriptMode) {
    setObjectName(QStringLiteral("frmRefresh"));
    resize(640, 460);
    BuildPages();
}

TfrmRefresh::~TfrmRefresh() = default;

void TfrmRefresh::BuildPages() {
    actUpdate = MakeAction("actUpdate", tr("更新(&U)"),
                           tr("リフレッシュグループ中のスナップショットを更新します。"), 63);
    AddToolAction(actUpdate, "btnUpdate");
    mnuObject->insertAction(actDelete, actUpdate);

    tabDefine = new QWidget;
    tabDefine->setObjectName(QStringLiteral("tabDefine"));
    auto* defineLayout = new QVBoxLayout(tabDefine);

    auto* grpMethod = new QGroupBox(tr("更新方法"), tabDefine);
    grpMethod->setObjectName(QStringLiteral("grpMethod"));
    auto* methodGrid = new QGridLayout(grpMethod);
    auto edit = [this, grpMethod](const char* name) {
        auto* e = new TqzStrEdit(grpMethod);
        e->setObjectName(QString::fromLatin1(name));
        connect(e, &QLineEdit::textEdited, this, [this] { OnChange(); });
        return e;
    };
    txtStartDate = edit("txtStartDate");
    txtNextDate = edit("txtNextDate");
    chk1 = new TqzCheckBox(tr("更新前にマスタ側へ変更を反映させる"), grpMethod);
    chk1->setObjectName(QStringLiteral("chk1"));
    chk1->setChecked(true);
    chk2 = new TqzCheckBox(tr("更新時にコンフリクトを無視する"), grpMethod);
    chk2->setObjectName(QStringLiteral("chk2"));
    methodGrid->addWidget(new QLabel(tr("開始日時"), grpMethod), 0, 0);
    methodGrid->addWidget(txtStartDate, 0, 1);
    methodGrid->addWidget(new QLabel(tr("次回日時"), grpMethod), 1, 0);
    methodGrid->addWidget(txtNextDate, 1, 1);
    methodGrid->addWidget(chk1, 2, 1);
    methodGrid->addWidget(chk2, 3, 1);

    auto* grpRBS = new QGroupBox(tr("ロールバックセグメント情報"), tabDefine);
    grpRBS->setObjectName(QStringLiteral("grpRBS"));
    auto* rbsLayout = new QHBoxLayout(grpRBS);
    cmbRBS = new TDropDownCombo(grpRBS);
    cmbRBS->setObjectName(QStringLiteral("cmbRBS"));
    cmbRBS->setEditable(true);
    cmbRBS->setCharCase(TqzComboBox::TEditCharCase::ecUpperCase);
    rbsLayout->addWidget(new QLabel(tr("領域名"), grpRBS));
    rbsLayout->addWidget(cmbRBS, 1);

    pnlBody = new QWidget(tabDefine);
    pnlBody->setObjectName(QStringLiteral("pnlBody"));
    pnlBody->setMinimumHeight(160);
    lblChild = new QLabel(tr("従属マテリアライズドビュー"), pnlBody);
    lblChild->setObjectName(QStringLiteral("lblChild"));
    lstChild = MakeList(pnlBody, "lstChild");
    lstSnap = MakeList(pnlBody, "lstSnap");
    lblSnap = new QLabel(tr("利用可能マテリアライズドビュー"), pnlBody);
    lblSnap->setObjectName(QStringLiteral("lblSnap"));
    pnlFind = new QWidget(pnlBody);
    pnlFind->setObjectName(QStringLiteral("pnlFind"));
    auto* findLayout = new QHBoxLayout(pnlFind);
    findLayout->setContentsMargins(0, 0, 0, 0);
    txtFind = new QLineEdit(pnlFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    btnFind = MakeButton(pnlFind, "btnFind", tr("利用可能マテリアライズドビューを検索"), 23);
    findLayout->addWidget(txtFind, 1);
    findLayout->addWidget(btnFind);
    tolInsDel = new QWidget(pnlBody);
    tolInsDel->setObjectName(QStringLiteral("tolInsDel"));
    auto* moveLayout = new QVBoxLayout(tolInsDel);
    moveLayout->setContentsMargins(0, 0, 0, 0);
    moveLayout->setSpacing(0);
    btnInsAll = MakeButton(tolInsDel, "btnInsAll", tr("全て追加"), 31);
    btnIns = MakeButton(tolInsDel, "btnIns", tr("追加"), 32);
    btnDel = MakeButton(tolInsDel, "btnDel", tr("削除"), 33);
    btnDelAll = MakeButton(tolInsDel, "btnDelAll", tr("全て削除"), 34);
    for (QToolButton* b : {btnInsAll, btnIns, btnDel, btnDelAll}) {
        b->setFixedSize(24, 24);
        moveLayout->addWidget(b);
    }
    tolInsDel->setFixedSize(24, 96);
    pnlBody->installEventFilter(this);
    lstSnap->installEventFilter(this);
    lstChild->installEventFilter(this);

    defineLayout->addWidget(grpMethod);
    defineLayout->addWidget(grpRBS);
    defineLayout->addWidget(pnlBody, 1);
    AddPage(tabDefine, tr("定義情報"));

    fraMemo = new qzo::sql::TfraMemo;
    fraMemo->setObjectName(QStringLiteral("fraMemo"));
    tabSource = AddFramePage("tabSource", tr("ソース"), fraMemo);

    qryRefresh = std::make_unique<TqzFormQuery>(this);
    qryChild = std::make_unique<TqzFormQuery>(this);
    qrySnap = std::make_unique<TqzFormQuery>(this);

    connect(chk1, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(chk2, &QCheckBox::clicked, this, [this] { OnChange(); });
    connect(cmbRBS, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(cmbRBS, &TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbRBSDropDown(); }); });
    connect(txtName, &QLineEdit::textEdited, this, [this] { OnChange(); });
    connect(cmbSchema, &QComboBox::editTextChanged, this, [this] { OnChange(); });
    connect(fraMemo->txtSQL, &TqzMemo::textChanged, this, [this] { OnChange(); });
    connect(btnInsAll, &QToolButton::clicked, this, [this] { btnInsAllClick(); });
    connect(btnIns, &QToolButton::clicked, this, [this] { btnInsClick(); });
    connect(btnDel, &QToolButton::clicked, this, [this] { btnDelClick(); });
    connect(btnDelAll, &QToolButton::clicked, this, [this] { btnDelAllClick(); });
    connect(lstSnap, &QTreeWidget::itemDoubleClicked, this, [this] { btnInsClick(); });
    connect(lstChild, &QTreeWidget::itemDoubleClicked, this, [this] { btnDelClick(); });
    connect(btnFind, &QToolButton::clicked, this, [this] { platform::Guard([this] { btnFindClick(); }); });
    connect(txtFind, &QLineEdit::returnPressed, this,
            [this] { platform::Guard([this] { btnFindClick(); }); });
    connect(actUpdate, &QAction::triggered, this, [this] {
        if (actUpdateUpdate())
            platform::Guard([this] { actUpdateExecute(); });
    });
}

void TfrmRefresh::SetQueryTexts() {
    qryRefresh->SetSQL(RefreshGroupQuery(OwnerForm() ? OwnerForm()->DBVer : 0));
    qryChild->SetSQL(QString::fromLatin1(kRefreshChildrenQuery));
    qrySnap->SetSQL(QString::fromLatin1(kRefreshSnapshotsQuery));
}

void TfrmRefresh::AfterNames() {
    SetQueryTexts();
}

QWidget* TfrmRefresh::FirstPage(int openMode) const {
    return openMode == omSource ? tabSource : tabDefine;
}

void TfrmRefresh::LoadPage() {
    LoadDefinition();
    if (!m_scriptMode && pagObject->currentWidget() == tabSource)
        fraMemo->ShowData();
}

void TfrmRefresh::OpenGroup(TqzFormQuery* query) {
    query->Close();
    query->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    query->ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    query->Open();
}

void TfrmRefresh::LoadDefinition() {
    qzo::platform::WaitCursor wait;
    const auto end = qScopeGuard([this] { SetModified(false); });
    if (!IsNew()) {
        qzo::db::QueryCloser closer{*qryRefresh};
        OpenGroup(qryRefresh.get());
        if (qryRefresh->Eof()) {
            if (SourceMode == TSourceMode::smShow)
                ShowMessageBox(tr("定義情報を読み込めませんでした。"), mb::OK | mb::ICONERROR);
            qzo::platform::Abort();
        }
        qryRefresh->RequireFields(rgcCount);
        const qzo::db::Value next = qryRefresh->Fields(rgcNextDate).Value();
        txtStartDate->setText(next.isNull() ? QString() : RefreshNextDateText(next.toDateTime()));
        txtNextDate->setText(qryRefresh->Fields(rgcInterval).AsString());
        cmbRBS->setText(qryRefresh->Fields(rgcRollbackSegment).AsString().trimmed());
        chk1->setChecked(qryRefresh->Fields(rgcPushDeferredRpc).AsString() == QLatin1String("Y"));
        chk2->setChecked(qryRefresh->Fields(rgcRefreshAfterErrors).AsString() == QLatin1String("Y"));
        m_loadedImplicitDestroy = qryRefresh->Fields(rgcImplicitDestroy).AsString() == QLatin1String("Y");
    }
    FillLists();
    if (!IsNew()) {
        m_loaded = Values();
        m_loadedMake.clear();
        MakeCreateSource(m_loadedMake);
    }
    if (pagObject->currentWidget() == tabSource || SourceMode == TSourceMode::smText) {
        QStringList lines;
        MakeCreateSource(lines);
        LoadMemo(fraMemo->txtSQL, lines);
    }
}

void TfrmRefresh::FillLists() {
    const auto frozen = Freeze(lstSnap, lstChild);
    lstSnap->clear();
    lstChild->clear();
    QList<QTreeWidgetItem*> available;
    QList<QTreeWidgetItem*> members;
    // Items not yet in a list go when a query fails on the way (a short answer).
    auto freeLoose = qScopeGuard([&available, &members] {
        qDeleteAll(available);
        qDeleteAll(members);
    });
    {
        qzo::db::QueryCloser closer{*qrySnap};
        qrySnap->Close();
        qrySnap->Open();
        qrySnap->RequireFields(rmcCount);
        for (; !qrySnap->Eof(); qrySnap->Next())
            available.append(
                MakeItem(qrySnap->Fields(rmcOwner).AsString(), qrySnap->Fields(rmcName).AsString()));
    }
    {
        qzo::db::QueryCloser closer{*qryChild};
        OpenGroup(qryChild.get());
        qryChild->RequireFields(rmcCount);
        for (; !qryChild->Eof(); qryChild->Next())
            members.append(
                MakeItem(qryChild->Fields(rmcOwner).AsString(), qryChild->Fields(rmcName).AsString()));
    }
    // Each member takes the first available entry of the same owner and name
    // out of the available list.
    QHash<QString, QList<int>> byName;
    const QChar separator(u'\x1f');
    for (int i = 0; i < available.size(); ++i)
        byName[available[i]->text(0) + separator + available[i]->text(1)].append(i);
    for (QTreeWidgetItem* member : members) {
        auto it = byName.find(member->text(0) + separator + member->text(1));
        if (it == byName.end() || it->isEmpty())
            continue;
        const int index = it->takeFirst();
        delete available[index];
        available[index] = nullptr;
    }
    available.removeAll(nullptr);
    SortItemsForList(lstSnap, available);
    SortItemsForList(lstChild, members);
    lstSnap->addTopLevelItems(available);
    lstChild->addTopLevelItems(members);
    freeLoose.dismiss();
}

TRefreshGroupValues TfrmRefresh::Values() const {
    TRefreshGroupValues v;
    v.groupName = GetSchemaPrefix(SchemaText()) + QuoteName(NameText());
    for (int i = 0; i < lstChild->topLevelItemCount(); ++i)
        v.members << QuoteMemberName(lstChild->topLevelItem(i)->text(0), lstChild->topLevelItem(i)->text(1));
    // A date typed in the display format goes out in the fixed one; any other
    // text is the user's expression.
    v.nextDate = MViewTimeText(txtStartDate->text(), G_Option.DateFormat, G_Option.TimeOracle);
    v.interval = txtNextDate->text();
    v.rollbackSegment = cmbRBS->Text();
    v.pushDeferredRpc = chk1->isChecked();
    v.refreshAfterErrors = chk2->isChecked();
    return v;
}

void TfrmRefresh::MakeCreateSource(QStringList& lines) const {
    qzo::platform::WaitCursor wait;
    lines << RefreshMakeSource(Values());
}

void TfrmRefresh::MakeDropSource(QStringList& lines) const {
    lines << RefreshDestroySource(SchemaText(), NameText());
}

QString TfrmRefresh::DropStatement() const {
    return RefreshDeleteStatement(SchemaText(), NameText());
}

QStringList TfrmRefresh::DropStatements() const {
    return qzo::app::SplitDDLLines(RefreshDestroySource(SchemaText(), NameText()));
}

void TfrmRefresh::BuildStatements(QStringList& list) {
    m_remaking = false;
    const bool sourcePage = pagObject->currentWidget() == tabSource;
    if (IsNew()) {
        if (sourcePage)
            list << MemoLines(fraMemo->txtSQL);
        else
            MakeCreateSource(list);
    } else if (sourcePage) {
        // The page holds a MAKE block: it can only run once the group is gone.
        const QStringList lines = MemoLines(fraMemo->txtSQL);
        if (TrimBlank(lines.join(QLatin1Char('\n'))) == TrimBlank(m_loadedMake.join(QLatin1Char('\n'))))
            return;
        m_remaking = true;
        list << lines;
    } else {
        const TRefreshGroupValues wanted = Values();
        if (RefreshNeedsRemake(m_loaded, wanted)) {
            m_remaking = true;
            MakeCreateSource(list);
        } else {
            list << RefreshChangeSource(SchemaText(), NameText(), m_loaded, m_loadedImplicitDestroy, wanted);
        }
    }
    if (list.isEmpty())
        return;
    if (m_remaking)
        DropFirst(false);
    list << QStringLiteral("COMMIT") << QStringLiteral("/");
}

bool TfrmRefresh::ConfirmStatements(const QStringList&) {
    if (!m_remaking)
        return true;
    // Only a destroyed group takes this MAKE: should the server refuse it, the
    // group as loaded is made again.
    return ShowMessageBox(tr("リフレッシュグループ %1.%2 を削除してから作成し直します。よろしいですか？")
                              .arg(SchemaText(), NameText()),
                          mb::YESNO | mb::ICONQUESTION | mb::DEFBUTTON2) == mb::IDYES;
}

bool TfrmRefresh::GroupExists() {
    qzo::platform::WaitCursor wait;
    qzo::db::QueryCloser closer{*qryRefresh};
    OpenGroup(qryRefresh.get());
    return !qryRefresh->Eof();
}

bool TfrmRefresh::ObjectExists() {
    return GroupExists();
}

QStringList TfrmRefresh::LoadedSource() {
    return m_loadedMake + QStringList{QStringLiteral("COMMIT"), QStringLiteral("/")};
}

TqzMemo* TfrmRefresh::CodeAssistMemo() const {
    return fraMemo->txtSQL;
}

void TfrmRefresh::UpdateActions() {
    TfrmObjectEditor::UpdateActions();
    actUpdate->setEnabled(actUpdateUpdate());
}

bool TfrmRefresh::actUpdateUpdate() const {
    return !IsNew() && !Modified();
}

void TfrmRefresh::actUpdateExecute() {
    // The refresh block ends with its own COMMIT: work the user has not
    // committed on the session would be committed with it.
    if (!qzo::app::ConfirmCommit(OwnerForm()->dbsMain(), tr("リフレッシュグループの更新")))
        return;
    {
        qzo::platform::WaitCursor wait;
        OwnerForm()->ExecuteSQL(RefreshRefreshStatement(SchemaText(), NameText()));
        OwnerForm()->dbsMain()->CommittedByCall();
    }
    ShowMessageBox(tr("最新の情報に更新しました。"), mb::OK | mb::ICONINFORMATION);
}

void TfrmRefresh::cmbRBSDropDown() {
    QStringList segments;
    if (TfrmObject* cw = OwnerObjectWindow())
        cw->GetRBS(segments);
    const QString text = cmbRBS->Text();
    const QSignalBlocker block(cmbRBS);
    cmbRBS->clear();
    segments.sort();
    cmbRBS->addItems(segments);
    cmbRBS->setText(text);
}

bool TfrmRefresh::MoveItems(TqzListView* from, TqzListView* to, bool all) {
    const auto frozen = Freeze(from, to);
    QList<QTreeWidgetItem*> moving;
    if (all) {
        moving = from->invisibleRootItem()->takeChildren();
        if (moving.isEmpty())
            return false;
        // The target was in order: its items, then the new ones, sorted stably
        // give the same order as adding them one by one.
        QList<QTreeWidgetItem*> merged = to->invisibleRootItem()->takeChildren();
        merged += moving;
        SortItemsForList(to, merged);
        to->addTopLevelItems(merged);
        return true;
    }
    for (int i = from->topLevelItemCount() - 1; i >= 0; --i)
        if (from->topLevelItem(i)->isSelected())
            moving.append(from->takeTopLevelItem(i));
    for (QTreeWidgetItem* item : moving)
        InsertItemSorted(to, item);
    return !moving.isEmpty();
}

void TfrmRefresh::btnInsClick() {
    if (MoveItems(lstSnap, lstChild, false))
        OnChange();
}

void TfrmRefresh::btnDelClick() {
    if (MoveItems(lstChild, lstSnap, false))
        OnChange();
}

void TfrmRefresh::btnInsAllClick() {
    if (MoveItems(lstSnap, lstChild, true))
        OnChange();
}

void TfrmRefresh::btnDelAllClick() {
    if (MoveItems(lstChild, lstSnap, true))
        OnChange();
}

void TfrmRefresh::btnFindClick() {
    FindInListView(txtFind, lstSnap);
}

bool TfrmRefresh::eventFilter(QObject* watched, QEvent* e) {
    if (watched == pnlBody && e->type() == QEvent::Resize) {
        FormResize();
    } else if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (watched == lstSnap && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnInsClick();
            return true;
        }
        if (watched == lstChild && key == Qt::Key_Delete) {
            btnDelClick();
            return true;
        }
    }
    return TfrmObjectEditor::eventFilter(watched, e);
}

void TfrmRefresh::FormResize() {
    const int width = pnlBody->width();
    const int height = pnlBody->height();
    const int title = std::max(lblSnap->sizeHint().height(), pnlFind->sizeHint().height()) + 2;
    const int listWidth = std::max(0, (width - 40) / 2);
    lblChild->setGeometry(0, 0, listWidth, title);
    lstChild->setGeometry(0, title, listWidth, std::max(0, height - title));
    lstSnap->setGeometry(width - listWidth, title, listWidth, std::max(0, height - title));
    tolInsDel->move(width / 2 - 12, height / 2 - 48);
    const int labelWidth = lblSnap->sizeHint().width();
    lblSnap->setGeometry(lstSnap->x(), 0, labelWidth, title);
    pnlFind->setGeometry(lstSnap->x() + labelWidth, 0, std::max(0, width - lstSnap->x() - labelWidth), title);
    for (TqzListView* list : {lstChild, lstSnap})
        list->setColumnWidth(1, std::max(0, list->width() - list->columnWidth(0) - 5));
}

}  // namespace qzo::editors
