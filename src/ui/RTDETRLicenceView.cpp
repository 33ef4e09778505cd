/*
 * Presents a licence text in a fixed-size, window-modal dialog with a heading, an introduction, a
 * scrolling read-only text area and a close button. The constructor builds the widgets without
 * wording and then calls retranslate(), which fills them and can be called again after a language
 * change. The text area takes its content from shownText(), which falls back to a notice when no
 * licence text was passed in.
 */
#include "ui/RTDETRLicenceView.h"

#include "platform/Localization.h"
#include "ui/TextStyles.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace scorvane {
namespace {

// The text area's frame: the text background colour clipped to a rounded rectangle, so that the
// scroll bar stays inside the corners too.
class RoundedTextFrame : public QWidget {
public:
    static constexpr qreal radius = 6;

    explicit RoundedTextFrame(QWidget* parent)
        : QWidget(parent)
    {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius, radius);
        // The mask cuts off child widgets as well, which painting a rounded background alone would
        // not do. It is made of whole pixels and depends on the size, so the curve is flattened to
        // an integer polygon at every resize.
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

} // namespace

RTDETRLicenceView::RTDETRLicenceView(QString text, QWidget* parent)
    : QDialog(parent)
    , text_(std::move(text))
    , title_(new QLabel(this))
    , intro_(new QLabel(this))
    , close_(new QPushButton(this))
{
    setObjectName(QStringLiteral("rtdetrLicence"));
    setFixedSize(sheetWidth, sheetHeight);
    setWindowModality(Qt::WindowModal);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    title_->setObjectName(QStringLiteral("licenceTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont titleFont = font();
    // Sizes follow the dialog's font: at 13 points the title gets 20.8 points and the introduction
    // below 12.35.
    titleFont.setPointSizeF(font().pointSizeF() * 1.6);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    column->addWidget(title_);

    intro_->setObjectName(QStringLiteral("licenceIntro"));
    intro_->setTextFormat(Qt::PlainText);
    intro_->setWordWrap(true);
    QFont callout = font();
    callout.setPointSizeF(font().pointSizeF() * 0.95);
    intro_->setFont(callout);
    text_styles::setTextColor(*intro_, text_styles::secondaryTextColor(*intro_));
    column->addWidget(intro_);

    auto* frame = new RoundedTextFrame(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    textArea_ = new QPlainTextEdit(frame);
    textArea_->setObjectName(QStringLiteral("licenceText"));
    textArea_->setReadOnly(true);
    // setReadOnly() sets interaction flags of its own, so these must come after it. They let the
    // reader select and copy by mouse or keyboard, but not edit.
    textArea_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    textArea_->setFrameShape(QFrame::NoFrame);
    textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lines wrap at the widget's width, so nothing is out of reach although the horizontal scroll
    // bar is switched off.
    textArea_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    textArea_->document()->setDocumentMargin(10);
    // 11 points beside a 13-point body text: the caption size of this window's fonts.
    QFont monospaced = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    monospaced.setPointSizeF(text_styles::captionFont(font()).pointSizeF());
    textArea_->setFont(monospaced);
    // The frame paints the background, so the text area itself stays transparent.
    textArea_->setAutoFillBackground(false);
    // The text is drawn on the viewport, a separate child widget with its own background, so
    // switching off the fill of the outer widget alone would not be enough.
    textArea_->viewport()->setAutoFillBackground(false);
    frameLayout->addWidget(textArea_);
    // The stretch gives the text area all the height that the other rows leave over.
    column->addWidget(frame, 1);

    close_->setObjectName(QStringLiteral("closeLicence"));
    // As the default button it reacts to Enter, and the focus set at the end of the constructor
    // puts the keyboard on it from the start.
    close_->setDefault(true);
    close_->setAutoDefault(true);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(close_);
    column->addLayout(buttons);

    // The text area has to exist by now, since retranslate() reads its scroll bar and replaces its
    // text.
    retranslate();
    close_->setFocus();
}

QString RTDETRLicenceView::shownText() const
{
    // A given text is shown exactly as passed in and is never translated; only the fallback notice
    // follows the interface language.
    if (!text_.isEmpty())
        return text_;
    return localized("The licence files were not found in the trainer’s RT-DETR tools. They are NOTICE.md and "
                     "LICENSE-Apache-2.0.txt in the RT-DETR folder of the trainer’s installation.");
}

void RTDETRLicenceView::retranslate()
{
    setWindowTitle(localized("RT-DETR Licence (Apache 2.0)"));
    title_->setText(localized("RT-DETR Licence (Apache 2.0)"));
    intro_->setText(localized("The RT-DETR model design, its starting weights and part of the trainer’s RT-DETR tools "
                              "are under the Apache License 2.0. A model trained with RT-DETR carries that licence in "
                              "its details. The notes and the licence below are in English."));
    // Keep the reader's place when only the language changes.
    const int scrolled = textArea_->verticalScrollBar()->value();
    // Replacing the text moves the view back to the top, which is why the position is read before
    // and restored after. The scroll bar limits the restored value to its new range.
    textArea_->setPlainText(shownText());
    textArea_->verticalScrollBar()->setValue(scrolled);
    close_->setText(localized("Close"));
}

} // namespace scorvane
