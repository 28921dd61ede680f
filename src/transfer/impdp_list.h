#pragma once
// The pick list of what a Data Pump dump holds: the users or the tables the
// import window's listing found, from which the user picks what to import.

#include "transfer/pick_list.h"

namespace qzo::transfer {

class TfrmImpdp;

class TfrmImpdpList : public TfrmPickList {
    Q_OBJECT
public:
    // Shows the list modally for the import window's mode and puts the picked
    // names into its mapping and table lists.
    static void ShowWindow(TfrmImpdp* owner);

    explicit TfrmImpdpList(TfrmImpdp* owner);

    // "最新(&R)": asks, then reads the dump again (through the reload message).
    void actRefreshExecute();
    // The names of the owner's listing for its mode.
    void FillList();

protected:
    bool event(QEvent* e) override;

private:
    void Apply();
    TfrmImpdp* m_owner;
};

}  // namespace qzo::transfer
