#include "scheduler/group_editor.h"

#include "app/base_form.h"
#include "app/message_boxes.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "db/query.h"
#include "db/query_closer.h"
#include "editors/common/editor_kit.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/wait_cursor.h"
#include "scheduler/input_value.h"
#include "scheduler/job_columns.h"
#include "scheduler/job_sql.h"
#include "scheduler/two_list_chooser.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

using namespace qzo::app;

namespace qzo::scheduler {

namespace mb = qzo::platform::mb;
using qzo::controls::TqzCheckBox;
using qzo::controls::TqzComboBox;
using qzo::controls::TqzListView;
using qzo::controls::TqzStrEdit;

}  // namespace qzo::scheduler

namespace qzo::scheduler {

namespace {

const TSchedulerKind& GroupKind() {
    static const TSchedulerKind kind{
        {QStringLiteral("GROUP - "), otJobGroup, QStringLiteral("JOBGROUP"), QString(),
         QStringLiteral("GROUP(&O)")},
        sqlSelGroup,
        sqlDropGroup,
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "グループを削除しますか？"),
        QT_TRANSLATE_NOOP("qzo::scheduler::TfrmSchedulerEditor", "グループが削除されました。"),
        true};
    return kind;
}

const QString kWindow = QStringLiteral("WINDOW");

// The text of a list column by the column map: -1 the caption, n the n-th sub-item.
QString ColText(const QTreeWidgetItem* item, int mapped) {
    return item->text(mapped + 1);
}

bool SameMember(const TMemberDetails& a, const TMemberDetails& b) {
    return a.sCreSchema == b.sCreSchema && a.sCreObject == b.sCreObject && a.sSchema == b.sSchema &&
           a.sObject == b.sObject;
}

bool SameMembers(const TMemberDetailsInf& a, const TMemberDetailsInf& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameMember);
}

TMemberInf MemberInf(const TMemberDetailsInf& members) {
    return TMemberInf{int(members.size()), members};
}

void SetColumns(TqzListView* list, const QStringList& titles, const QList<int>& widths) {
    list->setColumnCount(int(titles.size()));
    list->setHeaderLabels(titles);
    for (int i = 0; i < widths.size(); ++i)
        list->setColumnWidth(i, widths.at(i));
}

}  // namespace

TMemberDetails SplitMemberName(const QString& text) {
    TMemberDetails m;
    QString rest = text;
    const int at = rest.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString credential = rest.left(at);
        rest = rest.mid(at + 1);
        const int dot = credential.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            m.sCreSchema = credential.left(dot);
            m.sCreObject = credential.mid(dot + 1);
        } else {
            m.sCreObject = credential;
        }
    }
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        m.sSchema = rest.left(dot);
        m.sObject = rest.mid(dot + 1);
    } else {
        m.sObject = rest;
    }
    return m;
}

QVector<int> MovedMemberOrder(const QVector<bool>& selected, TMemberMove move) {
    const int n = int(selected.size());
    QVector<int> order;
    switch (move) {
    case TMemberMove::UpTop:
    case TMemberMove::DownLast: {
        const bool first = move == TMemberMove::UpTop;
        for (const bool pass : {first, !first})
            for (int i = 0; i < n; ++i)
                if (selected.at(i) == pass)
                    order << i;
        break;
    }
    case TMemberMove::Up: {
        // The member above a run waits until the run is placed.
        int held = -1;
        for (int i = 0; i < n; ++i) {
            if (!selected.at(i) && i + 1 < n && selected.at(i + 1)) {
                held = i;
                continue;
            }
            order << i;
            if (selected.at(i) && (i + 1 == n || !selected.at(i + 1)) && held >= 0) {
                order << held;
                held = -1;
            }
        }
        break;
    }
    case TMemberMove::Down: {
        // A run waits until the member below it is placed.
        QVector<int> run;
        for (int i = 0; i < n; ++i) {
            if (selected.at(i)) {
                run << i;
                continue;
            }
            order << i << run;
            run.clear();
        }
        order << run;
        break;
    }
    }
    return order;
}

TfrmJobGroup* TfrmJobGroup::Open(TqzDBForm* owner, const QString& schema, const QString& objectName) {
    return OpenSchedulerEditor<TfrmJobGroup>(owner, GroupKind(), schema, objectName);
}

TfrmJobGroup::TfrmJobGroup(const QString& schema, const QString& objectName)
    : TfrmSchedulerEditor(GroupKind(), schema, objectName), L_sSchema(schema) {
    setObjectName(QStringLiteral("frmJobGroup"));
    resize(900, 560);
    m_qryList = std::make_unique<TqzFormQuery>(this);

    cmbType = new TqzComboBox(TqzComboBox::TStyle::csDropDownList, tabDefine);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({QStringLiteral("DB_DEST"), QStringLiteral("EXTERNAL_DEST"), kWindow});
    AddInput(tr("タイプ"), cmbType);
    connect(cmbType, &QComboBox::currentIndexChanged, this,
            [this] { platform::Guard([this] { cmbTypeChange(); }); });

    grpMemberControls = new QGroupBox(tr("メンバー選択"), tabDefine);
    grpMemberControls->setObjectName(QStringLiteral("grpMemberControls"));
    auto* memberLayout = new QVBoxLayout(grpMemberControls);
    grpCredentials = new QGroupBox(tr("使用する資格証明"), grpMemberControls);
    grpCredentials->setObjectName(QStringLiteral("grpCredentials"));
    auto* creRow = new QHBoxLayout(grpCredentials);
    // The credential boxes are no input of the group: a member takes their
    // values when it is added.
    cmbCreSchema = MakePicker(grpCredentials, "cmbCreSchema");
    cmbCreObject = MakePicker(grpCredentials, "cmbCreObject");
    for (auto [label, box] :
         {std::pair{tr("スキーマ"), cmbCreSchema}, std::pair{tr("オブジェクト"), cmbCreObject}}) {
        creRow->addWidget(new QLabel(label, grpCredentials));
        creRow->addWidget(box, 1);
    }
    memberLayout->addWidget(grpCredentials);

    TChooserSetup setup;
    setup.allTitle = tr("選択可能メンバー");
    setup.selectTitle = tr("選択済メンバー");
    setup.images = {34, 33, 32, 31};
    setup.allFindName = "txtAllFind";
    setup.allFindButtonName = "btnAllFind";
    setup.selectFind = true;
    setup.copy = true;
    pnlDetails = new TTwoListChooser(setup, grpMemberControls);
    lstAll = pnlDetails->lstAll;
    lstSelect = pnlDetails->lstSelect;
    // Both lists start in the order read; a header click sorts them.
    lstAll->setSortID(0);
    lstSelect->setSortID(0);
    SetColumns(lstAll, {tr("スキーマ"), tr("オブジェクト名")}, {120, 160});
    pnlDetails->OnCopy = [this](QTreeWidgetItem* candidate) { AddCandidateMember(candidate); };
    connect(pnlDetails, &TTwoListChooser::changed, this, [this] { SetModified(true); });

    pnlUpDown = new QWidget(pnlDetails);
    pnlUpDown->setObjectName(QStringLiteral("pnlUpDown"));
    auto* upDown = new QVBoxLayout(pnlUpDown);
    upDown->setContentsMargins(2, 0, 2, 0);
    tolUpDown = new QToolBar(pnlUpDown);
    tolUpDown->setObjectName(QStringLiteral("tolUpDown"));
    tolUpDown->setOrientation(Qt::Vertical);
    const auto button = [this](const char* name, const QString& hint, int image) {
        QToolButton* b = qzo::editors::MakeButton(tolUpDown, name, hint, image);
        b->setProperty("ImageIndex", image);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tolUpDown->addWidget(b);
        return b;
    };
    btnUpTop = button("btnUpTop", tr("1番上へ"), 37);
    btnUp = button("btnUp", tr("上へ"), 35);
    btnDown = button("btnDown", tr("下へ"), 36);
    btnDownLast = button("btnDownLast", tr("1番下へ"), 38);
    upDown->addStretch(1);
    upDown->addWidget(tolUpDown);
    upDown->addStretch(1);
    pnlDetails->Row()->addWidget(pnlUpDown);
    memberLayout->addWidget(pnlDetails, 1);
    connect(btnUpTop, &QToolButton::clicked, this, [this] { btnUpTopClick(); });
    connect(btnUp, &QToolButton::clicked, this, [this] { btnUpClick(); });
    connect(btnDown, &QToolButton::clicked, this, [this] { btnDownClick(); });
    connect(btnDownLast, &QToolButton::clicked, this, [this] { btnDownLastClick(); });

    // The members take the page's height; type above, enabled state and
    // comment below them.
    auto* page = static_cast<QVBoxLayout*>(tabDefine->layout());
    page->insertWidget(1, grpMemberControls, 1);
    auto* lower = new QFormLayout;
    page->insertLayout(2, lower);
    page->setStretch(page->count() - 1, 0);
    chkEnabled = new TqzCheckBox(tr("使用可能"), tabDefine);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    AddInput(QString(), chkEnabled, lower);
    txtComment = new TqzStrEdit(tabDefine);
    txtComment->setObjectName(QStringLiteral("txtComment"));
    AddInput(tr("コメント"), txtComment, lower);

    connect(cmbCreSchema, &qzo::editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbCreSchemaDropDown(); }); });
    connect(cmbCreObject, &qzo::editors::TDropDownCombo::dropDown, this,
            [this] { platform::Guard([this] { cmbCreObjectDropDown(); }); });
}

bool TfrmJobGroup::IsDestinationGroup() const {
    return cmbType->Text() != kWindow;
}

bool TfrmJobGroup::MadeInSys() const {
    return IsNew() && cmbType->Text() == kWindow && L_sSchema != QLatin1String("SYS");
}

void TfrmJobGroup::cmbTypeChange() {
    SetModified(true);
    const bool destination = IsDestinationGroup();
    // Windows belong to SYS, and their members carry no credential.
    cmbSchema->setText(destination ? L_sSchema : QStringLiteral("SYS"));
    grpCredentials->setVisible(destination);
    qzo::platform::WaitCursor wait;
    SetupMemberLists();
}

void TfrmJobGroup::SetupMemberLists() {
    lstAll->setUpdatesEnabled(false);
    lstSelect->setUpdatesEnabled(false);
    const auto thaw = qScopeGuard([a = lstAll, b = lstSelect] {
        a->setUpdatesEnabled(true);
        b->setUpdatesEnabled(true);
    });
    lstAll->clear();
    lstSelect->clear();
    const bool destination = IsDestinationGroup();
    if (destination) {
        SetColumns(lstSelect, {tr("資格証明所有者"), tr("資格証明名"), tr("スキーマ"), tr("オブジェクト名")},
                   {120, 160, 120, 160});
        L_iListColSelCreName = 0;
        L_iListColSelOwner = 1;
        L_iListColSelName = 2;
    } else {
        SetColumns(lstSelect, {tr("スキーマ"), tr("オブジェクト名")}, {120, 160});
        L_iListColSelCreName = -1;
        L_iListColSelOwner = -1;
        L_iListColSelName = 0;
    }
    L_iListColAllOwner = -1;
    L_iListColAllName = 0;
    L_iListColSelCreOwner = -1;

    bool bindOwner = false;
    const QString sql = GroupCandidateQuery(cmbType->Text(), DBVerEx(), &bindOwner);
    // The local database comes first; it has no owner.
    if (destination)
        lstAll->AddItem(QString(), {QStringLiteral("LOCAL")});
    m_qryList->Close();
    m_qryList->SetSQL(sql);
    if (bindOwner)
        m_qryList->ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    qzo::db::QueryCloser closer{*m_qryList};
    for (m_qryList->Open(); !m_qryList->Eof(); m_qryList->Next())
        lstAll->AddItem(m_qryList->Fields(ocOwner).AsString(), {m_qryList->Fields(ocName).AsString()});
}

void TfrmJobGroup::ClearDefinition() {
    {
        const QSignalBlocker block(cmbType);
        cmbType->setCurrentIndex(0);
    }
    cmbTypeChange();
    cmbType->setEnabled(IsNew());
    cmbCreSchema->setText(QString());
    cmbCreObject->setText(QString());
    pnlDetails->txtAllFind->clear();
    pnlDetails->txtSelFind->clear();
    chkEnabled->setChecked(false);
    txtComment->clear();
}

TMemberDetailsInf TfrmJobGroup::ReadMembers() const {
    qzo::platform::WaitCursor wait;
    qzo::db::Query query(OwnerForm()->dbsMain());
    query.SetSQL(BuildJobSQL(sqlSelGroupMember, TJobStructure{}, DBVerEx()));
    query.ParamByName(QStringLiteral("OWNER")).SetAsString(SchemaText());
    query.ParamByName(QStringLiteral("NAME")).SetAsString(NameText());
    qzo::db::QueryCloser closer{query};
    TMemberDetailsInf members;
    for (query.Open(); !query.Eof(); query.Next())
        if (!query.Fields(gmcMemberName).IsNull())
            members << SplitMemberName(query.Fields(gmcMemberName).AsString().remove(QLatin1Char('"')));
    return members;
}

void TfrmJobGroup::LoadColumns(TqzFormQuery& query) {
    const int type = cmbType->findText(query.Fields(grcGroupType).AsString());
    if (type >= 0) {
        const QSignalBlocker block(cmbType);
        cmbType->setCurrentIndex(type);
    }
    cmbTypeChange();
    chkEnabled->setChecked(query.Fields(grcEnabled).AsString() == QLatin1String("TRUE"));
    txtComment->setText(query.Fields(grcComments).AsString());
    for (const TMemberDetails& m : ReadMembers())
        AddMember(m);
}

void TfrmJobGroup::AddMember(const TMemberDetails& member, bool selected) {
    QTreeWidgetItem* item =
        IsDestinationGroup()
            ? lstSelect->AddItem(member.sCreSchema, {member.sCreObject, member.sSchema, member.sObject})
            : lstSelect->AddItem(member.sSchema, {member.sObject});
    item->setSelected(selected);
}

void TfrmJobGroup::AddCandidateMember(QTreeWidgetItem* candidate) {
    TMemberDetails m;
    m.sSchema = ColText(candidate, L_iListColAllOwner);
    m.sObject = ColText(candidate, L_iListColAllName);
    if (IsDestinationGroup()) {
        m.sCreSchema = cmbCreSchema->Text();
        m.sCreObject = cmbCreObject->Text();
    }
    // A candidate stays listed after it is added: one destination with another
    // credential is another member. The same member twice is one member, so a
    // second add brings the listed one up instead.
    const TMemberDetailsInf listed = ListedMembers();
    for (int i = 0; i < listed.size(); ++i) {
        const TMemberDetails& l = listed.at(i);
        if (l.sCreSchema == m.sCreSchema && l.sCreObject == m.sCreObject && l.sSchema == m.sSchema &&
            l.sObject == m.sObject) {
            lstSelect->Items(i)->setSelected(true);
            lstSelect->scrollToItem(lstSelect->Items(i));
            return;
        }
    }
    AddMember(m);
}

TMemberDetailsInf TfrmJobGroup::ListedMembers() const {
    const bool destination = IsDestinationGroup();
    TMemberDetailsInf members;
    for (int i = 0; i < lstSelect->ItemCount(); ++i) {
        const QTreeWidgetItem* item = lstSelect->Items(i);
        TMemberDetails m;
        if (destination) {
            m.sCreSchema = ColText(item, L_iListColSelCreOwner);
            m.sCreObject = ColText(item, L_iListColSelCreName);
            m.sSchema = ColText(item, L_iListColSelOwner);
        } else {
            m.sSchema = item->text(0);
        }
        m.sObject = ColText(item, L_iListColSelName);
        members << m;
    }
    return members;
}

void TfrmJobGroup::MoveMembers(TMemberMove move) {
    QVector<QTreeWidgetItem*> items;
    QVector<bool> selected;
    for (int i = 0; i < lstSelect->ItemCount(); ++i) {
        items << lstSelect->Items(i);
        selected << lstSelect->Items(i)->isSelected();
    }
    const QVector<int> order = MovedMemberOrder(selected, move);
    lstSelect->setUpdatesEnabled(false);
    while (lstSelect->ItemCount() > 0)
        lstSelect->takeTopLevelItem(0);
    for (int from : order) {
        lstSelect->addTopLevelItem(items.at(from));
        items.at(from)->setSelected(selected.at(from));
    }
    lstSelect->setUpdatesEnabled(true);
    SetModified(true);
}

void TfrmJobGroup::cmbCreSchemaDropDown() {
    FillUserPicker(cmbCreSchema);
}

void TfrmJobGroup::cmbCreObjectDropDown() {
    const QString owner = cmbCreSchema->Text();
    FillNamePicker(cmbCreObject, CredentialNamesQuery(), &owner);
}

void TfrmJobGroup::CheckCompile() {
    m_closeAfterRun = false;
    if (!MadeInSys())
        return;
    // The translation file keeps no carriage return: the breaks are made here.
    const QString question = tr("ウィンドウ・グループはSYSスキーマで作成される為、\n"
                                "作成後に画面を終了します。\n"
                                "宜しいですか？")
                                 .replace(u'\n', QStringLiteral("\r\n"));
    if (ShowMessageBox(question, mb::YESNO | mb::ICONWARNING) != mb::IDYES)
        qzo::platform::Abort();
    m_closeAfterRun = true;
}

TGroupInf TfrmJobGroup::ValuesOf(bool baseline) const {
    TGroupInf g = Named<TGroupInf>();
    g.sGroupType = InputValue(cmbType, baseline);
    g.wMemberInf = MemberInf(baseline ? ReadMembers() : ListedMembers());
    g.bEnabled = InputChecked(chkEnabled, baseline);
    g.sComment = InputValue(txtComment, baseline);
    return g;
}

int TfrmJobGroup::MakeCreateSource(TJobStructure& s) const {
    s.GroupInf = {ValuesOf(false)};
    return sqlCreateGroup;
}

int TfrmJobGroup::MakeAlterSource(TJobStructure& s) const {
    s.GroupInf = {ValuesOf(false)};
    s.GroupInfOld = {ValuesOf(true)};
    const TMemberDetailsInf& former = s.GroupInfOld.first().wMemberInf.wDetails;
    const bool replaced = !SameMembers(former, s.GroupInf.first().wMemberInf.wDetails);
    m_removed = replaced ? former : TMemberDetailsInf{};
    m_added = replaced ? s.GroupInf.first().wMemberInf.wDetails : TMemberDetailsInf{};
    return sqlAlterGroup;
}

void TfrmJobGroup::FillDropTarget(TJobStructure& s) const {
    s.GroupInf = {Named<TGroupInf>()};
}

bool TfrmJobGroup::AfterFailedRun() {
    TfrmSchedulerEditor::AfterFailedRun();
    // Each scheduler call commits: when the add failed after the remove had
    // run, the group would be left without members. A later call failing
    // (COMMENTS, ENABLE) leaves the new members in place, and nothing is undone.
    const TMemberDetailsInf former = std::exchange(m_removed, {});
    const TMemberDetailsInf added = std::exchange(m_added, {});
    // A lost session cannot say which members it holds, nor take them back.
    if (former.isEmpty() || SessionLost())
        return false;
    const auto holds = [](const TMemberDetailsInf& members, const TMemberDetails& m) {
        return std::any_of(members.begin(), members.end(),
                           [&](const TMemberDetails& n) { return SameMember(m, n); });
    };
    TGroupInf back = Named<TGroupInf>();
    back.wMemberInf = MemberInf(former);
    TGroupInf none = back;
    none.wMemberInf = TMemberInf{};
    TJobStructure s;
    s.GroupInf = {back};
    s.GroupInfOld = {none};
    QStringList lines = SchedulerBlock(BuildJobSQL(sqlAlterGroup, s, DBVerEx())).split(QLatin1Char('\n'));
    lines << QStringLiteral("/");
    bool putBack = false;
    qzo::editors::RestoreLoadedDefinition(
        OwnerForm(),
        [&] {
            const TMemberDetailsInf now = ReadMembers();
            const bool removeFailed = std::any_of(former.begin(), former.end(),
                                                  [&](const TMemberDetails& m) { return holds(now, m); });
            const bool addRan = std::all_of(added.begin(), added.end(),
                                            [&](const TMemberDetails& m) { return holds(now, m); });
            putBack = !removeFailed && !addRan;
            return !putBack;
        },
        lines, tr("変更後のメンバーを追加できなかったため、グループに変更前のメンバーを追加し直しました。"));
    // The add that put the members back went through, and it commits.
    if (putBack)
        if (qzo::db::Connection* conn = OwnerForm()->dbsMain())
            conn->CommittedByCall();
    return false;
}

bool TfrmJobGroup::ContinueAfterRun() {
    TfrmSchedulerEditor::ContinueAfterRun();
    m_removed.clear();
    if (!m_closeAfterRun)
        return true;
    // The group was made in SYS: this window, opened for another schema, is done.
    SetModified(false);
    Frame()->close();
    return false;
}

}  // namespace qzo::scheduler
