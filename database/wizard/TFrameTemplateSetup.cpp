#include "database/wizard/TFrameTemplateSetup.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

TFrameTemplateSetup::TFrameTemplateSetup(QAction* proceed, QWidget* parent)
    : QWidget(parent)
    , proceed_(proceed) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("PanelHint"));
    top->setFrameShape(QFrame::StyledPanel);
    top->setAutoFillBackground(true);
    top->setBackgroundRole(QPalette::Base);
    auto* topLayout = new QHBoxLayout(top);
    auto* icon = new QLabel(top);
    icon->setObjectName(QStringLiteral("ImageInformation"));
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);
    hint_ = new QLabel(top);
    hint_->setObjectName(QStringLiteral("MemoHint"));
    hint_->setWordWrap(true);
    hint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    topLayout->addWidget(icon);
    topLayout->addWidget(hint_, 1);
    topPanel_ = top;
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("PanelContent"));
    layout->addWidget(top);
    layout->addWidget(content_, 1);
}

void TFrameTemplateSetup::SetProceedEnabled(bool flag) {
    proceedEnabled_ = flag;
    if (!remembersOnly_ && proceed_)
        proceed_->setEnabled(flag);
}

void TFrameTemplateSetup::SetHint(const QStringList& paragraphs) {
    hint_->setText(paragraphs.join(QStringLiteral("\n\n")));
}

void TFrameTemplateSetup::HideTopPanel() {
    topPanel_->hide();
}

void TFrameTemplateSetup::Translate() {
    const char* context = metaObject()->className();
    for (const auto& [widget, text] : std::as_const(captions_)) {
        const QString translated = QCoreApplication::translate(context, text);
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(translated);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(translated);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(translated);
    }
    Retranslate();
}

void TFrameTemplateSetup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}
