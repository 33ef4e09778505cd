/*
 * Offers the interface languages in a menu filled once, each entry carrying its language code as
 * item data. The choice travels both ways by that code: choose() hands the user's pick to the
 * controller, and showSelection() brings the controller's code back to the menu. retranslate()
 * renews the texts and then the selection.
 */
#include "ui/LanguagePicker.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace scorvane {

LanguagePicker::LanguagePicker(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , label_(new QLabel(this))
    , menu_(new QComboBox(this))
{
    setObjectName(QStringLiteral("languagePicker"));
    // Takes the room it is given, up to the width the header allows it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(menu_);
    layout->addWidget(label_);
    layout->addWidget(menu_, 1);
    // The width is reckoned from eight characters instead of the longest entry, so a long language
    // name does not widen the header.
    menu_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    menu_->setMinimumContentsLength(8);
    for (const InterfaceLanguage& language : interfaceLanguages())
        menu_->addItem(language.name, language.code);
    // activated is sent for the user's choices and not for setCurrentIndex(), so showSelection()
    // does not call back into choose().
    connect(menu_, &QComboBox::activated, this, &LanguagePicker::choose);
    retranslate();
}

void LanguagePicker::retranslate()
{
    label_->setText(localized("Language"));
    // Language names are shown as each language writes itself; only the system default is translated.
    const auto& languages = interfaceLanguages();
    // Entry i of the menu is language i of the list, because the constructor added them in this
    // order.
    for (int i = 0; i < int(languages.size()); ++i) {
        if (languages[std::size_t(i)].code.isEmpty())
            menu_->setItemText(i, localized("System default"));
    }
    const QString help =
        localized("Interface language. Window text changes at once; macOS menus change after you restart the trainer.");
    setToolTip(help);
    menu_->setToolTip(help);
    showSelection();
}

void LanguagePicker::showSelection()
{
    // findData() gives -1 for a code without an entry, and setCurrentIndex(-1) clears the
    // selection.
    const int index = menu_->findData(trainer_.languageCode());
    if (menu_->currentIndex() != index)
        menu_->setCurrentIndex(index);
}

void LanguagePicker::choose(int index)
{
    const QString code = menu_->itemData(index).toString();
    if (code != trainer_.languageCode())
        trainer_.chooseLanguage(code);
}

} // namespace scorvane
