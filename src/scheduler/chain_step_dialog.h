#pragma once
// What the run chain and step attribute dialogs share: the product's title on
// a dialog that stays on top, the caller's connection window, the step lists,
// the query of a chain's (or running job's) steps and the Yes / No / Cancel row,
// whose results are the message-box ids (the close box gives Cancel).

#include <QDialog>
#include <QStringList>

#include <memory>

class QPushButton;
class QVBoxLayout;
namespace qzo::app {
class TqzDBForm;
}
namespace qzo::app {
class TqzForm;
}
namespace qzo::db {
class Query;
}

namespace qzo::scheduler {

class TTwoListChooser;

class TChainStepDialog : public QDialog {
    Q_OBJECT
public:
    // owner: the calling window; the dialog reads on its connection window.
    TChainStepDialog(app::TqzForm* owner, const char* name);
    ~TChainStepDialog() override;

    virtual void btnYesClick() = 0;

    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void reject() override;

protected:
    static QPushButton* MakePush(QWidget* parent, const char* name, const QString& caption);
    // The two lists of step names, "選択可能ステップ" and "対象ステップ".
    TTwoListChooser* MakeStepChooser();
    void AddButtons(QVBoxLayout* layout);
    // The step query: the step names of `view` where OWNER and `key` are bound
    // as :OWNER and :NAME, by name.
    void SetStepQuery(const char* view, const char* key);
    QStringList ReadSteps(const QString& owner, const QString& name);

    app::TqzDBForm* fOwnerForm = nullptr;

private:
    std::unique_ptr<qzo::db::Query> m_qryStep;
};

}  // namespace qzo::scheduler
