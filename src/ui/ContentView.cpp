/*
 * Assembles the window's content and divides the room below the header between the sections, the
 * drag handle and the log. The constructor creates the child views, then does a first layout and a
 * first retranslate(), which both need them to exist. Later a resize of the body, a drag or a
 * reset leads to layOutLog(), which works from the clamped height. The wanted height stays in
 * logHeight_ and the settings, so a window made small for a while does not lose it.
 */
#include "ui/ContentView.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "ui/DatasetSection.h"
#include "ui/HeaderView.h"
#include "ui/IntegrationSection.h"
#include "ui/LogHeight.h"
#include "ui/LogResizeHandle.h"
#include "ui/ModelSection.h"
#include "ui/RTDETRLicenceView.h"
#include "ui/RTDETRSection.h"
#include "ui/StatusBlock.h"
#include "ui/TrainingLogView.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>

namespace scorvane {
namespace {

// Wide enough for the header's one-row arrangement and for help texts of two or three lines.
constexpr int preferredWidth = 900;

// A stored number of any numeric kind; anything else (text, a list) reads as absent.
std::optional<double> storedNumber(const SettingsStore& settings, const QString& key)
{
    const QVariant value = settings.value(key);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

// Returns a box without a title, which retranslate() sets later. Its layout has no margins because
// the section inside brings its own, such as the 8 pixels of DatasetSection.
QGroupBox* makeSectionBox(const QString& name, QWidget* parent)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(name);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    return box;
}

} // namespace

ContentView::ContentView(TrainerController& trainer, SettingsStore& settings, qint64 slot, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , settings_(settings)
    , logHeight_(storedNumber(settings, settings_keys::trainingLogHeight).value_or(log_height::defaultHeight))
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    header_ = new HeaderView(trainer_, slot, this);
    root->addWidget(header_);
    divider_ = new QFrame(this);
    divider_->setFrameShape(QFrame::HLine);
    divider_->setFrameShadow(QFrame::Sunken);
    root->addWidget(divider_);

    // The body places its three parts itself (see layOutLog), so that the log's height never
    // becomes a minimum size that would keep the window from shrinking.
    body_ = new QWidget(this);
    body_->setObjectName(QStringLiteral("body"));
    body_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    root->addWidget(body_, 1);

    scroll_ = new QScrollArea(body_);
    scroll_->setObjectName(QStringLiteral("sections"));
    // The column follows the viewport's width. At a fixed width, its right side could end up out
    // of reach, since the horizontal scroll bar is off.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(22, 22, 22, 22);
    columnLayout->setSpacing(18);

    datasetBox_ = makeSectionBox(QStringLiteral("datasetBox"), column);
    datasetSection_ = new DatasetSection(trainer_, datasetBox_);
    datasetBox_->layout()->addWidget(datasetSection_);
    modelBox_ = makeSectionBox(QStringLiteral("modelBox"), column);
    modelSection_ = new ModelSection(trainer_, modelBox_);
    modelBox_->layout()->addWidget(modelSection_);
    connect(modelSection_->rtdetrSection(), &RTDETRSection::licenceRequested, this,
            [this] { setShowRTDETRLicence(true); });
    integrationBox_ = makeSectionBox(QStringLiteral("integrationBox"), column);
    integrationSection_ = new IntegrationSection(trainer_, integrationBox_);
    integrationBox_->layout()->addWidget(integrationSection_);
    statusBox_ = makeSectionBox(QStringLiteral("statusBox"), column);
    statusBlock_ = new StatusBlock(trainer_, statusBox_);
    statusBox_->layout()->addWidget(statusBlock_);
    for (QGroupBox* box : {datasetBox_, modelBox_, integrationBox_, statusBox_})
        columnLayout->addWidget(box);
    columnLayout->addStretch();
    // The scroll area takes ownership of the column here, which was created without a parent.
    scroll_->setWidget(column);

    handle_ = new LogResizeHandle(body_);
    connect(handle_, &LogResizeHandle::dragChanged, this, &ContentView::dragLog);
    // Forgetting the start height lets the next dragChanged signal begin a new drag.
    connect(handle_, &LogResizeHandle::dragEnded, this, [this] { logHeightAtDragStart_.reset(); });
    connect(handle_, &LogResizeHandle::resetRequested, this, [this] { setLogHeight(log_height::defaultHeight); });

    logPanel_ = new TrainingLogView(trainer_.console(), body_);
    logPanel_->setObjectName(QStringLiteral("trainingLogPanel"));
    logPanel_->setBackgroundRole(QPalette::Base);
    logPanel_->setAutoFillBackground(true);
    // Installed only now, since a Resize event makes layOutLog() move the scroll area, the handle
    // and the log panel.
    body_->installEventFilter(this);
    layOutLog();

    connect(&trainer_, &TrainerController::languageChanged, this, &ContentView::retranslate);
    retranslate();
}

QSize ContentView::sizeHint() const
{
    const QWidget* column = scroll_->widget();
    const int scrollBar = scroll_->verticalScrollBar()->sizeHint().width();
    const int width =
        std::max({preferredWidth, minimumWidth(), header_->sizeHint().width(), column->sizeHint().width() + scrollBar});
    // Wrapped texts need more height in a narrower column, so the height is asked for the width
    // chosen above, less the room of a vertical scroll bar.
    const int columnHeight =
        column->hasHeightForWidth() ? column->heightForWidth(width - scrollBar) : column->sizeHint().height();
    const int log = qCeil(std::max(logHeight_, log_height::defaultHeight));
    const int height =
        header_->sizeHint().height() + divider_->sizeHint().height() + columnHeight + LogResizeHandle::barHeight + log;
    return {width, std::max(minimumHeight(), height)};
}

double ContentView::effectiveLogHeight() const
{
    return log_height::clampedLogHeight(logHeight_, body_->height());
}

bool ContentView::eventFilter(QObject* watched, QEvent* event)
{
    // The body already has its new size when Qt delivers this event. The event is passed on below,
    // not consumed.
    if (watched == body_ && event->type() == QEvent::Resize)
        layOutLog();
    return QWidget::eventFilter(watched, event);
}

void ContentView::layOutLog()
{
    const int width = body_->width();
    const int log = qRound(effectiveLogHeight());
    // For a body of 700 pixels, a log of 200 and a bar of 8, the sections get 492, the handle
    // starts at 492 and the log at 500, ending at 700. The lower bound of 0 prevents a negative
    // height in a very low body.
    const int sections = std::max(0, body_->height() - LogResizeHandle::barHeight - log);
    scroll_->setGeometry(0, 0, width, sections);
    handle_->setGeometry(0, sections, width, LogResizeHandle::barHeight);
    logPanel_->setGeometry(0, sections + LogResizeHandle::barHeight, width, log);
}

void ContentView::setLogHeight(double height)
{
    // Stores the height as given: a drag passes a clamped one, a reset the plain default, which is
    // then clamped only for display.
    logHeight_ = height;
    settings_.setValue(settings_keys::trainingLogHeight, height);
    layOutLog();
}

void ContentView::dragLog(double translation)
{
    // The translation is measured from the start of the drag, so each step is applied to the
    // height kept from then: from 200, translations of -10 and -30 give 210 and 230 if there is
    // room. Starting from the effective height makes the handle follow at once even when the
    // wanted height exceeds the room.
    if (!logHeightAtDragStart_)
        logHeightAtDragStart_ = effectiveLogHeight();
    // Dragging up (a negative translation) makes the log taller.
    setLogHeight(log_height::clampedLogHeight(*logHeightAtDragStart_ - translation, body_->height()));
}

void ContentView::setShowRTDETRLicence(bool show)
{
    // A repeated request to show must not open a second sheet and lose the pointer to the first.
    if (show == showRTDETRLicence_)
        return;
    showRTDETRLicence_ = show;
    if (show) {
        // The sheet reads the licence files once, when it opens.
        licenceSheet_ = new RTDETRLicenceView(trainer_.rtdetrLicenceText(), this);
        // The dialog deletes itself when closed, so the finished handler clears the pointer before
        // anyone can use it again.
        licenceSheet_->setAttribute(Qt::WA_DeleteOnClose);
        connect(licenceSheet_, &QDialog::finished, this, [this] {
            showRTDETRLicence_ = false;
            licenceSheet_ = nullptr;
        });
        // open() returns at once, so the end of the sheet is noticed only through finished.
        licenceSheet_->open();
    } else if (licenceSheet_) {
        // reject() emits finished, so closing from here and closing by the user clear the state in
        // the same handler.
        licenceSheet_->reject();
    }
}

void ContentView::retranslate()
{
    const QString code = trainer_.languageCode();
    // An empty code means the system's language. Child widgets without a locale of their own
    // inherit this one.
    setLocale(code.isEmpty() ? QLocale::system() : QLocale(code));
    datasetBox_->setTitle(localized("1. Training Dataset"));
    modelBox_->setTitle(localized("2. Train Bullet-Hole Model"));
    integrationBox_->setTitle(localized("3. ScorvaneLive Integration"));
    statusBox_->setTitle(localized("Status"));
    handle_->setAccessibleName(localized("Training Log"));
    header_->retranslate();
    datasetSection_->retranslate();
    modelSection_->retranslate();
    integrationSection_->retranslate();
    logPanel_->retranslate();
    if (licenceSheet_)
        licenceSheet_->retranslate();
}

} // namespace scorvane
