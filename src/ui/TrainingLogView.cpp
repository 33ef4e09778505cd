/*
 * Mirrors the console's capped text in a read-only document, so that a document position equals a
 * console position. Updates pass from queueUpdate() through flushPendingUpdate() to applyUpdate(),
 * which edits the end and then the front; renderAll() rebuilds from the console when the colours
 * change or the mirror no longer matches. pending_, frameTimer_ and sinceFlush_ together limit how
 * often the document changes. Scrolling either sticks to the end or, with following off, holds on
 * to the text position at the top of the view.
 */
#include "ui/TrainingLogView.h"

#include "log/TrainingConsole.h"
#include "platform/Localization.h"
#include "ui/TextStyles.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <utility>

namespace scorvane {

namespace {

constexpr int bodyPadding = 16;
constexpr int placeholderPage = 0;
constexpr int textPage = 1;
// One display frame at 60 Hz.
constexpr int frameMs = 16;

} // namespace

TrainingLogView::TrainingLogView(TrainingConsole& console, QWidget* parent)
    : QWidget(parent)
    , console_(console)
    , icon_(new QLabel(this))
    , title_(new QLabel(this))
    , follow_(new QCheckBox(this))
    , body_(new QStackedWidget(this))
    , placeholder_(new QLabel)
    , text_(new QPlainTextEdit)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* titleBar = new QHBoxLayout;
    titleBar->setContentsMargins(16, 10, 16, 10);
    titleBar->setSpacing(6);
    titleBar->addWidget(icon_);
    titleBar->addWidget(title_);
    titleBar->addStretch(1);
    titleBar->addWidget(follow_);
    layout->addLayout(titleBar);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    layout->addWidget(divider);
    layout->addWidget(body_, 1);

    title_->setObjectName(QStringLiteral("trainingLogTitle"));
    follow_->setObjectName(QStringLiteral("followLatestOutput"));
    placeholder_->setObjectName(QStringLiteral("trainingLogPlaceholder"));
    text_->setObjectName(QStringLiteral("trainingLogText"));

    const QIcon terminal = QIcon::fromTheme(QStringLiteral("utilities-terminal"));
    icon_->setVisible(!terminal.isNull());
    if (!terminal.isNull()) {
        const int side = QFontMetrics(text_styles::headlineFont(font())).height();
        icon_->setPixmap(terminal.pixmap(side, side));
    }
    // Set before the signal is connected, so construction does not emit followLogChanged().
    follow_->setChecked(true);

    auto* placeholderPane = new QWidget;
    auto* placeholderLayout = new QVBoxLayout(placeholderPane);
    placeholderLayout->setContentsMargins(bodyPadding, bodyPadding, bodyPadding, bodyPadding);
    placeholderLayout->addWidget(placeholder_);
    placeholderLayout->addStretch(1);
    placeholder_->setWordWrap(true);
    placeholder_->setTextFormat(Qt::PlainText);
    // The stack takes ownership of the pane, and the pane's layout has already made placeholder_
    // its child. The pages go in by index, the placeholder first, to match the page constants.
    body_->insertWidget(placeholderPage, placeholderPane);

    text_->setReadOnly(true);
    // Without this each append and trim would be recorded for undo, and memory would grow although
    // the text is capped.
    text_->setUndoRedoEnabled(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->document()->setDocumentMargin(bodyPadding);
    body_->insertWidget(textPage, text_);

    // Colours must be set before renderAll(), which bakes scheme_ into the character formats. The
    // console is connected only after this first full render, so later updates apply to a complete
    // document.
    applyFonts();
    applyColors();
    retranslate();
    renderAll();

    connect(follow_, &QCheckBox::toggled, this, [this](bool follow) {
        if (follow)
            scrollToEnd();
        Q_EMIT followLogChanged(follow);
    });
    // A resize lays the text out again and changes the scroll range; while following, the newest
    // line stays in view whatever the new height or width.
    connect(text_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (followLog())
            scrollToEnd();
    });
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &TrainingLogView::flushPendingUpdate);
    connect(&console_, &TrainingConsole::appended, this, &TrainingLogView::queueUpdate);
    connect(&console_, &TrainingConsole::cleared, this, &TrainingLogView::clearText);
}

bool TrainingLogView::followLog() const
{
    return follow_->isChecked();
}

void TrainingLogView::setFollowLog(bool follow)
{
    // Goes through the checkbox, so its toggled handler scrolls and emits followLogChanged();
    // setting the current value again does neither.
    follow_->setChecked(follow);
}

void TrainingLogView::retranslate()
{
    title_->setText(localized("Training Log"));
    follow_->setText(localized("Follow latest output"));
    follow_->setToolTip(localized("Turn off to read earlier output without automatic scrolling."));
    placeholder_->setText(localized("Training output will appear here when training starts."));
}

void TrainingLogView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        // Text already inserted keeps the colours of its formats, so a changed scheme needs a full
        // rebuild. A font change alone does not, since the new font is set on the view.
        const ConsoleColorScheme previous = scheme_;
        applyFonts();
        applyColors();
        if (scheme_ != previous)
            renderAll();
    }
}

void TrainingLogView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (followLog())
        scrollToEnd();
}

void TrainingLogView::queueUpdate(const ConsoleUpdate& update)
{
    // Appends go to the end and trims come off the front, so a burst of updates merges into one:
    // all runs appended in order, then the trims' sum removed from the front.
    pending_.runs += update.runs;
    pending_.trimmedLength += update.trimmedLength;
    if (frameTimer_.isActive())
        return;
    // The wait is what remains of the frame: an update 5 ms after a flush starts the timer for 11
    // ms, and those that follow in that time only merge into pending_. One arriving 40 ms after a
    // flush is shown at once, as is the very first, when sinceFlush_ is not yet valid.
    if (sinceFlush_.isValid() && sinceFlush_.elapsed() < frameMs)
        frameTimer_.start(frameMs - static_cast<int>(sinceFlush_.elapsed()));
    else
        flushPendingUpdate();
}

// Empties pending_ before the text is touched, so no update is applied twice. The document's
// character count includes a final separator, hence the minus one below: with 100 characters
// shown, a trim of 100 or more leads to a full redraw.
void TrainingLogView::flushPendingUpdate()
{
    frameTimer_.stop();
    const ConsoleUpdate update = std::exchange(pending_, ConsoleUpdate{});
    sinceFlush_.start();
    // A burst that trims away everything shown is cheaper to draw from the console afresh.
    if (update.trimmedLength >= text_->document()->characterCount() - 1 && update.trimmedLength > 0)
        renderAll();
    else
        applyUpdate(update);
}

void TrainingLogView::applyUpdate(const ConsoleUpdate& update)
{
    if (!update.runs.isEmpty() || update.trimmedLength > 0) {
        // Has to be read before the edits, since trimming the front shifts both positions and
        // scroll values.
        const qsizetype top = followLog() ? 0 : topPosition();
        // The end and the front are edited in two separate steps: one edit spanning both would
        // count as a change of the whole document and make every line be laid out again.
        QTextCursor cursor(text_->document());
        cursor.beginEditBlock();
        cursor.movePosition(QTextCursor::End);
        // The last existing block may be extended by the first run, so caching starts there and
        // covers the blocks added after it.
        QTextBlock firstChanged = cursor.block();
        for (const ConsoleRun& run : update.runs)
            cursor.insertText(run.text, consoleCharFormat(run.style, scheme_));
        cursor.endEditBlock();
        keepShapedText(firstChanged);
        // The trim counts from the front of the text with the new runs included, so it has to
        // follow the append: 90 characters plus 20 appended minus 10 trimmed leaves 100.
        if (update.trimmedLength > 0) {
            cursor.setPosition(0);
            cursor.setPosition(static_cast<int>(update.trimmedLength), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
        // The document mirrors the console position for position; should that ever not hold,
        // start over from the console rather than show a corrupted log.
        if (text_->document()->characterCount() - 1 != console_.consoleTail().length())
            renderAll();
        else if (!followLog() && update.trimmedLength > 0)
            keepTopLine(top, update.trimmedLength);
    }
    if (!console_.consoleTail().isEmpty())
        showBodyPage();
    if (followLog())
        scrollToEnd();
}

void TrainingLogView::keepShapedText(QTextBlock block)
{
    // A line's shaped glyphs are normally thrown away after each layout and computed again on
    // every repaint; the log is small (capped) and repainted after every message, so it keeps them.
    for (; block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

void TrainingLogView::clearText()
{
    // A flush still waiting would put text from before the clearing back into the empty document.
    frameTimer_.stop();
    pending_ = {};
    text_->document()->clear();
    body_->setCurrentIndex(placeholderPage);
}

void TrainingLogView::renderAll()
{
    // The console already holds whatever was pending.
    frameTimer_.stop();
    pending_ = {};
    QTextDocument* document = text_->document();
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const ConsoleRun& run : console_.consoleTail().runs())
        cursor.insertText(run.text, consoleCharFormat(run.style, scheme_));
    cursor.endEditBlock();
    keepShapedText(document->firstBlock());
    if (console_.consoleTail().isEmpty())
        body_->setCurrentIndex(placeholderPage);
    else
        showBodyPage();
    if (followLog())
        scrollToEnd();
}

void TrainingLogView::showBodyPage()
{
    if (body_->currentIndex() == textPage)
        return;
    body_->setCurrentIndex(textPage);
    // The text page may have changed while the placeholder was in front, so the end is sought
    // again once it is shown.
    if (followLog())
        scrollToEnd();
}

void TrainingLogView::scrollToEnd()
{
    QScrollBar* bar = text_->verticalScrollBar();
    bar->setValue(bar->maximum());
}

qsizetype TrainingLogView::topPosition() const
{
    // The vertical scroll value of a plain-text view counts visual lines.
    const int topLine = text_->verticalScrollBar()->value();
    const QTextBlock block = text_->document()->findBlockByLineNumber(topLine);
    if (!block.isValid())
        return 0;
    const QTextLayout* layout = block.layout();
    const int lineInBlock = topLine - block.firstLineNumber();
    // The first line of a block, or a block without a matching laid-out line, is represented by
    // the start of the block.
    if (layout == nullptr || lineInBlock <= 0 || lineInBlock >= layout->lineCount())
        return block.position();
    return block.position() + layout->lineAt(lineInBlock).textStart();
}

// Converts the remembered position back to a scroll value after the trim. Continuing with position
// 360 and 50 characters removed, the target is 310; the block now starts at 150, so offset 160 is
// again its third line, and the scroll value is the block's new first line number plus 2.
void TrainingLogView::keepTopLine(qsizetype topPosition, qsizetype removed)
{
    const qsizetype target = topPosition - removed;
    // The line being read was trimmed away or is now the very first, so the oldest remaining text
    // is shown.
    if (target <= 0) {
        text_->verticalScrollBar()->setValue(0);
        return;
    }
    const QTextBlock block = text_->document()->findBlock(static_cast<int>(target));
    if (!block.isValid())
        return;
    int line = 0;
    if (const QTextLayout* layout = block.layout(); layout != nullptr && layout->lineCount() > 0)
        line = qMax(0, layout->lineForTextPosition(static_cast<int>(target - block.position())).lineNumber());
    text_->verticalScrollBar()->setValue(block.firstLineNumber() + line);
}

void TrainingLogView::applyFonts()
{
    title_->setFont(text_styles::headlineFont(font()));
    placeholder_->setFont(text_styles::captionFont(font()));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFont caption = text_styles::captionFont(font());
    // A QFont holds its size in points or in pixels and reports -1 for the other, so the unit in
    // use is the one copied.
    if (caption.pointSizeF() > 0)
        mono.setPointSizeF(caption.pointSizeF());
    else if (caption.pixelSize() > 0)
        mono.setPixelSize(caption.pixelSize());
    // An unchanged font is not set again, which spares the view a new layout.
    if (text_->font() != mono)
        text_->setFont(mono);
}

void TrainingLogView::applyColors()
{
    // Affects only text inserted from now on; the caller has to run renderAll() to recolour what
    // is shown.
    scheme_ = ConsoleColorScheme::fromPalette(palette());
    text_styles::setTextColor(*placeholder_, text_styles::secondaryTextColor(*this));
}

} // namespace scorvane
