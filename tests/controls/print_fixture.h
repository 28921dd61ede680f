#pragma once
// Shared pieces of the printing tests: the platform printer pointed at a PDF
// file, a page count of that file, and a paint device that reads the texts
// back out of a recorded page.

#include "controls/print_data.h"
#include "controls/print_settings.h"
#include "controls/printer.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace qzo::test {

// Pages in a PDF file: its page objects.
inline int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    int count = 0;
    const QByteArray key = "/Type /Page";
    for (qsizetype at = data.indexOf(key); at >= 0; at = data.indexOf(key, at + 1)) {
        const qsizetype next = at + key.size();
        if (next >= data.size() || data.at(next) != 's')
            ++count;
    }
    return count;
}

struct CapturedText {
    QPointF pos;
    QString text;
};

// A paint device that keeps the texts drawn on it, with their positions.
class TextCapture : public QPaintDevice {
public:
    explicit TextCapture(int dpi = 600) : m_dpi(dpi), m_engine(this) {}
    ~TextCapture() override = default;
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&m_engine); }

    QList<CapturedText> texts;

    // The texts drawn on a row, joined in order of x, rows in order of y.
    QStringList lines() const {
        QList<CapturedText> sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const CapturedText& a, const CapturedText& b) {
            return qRound(a.pos.y()) != qRound(b.pos.y()) ? a.pos.y() < b.pos.y() : a.pos.x() < b.pos.x();
        });
        QStringList result;
        int row = INT_MIN;
        for (const CapturedText& t : sorted) {
            if (qRound(t.pos.y()) != row) {
                row = qRound(t.pos.y());
                result << QString();
            }
            result.last() += t.text;
        }
        return result;
    }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 20000;
        case PdmWidthMM:
        case PdmHeightMM: return 20000 * 254 / m_dpi / 10;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextCapture* owner) : QPaintEngine(QPaintEngine::AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_owner->texts << CapturedText{painter()->combinedTransform().map(p), item.text()};
        }
        Type type() const override { return User; }

    private:
        TextCapture* m_owner;
    };

    int m_dpi;
    Engine m_engine;
};

// The texts of a recorded page, row by row.
inline QStringList pageLines(const controls::TMetafileEx& page) {
    TextCapture capture(page.DpiY());
    QPainter painter(&capture);
    controls::DrawMetafile(painter, QPointF(0, 5000), page);
    painter.end();
    return capture.lines();
}

// The platform printer writes A4 pages at 600 dots per inch into a PDF file,
// the print settings are the defaults with a font that is installed, and no
// document is being recorded.
class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_pdf = m_dir.filePath(QStringLiteral("out.pdf"));
        QPrinter& printer = controls::platformPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_pdf);
        printer.setResolution(600);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setCopyCount(1);
        printer.setCollateCopies(false);
        controls::resetToDeviceMargins(printer);
        controls::qzPrinter().Refresh();
        controls::printSettings() = app::OptionDefaults(app::PrintOptionFields());
        controls::printSettings().FontName = QStringLiteral("DejaVu Sans Mono");
        m_editor = app::G_EditorSettings;
        app::G_EditorSettings.TabSize = 8;
        if (controls::prtData().Printing())
            controls::prtData().EndDoc();
    }

    void TearDown() override { app::G_EditorSettings = m_editor; }

    QTemporaryDir m_dir;
    QString m_pdf;
    app::TEditorSettings m_editor;
};

}  // namespace qzo::test
