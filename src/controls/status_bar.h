#pragma once
// The status bar of the main window and the test-data generator: texts live in
// panels the program sets; hints of actions and menus never replace them.

#include <QStatusBar>

class QLabel;

namespace qzo::controls {

class TqzStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit TqzStatusBar(QWidget* parent = nullptr);

    // A panel of the given width (-1: it takes the remaining room).
    int AddPanel(int width = -1);
    QString PanelText(int index) const;
    void setPanelText(int index, const QString& text);

private:
    QList<QLabel*> m_panels;
};

}  // namespace qzo::controls
