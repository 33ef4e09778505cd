/*
 * Shows two caption-over-value columns and positions them by hand, with no layout on the outer
 * widget. The columns' size hints drive everything: sideBySide() compares them with a width, and
 * heightForWidth() and place() both go by its answer, so the reported height matches the
 * arrangement drawn. Text changes and resizes all end in place().
 */
#include "ui/EngineOutputRows.h"

#include "ui/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace scorvane {
namespace {

// Hands both labels back through the reference parameters. The column is their parent and deletes
// them with itself.
QWidget* makeColumn(QWidget* parent, QLabel*& caption, QLabel*& value)
{
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    caption = text_styles::makeHelpLabel(column);
    // Without wrapping, the size hint covers the caption's full line, which the side-by-side test
    // relies on.
    caption->setWordWrap(false);
    value = new QLabel(column);
    value->setTextFormat(Qt::PlainText);
    QFont semibold = value->font();
    semibold.setWeight(QFont::DemiBold);
    value->setFont(semibold);
    layout->addWidget(caption);
    layout->addWidget(value);
    return column;
}

} // namespace

EngineOutputRows::EngineOutputRows(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("engineOutputRows"));
    engine_ = makeColumn(this, engineCaption_, engineValue_);
    output_ = makeColumn(this, outputCaption_, outputValue_);
    engineValue_->setObjectName(QStringLiteral("engineValue"));
    outputValue_->setObjectName(QStringLiteral("outputValue"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void EngineOutputRows::setCaptions(const QString& engine, const QString& output)
{
    engineCaption_->setText(engine);
    outputCaption_->setText(output);
    // This tells the parent layout that the hints changed, but a resize event follows only if the
    // size changes, so place() is also called directly.
    updateGeometry();
    place();
}

void EngineOutputRows::setValues(const QString& engine, const QString& output)
{
    engineValue_->setText(engine);
    outputValue_->setText(output);
    updateGeometry();
    place();
}

QString EngineOutputRows::engineValue() const
{
    return engineValue_->text();
}

QString EngineOutputRows::outputValue() const
{
    return outputValue_->text();
}

QSize EngineOutputRows::sizeHint() const
{
    const QSize engine = engine_->sizeHint();
    const QSize output = output_->sizeHint();
    return {engine.width() + minimumGap + output.width(), std::max(engine.height(), output.height())};
}

QSize EngineOutputRows::minimumSizeHint() const
{
    const QSize engine = engine_->sizeHint();
    const QSize output = output_->sizeHint();
    // Width 0 can't hold even the gap, so this yields the stacked height.
    return {std::max(engine.width(), output.width()), heightForWidth(0)};
}

int EngineOutputRows::heightForWidth(int width) const
{
    const int engine = engine_->sizeHint().height();
    const int output = output_->sizeHint().height();
    return sideBySide(width) ? std::max(engine, output) : engine + stackedSpacing + output;
}

bool EngineOutputRows::sideBySide(int width) const
{
    // Columns 80 and 60 wide need 80 + 12 + 60 = 152; at 151 they stack.
    return engine_->sizeHint().width() + minimumGap + output_->sizeHint().width() <= width;
}

void EngineOutputRows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void EngineOutputRows::place()
{
    const QSize engine = engine_->sizeHint();
    const QSize output = output_->sizeHint();
    if (sideBySide(width())) {
        const int height = std::max(engine.height(), output.height());
        engine_->setGeometry(0, (height - engine.height()) / 2, engine.width(), engine.height());
        // The output column ends at the right edge, so spare width falls between the two; the
        // shorter column is centred against the taller.
        output_->setGeometry(width() - output.width(), (height - output.height()) / 2, output.width(), output.height());
    } else {
        engine_->setGeometry(0, 0, std::min(engine.width(), width()), engine.height());
        output_->setGeometry(0, engine.height() + stackedSpacing, std::min(output.width(), width()), output.height());
    }
}

} // namespace scorvane
