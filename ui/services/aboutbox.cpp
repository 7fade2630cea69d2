#include "ui/services/aboutbox.h"

#include "ui/services/notices.h"
#include "ui/services/translations.h"
#include "ui/widgets/captionroom.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About Propwright"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QStringLiteral("Propwright"), this);
    name->setObjectName(QStringLiteral("aboutName"));
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto* version = new QLabel(tr("Version %1").arg(QStringLiteral(PROPWRIGHT_VERSION)), this);
    version->setObjectName(QStringLiteral("aboutVersion"));
    auto* purpose = new QLabel(
        tr("Writes the backing fields, getters and setters of a class module's properties."), this);
    purpose->setObjectName(QStringLiteral("aboutPurpose"));
    auto* licence = new QLabel(tr("Copyright 2026 the Propwright authors.\n"
                                  "Free software under the MIT License."),
                               this);
    licence->setObjectName(QStringLiteral("aboutLicence"));
    auto* language = new QLabel(tr("Language: %1").arg(Translations::languageName()), this);
    language->setObjectName(QStringLiteral("aboutLanguage"));
    // The texts can be selected and copied, as a user reporting a version would want.
    for (QLabel* label : {name, version, purpose, licence, language})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_notices = buttons->addButton(tr("Third-Party &Notices"), QDialogButtonBox::ActionRole);
    m_notices->setObjectName(QStringLiteral("cmdThirdPartyNotices"));
    m_aboutQt = buttons->addButton(tr("About &Qt"), QDialogButtonBox::ActionRole);
    m_aboutQt->setObjectName(QStringLiteral("cmdAboutQt"));
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_notices, &QPushButton::clicked, this, &AboutBox::showNotices);
    connect(m_aboutQt, &QPushButton::clicked, this, [this] { QMessageBox::aboutQt(this); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    texts->addSpacing(8);
    texts->addWidget(purpose);
    texts->addWidget(licence);
    texts->addWidget(language);
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    for (QAbstractButton* button : buttons->buttons())
        giveCaptionRoom(button);

    buttons->button(QDialogButtonBox::Close)->setDefault(true);
    buttons->button(QDialogButtonBox::Close)->setFocus();
}

void AboutBox::showNotices()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("NoticesDialog"));
    dialog.setWindowTitle(tr("Third-Party Notices"));
    auto* view = new QPlainTextEdit(thirdPartyNotices(), &dialog);
    view->setObjectName(QStringLiteral("noticesView"));
    view->setReadOnly(true);
    // Licence texts are laid out in fixed columns; a line longer than the view wraps at its
    // width rather than making the reader scroll sideways.
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(view);
    layout->addWidget(buttons);
    dialog.resize(680, 480);
    dialog.exec();
}
